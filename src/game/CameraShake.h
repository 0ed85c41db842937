#pragma once
// Shakes the board camera when a block or stone breaks: the camera glides to a random target near where it
// stands, and picks a new one each time `shakeUpdate` seconds of the shake have run down.
#include <vector>

#include "engine/base/Math.h"
#include "engine/records/Record.h"
#include "engine/scene/Component.h"

namespace vorn {

enum class ShakeType { None, Horizontal, Vertical, Directions };
VORN_ENUM(ShakeType, None, Horizontal, Vertical, Directions)
enum class ShakeMeasure { None, Small, Medium, Large, Intense };
VORN_ENUM(ShakeMeasure, None, Small, Medium, Large, Intense)

// A shake preset: how strong it is called, which axes move, for how long and how far.
struct Shake {
    ShakeMeasure shakeMeasure = ShakeMeasure::None;
    ShakeType shakeType = ShakeType::None;
    float shakeDuration = 0;
    float shakeAmount = 0;
};
VORN_RECORD(Shake, (), (shakeMeasure, shakeType, shakeDuration, shakeAmount))

// A config asset of shake presets, kept for tuning: no operation loads or reads it, and the board's shakes keep
// their component's own values.
struct ShakeData {
    std::vector<Shake> Shakes;
};
VORN_RECORD(ShakeData, (), (Shakes))

class CameraShake : public Component {
  public:
    Object* cameraTransform = nullptr;  // the component's own object when left empty
    ShakeType shakeType = ShakeType::Directions;
    float shakeDuration = 0.5f;
    float shakeAmount = 0.3f;
    float decreaseFactor = 1.0f;
    float shakeUpdate = 0.04f;
    bool shakeState = false;
    bool isStableCamera = false;
    bool isForcePlaying = false;
    Vector3 originalPosition{};
    float originalShakeDuration = 0;
    Vector3 targetPosition{};
    float lastShake = 0;
    bool isFirstState = true;

    void ShakeCamera();
    void ShakeCamera(ShakeType type, float duration, float amount, bool isForce);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // One frame of the shake; `deltaTime` in seconds.
    void Step(float deltaTime);

  private:
    Object& Target() { return cameraTransform ? *cameraTransform : GetObject(); }
};

}  // namespace vorn
