/*
 * Holds what the features share: keeping the owner and its value, switching the marker and holding
 * objects upright.
 */
#include "creatures/FeatureComponent.h"

#include "creatures/Segment.h"

namespace vorn {

// Indexed by enum value, so the order must match VornFeature: Lock is 4 and gives "Lock".
const char* FeatureName(VornFeature feature) {
    static constexpr const char* names[] = {"Stacked", "Hidden",    "Frozen",   "Key",  "Lock",
                                            "Scissor", "TimeBonus", "Straight", "Dirty"};
    return names[static_cast<int>(feature)];
}

void FeatureComponent::Init(Segment& owner, const CharacterValue& value) {
    segment = &owner;
    kind = owner.type;
    characterValue = value;
}

void FeatureComponent::SetState(bool state) {
    if (featureObject) featureObject->SetActive(state);
}

void FeatureComponent::KeepUpright(Object& object) {
    object.SetRotation(Quaternion{1, 0, 0, 0});
}

}  // namespace vorn
