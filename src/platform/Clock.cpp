/*
 * Backs the device clock with one process-wide Clock object: the machine's own until
 * SetDeviceClock puts another in its place.
 */
#include "platform/Clock.h"

#include <ctime>

namespace vorn {

// The offset is looked up for the given instant, so daylight saving on that date counts; 12600
// seconds east become 210 minutes.
int Clock::LocalOffsetMinutes(WallTime at) const {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

SystemClock::SystemClock() : start(std::chrono::steady_clock::now()) {}

double SystemClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

WallTime SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

VirtualClock::VirtualClock(WallTime start, int utcOffsetMinutes) : now(start), offsetMinutes(utcOffsetMinutes) {}

void VirtualClock::Advance(double seconds) {
    // Ignoring zero and negative steps keeps Monotonic from going back; Skip has no such check.
    if (seconds <= 0) return;
    monotonic += seconds;
    Skip(seconds);
}

void VirtualClock::Skip(double seconds) {
    now += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

namespace {
std::unique_ptr<Clock>& Current() {
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}
}  // namespace

Clock& DeviceClock() {
    return *Current();
}

// Destroys the previous clock, so a reference kept from DeviceClock dangles afterwards.
void SetDeviceClock(std::unique_ptr<Clock> clock) {
    Current() = std::move(clock);
}

}  // namespace vorn
