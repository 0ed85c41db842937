/*
 * Turns the season emblem and swaps it for a neighbouring season once enough turning has added up.
 * Update drives Step, which handles idle turning and a running flick and stands still during a
 * drag, while OnDrag drives Drag and EndDrag chooses between flick and idle. These movements all
 * pass through Rotate, which alone advances the angle and counts towards the next season.
 * ChangeSeason and SetCurrentSeason then switch the visible objects.
 */
#include "meta/menu/IconController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Time.h"
#include "engine/scene/Object.h"
#include "platform/Random.h"
#include "services/analytics/AnalyticsManager.h"

namespace vorn {
namespace {

// The tolerance grows with the values, about 0.000003 for a speed of 3. Its tiny lower bound lets
// two zeros count as equal despite the strict comparison.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

void Turn(Object* emblem, float degrees) {
    if (emblem) emblem->localRotation = EulerDegrees(0, 0, degrees);
}

}  // namespace

std::string IconController::SeasonName(Season season) {
    switch (season) {
        case Season::Spring:
            return "Spring";
        case Season::Summer:
            return "Summer";
        case Season::Fall:
            return "Fall";
        case Season::Winter:
            return "Winter";
    }
    return "Spring";
}

void IconController::Start() {
    if (!seasons.empty()) currentSeasonIndex = GameRandom().Int(0, static_cast<int>(seasons.size()));
    SetCurrentSeason();
    totalRotation = 0;
}

void IconController::SetCurrentSeason() {
    // Looks the season up by type, not by position, so the list may be in any order. An index
    // without a matching entry leaves both objects null and nothing is shown.
    currentSeason = SeasonData{static_cast<Season>(currentSeasonIndex), nullptr, nullptr};
    for (const SeasonData& entry : seasons)
        if (static_cast<int>(entry.type) == currentSeasonIndex) {
            currentSeason.season = entry.season;
            currentSeason.seasonBack = entry.seasonBack;
            break;
        }
    // Hides everything before showing the chosen pair, so an object shared by two entries still
    // ends up visible.
    for (const SeasonData& entry : seasons) {
        if (entry.season) entry.season->SetActive(false);
        if (entry.seasonBack) entry.seasonBack->SetActive(false);
    }
    if (currentSeason.season) currentSeason.season->SetActive(true);
    if (currentSeason.seasonBack) currentSeason.seasonBack->SetActive(true);
}

void IconController::Rotate(float degrees) {
    angle += degrees;
    Turn(currentSeason.season, angle);
    totalRotation += degrees;
    // Carries the remainder over: 710 + 20 = 730 changes the season and leaves 10. The loops need
    // rotationPerSeason above zero to end.
    while (totalRotation >= rotationPerSeason) {
        totalRotation -= rotationPerSeason;
        ChangeSeason(+1);
    }
    while (totalRotation <= -rotationPerSeason) {
        totalRotation += rotationPerSeason;
        ChangeSeason(-1);
    }
}

void IconController::ChangeSeason(int direction) {
    const int count = static_cast<int>(seasons.size());
    if (count == 0) return;
    currentSeasonIndex += direction;
    // Wraps for steps of one: with four seasons, 3 + 1 gives 0 and 0 - 1 gives 3.
    if (currentSeasonIndex >= count) currentSeasonIndex = 0;
    if (currentSeasonIndex < 0) currentSeasonIndex = count - 1;
    SetCurrentSeason();
    Turn(currentSeason.season, angle);  // the new emblem goes on from where the old one stood
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("Menu", "ChangeSeason", SeasonName(currentSeason.type));
}

void IconController::Step(float frameSeconds) {
    if (isDragging || seasons.empty()) return;
    const float target = autoRotationSpeed * static_cast<float>(rotationDirection);
    if (!isInertia) {
        Rotate(frameSeconds * target);
        return;
    }
    // The largest speed change for this frame: 200 * 0.02 s = 4, so a flick at 200 drops to 196.
    // Within that reach the speed lands exactly on the target instead of swinging around it.
    const float most = inertiaDamping * frameSeconds;
    if (std::fabs(target - inertiaVelocity) <= most)
        inertiaVelocity = target;
    else
        inertiaVelocity += inertiaVelocity < target ? most : -most;
    Rotate(frameSeconds * inertiaVelocity);
    if (ApproximatelyEqual(std::fabs(target), std::fabs(inertiaVelocity))) {
        inertiaVelocity = target;
        isInertia = false;
    }
}

void IconController::Drag(float horizontalPixels, float frameSeconds) {
    isDragging = true;
    isInertia = false;
    const float step = -(horizontalPixels * rotationSpeed);
    // A resting pointer keeps the last direction and speed. A drag of 10 pixels in 0.02 s gives a
    // step of -5 degrees and a speed of -250.
    if (std::fabs(step) > 0.001f) {
        rotationDirection = step > 0 ? 1 : -1;
        inertiaVelocity = step / std::max(frameSeconds, 0.0001f);
    }
    Rotate(step);
}

void IconController::EndDrag() {
    isDragging = false;
    // That -250 becomes -1250 and is cut to -200. A result no faster than idle skips the flick.
    inertiaVelocity = std::clamp(inertiaVelocity * inertiaMultiplier, -inertiaLimit, inertiaLimit);
    if (std::fabs(inertiaVelocity) > autoRotationSpeed) {
        isInertia = true;
    } else {
        inertiaVelocity = autoRotationSpeed * static_cast<float>(rotationDirection);
    }
}

void IconController::Update() {
    Step(static_cast<float>(Time::deltaTime));
}

void IconController::OnDrag(const PointerEvent& e) {
    Drag(e.delta.x, static_cast<float>(Time::deltaTime));
}

void Rotate::Update() {
    angle += degreesPerSecond * static_cast<float>(Time::deltaTime);
    GetObject().localRotation = EulerDegrees(0, angle, 0);
}

}  // namespace vorn
