#pragma once
// Completes an armed hammer or Vorn picker from a tap on the board: a press and release in one cell, begun off
// the interface, goes to the block in that cell (its hammer mark) or to the Vorn head standing in it. The block
// or head decides whether it is a target; this only finds it.
#include "core/EventManager.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "userdata/Enums.h"

namespace vorn {

class PowerUpTapTarget : public Component {
  public:
    // What is armed now, from the power-up events.
    PowerUp armed = PowerUp::None;

    void Awake() override;
    void Update() override;

  private:
    void Armed(PowerUp powerUp) { armed = powerUp; }
    void HammerSelect(const EventPayload&) { Armed(PowerUp::Hammer); }
    void PickerSelect(const EventPayload&) { Armed(PowerUp::CharacterPicker); }
    void Disarm(const EventPayload&) { Armed(PowerUp::None); }
    // The board cell under the pointer; none off the board.
    bool CellUnderPointer(Int2& cell) const;
    void Tap(Int2 cell) const;
    bool pressed = false;
    Int2 pressCell{-1, -1};
};

}  // namespace vorn
