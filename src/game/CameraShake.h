#pragma once
// Shakes the board camera when a block or stone breaks: the camera glides to a random target near where it
// stands, and picks a new one each time `shakeUpdate` seconds of the shake have run down.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vorn {

enum class ShakeType { None, Horizontal, Vertical, Directions };
enum class ShakeMeasure { None, Small, Medium, Large, Intense };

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
