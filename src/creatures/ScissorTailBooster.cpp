/*
 * Dresses a copy of a Vorn's tail in a given frame and palette colour, lays the scissors across it
 * and calls back after a short delay. Init does all of this in one pass; Done runs the same
 * callback directly.
 */
#include "creatures/ScissorTailBooster.h"

#include <cmath>
#include <limits>

#include "game/GameManager.h"
#include "level/ColorTypes.h"
#include "level/MapManager.h"

namespace vorn {

namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats near zero.
bool Approximately(float a, float b) {
    // At 90 the tolerance is 0.00009, so 90.00005 still counts as 90 but 90.001 does not.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8);
}

}  // namespace

void ScissorTailBooster::Init(ColorType colorType, const MovementStep* movementStep, std::function<void()> onDone) {
    OnDone = std::move(onDone);
    const MapManager* board = GameManager::Instance ? GameManager::Instance->mapManager : nullptr;
    const ColorData* colour = board ? board->FindColor(colorType) : nullptr;
    if (movementStep) {
        if (tailSprite) tailSprite->sprite = movementStep->sprite;
        if (outlineSprite) outlineSprite->sprite = movementStep->outline;
        if (faceSprite) {
            Object& face = faceSprite->GetObject();
            face.SetLocalPosition(movementStep->tailPosition);
            const Vector3 r = movementStep->tailRotation;
            face.localRotation = EulerDegrees(r.x, r.y, r.z);
        }
    }
    // Without a board or a palette entry the sprites keep the colours they had.
    if (colour) {
        if (tailSprite) tailSprite->color = colour->color;
        if (outlineSprite) outlineSprite->color = colour->colorTwo;
        if (faceSprite) faceSprite->color = colour->colorTwo;
    }
    // The blades lie across the tail: turned a quarter when the tail points up or down.
    const float z = movementStep ? movementStep->tailRotation.z : 0;
    // Quarter turns are tested in both directions because the angle is not normalised first; a
    // null step counts as 0 and leaves the blades unturned.
    const bool upright =
        Approximately(z, 90) || Approximately(z, -90) || Approximately(z, 270) || Approximately(z, -270);
    if (scissor) scissor->localRotation = upright ? EulerDegrees(0, 0, 90) : Quaternion{1, 0, 0, 0};
    // The weak reference keeps the delayed call from touching a booster destroyed before the cut
    // ends.
    Weak<ScissorTailBooster> self(this);
    wait = DelayedCall(Life(), cutSeconds, [self] {
        if (self && self->OnDone) self->OnDone();
    });
}

void ScissorTailBooster::Done() {
    if (OnDone) OnDone();
}

}  // namespace vorn
