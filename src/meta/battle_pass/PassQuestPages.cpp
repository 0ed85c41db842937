/*
 * Registers the battle pass's templates and then the quests', in one call.
 */
#include "meta/battle_pass/PassQuestPages.h"

#include "meta/battle_pass/BattlePassPages.h"
#include "meta/quests/QuestPages.h"

namespace vorn {

void RegisterPassQuestPages() {
    RegisterBattlePassPages();
    RegisterQuestPages();
}

}  // namespace vorn
