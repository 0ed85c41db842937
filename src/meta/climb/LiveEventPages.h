#pragma once

namespace vorn {

// Registers the live events' templates: the ancient climb's and the island quest's pages, and their menu
// buttons, which fill the menu's "AncientClimbSlot" and "IslandQuestSlot" (as "MenuButtons/<name>").
void RegisterLiveEventPages();

}  // namespace vorn
