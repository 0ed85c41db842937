#pragma once
// The back of a Vorn: a ring for a face, no blink. It can lead a drag as well as the head can.
#include "creatures/EndSegment.h"

namespace vorn {

class Tail : public EndSegment {
  public:
    void Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
              int id) override;
};

}  // namespace vorn
