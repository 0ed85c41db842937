// The start-up build: first-run values, and which saved values are kept.
#include "unit/userdata/UserDataFixture.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

using FirstRunTest = UserDataTest;

// ASSERT guards stop the test where a later line would dereference a null tree or index past the
// end of a list. The plain EXPECT checks carry on, so one run shows every first-run value that is
// off.
TEST_F(FirstRunTest, NoSavedGameGivesTheFirstRunTree) {
    std::shared_ptr<const UserData> tree = User().GetUserData();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->privateData.level, 1);
    EXPECT_EQ(tree->privateData.userId.size(), 32u);
    EXPECT_EQ(tree->privateData.authId.size(), 32u);
    EXPECT_EQ(tree->publicData.publicId.size(), 8u);
    EXPECT_EQ(tree->publicData.username.rfind("Guest_", 0), 0u);
    // "Guest_" is 6 characters, so 6 more are added to make the name up.
    EXPECT_EQ(tree->publicData.username.size(), 12u);
    EXPECT_EQ(tree->publicData.avatarId, 1);
    EXPECT_EQ(tree->publicData.createDate, At(10, 0));
    ASSERT_EQ(tree->currencyData.currencies.size(), 2u);
    EXPECT_EQ(tree->currencyData.currencies[0].type, CurrencyType::Heart);
    EXPECT_EQ(tree->currencyData.currencies[0].amount, 5);
    EXPECT_EQ(tree->currencyData.currencies[1].type, CurrencyType::Coin);
    EXPECT_EQ(tree->currencyData.currencies[1].amount, 450);
    EXPECT_EQ(tree->currencyData.maxHeart, 5);
    EXPECT_EQ(tree->currencyData.reloadHeartMinutes, 30);
    EXPECT_EQ(tree->battlePassData.currentTier, 1);
    EXPECT_EQ(tree->preferredData.soundVolume, 1);
    EXPECT_EQ(tree->preferredData.musicVolume, 1);
    EXPECT_FALSE(tree->preferredData.vibration);
    EXPECT_FALSE(tree->preferredData.language) << "no store settings were handed over";
    // The end follows the clock of the start. Here it is 10:00, and in
    // SavedValuesAreKeptByTheirRules, where the clock stands at 12:00, it is 12:00.
    EXPECT_EQ(tree->preferredData.forceAdsEndTime, At(10, 0, 0, 11));
    EXPECT_TRUE(tree->runtimeData.isFirstTimeLoaded);
    EXPECT_EQ(tree->runtimeData.islandQuestLastPlayerCount, 101);
    EXPECT_EQ(tree->islandQuestData.playerCount, 100);

    // The season: the config's end, moved on by whole 30-day steps until it lies ahead.
    std::shared_ptr<const BattlePassConfigs> pass = User().GetBattlePassConfigs();
    ASSERT_TRUE(pass);
    EXPECT_EQ(tree->battlePassData.id, pass->battlePassValue.id);
    DateTime end = tree->battlePassData.endTime;
    EXPECT_GT(end, At(10, 0));
    // With the check before it, this allows just one season end: after now and at most 30 days on.
    // A step too many or too few would fall outside.
    EXPECT_LE(end, At(10, 0).AddDays(30));
    double days = end.SecondsSince(*DateTime::FromLocal(2026, 9, 5, 0, 0, 0, 210)) / 86400.0;
    // Holds only for whole multiples of 30: 150 days give 5 steps and 150 again, while 151 days
    // round to 5 steps and differ.
    EXPECT_DOUBLE_EQ(days, std::round(days / 30) * 30);
}

TEST_F(FirstRunTest, TheStoreGivesTheFirstLanguage) {
    Restart(false);
    std::shared_ptr<UserData> tree = User().GetUserData();
    // A language that is already set would be kept, so it is cleared and saved before the build
    // that should take the store's.
    tree->preferredData.language.reset();
    User().SaveUserData(*tree);
    // The settings have to be in place before CreateUserData, which is where the missing language
    // is filled in.
    User().SetStoreSettings(StoreSettings{"en", 3});
    User().CreateUserData();
    EXPECT_EQ(User().GetLanguage(), "en");
    User().SaveLanguage("fa-IR");
    Restart();
    EXPECT_EQ(User().GetLanguage(), "fa-IR") << "kept once set";
}

TEST_F(FirstRunTest, SavedValuesAreKeptByTheirRules) {
    std::string userId = User().GetUserId();
    std::string name = User().GetUserName();
    DateTime created = User().GetCreateDate();
    // Moving the clock two hours on exposes a creation date that is wrongly drawn anew, as it
    // would no longer equal the one read above.
    SetClock(At(12, 0));
    RestartWithSaved([](UserData& tree) {
        tree.privateData.level = -1;  // a developer level
        tree.publicData.avatarId = 0;
        tree.preferredData.soundVolume = 0.01f;
        tree.preferredData.musicVolume = 0;
        tree.currencyData.reloadHeartMinutes = 45;
        tree.currencyData.maxHeart = 0;
        tree.preferredData.forceAdsEndTime = DateTime{};
        tree.preferredData.forceAdsWatchedCount = 2;
        tree.battlePassData.endTime = At(9, 0, 0, 1);  // passed
        tree.battlePassData.currentTier = 0;
        tree.runtimeData.isInfinityLevel = true;
        tree.runtimeData.runtimeLevel = 40;
        tree.runtimeData.newCoinCount = 80;
        tree.unlockedData.unlockedFeatures = {Feature::Crate};
    });
    std::shared_ptr<const UserData> tree = User().GetUserData();
    EXPECT_EQ(tree->privateData.level, -1);
    EXPECT_EQ(tree->publicData.avatarId, 1);
    // Any volume above zero is a player's choice and stays, however small. The saved 0 of the
    // music volume counts as unset and becomes 1.
    EXPECT_EQ(tree->preferredData.soundVolume, 0.01f);
    EXPECT_EQ(tree->preferredData.musicVolume, 1);
    EXPECT_EQ(tree->currencyData.reloadHeartMinutes, 45);
    EXPECT_EQ(tree->currencyData.maxHeart, 5);
    EXPECT_EQ(tree->preferredData.forceAdsEndTime, At(12, 0, 0, 11));
    EXPECT_EQ(tree->preferredData.forceAdsWatchedCount, 2);
    // A season that has passed stays as saved. Only a first-run tree gets its end moved ahead by
    // the build.
    EXPECT_EQ(tree->battlePassData.endTime, At(9, 0, 0, 1));
    EXPECT_EQ(tree->battlePassData.currentTier, 1);
    // Runtime values start afresh whatever the save says, unlike the records above.
    EXPECT_EQ(tree->runtimeData.isInfinityLevel, false);
    EXPECT_EQ(tree->runtimeData.runtimeLevel, 0);
    EXPECT_EQ(tree->runtimeData.newCoinCount, 0);
    EXPECT_EQ(tree->unlockedData.unlockedFeatures, std::vector<Feature>{Feature::Crate});
    EXPECT_EQ(User().GetUserId(), userId);
    EXPECT_EQ(User().GetUserName(), name);
    EXPECT_EQ(User().GetCreateDate(), created);

    // Zero is no developer level, so it becomes 1 where -1 was kept.
    RestartWithSaved([](UserData& tree) {
        tree.privateData.level = 0;
        tree.currencyData.reloadHeartMinutes = 0;
    });
    EXPECT_EQ(User().GetLevel(), 1);
    EXPECT_EQ(User().GetReloadHeartMinutes(), User().GetUserConfigs()->reloadHeartMinutes);
}

TEST_F(FirstRunTest, ARecordMissingFromAnOlderDocumentTakesItsFirstRunValues) {
    std::string text = store->GetString("UserData");
    std::size_t from = text.find("  <currencyData>");
    // Adding the tag's length moves the end past the closing tag and its newline, so the record
    // goes as whole lines.
    std::size_t to = text.find("</currencyData>") + std::string("</currencyData>\n").size();
    text.erase(from, to - from);
    // The 16 is the length of "<level>1</level>". Level 9 proves that the rest of the document was
    // read: a tree built from nothing would show the same 450 coins and 5 hearts, but level 1.
    text.replace(text.find("<level>1</level>"), 16, "<level>9</level>");
    EncryptedPlayerPrefs(*store, TestSaveConfigs()).SetString("UserData", text);
    store->Flush();
    Restart();
    EXPECT_EQ(User().GetLevel(), 9);
    EXPECT_EQ(Coins(), 450);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(User().GetMaxHeart(), 5);
}

}  // namespace
}  // namespace vorn
