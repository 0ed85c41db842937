// The season, climb and island configs that ship: accepted by the checks and within the economy's rules.
#include <gtest/gtest.h>

#include "engine/records/JsonRecord.h"
#include "platform/Log.h"
#include "userdata/ConfigValidation.h"
#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"

#include <fstream>
#include <sstream>

namespace vorn {
namespace {

// Loads and checks one shipped config for the tests below. A file that can't be opened leaves the
// text empty, which fails the parse and is reported with the type name. Failures here don't stop
// the test: the caller gets a default T and its own checks still run, so the first message is the
// one to read.
template <class T>
T Shipped(const std::string& typeName) {
    std::ifstream file(std::string(VORN_ASSETS_DIR) + "/configs/" + typeName + ".json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<T> config = records::ParseJson<T>(text.str(), &error);
    EXPECT_TRUE(config) << typeName << ": " << error;
    if (config) {
        EXPECT_EQ(ValidateConfig(*config), "") << typeName;
    }
    return config.value_or(T{});
}

bool IsBooster(RewardType type) {
    return type == RewardType::TimerBooster || type == RewardType::ScissorBooster;
}

TEST(ShippedConfigs, SeasonPassHasThirtyTiersOpeningNearLevelThirty) {
    // Copies the value out, since the config that Shipped returns is gone after this statement.
    BattlePassValue pass = Shipped<BattlePassConfigs>("BattlePassConfigs").battlePassValue;
    EXPECT_EQ(pass.tiers.size(), 30u);
    EXPECT_GE(pass.unlockLevel, 25);
    EXPECT_LE(pass.unlockLevel, 35);
    // Both tracks are checked, free and premium. A booster inside a pack is allowed.
    for (const TierValue& tier : pass.tiers)
        for (const Reward* reward : {&tier.freeReward, &tier.premiumReward})
            EXPECT_FALSE(reward->packType == PackType::None && IsBooster(reward->rewardValue.type))
                << "tier " << tier.tier << ": a booster outside a pack";
    // A season of 30 days is within reach at a few easy wins a day.
    int keys = 0;
    for (const TierValue& tier : pass.tiers) keys += tier.requireKey;
    // The division gives wins and rounds down: at 10 keys a win, 1,809 keys would still count as
    // 180, the limit of 30 days with 6 wins.
    EXPECT_LE(keys / pass.levelKeyValue.at(0).receiveKey, 30 * 6);
}

TEST(ShippedConfigs, ClimbAndIslandAreAccepted) {
    AncientClimbValue climb = Shipped<AncientClimbConfigs>("AncientClimbConfigs").ancientClimbValue;
    // These values are pinned exactly, unlike the season's range of 25 to 35, so changing one in
    // the config means changing it here.
    EXPECT_EQ(climb.unlockLevel, 100);
    IslandQuestValue island = Shipped<IslandQuestConfigs>("IslandQuestConfigs").islandQuestValue;
    EXPECT_EQ(island.unlockLevel, 50);
    EXPECT_EQ(island.requirePlayerCount, 100);
}

}  // namespace
}  // namespace vorn
