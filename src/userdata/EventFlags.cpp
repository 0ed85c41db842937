/*
 * Answers questions about the live events from two sources: the flags come from the saved user
 * data, the unlock levels and the crowd size from the event configs. Nothing is cached or changed
 * here, so each call reflects what the hub returns at that moment.
 */
#include "userdata/EventFlags.h"

#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"

namespace vorn {

bool EventFlags::IsBattlePassUnlocked() {
    return ReadUserData()->battlePassData.isUnlocked;
}
bool EventFlags::IsBattlePassPremium() {
    return ReadUserData()->battlePassData.isPremium;
}

int EventFlags::GetBattlePassUnlockLevel() {
    std::shared_ptr<const BattlePassConfigs> config = GetBattlePassConfigs();
    // The battle pass falls back to a literal 0, unlike the other events, which fall back to the
    // defaults of their value struct.
    return config ? config->battlePassValue.unlockLevel : 0;
}

bool EventFlags::IsIslandQuestUnlocked() {
    return ReadUserData()->islandQuestData.isUnlocked;
}
bool EventFlags::IsIslandQuestStarted() {
    return ReadUserData()->islandQuestData.isStarted;
}
bool EventFlags::IsIslandQuestLoseReloaded() {
    return ReadUserData()->islandQuestData.isLoseReload;
}
bool EventFlags::IsIslandQuestWinReloaded() {
    return ReadUserData()->islandQuestData.isWinReload;
}

int EventFlags::GetIslandQuestUnlockLevel() {
    std::shared_ptr<const IslandQuestConfigs> config = GetIslandQuestConfigs();
    // A missing config is replaced by a default-built IslandQuestValue, so the level is the one
    // that struct declares.
    return (config ? config->islandQuestValue : IslandQuestValue{}).unlockLevel;
}

int EventFlags::GetIslandQuestRequirePlayerCount() {
    std::shared_ptr<const IslandQuestConfigs> config = GetIslandQuestConfigs();
    return (config ? config->islandQuestValue : IslandQuestValue{}).requirePlayerCount;
}

bool EventFlags::IsAncientClimbUnlocked() {
    return ReadUserData()->ancientClimbData.isUnlocked;
}
bool EventFlags::IsAncientClimbStarted() {
    return ReadUserData()->ancientClimbData.isStarted;
}

int EventFlags::GetAncientClimbUnlockLevel() {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    // Same fallback as for the island quest, with the defaults of AncientClimbValue.
    return (config ? config->ancientClimbValue : AncientClimbValue{}).unlockLevel;
}

bool EventFlags::IsQuestUnlocked() {
    return ReadUserData()->questData.isUnlocked;
}

}  // namespace vorn
