#pragma once

namespace vorn {

// The templates of the battle pass and of the quests, with their menu buttons.
void RegisterPassQuestPages();

}  // namespace vorn
