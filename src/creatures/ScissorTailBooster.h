#pragma once
// The scissor booster's cut, shown at a Vorn's tail: a copy of the tail's look in the colour it shows, in its pose,
// with the scissors across it. It tells its caller when the cut is over.
#include <functional>

#include "creatures/CharacterConfig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "level/Level.h"

namespace vorn {

class ScissorTailBooster : public Component {
  public:
    static constexpr double cutSeconds = 0.3;
    Weak<SpriteRenderer> tailSprite, outlineSprite, faceSprite;
    Weak<Object> scissor;
    std::function<void()> OnDone;

    // movementStep is the tail's last frame (null: the template's own pictures stay).
    void Init(ColorType colorType, const MovementStep* movementStep, std::function<void()> onDone);
    void Done();

  private:
    Tween wait;
};

}  // namespace vorn
