/*
 * Sets up a tail: the shared state first, then the free or the joined look, then its features and
 * colours.
 */
#include "creatures/Tail.h"

#include "level/ColorTypes.h"

namespace vorn {

void Tail::Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
                int id) {
    Segment::Init(baseCharacter, value, connected, state, id);
    // CreateFeatures picks its templates by type, so this has to come before it.
    type = SegmentType::Tail;
    GetObject().name = "Tail";
    if (normalSegment) normalSegment->SetActive(!connected || state == SegmentState::Free);
    if (linkSegment) linkSegment->SetActive(connected && state != SegmentState::Free);
    CreateFeatures();
    RefreshLook();
}

}  // namespace vorn
