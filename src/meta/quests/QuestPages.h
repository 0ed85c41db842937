#pragma once
#include "engine/scene/Object.h"

namespace vorn {

// Registers the quest page ("PopUps/Quest") and the menu's quest button ("MenuButtons/Quest", placed in the
// menu's slot of that name).
void RegisterQuestPages();

Object& QuestView(Object& parent);
Object& QuestMenuButtonView(Object& slot);

}  // namespace vorn
