/*
 * The returned handle belongs to a tween the manager already holds, so ease, delay and loops are
 * best chained on it at once, before the next update starts it.
 */
#pragma once
// Tweens of an object's transform. Each ends with the object.
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace vorn {

Tween DOMove(Object& object, Vector3 to, double duration);
Tween DOLocalMove(Object& object, Vector3 to, double duration);
Tween DOAnchorPos(Object& object, Vector2 to, double duration);
Tween DOScale(Object& object, Vector3 to, double duration);
// Scales all three axes alike, z included.
inline Tween DOScale(Object& object, float to, double duration) {
    return DOScale(object, Vector3(to, to, to), duration);
}
Tween DORotate(Object& object, Quaternion to, double duration);
Tween DOLocalRotate(Object& object, Quaternion to, double duration);
Tween DOSize(Object& object, Vector2 to, double duration);

}  // namespace vorn
