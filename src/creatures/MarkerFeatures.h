#pragma once
// The features that only show a marker or fly it once: key, scissor and time bonus (on the head), straight (an
// arrow along the Vorn), stacked (the colours of the layers underneath) and dirty (mud over every segment).
#include "creatures/FeatureComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace vorn {

// A head marker that flies off once, to the rope it cuts or to the level clock, and ends there. Body and tail
// carry the component with their marker hidden.
class FlightMarkerComponent : public FeatureComponent {
  public:
    static constexpr double flightSeconds = 0.7;
    bool isArmed = false;  // the head's marker has not flown yet
    Tween flight;

    void Init(Segment& owner, const CharacterValue& value) override;
    // Sends the marker to `position` (world); only the first call of an armed head does anything.
    void PlayAnimation(Vector3 position);
    // A frame of the head: the marker takes the frame's necklace placement, so it rides on the head's neck in every
    // pose. Only an armed head's marker follows.
    void SetRotate(const MovementStep& step);
};

class KeyComponent : public FlightMarkerComponent {
  public:
    Weak<Object> keyGold, keySilver;
    void Init(Segment& owner, const CharacterValue& value) override;
};

class ScissorComponent : public FlightMarkerComponent {};

class TimeBonusComponent : public FlightMarkerComponent {
  public:
    static constexpr const char* addTimeSound = "SFX_Booster_AddTime";
    // The head goes into its hole: the clock gains the bonus once and the marker flies to the clock's icon.
    void Grant();
};

// An arrow along a Vorn that may only move along its own axis, drawn by the body next to the head; a Vorn without a
// body shows none.
class StraightComponent : public FeatureComponent {
  public:
    static constexpr int maxArrowCells = 9;
    Weak<SpriteRenderer> straightArrow;
    void Init(Segment& owner, const CharacterValue& value) override;
    void SetRotate(bool bent, float angle) override;
    void UnFeatures() override { UnStraight(); }
    void UnStraight();
};

// The colours of the layers under a stacked Vorn. The ends show the layer as a dot when the Vorn has no body;
// the bodies carry a stripe of it along their centre line, which ends round in the body next to each end and slides
// with that end's frames. Over two layers or more the last body shows the layer after it on its tail's side.
// Every body's stripe is two halves: "one" towards the head (+x in the body's own frame), "two" towards the tail
// (-x when straight, -y when bent); each half reaches a little past the middle over the other.
class StackedComponent : public FeatureComponent {
  public:
    Weak<SpriteRenderer> core;  // the ends' dot
    Weak<Object> straightObject, bentObject;
    Weak<SpriteRenderer> sprite1, sprite1Circle, sprite2, sprite2Circle;                          // straight
    Weak<SpriteRenderer> rotateSprite1, rotateSprite1Circle, rotateSprite2, rotateSprite2Circle;  // bent
    std::string wholeBentOne, wholeBentTwo;  // the bent halves that run to the body's edge

    void Init(Segment& owner, const CharacterValue& value) override;
    void SetRotate(bool bent, float angle) override;
    void SetHidden(bool state) override;
    void UnFeatures() override { SetHidden(true); }
    void Disconnect() override;
    // The body is the last one after a scissor cut: its stripe ends on its tail's side now, in the next layer's
    // colour over two layers or more.
    void SetScissor();
    // A frame of the end next to this body; `headSide` when that end is the body's head-side neighbour.
    void SetMovementStep(const MovementStep& step, bool headSide);

    // How far the straight stripe's half reaches from the middle (cell units), for tests and pictures.
    float StraightReach(bool headSide) const { return headSide ? one.straightEnd : two.straightEnd; }

  private:
    // One half of the stripe: whole to the body's edge, or ending round where the last frame of its end said.
    struct Half {
        bool capped = false;
        bool straightShown = true, bentShown = true;
        float straightEnd = 0;  // the straight half ends here (x for "one", -x for "two")
        Vector3 straightCircle{0, 0, 0};
        std::string bentSprite;
        Vector3 bentCircle{0, 0, 0}, bentCircleRotation{0, 0, 0};
    };
    Half one, two;

    void ShowSecondLayer();
    void RestingEnd(Half& half, bool headSide);
    void LayOut();
};

// Mud spots over the dirty colour; the bucket's sponge washes them off.
class DirtyComponent : public FeatureComponent {
  public:
    void Init(Segment& owner, const CharacterValue& value) override;
    void UnDirty();
};

}  // namespace vorn
