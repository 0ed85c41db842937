#pragma once
// What the board's cells need of a Vorn's controller. The controller derives from this, and "CharacterDone"
// carries a pointer to this base: send `EventPayload(static_cast<BoardVorn*>(controller))`.
#include "core/EventManager.h"
#include "userdata/Enums.h"

namespace vorn {

class BoardVorn {
  public:
    virtual ~BoardVorn() = default;
    // The colour the Vorn had when it finished (its `normalCharacterValue.colorType`).
    virtual ColorType GetColorType() const = 0;

    // The finished Vorn of a "CharacterDone" payload, or null for any other payload.
    static BoardVorn* FromPayload(const EventPayload& payload) {
        BoardVorn* const* vorn = std::any_cast<BoardVorn*>(&payload);
        return vorn ? *vorn : nullptr;
    }
};

}  // namespace vorn
