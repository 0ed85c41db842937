#pragma once
// The start-up build of the whole tree: every field takes its saved value when that is set and its first-run
// value otherwise; the run state is always new. The tree is then saved once.
#include "userdata/UserDataHub.h"

namespace vorn {

class UserDataBuilder : public virtual UserDataHub {
  public:
    void CreateUserData();

  protected:
    // Each builds one record from the saved one (null: none saved). The unlock-level caches are filled at the
    // end of CreateUnlockedData through FillUnlockLevelCaches.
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

    virtual void FillUnlockLevelCaches() {}
    virtual int StartCrowd() { return 100; }
};

}  // namespace vorn
