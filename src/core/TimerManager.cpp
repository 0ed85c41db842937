#include "core/TimerManager.h"

#include <fmt/format.h>

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"

namespace vorn {
namespace {
long long SecondsBetween(WallTime from, WallTime to) {
    return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}
}  // namespace

std::string TimerManager::Format(TimerType type, int d, int h, int m, int s) {
    switch (type) {
        case TimerType::Auto:
            if (d > 0) return fmt::format("{}d ", d) + (h > 0 ? fmt::format("{}h ", h) : "");
            if (h > 0) return fmt::format("{}h ", h) + (m > 0 ? fmt::format("{}m ", m) : "");
            if (m > 0) return fmt::format("{}m ", m) + (s > 0 ? fmt::format("{}s", s) : "");
            return s >= 0 ? fmt::format("{}s", s) : "";
        case TimerType::DHMS:
            return fmt::format("{}d {}h {}m {}s", d, h, m, s);
        case TimerType::HMS:
            return fmt::format("{}h {}m {}s", d * 24 + h, m, s);
        case TimerType::MS:
            return fmt::format("{}m {}s", d * 1440 + h * 60 + m, s);
        case TimerType::S:
            return fmt::format("{}s", d * 86400 + h * 3600 + m * 60 + s);
        case TimerType::DHM:
            return fmt::format("{}d {}h {}m ", d, h, m);
        case TimerType::DH:
            return fmt::format("{}d {}h ", d, h);
        case TimerType::D:
            return fmt::format("{}d ", d);
    }
    return "";
}

void TimerManager::SetTimer(int days, int hours, int minutes, int seconds) {
    std::string text = LocalizeSetting::GetLocalizationNumber(Format(timerType, days, hours, minutes, seconds));
    if (!textuality.empty()) text = textuality + " " + text;
    if (timer) timer->SetText(text);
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
        std::string text = days > 0    ? fmt::format("{}d ", days)
                           : hours > 0 ? fmt::format("{}h ", hours)
                                       : fmt::format("{}m ", minutes);
        if (self->timer) self->timer->SetText(LocalizeSetting::GetLocalizationNumber(text));
        co_await Seconds(60);
        if (!self->StillShown()) co_return;
    }
}

}  // namespace vorn
