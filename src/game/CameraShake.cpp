/*
 * Moves the camera in short glides towards random points until a countdown runs out. A ShakeCamera
 * call stores the settings and raises shakeState, and Update then runs Step once a frame.
 * lastShake is the running clock, while shakeDuration doubles as the mark of when the present
 * target was picked.
 */
#include "game/CameraShake.h"

#include <algorithm>

#include "engine/async/Time.h"
#include "engine/scene/Object.h"
#include "platform/Random.h"

namespace vorn {
namespace {

// Draws points in a cube and drops those outside the sphere, which keeps the spread even; about
// half of them pass.
Vector3 InsideUnitSphere() {
    Random& random = GameRandom();
    for (;;) {
        Vector3 p{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

}  // namespace

void CameraShake::Awake() {
    if (!cameraTransform) cameraTransform = &GetObject();
}

void CameraShake::OnEnable() {
    originalPosition = Target().LocalPosition();
    originalShakeDuration = lastShake = shakeDuration;
}

void CameraShake::ShakeCamera() {
    if (shakeState) return;
    originalPosition = Target().LocalPosition();
    isFirstState = true;
    originalShakeDuration = lastShake = shakeDuration;
    shakeState = true;
}

void CameraShake::ShakeCamera(ShakeType type, float duration, float amount, bool isForce) {
    // A forced shake replaces a normal one, never another forced one.
    if (shakeState && !(isForce && !isForcePlaying)) return;
    isForcePlaying = isForce;
    originalPosition = Target().LocalPosition();
    lastShake = originalShakeDuration = shakeDuration = duration;
    shakeAmount = amount;
    shakeType = type;
    isFirstState = true;
    shakeState = true;
}

void CameraShake::Update() {
    if (shakeState) Step(static_cast<float>(Time::deltaTime));
}

void CameraShake::Step(float deltaTime) {
    Object& camera = Target();
    lastShake -= deltaTime * decreaseFactor;
    if (!isFirstState && shakeDuration - lastShake < shakeUpdate) {
        // With the defaults and 0.016 s frames, the first step leaves the mark at 0.484; the
        // second has run 0.016 past it, so t is 0.4 of the way left.
        const float t = std::clamp((shakeDuration - lastShake) / shakeUpdate, 0.0f, 1.0f);
        const Vector3 now = camera.LocalPosition();
        camera.SetLocalPosition(now + (targetPosition - now) * t);
        lastShake -= deltaTime * decreaseFactor;
        return;
    }
    // The mark is tested, not the clock, so one last target is still picked as the clock passes
    // zero.
    if (shakeDuration > 0) {
        // Targets are taken from where the camera is now, not from originalPosition, so a long
        // shake can wander.
        const Vector3 p = camera.LocalPosition();
        const Vector3 s = InsideUnitSphere();
        switch (shakeType) {
            case ShakeType::Horizontal:
                targetPosition = {p.x + s.x * shakeAmount, p.y, p.z};
                break;
            case ShakeType::Vertical:
                targetPosition = {p.x, p.y + s.y * shakeAmount, p.z};
                break;
            case ShakeType::Directions:
                targetPosition = p + s * shakeAmount;
                break;
            case ShakeType::None:
                break;
        }
        isFirstState = false;
        shakeDuration = lastShake;
        return;
    }
    isForcePlaying = false;
    // Step has used shakeDuration up as its mark; without this the next plain ShakeCamera would
    // start with no time left.
    shakeDuration = lastShake = originalShakeDuration;
    shakeState = false;
    isFirstState = true;
    if (isStableCamera) camera.SetLocalPosition(originalPosition);
}

}  // namespace vorn
