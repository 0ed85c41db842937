// Boosters, power-ups, features, and the level lookup over the fixture levels (1: none, 2: unlocks Timer,
// 3: unlocks Timer and Hammer; in the "mismatch" folder, file 004 says level 5 and is refused).
#include <filesystem>
#include <fstream>
#include <limits>

#include "level/Level.h"
#include "unit/userdata/UserDataFixture.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

using InventoryTest = UserDataTest;

// Searches the configs that the running manager holds, so the tests compare with the numbers the
// manager itself grants from and survive a change of those numbers. A booster without an entry
// throws, which fails the test there instead of comparing with a made-up record.
const BoosterData& ConfigEntry(Booster booster) {
    for (const BoosterData& entry : UserManager::Instance().GetUserConfigs()->boosters)
        if (entry.type == booster) return entry;
    throw std::logic_error("no config entry");
}

TEST_F(InventoryTest, GrantingALockedBoosterUnlocksItWithTheConfigCountFirst) {
    const BoosterData& config = ConfigEntry(Booster::Timer);
    // The locked state is asserted first because the config's count is added only by the grant
    // that unlocks. With a config count of 5, for example, the grant of 2 below leaves 7.
    EXPECT_FALSE(User().IsBoosterUnlocked(Booster::Timer));
    EXPECT_EQ(User().GetBooster(Booster::Timer), 0);
    User().SaveBooster(Booster::Timer, 2);
    const auto& owned = User().GetUserData()->unlockedData.unlockedBooster;
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].type, Booster::Timer);
    EXPECT_EQ(owned[0].amount, config.amount + 2);
    EXPECT_EQ(owned[0].value, config.value);

    // A spend larger than the count is neither refused nor carried below zero: it takes what is
    // there and stops at 0.
    User().SaveBooster(Booster::Timer, -100);
    EXPECT_EQ(User().GetBooster(Booster::Timer), 0);
    // The count is 0 here, so this grant lands exactly on the largest int. The next 10 must then
    // saturate, since a plain int addition would overflow.
    User().SaveBooster(Booster::Timer, std::numeric_limits<int>::max());
    User().SaveBooster(Booster::Timer, 10);
    EXPECT_EQ(User().GetBooster(Booster::Timer), std::numeric_limits<int>::max());
    EXPECT_EQ(User().GetBoosterValue(Booster::Timer), config.value) << "the value comes from the config";

    std::uint64_t saves = Saves();
    User().UnlockBooster(Booster::Timer);
    EXPECT_EQ(Saves(), saves) << "already unlocked: nothing written";
}

TEST_F(InventoryTest, PowerUpsSpendAndGrantLikeBoosters) {
    User().SavePowerUp(PowerUp::Hammer, -1);
    EXPECT_TRUE(User().IsPowerUpUnlocked(PowerUp::Hammer));
    // Read instead of written as a number, since what the unlock gives depends on the config. With
    // a start of 2 the next call spends 3, and the count must be 0, not -1.
    int start = User().GetPowerUp(PowerUp::Hammer);
    User().SavePowerUp(PowerUp::Hammer, -(start + 1));
    EXPECT_EQ(User().GetPowerUp(PowerUp::Hammer), 0);
    User().SavePowerUp(PowerUp::Hammer, -1);
    EXPECT_EQ(User().GetPowerUp(PowerUp::Hammer), 0);
    EXPECT_GT(User().GetPowerUpValue(PowerUp::TimeFreezer), 0);
}

TEST_F(InventoryTest, FeaturesAreListedOnce) {
    User().UnlockFeature(Feature::Crate);
    // Taken after the first unlock, so an equal number below means the second unlock wrote
    // nothing.
    std::uint64_t saves = Saves();
    User().UnlockFeature(Feature::Crate);
    EXPECT_EQ(Saves(), saves);
    EXPECT_TRUE(User().IsFeatureUnlocked(Feature::Crate));
    EXPECT_FALSE(User().IsFeatureUnlocked(Feature::MultiHole));
    // After the restart the list comes from the saved document. Comparing it with a one-element
    // vector also rules out a second Crate entry.
    Restart();
    EXPECT_EQ(User().GetUserData()->unlockedData.unlockedFeatures, std::vector<Feature>{Feature::Crate});
}

TEST_F(InventoryTest, TheFirstLevelThatNamesAnItemIsItsUnlockLevel) {
    EXPECT_EQ(User().GetBoosterUnlockLevel(Booster::Timer), 2) << "levels 2 and 3 both name it: the first wins";
    EXPECT_EQ(User().GetPowerUpUnlockLevel(PowerUp::Hammer), 3);
    // The fixture's levels name neither of these; the shipped levels behind them do.
    EXPECT_EQ(User().GetBoosterUnlockLevel(Booster::Scissor), 16);
    // This 9, like the 16 above, depends on the shipped levels, so naming an item earlier or later
    // there means changing the number here.
    EXPECT_EQ(User().GetPowerUpUnlockLevel(PowerUp::TimeFreezer), 9);
}

TEST_F(InventoryTest, LevelsAreFoundByNumberWhenEntryAndLevelAgree) {
    EXPECT_EQ(User().GetLevel(0), nullptr);
    EXPECT_EQ(User().GetLevel(-1), nullptr);
    // Develop levels are looked up apart from the normal ones: 1 gives none here, although level 1
    // exists, while -1 and 0 are found further down.
    EXPECT_EQ(User().GetDevelopLevel(1), nullptr);
    std::shared_ptr<const LevelData> two = User().GetLevel(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->level->winerCoin, 45);
    // Shared pointers compare by address, so this asks for the very same object and not just an
    // equal level.
    EXPECT_EQ(User().GetLevel(2), two) << "cached";
    assets::AddFolderFirst(std::string(VORN_TEST_DATA) + "/userdata/mismatch");
    // The restart has the levels looked up again with the mismatch folder in front.
    Restart();
    EXPECT_EQ(User().GetLevel(4), nullptr) << "file 004 names level 5: refused";
    std::shared_ptr<const LevelData> five = User().GetLevel(5);
    EXPECT_TRUE(!five || five->level->levelNumber == 5) << "a level 5 may only come from a file named 005";
    // Both fragments must stand in one message, since other errors may be in the list as well.
    bool logged = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("levels/004.json") != std::string::npos && e.find("differs") != std::string::npos;
    });
    EXPECT_TRUE(logged);
    EXPECT_EQ(User().GetLevel(999), nullptr) << "past the last level";

    std::shared_ptr<const LevelData> develop = User().GetDevelopLevel(-1);
    ASSERT_TRUE(develop);
    EXPECT_EQ(develop->level->levelDifficulty, LevelDifficulty::VeryHard);
    ASSERT_TRUE(User().GetDevelopLevel(0)) << "the shipped format fixture";

    User().SaveLevel(3);
    // Without an argument GetLevel gives the player's saved level number; it is not the lookup by
    // number used above.
    EXPECT_EQ(User().GetLevel(), 3);
    Restart();
    EXPECT_EQ(User().GetLevel(), 3);
}

TEST_F(InventoryTest, ALevelOutlivesTheManagerThatFoundIt) {
    std::shared_ptr<const LevelData> one = User().GetLevel(1);
    ASSERT_TRUE(one);
    // From here on the test's own pointer is what keeps the level alive, so the number and the map
    // rows must not depend on anything the manager frees.
    UserManager::Destroy();
    EXPECT_EQ(one->level->levelNumber, 1);
    EXPECT_EQ(one->level->map.size(), 3u);
}

// A file spoilt after the start gives no level, and is read and reported once, not at every ask.
TEST_F(InventoryTest, ALevelFileSpoiltAfterTheStartIsReportedOnce) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "levels");
    std::filesystem::path file = folder.Path() / "levels" / "002.json";
    // A copy is spoilt, so the fixture's own file stays whole for the other tests.
    std::filesystem::copy_file(std::string(VORN_TEST_DATA) + "/userdata/assets/levels/002.json", file);
    assets::AddFolderFirst(folder.Path().string());
    Restart();
    // The restart came before this, so the start saw a good file. The temporary stream closes at
    // the end of the statement, which puts the cut-off text on disk before the level is asked for.
    std::ofstream(file, std::ios::trunc) << "{\"levelNumber\": 2, \"map\": [";
    errors.clear();
    EXPECT_EQ(User().GetLevel(2), nullptr);
    EXPECT_EQ(User().GetLevel(2), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(User().GetLevel(1)) << "the other levels are still found";
    // Asked once more after another level was found, so the remembered failure must outlast a
    // lookup of a different level.
    EXPECT_EQ(User().GetLevel(2), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace vorn
