#pragma once
// The looks of the segments: the templates "Vorn/Head", "Vorn/Body" and "Vorn/Tail" (and the scissor booster's
// cut, "Vorn/ScissorTailBooster"), built from the pictures the
// `Character` asset names. Each segment has its ink outline and its tinted fill as two sprites (see Segment's
// sorting orders) and the ends have a face that the frames place and turn.
#include "creatures/CharacterConfig.h"
#include "engine/scene/Object.h"

namespace vorn {

// Registers the three templates once (the roster does it before it builds its Vorns).
void RegisterVornTemplates();

namespace vornviews {
Object& HeadView(Object& parent, const SegmentArt& art);
Object& BodyView(Object& parent, const SegmentArt& art);
Object& TailView(Object& parent, const SegmentArt& art);
Object& ScissorTailBoosterView(Object& parent, const SegmentArt& art);
}  // namespace vornviews

}  // namespace vorn
