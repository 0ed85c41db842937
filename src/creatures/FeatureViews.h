#pragma once
// The templates of the feature looks, "VornFeature/<Feature>/<Head|Body|Tail>".
#include <string>

#include "creatures/FeatureComponent.h"

namespace vorn {

std::string FeatureTemplateName(VornFeature feature, SegmentType kind);
// Registers every feature template once (the roster does it with the segment templates).
void RegisterFeatureTemplates();

}  // namespace vorn
