#pragma once
// The start-up build of the whole tree: every field takes its saved value when that is set and its first-run
// value otherwise; the run state is always new. The tree is then saved once.
#include "userdata/EventFlags.h"
#include "userdata/Inventory.h"

namespace vorn {

class UserDataBuilder : public virtual EventFlags, public virtual Inventory {
  public:
    void CreateUserData();

  protected:
    // Each builds one record from the saved one (null: none saved). CreateUnlockedData ends by filling the
    // unlock-level caches.
    RuntimeData CreateRuntimeData();
    PrivateData CreatePrivateData(const UserData* saved);
    ProfileData CreateProfileData(const UserData* saved);
    CurrencyData CreateCurrencyData(const UserData* saved);
    UnlockedData CreateUnlockedData(const UserData* saved);
    PublicData CreatePublicData(const UserData* saved);
    PreferredData CreatePreferredData(const UserData* saved);
    AdventurerData CreateAdventurerData(const UserData* saved);
    BattlePassData CreateBattlePassData(const UserData* saved);
    IslandQuestData CreateIslandQuestData(const UserData* saved);
    AncientClimbData CreateAncientClimbData(const UserData* saved);
    QuestData CreateQuestData(const UserData* saved);
    InfinityGameData CreateInfinityGameData(const UserData* saved);
};

}  // namespace vorn
