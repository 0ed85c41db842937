/*
 * Builds in memory the saved game of a player far along, which the benchmarks serialize and start
 * the game from. Its dates are offsets from one reading of the clock, so they keep the same
 * distances whenever a run starts. The tree is returned by value, and callers adjust single fields
 * before storing it.
 */
#include "LateGameSave.h"

#include "platform/DateTime.h"

namespace vorn {

// A caller that replaces the device clock does so before this call, or the dates would count from
// another time.
UserData LateGameTree() {
    DateTime now = DateTime::Now();
    UserData tree;
    tree.privateData = {"0123456789abcdef0123456789abcdef", "AbCdEfGhIjKlMnOpQrStUvWxYz012345", "", 412};
    for (Feature feature : records::EnumValues<Feature>())
        if (feature != Feature::None) tree.unlockedData.unlockedFeatures.push_back(feature);
    // With false here the game skips the menu and opens the saved level.
    tree.unlockedData.menuState = true;
    tree.unlockedData.unlockedBooster = {{Booster::Timer, 14, 30}, {Booster::Scissor, 9, 1}};
    tree.unlockedData.unlockedPowerUps = {
        {PowerUp::TimeFreezer, 7, 10}, {PowerUp::Hammer, 21, 1}, {PowerUp::CharacterPicker, 3, 1}};
    tree.currencyData = {
        now.AddSeconds(900), false, now.AddDays(-2), 6, 30, {{CurrencyType::Heart, 4}, {CurrencyType::Coin, 123456}}};
    tree.profileData = {3, 41, 260, 411, 5230};
    tree.publicData = {"01234567", "بازیکن قدیمی <3", now.AddDays(-300), 7};
    tree.preferredData = {std::string("fa-IR"), 1, 0.6f, true, true, 2, now.AddDays(1)};
    tree.battlePassData = {3, true, 480, 27, 5, true, {}, {}, now.AddDays(12)};
    for (int tier = 1; tier <= 26; ++tier) {
        tree.battlePassData.freeClaimedId.push_back(tier);
        tree.battlePassData.premiumClaimedId.push_back(tier);
    }
    tree.islandQuestData = {true, true, 4, now.AddSeconds(40000), false, false, DateTime{}, 16};
    tree.ancientClimbData = {true, true, AncientStage::Stage2, 3, now.AddSeconds(50000), AncientStage::Stage1, {}};
    for (int rival = 0; rival < 4; ++rival) {
        AncientClimbPlayer player{"Rival_" + std::to_string(rival), rival + 2, {}, 2};
        // Each rival runs half an hour behind the one before: rival 2 gets 3600 s to 14400 s from
        // now.
        for (int win = 0; win < 7; ++win) player.winLevelTimes.push_back(now.AddSeconds(1800.0 * (win + rival)));
        tree.ancientClimbData.players.push_back(player);
    }
    tree.questData.isUnlocked = true;
    for (QuestType type : {QuestType::Daily, QuestType::Weekly}) {
        QuestTypeData quest{type, now.AddDays(1), 45, QuestStep::One, {}};
        for (int task = 0; task < 5; ++task)
            quest.tasks.push_back({type, task + 1, task * 3, task == 4 ? TaskState::Lock : TaskState::Active});
        tree.questData.questTypes.push_back(quest);
    }
    tree.infinityGameData.isUnlocked = true;
    // Twenty distinct ids, 250, 253 and so on up to 307.
    for (int level = 0; level < 20; ++level) tree.infinityGameData.playedLevelIds.push_back(250 + level * 3);
    return tree;
}

}  // namespace vorn
