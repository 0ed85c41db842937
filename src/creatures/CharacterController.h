#pragma once
// One Vorn on the board. (Declaration of what the level flow and the tutorials call; the controller follows.)
#include <vector>

#include "engine/scene/Component.h"
#include "level/BoardVorn.h"
#include "level/Level.h"

namespace vorn {

class Segment : public Component {};

class CharacterController : public Component, public BoardVorn {
  public:
    CharacterValue characterValue;
    Segment* head = nullptr;
    Segment* tail = nullptr;
    bool done = false;
    bool draggingHeadState = true;
    bool draggingTailState = true;

    bool IsDone() const { return done; }
    const CharacterValue& GetCharacterValue() const { return characterValue; }
    Segment* GetHead() const { return head; }
    Segment* GetTail() const { return tail; }
    void SetDraggingHeadState(bool state) { draggingHeadState = state; }
    void SetDraggingTailState(bool state) { draggingTailState = state; }
    virtual void SetScissor();
    // The board indices of the segments, head first.
    virtual std::vector<Int2> GetCells() const;
};

}  // namespace vorn
