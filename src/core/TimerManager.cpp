#include "core/TimerManager.h"

#include <algorithm>

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"

namespace vorn {
namespace {
long long SecondsBetween(WallTime from, WallTime to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}
}  // namespace

TimeUnits TimeUnits::Selected() {
    TimeUnits units;
    // A table without the words (a test's, say) keeps the letters.
    auto word = [](const char* key, std::string& into) {
        if (auto found = LocalizeSetting::Service().Find("UI", key)) into = *found;
    };
    word("TIME_DAY", units.day);
    word("TIME_HOUR", units.hour);
    word("TIME_MINUTE", units.minute);
    word("TIME_SECOND", units.second);
    return units;
}

std::string TimerManager::Format(TimerType type, int d, int h, int m, int s, const TimeUnits& units) {
    auto put = [](const std::string& pattern, long long n) {
        std::string text = pattern;
        if (auto at = text.find("{value}"); at != std::string::npos) text.replace(at, 7, std::to_string(n));
        return text;
    };
    // Days, hours and minutes carry a trailing blank, seconds none.
    auto D = [&](long long n) { return put(units.day, n) + " "; };
    auto H = [&](long long n) { return put(units.hour, n) + " "; };
    auto M = [&](long long n) { return put(units.minute, n) + " "; };
    auto S = [&](long long n) { return put(units.second, n); };
    switch (type) {
        case TimerType::Auto:
            if (d > 0) return D(d) + (h > 0 ? H(h) : "");
            if (h > 0) return H(h) + (m > 0 ? M(m) : "");
            if (m > 0) return M(m) + (s > 0 ? S(s) : "");
            return s >= 0 ? S(s) : "";
        case TimerType::DHMS:
            return D(d) + H(h) + M(m) + S(s);
        case TimerType::HMS:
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

std::string TimerManager::ClockText(int days, int hours, int minutes, int seconds) {
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(std::max(0, n)); };
    const int allHours = days * 24 + hours;
    if (allHours > 0) return std::to_string(allHours) + ":" + two(minutes) + ":" + two(seconds);
    return std::to_string(std::max(0, minutes)) + ":" + two(seconds);
}

void TimerManager::SetTimer(int days, int hours, int minutes, int seconds) {
    std::string text = LocalizeSetting::GetLocalizationNumber(
        asClock ? ClockText(days, hours, minutes, seconds)
                : Format(timerType, days, hours, minutes, seconds, TimeUnits::Selected()));
    if (!textuality.empty()) text = textuality + " " + text;
    if (!timer) return;
    // Views often fix a time's label left to right; unit words must read in their own language's direction (the
    // numbers keep theirs either way).
    timer->direction = text::Direction::Auto;
    timer->SetText(text);
}

void TimerManager::Write(long long total) {
    if (total < 0) total = 0;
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
    StartCoroutine(Countdown(this, ++run));
}

void TimerManager::Show(long long seconds, TimerType type, std::function<void()> finish, std::string prefix,
                        bool timerStarted) {
    if (timerStarted) {
        Show(DeviceClock().Now() + std::chrono::seconds(seconds), type, std::move(finish), std::move(prefix));
        return;
    }
    if (seconds < 0) return;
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
        if (self->endTime < now) {
            self->SetTimer(0, 0, 0, 0);
            // The action may start the next countdown on this text; that one replaces this loop.
            if (auto finish = self->finishCallback) finish();
            co_return;
        }
        self->Write(SecondsBetween(now, self->endTime));
        co_await Seconds(1);
        if (!self->StillShown()) co_return;
    }
}

Task TimerManager::CountUp(TimerManager* self, int run) {
    while (self->run == run) {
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
        std::string text = Format(TimerType::Auto, d, d > 0 ? 0 : h, d > 0 || h > 0 ? 0 : m, 0, TimeUnits::Selected());
        if (self->timer) {
            self->timer->direction = text::Direction::Auto;
            self->timer->SetText(LocalizeSetting::GetLocalizationNumber(text));
        }
        co_await Seconds(60);
        if (!self->StillShown()) co_return;
    }
}

}  // namespace vorn
