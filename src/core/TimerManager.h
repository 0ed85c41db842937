#pragma once
// Keeps a text showing a time span: a countdown with an action at its end, a count-up, or a time-since.
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/widgets/Label.h"
#include "platform/Clock.h"

namespace vorn {

enum class TimerType { Auto, DHMS, HMS, MS, S, DHM, DH, D };

class TimerManager : public Component {
  public:
    TimerType timerType = TimerType::Auto;
    Label* timer = nullptr;
    WallTime endTime{};
    WallTime startTime{};
    std::function<void()> finishCallback;
    std::string textuality;

    // The countdown to `end`.
    void Show(WallTime end, TimerType type, std::function<void()> finish, std::string prefix = "");
    // Seconds from now: a countdown when `timerStarted`, else shown once (nothing when negative).
    void Show(long long seconds, TimerType type, std::function<void()> finish, std::string prefix, bool timerStarted);
    void Show(WallTime end, TimerType type, std::function<void()> finish, std::string prefix, bool timerStarted);
    // The count-up from `start`.
    void ShowCountUp(WallTime start, TimerType type);
    // The coarse time since `last`, refreshed once a minute.
    void ShowSince(WallTime last);
    void SetTimer(int days, int hours, int minutes, int seconds);

    // The text of that span in that format, with the unit letters d, h, m and s, before digits are localised.
    static std::string Format(TimerType type, int days, int hours, int minutes, int seconds);

  private:
    void Write(long long totalSeconds);
    static Task Countdown(TimerManager* self, int run);
    static Task CountUp(TimerManager* self, int run);
    static Task Since(TimerManager* self, int run);
    bool StillShown() const;
    int run = 0;  // a new Show replaces the loop that was running
};

}  // namespace vorn
