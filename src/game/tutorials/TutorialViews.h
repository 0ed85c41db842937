#pragma once
#include "engine/scene/Object.h"

namespace vorn {

class TutorialManager;

// The tutorials of the first two levels under `parent`, with their manager.
TutorialManager& TutorialsView(Object& parent);

}  // namespace vorn
