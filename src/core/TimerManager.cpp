/*
 * Turns time spans into text and keeps a label up to date through one of three coroutine loops.
 * Each loop is started with a new value of the shared counter `run` and goes on only while that
 * value is current, so a later call retires the earlier loop. Countdown and count-up write through
 * Write and SetTimer, while the time-since loop fills the label itself. A loop also ends when it
 * finds the component inactive after a wait, and nothing here restarts it.
 */
#include "core/TimerManager.h"

#include <algorithm>

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"

namespace vorn {
namespace {
// Drops the fraction towards zero: 2.9 seconds count as 2, and -0.4 as 0.
long long SecondsBetween(WallTime from, WallTime to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}
}  // namespace

std::string TimerManager::Format(TimerType type, int d, int h, int m, int s) {
    // Days, hours and minutes carry a trailing blank, seconds none.
    auto D = [](long long n) { return std::to_string(n) + "d "; };
    auto H = [](long long n) { return std::to_string(n) + "h "; };
    auto M = [](long long n) { return std::to_string(n) + "m "; };
    auto S = [](long long n) { return std::to_string(n) + "s"; };
    switch (type) {
        // Shows the largest unit above zero and the one right below it, if that is above zero too:
        // 1 day, 0 hours and 5 minutes give "1d ", without the minutes.
        case TimerType::Auto:
            if (d > 0) return D(d) + (h > 0 ? H(h) : "");
            if (h > 0) return H(h) + (m > 0 ? M(m) : "");
            if (m > 0) return M(m) + (s > 0 ? S(s) : "");
            return s >= 0 ? S(s) : "";
        case TimerType::DHMS:
            return D(d) + H(h) + M(m) + S(s);
        case TimerType::HMS:
            // Larger units are folded into the first one shown: 1 day and 2 hours give "26h ". The
            // LL factors keep the sums out of int range limits.
            return H(d * 24LL + h) + M(m) + S(s);
        case TimerType::MS:
            return M(d * 1440LL + h * 60LL + m) + S(s);
        case TimerType::S:
            return S(d * 86400LL + h * 3600LL + m * 60LL + s);
        case TimerType::DHM:
            return D(d) + H(h) + M(m);
        case TimerType::DH:
            return D(d) + H(h);
        case TimerType::D:
            return D(d);
    }
    return "";
}

void TimerManager::SetTimer(int days, int hours, int minutes, int seconds) {
    // Only the time goes through digit localisation here; the prefix is joined afterwards as
    // given.
    std::string text = LocalizeSetting::GetLocalizationNumber(Format(timerType, days, hours, minutes, seconds));
    if (!timer) return;
    // A time with its Latin unit letters reads left to right in every language ("۲h ۵m", never "m۵ h۲"); a
    // prefix in the language's own words takes the text's direction from its first letters.
    timer->direction = textuality.empty() ? text::Direction::LeftToRight : text::Direction::Auto;
    timer->SetText(textuality.empty() ? text : textuality + " " + text);
}

void TimerManager::Write(long long total) {
    if (total < 0) total = 0;
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    SetTimer(static_cast<int>(total / 86400), static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
             static_cast<int>(total % 60));
}

bool TimerManager::StillShown() const {
    return IsActiveAndEnabled();
}

void TimerManager::Show(WallTime end, TimerType type, std::function<void()> finish, std::string prefix) {
    endTime = end;
    timerType = type;
    finishCallback = std::move(finish);
    textuality = std::move(prefix);
    // The fields are set before the loop starts because it reads them from `self`. Raising `run`
    // makes an older loop stop at its next check.
    StartCoroutine(Countdown(this, ++run));
}

void TimerManager::Show(long long seconds, TimerType type, std::function<void()> finish, std::string prefix,
                        bool timerStarted) {
    if (timerStarted) {
        Show(DeviceClock().Now() + std::chrono::seconds(seconds), type, std::move(finish), std::move(prefix));
        return;
    }
    // A negative span returns before anything changes, so a loop already running goes on.
    if (seconds < 0) return;
    // Retires a running loop, which would otherwise overwrite this still text within a second.
    // `finish` is not used on this path.
    ++run;
    timerType = type;
    textuality = std::move(prefix);
    Write(seconds);
}

void TimerManager::Show(WallTime end, TimerType type, std::function<void()> finish, std::string prefix,
                        bool timerStarted) {
    if (timerStarted) {
        Show(end, type, std::move(finish), std::move(prefix));
        return;
    }
    long long left = SecondsBetween(DeviceClock().Now(), end);
    if (left < 0) return;
    // As with a span in seconds, the new number stops an older loop from writing over the text.
    ++run;
    timerType = type;
    textuality = std::move(prefix);
    Write(left);
}

void TimerManager::ShowCountUp(WallTime start, TimerType type) {
    startTime = start;
    timerType = type;
    finishCallback = nullptr;
    StartCoroutine(CountUp(this, ++run));
}

void TimerManager::ShowSince(WallTime last) {
    startTime = last;
    finishCallback = nullptr;
    StartCoroutine(Since(this, ++run));
}

Task TimerManager::Countdown(TimerManager* self, int run) {
    while (self->run == run) {
        WallTime now = DeviceClock().Now();
        // Checked about once a second, so the end is noticed a little late: with 2.5 seconds left
        // the text shows 2, 1 and 0 before the action runs.
        if (self->endTime < now) {
            // Zero is written before the action, so it cannot overwrite what the action shows. The
            // callback is copied first because a Show inside it replaces `finishCallback` while it
            // is still running.
            self->SetTimer(0, 0, 0, 0);
            // The action may start the next countdown on this text; that one replaces this loop.
            if (auto finish = self->finishCallback) finish();
            co_return;
        }
        self->Write(SecondsBetween(now, self->endTime));
        co_await Seconds(1);
        // Leaving here skips the action: a countdown whose component is inactive after the wait
        // never calls it.
        if (!self->StillShown()) co_return;
    }
}

Task TimerManager::CountUp(TimerManager* self, int run) {
    while (self->run == run) {
        // A start time still ahead gives a negative span, which Write shows as zero.
        self->Write(SecondsBetween(self->startTime, DeviceClock().Now()));
        co_await Seconds(1);
        if (!self->StillShown()) co_return;
    }
}

Task TimerManager::Since(TimerManager* self, int run) {
    while (self->run == run) {
        long long total = std::max(0LL, SecondsBetween(self->startTime, DeviceClock().Now()));
        long long days = total / 86400, hours = total / 3600 % 24, minutes = std::max(1LL, total / 60 % 60);
        // Only the largest unit: the days, else the hours, else at least one minute.
        const int d = static_cast<int>(days), h = static_cast<int>(hours), m = static_cast<int>(minutes);
        // Smaller units are passed as zero so that Auto prints one unit: 1 day and 5 hours give
        // "1d ", and 30 seconds give "1m ".
        std::string text = Format(TimerType::Auto, d, d > 0 ? 0 : h, d > 0 || h > 0 ? 0 : m, 0);
        if (self->timer) {
            self->timer->direction = text::Direction::LeftToRight;
            self->timer->SetText(LocalizeSetting::GetLocalizationNumber(text));
        }
        co_await Seconds(60);
        if (!self->StillShown()) co_return;
    }
}

}  // namespace vorn
