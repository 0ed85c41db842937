#pragma once
// A segment between the two ends: straight or bent to fit its neighbours after every step; it has no frames of its
// own and sinks into a hole with a still picture.
#include <optional>

#include "creatures/Segment.h"

namespace vorn {

// How a piece between two neighbours lies: bent or straight, its Euler rotation, and the turn the features follow.
struct LinkTurn {
    bool bent = false;
    Vector3 rotate{0, 0, 0};
    float angle = 0;
};
// one points towards the neighbour on the dragged end's side, two towards the trailing side; direction runs towards
// the neighbour on the Vorn's head side. Empty for a pair that is no turn or straight line.
std::optional<LinkTurn> TurnBetween(bool byHead, Vector3 direction, DirectionType one, DirectionType two);

class Body : public Segment {
  public:
    Weak<Object> bodyStraightObject;
    Weak<SpriteRenderer> bodySprite, outlineSprite;
    Weak<Object> bodyRotateObject;
    Weak<SpriteRenderer> bodyRotateSprite, outlineRotateSprite;
    bool isRotate = false;  // the bent look is shown

    void Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
              int id) override;
    void Rotate(Vector3 direction, DirectionType one, DirectionType two) override;
    void SetBodyRotate(bool bent, Vector3 rotate, float angle);
    void Disconnect() override;
    std::string SetToHole(int count) override;
    void UnFeatures() override;
    void UnLinkFeatures() override;
    void SetMovementStep(const MovementStep* step, const std::string& stateName, bool isComplete) override;
    void SetUnderStack(bool state) override;
    void SetOverStack(bool state) override;
    void ShowLook(const ColorData& colour) override;
    void SetScissor() override;
};

}  // namespace vorn
