#pragma once
// The season emblem of the menu: it turns slowly by itself, follows a sideways drag, runs on after a flick and
// slows back to its idle speed. Every 720 degrees of turning one way bring the next season (or the previous).
#include <string>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace vorn {

enum class Season { Spring, Summer, Fall, Winter };

struct SeasonData {
    Season type = Season::Spring;
    Object* season = nullptr;      // the emblem, which turns
    Object* seasonBack = nullptr;  // its background
};

class IconController : public Component, public PointerHandler {
  public:
    std::vector<SeasonData> seasons;
    int seasonCount = 4;
    int rotationPerSeason = 720;
    float rotationSpeed = 0.5f;
    float autoRotationSpeed = 3;
    float inertiaDamping = 200;
    float inertiaMultiplier = 5;
    static constexpr float inertiaLimit = 200;

    SeasonData currentSeason;
    int currentSeasonIndex = 0;
    float totalRotation = 0;
    int rotationDirection = 1;
    float inertiaVelocity = 0;
    bool isDragging = false;
    bool isInertia = false;
    float angle = 0;  // the shown emblem's turn, degrees about the view axis

    void Rotate(float degrees);
    void ChangeSeason(int direction);
    void SetCurrentSeason();
    // One frame of idle turning or of a running flick.
    void Step(float frameSeconds);
    void Drag(float horizontalPixels, float frameSeconds);
    void EndDrag();

    static std::string SeasonName(Season season);

    void Start() override;
    void Update() override;
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }
};

// A decoration that spins about its upright axis, 100 degrees a second.
class Rotate : public Component {
  public:
    static constexpr float degreesPerSecond = 100;
    float angle = 0;
    void Update() override;
};

}  // namespace vorn
