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

// The colours of the layers under a stacked Vorn: a core of the next layer's colour in every segment, the last body
// showing the layer after it in its back half.
class StackedComponent : public FeatureComponent {
  public:
    Weak<SpriteRenderer> core, coreBent, secondCore, secondCoreBent;
    Weak<Object> straightObject, bentObject;
    void Init(Segment& owner, const CharacterValue& value) override;
    void SetRotate(bool bent, float angle) override;
    void SetHidden(bool state) override;
    void UnFeatures() override { SetHidden(true); }
    void Disconnect() override;
    // The body is the last one after a scissor cut: it shows the second layer now.
    void SetScissor();

  private:
    void ShowSecondLayer();
};

// Mud spots over the dirty colour; the bucket's sponge washes them off.
class DirtyComponent : public FeatureComponent {
  public:
    void Init(Segment& owner, const CharacterValue& value) override;
    void UnDirty();
};

}  // namespace vorn
