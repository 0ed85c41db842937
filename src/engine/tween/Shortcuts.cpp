/*
 * Each shortcut wraps one property of an object in a getter and a setter and hands them to
 * TweenTo. The lambdas hold a plain pointer, so they rely on object.Life() being linked: the
 * manager checks that link before it moves a tween. The getter runs when the tween starts, after
 * any delay, so the start value is the one the object has then.
 */
#include "engine/tween/Shortcuts.h"

namespace vorn {

Tween DOMove(Object& object, Vector3 to, double duration) {
    Object* o = &object;
    return TweenTo<Vector3>(
        object.Life(), [o] { return o->Position(); }, [o](Vector3 v) { o->SetPosition(v); }, to, duration);
}

Tween DOLocalMove(Object& object, Vector3 to, double duration) {
    Object* o = &object;
    return TweenTo<Vector3>(
        object.Life(), [o] { return o->LocalPosition(); }, [o](Vector3 v) { o->SetLocalPosition(v); }, to, duration);
}

Tween DOAnchorPos(Object& object, Vector2 to, double duration) {
    Object* o = &object;
    return TweenTo<Vector2>(
        object.Life(), [o] { return o->Layout().anchoredPosition; },
        [o](Vector2 v) { o->Layout().anchoredPosition = v; }, to, duration);
}

Tween DOScale(Object& object, Vector3 to, double duration) {
    Object* o = &object;
    return TweenTo<Vector3>(
        object.Life(), [o] { return o->localScale; }, [o](Vector3 v) { o->localScale = v; }, to, duration);
}

Tween DORotate(Object& object, Quaternion to, double duration) {
    Object* o = &object;
    // Rotations blend with glm::slerp, which takes the shorter way round, so a 270 degree turn
    // runs as 90 degrees the other way.
    return TweenTo<Quaternion>(
        object.Life(), [o] { return o->Rotation(); }, [o](Quaternion q) { o->SetRotation(q); }, to, duration);
}

Tween DOLocalRotate(Object& object, Quaternion to, double duration) {
    Object* o = &object;
    return TweenTo<Quaternion>(
        object.Life(), [o] { return o->localRotation; }, [o](Quaternion q) { o->localRotation = q; }, to, duration);
}

Tween DOSize(Object& object, Vector2 to, double duration) {
    Object* o = &object;
    return TweenTo<Vector2>(
        object.Life(), [o] { return o->Size(); }, [o](Vector2 v) { o->SetSize(v); }, to, duration);
}

}  // namespace vorn
