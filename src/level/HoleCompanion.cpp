/*
 * Default scaling and switching of a hole's companion object; FrozenHole replaces SetState with
 * its own.
 */
#include "level/HoleCompanion.h"

#include "engine/scene/Object.h"
#include "engine/tween/Shortcuts.h"

namespace vorn {

void HoleCompanion::Animate(bool state, float interval) {
    DOScale(GetObject(), state ? 1.0f : 0.0f, interval);
}

void HoleCompanion::SetState(bool state) {
    GetObject().SetActive(state);
}

}  // namespace vorn
