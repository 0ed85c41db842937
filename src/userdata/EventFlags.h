#pragma once
// Read-only state of the live events that the run state and the first-run build consult. The events' own
// operation groups (battle pass, island quest, ancient climb, quests) are concerns of their own.
#include "userdata/UserDataHub.h"

namespace vorn {

class EventFlags : public virtual UserDataHub {
  public:
    bool IsBattlePassUnlocked();
    bool IsBattlePassPremium();
    // 0 while the config is missing.
    int GetBattlePassUnlockLevel();
    bool IsIslandQuestUnlocked();
    bool IsIslandQuestStarted();
    bool IsIslandQuestLoseReloaded();
    bool IsIslandQuestWinReloaded();
    int GetIslandQuestUnlockLevel();
    // The crowd an island quest starts with (100 by default, also while the config is missing).
    int GetIslandQuestRequirePlayerCount();
    bool IsAncientClimbUnlocked();
    bool IsAncientClimbStarted();
    int GetAncientClimbUnlockLevel();
    bool IsQuestUnlocked();
};

}  // namespace vorn
