// The shipped config assets: each loads and passes its checks, and holds a playable economy. Faulty configs
// are refused when loaded, with the file and the reason.
#include <fstream>
#include <set>

#include "level/ColorTypes.h"
#include "unit/userdata/UserDataFixture.h"
#include "userdata/ConfigValidation.h"
#include "userdata/configs/AdventurerConfigs.h"
#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/InfinityGameConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"
#include "userdata/configs/PlayersConfigs.h"
#include "userdata/configs/ProfileConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/RewardConfigs.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/TutorialConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

using ConfigsTest = UserDataTest;

// Each getter is called once, and a config that fails to load or to pass its checks comes back as
// false, as the last test here shows. A new config asset needs its own line.
TEST_F(ConfigsTest, EveryShippedConfigLoads) {
    EXPECT_TRUE(User().GetColorTypes());
    EXPECT_TRUE(User().GetUserConfigs());
    EXPECT_TRUE(User().GetShopConfigs());
    EXPECT_TRUE(User().GetFeatureConfigs());
    EXPECT_TRUE(User().GetTutorialConfigs());
    EXPECT_TRUE(User().GetAdventurerConfigs());
    EXPECT_TRUE(User().GetBattlePassConfigs());
    EXPECT_TRUE(User().GetProfileConfigs());
    EXPECT_TRUE(User().GetIslandQuestConfigs());
    EXPECT_TRUE(User().GetAncientClimbConfigs());
    EXPECT_TRUE(User().GetPlayersConfigs());
    EXPECT_TRUE(User().GetQuestConfigs());
    EXPECT_TRUE(User().GetRewardConfigs());
    EXPECT_TRUE(User().GetInfinityGameConfigs());
    EXPECT_TRUE(User().GetLevels());
    EXPECT_TRUE(User().GetDevelopLevels());
    // The message is evaluated only when the expectation fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Compares the shipped files with default-constructed records, so no amount is written down twice
// here. Changing a value in the asset alone, or in the struct alone, fails the test; both have to
// move together.
TEST_F(ConfigsTest, TheConfigsKeepTheRecordDefaultsOfUnlockLevelsAndAmounts) {
    const UserConfigs& user = *User().GetUserConfigs();
    EXPECT_EQ(user.starterCoin, UserConfigs{}.starterCoin);
    EXPECT_EQ(user.maxHeart, UserConfigs{}.maxHeart);
    EXPECT_EQ(user.reloadHeartMinutes, UserConfigs{}.reloadHeartMinutes);
    EXPECT_EQ(user.menuUnlockLevel, UserConfigs{}.menuUnlockLevel);
    EXPECT_EQ(user.rateUsLevel, UserConfigs{}.rateUsLevel);
    EXPECT_EQ(User().GetQuestConfigs()->questValue.unlockLevel, QuestValue{}.unlockLevel);
    EXPECT_EQ(User().GetAncientClimbConfigs()->ancientClimbValue.unlockLevel, AncientClimbValue{}.unlockLevel);
    EXPECT_EQ(User().GetIslandQuestConfigs()->islandQuestValue.unlockLevel, IslandQuestValue{}.unlockLevel);
    EXPECT_EQ(User().GetInfinityGameConfigs()->infinityGameValue.requireCoin, InfinityGameValue{}.requireCoin);
    EXPECT_EQ(User().GetAdventurerConfigs()->adventurerConfigs.unlockLevel, AdventurerValue{}.unlockLevel);
}

TEST_F(ConfigsTest, TheEconomyIsPlayable) {
    const BattlePassValue& pass = User().GetBattlePassConfigs()->battlePassValue;
    EXPECT_EQ(pass.tiers.size(), 30u);
    EXPECT_GE(pass.unlockLevel, 25);
    EXPECT_LE(pass.unlockLevel, 35);
    for (const TierValue& tier : pass.tiers)
        for (const Reward* reward : {&tier.freeReward, &tier.premiumReward}) {
            // A booster reward is accepted only inside a pack. With PackType::None the two booster
            // types are refused, while other reward types may stand without a pack.
            bool booster = reward->rewardValue.type == RewardType::TimerBooster ||
                           reward->rewardValue.type == RewardType::ScissorBooster;
            EXPECT_FALSE(reward->packType == PackType::None && booster) << "tier " << tier.tier << ": a bare booster";
        }

    // Filled from all quest types together, so a kind may be missing from one pool as long as
    // another has it.
    std::set<TaskType> kinds;
    for (const QuestTypeValue& quest : User().GetQuestConfigs()->questValue.questTypes) {
        EXPECT_GE(quest.tasks.size(), 10u);
        for (const TaskValue& task : quest.tasks) kinds.insert(task.taskType);
    }
    // The set holds each kind once, so equal sizes mean that no kind is left out. Adding a
    // TaskType value without giving it a task in some pool fails here.
    EXPECT_EQ(kinds.size(), records::EnumValues<TaskType>().size()) << "the pools use all fourteen kinds";

    EXPECT_GE(User().GetProfileConfigs()->avatars.size(), 12u);
    std::set<std::string> names;
    for (const Players& player : User().GetPlayersConfigs()->players) names.insert(player.userName);
    // The set drops repeated names, so this counts different names and not players. It is an exact
    // count: a further new name in the asset fails it as well.
    EXPECT_EQ(names.size(), 100u) << "a hundred different rival names";

    // A level pays 40 coins: a power-up or a heart refill costs several wins, a continuation a few.
    const ShopConfigs& shop = *User().GetShopConfigs();
    // Written here and not read from a config, so it has to follow by hand when the payout of a
    // level changes. With 40 coins, shop entries must cost 120 to 600 and the base price of a
    // continuation at least 80.
    constexpr int levelCoins = 40;
    for (const ShopData& entry : shop.shopData) {
        EXPECT_GE(entry.requireCoin, 3 * levelCoins) << entry.key;
        EXPECT_LE(entry.requireCoin, 15 * levelCoins) << entry.key;
    }
    EXPECT_GE(shop.keepPlayingData.baseRequireCoin, 2 * levelCoins);
}

// Each case copies a valid shipped config, breaks one thing in the copy and validates that, so the
// reason can only come from the fault just made. Working on copies keeps the manager's own configs
// whole for the cases after it. Several cases pick the entry to break by its position, so
// reordering the entries of an asset can make them fail.
TEST_F(ConfigsTest, FaultyConfigsAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        // A plain function pointer, which only a lambda without captures converts to.
        std::string (*check)();
        // A part of the expected message, not the whole of it, so the wording around it may
        // change.
        const char* reason;
    };
    // Static so that the lambdas below can use it without capturing it, which would stop them
    // converting to function pointers.
    static UserManager* user = &User();
    const Case cases[] = {
        {"palette without Pink",
         [] {
             ColorTypes config = *user->GetColorTypes();
             std::erase_if(config.colorData, [](const ColorData& d) { return d.colorType == ColorType::Pink; });
             return ValidateConfig(config);
         },
         "no entry for Pink"},
        {"pass without a difficulty row",
         [] {
             BattlePassConfigs config = *user->GetBattlePassConfigs();
             // Counts on VeryHard being the last row of the asset.
             config.battlePassValue.levelKeyValue.pop_back();
             return ValidateConfig(config);
         },
         "no row for VeryHard"},
        {"pass with a tier missing",
         [] {
             BattlePassConfigs config = *user->GetBattlePassConfigs();
             // Offset 4 is the fifth tier. Once it is gone, tier 6 stands where 5 should, which is
             // what the message reports.
             config.battlePassValue.tiers.erase(config.battlePassValue.tiers.begin() + 4);
             return ValidateConfig(config);
         },
         "tier 6 where 5 is expected"},
        {"climb without its second stage",
         [] {
             AncientClimbConfigs config = *user->GetAncientClimbConfigs();
             std::erase_if(config.ancientClimbValue.ancientStages,
                           [](const AncientStageValue& s) { return s.stage == AncientStage::Stage2; });
             return ValidateConfig(config);
         },
         "no entry for Stage2"},
        {"island without streak 3",
         [] {
             IslandQuestConfigs config = *user->GetIslandQuestConfigs();
             std::erase_if(config.islandQuestValue.islandStreakState,
                           [](const IslandStreakState& s) { return s.winStreak == 3; });
             return ValidateConfig(config);
         },
         "no entry for streak 3"},
        {"island crowd growing",
         [] {
             IslandQuestConfigs config = *user->GetIslandQuestConfigs();
             // Changes the third streak entry only; the message must quote the 99 set here.
             config.islandQuestValue.islandStreakState[2].minimumPlayerCount = 99;
             return ValidateConfig(config);
         },
         "minimumPlayerCount 99"},
        {"feature shop key missing",
         [] {
             ShopConfigs shop = *user->GetShopConfigs();
             std::erase_if(shop.shopData, [](const ShopData& d) { return d.key == "powerup_hammer"; });
             // The feature config stays whole and the fault is in the shop passed beside it, so
             // this covers the check across the two configs.
             return ValidateConfig(*user->GetFeatureConfigs(), &shop);
         },
         "shop key \"powerup_hammer\" of Hammer"},
        {"shop without hearts",
         [] {
             ShopConfigs shop = *user->GetShopConfigs();
             // Counts on heart_currency being the first shop entry.
             shop.shopData.erase(shop.shopData.begin());
             return ValidateConfig(shop);
         },
         "heart_currency"},
        {"daily pool too small to reroll",
         [] {
             QuestConfigs config = *user->GetQuestConfigs();
             // Five tasks are enough for a draw of 5 but leave none to swap in, so a reroll needs
             // at least a sixth.
             config.questValue.questTypes[0].tasks.resize(5);
             return ValidateConfig(config);
         },
         "too small to draw 5 and reroll one"},
        {"weekly pool with a repeated id",
         [] {
             QuestConfigs config = *user->GetQuestConfigs();
             auto& tasks = config.questValue.questTypes[1].tasks;
             // Only the id is overwritten. The pool keeps its size, so the size check cannot be
             // what refuses it.
             tasks[1].id = tasks[0].id;
             return ValidateConfig(config);
         },
         "is used twice"},
        {"quest without a weekly entry",
         [] {
             QuestConfigs config = *user->GetQuestConfigs();
             // Counts on Weekly being the last quest type, just as the case above takes it at
             // index 1.
             config.questValue.questTypes.pop_back();
             return ValidateConfig(config);
         },
         "no entry for Weekly"},
        {"user config without a booster",
         [] {
             UserConfigs config = *user->GetUserConfigs();
             // Counts on Scissor being the last booster.
             config.boosters.pop_back();
             return ValidateConfig(config);
         },
         "boosters: no entry for Scissor"},
        {"no rival names", [] { return ValidateConfig(PlayersConfigs{}); }, "empty"},
        {"no first avatar",
         [] {
             ProfileConfigs config = *user->GetProfileConfigs();
             // Counts on the avatar with id 1 standing first in the list.
             config.avatars.erase(config.avatars.begin());
             return ValidateConfig(config);
         },
         "id 1"},
    };
    for (const Case& c : cases) {
        std::string reason = c.check();
        // An empty result, from a check that found nothing wrong, does not contain the reason
        // either and so fails the case. The loop goes on, so one run reports every case that
        // fails.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": \"" << reason << "\"";
    }
}

TEST_F(ConfigsTest, TheGetterRefusesAFaultyAssetAndNamesTheFile) {
    std::filesystem::create_directories(temp.Path() / "assets/configs");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(temp.Path() / "assets/configs/QuestConfigs.json")
        << R"({"questValue": {"questTypes": [{"questType": "Daily", "taskCount": 3, "tasks": [{"id": 1}]}]}})";
    // The key is a number where text is expected, a fault in reading the record rather than in its
    // values.
    std::ofstream(temp.Path() / "assets/configs/ShopConfigs.json") << R"({"shopData": [{"key": 3}]})";
    assets::AddFolderFirst((temp.Path() / "assets").string());
    // The files and the folder are in place before the restart, and the errors are cleared after
    // it, so those read below come from the getters called here.
    Restart();
    errors.clear();
    EXPECT_FALSE(User().GetQuestConfigs());
    // Stops the test before back() would be called on an empty list.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("configs/QuestConfigs.json"), std::string::npos) << errors.back();
    EXPECT_FALSE(User().GetShopConfigs());
    // If the shop had reported nothing, back() would still be the quest error, which does not hold
    // this path, so the check cannot pass by accident.
    EXPECT_NE(errors.back().find("shopData[0].key"), std::string::npos) << errors.back();
    // No faulty feature file was written; the refusal comes from the shop config it depends on.
    EXPECT_FALSE(User().GetFeatureConfigs()) << "its shop keys cannot be checked without the shop";
}

}  // namespace
}  // namespace vorn
