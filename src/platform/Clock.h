#pragma once
// The device's clocks. Nothing else in the program reads the system clock: the headless player swaps in a
// virtual clock, which is what makes its runs quick and repeatable.
#include <chrono>
#include <memory>

namespace vorn {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the clock was made; never goes back.
    virtual double Monotonic() const = 0;
    // The device's calendar time (an instant; the local offset is asked of LocalOffsetMinutes).
    virtual WallTime Now() const = 0;
    // Minutes east of UTC for local time at that instant.
    virtual int LocalOffsetMinutes(WallTime at) const;
};

// The real clocks of the machine.
class SystemClock final : public Clock {
  public:
    SystemClock();
    double Monotonic() const override;
    WallTime Now() const override;

  private:
    std::chrono::steady_clock::time_point start;
};

// A clock that moves only when told: frames advance both readings, a skip moves only the calendar.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(WallTime start, int utcOffsetMinutes = 0);
    double Monotonic() const override { return monotonic; }
    WallTime Now() const override { return now; }
    int LocalOffsetMinutes(WallTime) const override { return offsetMinutes; }

    void Advance(double seconds);
    void Skip(double seconds);

  private:
    double monotonic = 0;
    WallTime now;
    int offsetMinutes;
};

Clock& DeviceClock();
// Replaces the device clock (the headless player does so before anything reads it).
void SetDeviceClock(std::unique_ptr<Clock> clock);

}  // namespace vorn
