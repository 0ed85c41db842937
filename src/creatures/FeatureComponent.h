#pragma once
// The look and the rules of one Vorn feature on one segment. A segment makes one component per feature it carries,
// from the `Character` asset's template for that feature and segment kind, as a child of its object; the component
// ends with the segment. One class per feature serves the head, the body and the tail: `kind` tells them apart,
// since their rows differ only in which segment shows the marker.
#include "creatures/CharacterConfig.h"
#include "creatures/SegmentState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "level/Level.h"

namespace vorn {

class Segment;

// The features in the order a segment builds them.
enum class VornFeature { Stacked, Hidden, Frozen, Key, Lock, Scissor, TimeBonus, Straight, Dirty };
constexpr int featureCount = 9;
const char* FeatureName(VornFeature feature);

class FeatureComponent : public Component {
  public:
    Segment* segment = nullptr;  // the owner; this component is its child and ends with it
    SegmentType kind = SegmentType::Head;
    CharacterValue characterValue;
    Weak<Object> featureObject;  // the marker

    // Stores the owner and the member's value and sets the marker's first state.
    virtual void Init(Segment& owner, const CharacterValue& value);
    // Shows or hides the marker.
    void SetState(bool state);
    // The body has turned: `bent` for a corner piece; `angle` is its turn about the view axis in degrees.
    virtual void SetRotate(bool bent, float angle) { (void)bent, (void)angle; }
    // The segment has gone into a hole (its features end there).
    virtual void UnFeatures() {}
    // A chain let this segment's member go on alone.
    virtual void Disconnect() {}
    // The segment shows another colour over its own (hidden, dirty): some markers step aside.
    virtual void SetHidden(bool state) { (void)state; }

  protected:
    // Keeps an object upright whatever the segment's turn.
    static void KeepUpright(Object& object);
    // The number of cells of the member.
    int CellCount() const { return static_cast<int>(characterValue.normalCharacterValue.positions.size()); }
};

}  // namespace vorn
