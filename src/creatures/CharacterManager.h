#pragma once
// The roster of the Vorns of one level. (Declaration of what the level flow calls; the roster itself follows.)
#include <vector>

#include "engine/scene/Component.h"
#include "level/Level.h"

namespace vorn {

class CharacterController;

class CharacterManager : public Component {
  public:
    std::vector<CharacterController*> characters;
    std::vector<CharacterController*> doneCharacters;
    bool isMovableBoxMoving = false;
    bool isBlockBreaking = false;

    virtual void Init(const Level& level);
    virtual bool GetScissorState();
    virtual CharacterController* SelectScissor();
    // A step, bump or hole entry runs, or a planned cell is still ahead of some Vorn.
    virtual bool IsAnyMoving() const;
};

}  // namespace vorn
