#pragma once
// The one hub of the player's saved state and of the config assets: UserManager::Instance().SaveCurrency(...).
// It is composed of one class per concern; a new concern derives virtually from UserDataHub and joins the
// base list below.
#include "core/Singleton.h"
#include "userdata/AncientClimb.h"
#include "userdata/BattlePass.h"
#include "userdata/EventFlags.h"
#include "userdata/Identity.h"
#include "userdata/Inventory.h"
#include "userdata/IslandQuest.h"
#include "userdata/LevelCatalog.h"
#include "userdata/PlayStatistics.h"
#include "userdata/PlayerSettings.h"
#include "userdata/QuestProgress.h"
#include "userdata/RunState.h"
#include "userdata/SmallFeatures.h"
#include "userdata/UserDataBuilder.h"
#include "userdata/Wallet.h"

namespace vorn {

class UserManager final : public Singleton<UserManager>,
                          public UserDataBuilder,
                          public Identity,
                          public LevelCatalog,
                          public virtual Wallet,
                          public virtual Inventory,
                          public PlayStatistics,
                          public PlayerSettings,
                          public SmallFeatures,
                          public virtual EventFlags,
                          public RunState,
                          public BattlePass,
                          public virtual Quests,
                          public QuestProgress,
                          public AncientClimb,
                          public IslandQuest {
  public:
    using LevelCatalog::GetLevel;
};

}  // namespace vorn
