// Saved games that hold what the game never writes: the start-up build brings every value into its range, and
// such a start takes hardly longer than an ordinary one.
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>

#include "drive/Driver.h"
#include "platform/TempFolder.h"
#include "unit/userdata/UserDataFixture.h"

namespace vorn {
namespace {

// The hardest value for a range check, since adding even one to it overflows a signed int.
constexpr int kIntMax = std::numeric_limits<int>::max();

using HostileSaveTest = UserDataTest;

// A file that can't be opened reads as an empty text. If parsing yields no settings, the defaults
// are returned instead of a failure here.
SaveConfigs ShippedSaveConfigs() {
    std::ifstream in(VORN_ASSETS_DIR "/configs/SaveConfigs.json", std::ios::binary);
    std::optional<SaveConfigs> settings =
        records::ParseJson<SaveConfigs>(std::string((std::istreambuf_iterator<char>(in)), {}));
    return settings ? *settings : SaveConfigs{};
}

// Takes the first entry of the type, which matters for saves with duplicates. The -1 for a missing
// entry can't be mistaken for a repaired balance, as those are brought up to at least 0.
int Amount(const UserData& tree, CurrencyType type) {
    for (const Currency& c : tree.currencyData.currencies)
        if (c.type == type) return c.amount;
    return -1;
}

// Each case spoils a saved tree as an editor (or a fault) could, and says what the next start makes of it.
TEST_F(HostileSaveTest, EverySavedValueIsBroughtIntoItsRangeAtStart) {
    // Both members are plain function pointers, so the lambdas in the table can't capture
    // anything. What they share has to be static or a constant.
    struct Case {
        const char* name;
        void (*spoil)(UserData&);
        void (*check)(const UserData&);
    };
    // Static so that the captureless lambdas below can name it.
    static const DateTime ahead = *DateTime::FromLocal(9999, 12, 31, 0, 0, 0, 210);
    const Case cases[] = {
        {"a level below the developer levels", [](UserData& t) { t.privateData.level = -7; },
         [](const UserData& t) { EXPECT_EQ(t.privateData.level, 1); }},
        {"a developer level", [](UserData& t) { t.privateData.level = -1; },
         [](const UserData& t) { EXPECT_EQ(t.privateData.level, -1) << "the developer panel may leave one"; }},
        {"a level past the last one", [](UserData& t) { t.privateData.level = 5000; },
         [](const UserData& t) { EXPECT_EQ(t.privateData.level, 5000) << "a later release may hold it"; }},
        {"a huge heart cap and hearts above it",
         [](UserData& t) {
             t.currencyData.maxHeart = kIntMax;
             t.currencyData.currencies = {{CurrencyType::Heart, kIntMax}, {CurrencyType::Coin, -9}};
         },
         [](const UserData& t) {
             // A cap that is too high is cut to 99, and the hearts are measured against that
             // repaired cap and not against the saved one.
             EXPECT_EQ(t.currencyData.maxHeart, 99);
             EXPECT_EQ(Amount(t, CurrencyType::Heart), 99);
             EXPECT_EQ(Amount(t, CurrencyType::Coin), 0);
         }},
        {"a negative heart cap and duplicate balances",
         [](UserData& t) {
             t.currencyData.maxHeart = -3;
             t.currencyData.currencies = {{CurrencyType::Coin, 7},
                                          {CurrencyType::Heart, 2},
                                          {CurrencyType::Coin, 900},
                                          {CurrencyType::Heart, 4}};
         },
         [](const UserData& t) {
             // A negative cap is not raised to the nearest allowed number but replaced by the
             // configured one, as a saved 0 is.
             EXPECT_EQ(t.currencyData.maxHeart, 5) << "the config's cap";
             ASSERT_EQ(t.currencyData.currencies.size(), 2u);
             EXPECT_EQ(Amount(t, CurrencyType::Coin), 7) << "the first entry is the one the game reads";
             EXPECT_EQ(Amount(t, CurrencyType::Heart), 2);
         }},
        {"refill minutes below zero", [](UserData& t) { t.currencyData.reloadHeartMinutes = -30; },
         [](const UserData& t) { EXPECT_EQ(t.currencyData.reloadHeartMinutes, 30); }},
        {"refill minutes not a number", [](UserData& t) { t.currencyData.reloadHeartMinutes = std::nanf(""); },
         [](const UserData& t) { EXPECT_EQ(t.currencyData.reloadHeartMinutes, 30); }},
        {"refill minutes of ages", [](UserData& t) { t.currencyData.reloadHeartMinutes = 1e30f; },
         [](const UserData& t) { EXPECT_EQ(t.currencyData.reloadHeartMinutes, 24 * 60); }},
        {"dates in year 9999",
         [](UserData& t) {
             t.currencyData.reloadHeartTime = ahead;
             t.currencyData.infinityHeartTime = ahead;
             t.currencyData.isInfinityHeart = true;
             t.publicData.createDate = ahead;
             t.preferredData.forceAdsEndTime = ahead;
             t.battlePassData.endTime = ahead;
             t.islandQuestData.endTime = ahead;
             t.islandQuestData.reloadTime = ahead;
             t.ancientClimbData.endTime = ahead;
             t.questData.questTypes = {{QuestType::Weekly, ahead, 3, QuestStep::Nune, {}}};
         },
         [](const UserData& t) {
             const DateTime now = At(10, 0);
             // The refill interval is still the original 30 minutes, so from 10:00 the furthest
             // refill is 10:30.
             EXPECT_EQ(t.currencyData.reloadHeartTime, At(10, 30)) << "one refill ahead at most";
             EXPECT_EQ(t.currencyData.infinityHeartTime, now.AddDays(30));
             // A creation date can't lie ahead at all, so it is pulled back to now, while the end
             // times below keep an allowance of their own.
             EXPECT_EQ(t.publicData.createDate, now);
             EXPECT_EQ(t.preferredData.forceAdsEndTime, now.AddDays(1));
             EXPECT_EQ(t.battlePassData.endTime, now.AddDays(30)) << "one season ahead, the config's having passed";
             EXPECT_EQ(t.islandQuestData.endTime, now.AddDays(1));
             // 220 minutes from 10:00 is 13:40.
             EXPECT_EQ(t.islandQuestData.reloadTime, now.AddSeconds(220 * 60.0)) << "the longer cool-down";
             EXPECT_EQ(t.ancientClimbData.endTime, now.AddDays(1));
             // The limit fits the kind of quest: a weekly one may end at most 7 days ahead.
             EXPECT_EQ(t.questData.questTypes.at(0).endTime, now.AddDays(7));
         }},
        {"volumes out of range",
         [](UserData& t) {
             t.preferredData.soundVolume = 80;
             t.preferredData.musicVolume = -1;
         },
         [](const UserData& t) {
             EXPECT_EQ(t.preferredData.soundVolume, 1);
             // A negative volume becomes 1 and not 0, in line with a saved 0, which also counts as
             // unset.
             EXPECT_EQ(t.preferredData.musicVolume, 1);
         }},
        {"negative counters",
         [](UserData& t) {
             // The valid 4 among negative numbers shows that each field is repaired by itself;
             // resetting the whole record would lose it.
             t.profileData = {-1, -2, -3, 4, -5};
             t.adventurerData.adventurerWinStreak = -4;
             t.battlePassData.currentTier = -8;
             t.islandQuestData.winStreak = -2;
             t.preferredData.forceAdsWatchedCount = -6;
         },
         [](const UserData& t) {
             EXPECT_EQ(t.profileData.winStreak, 0);
             EXPECT_EQ(t.profileData.longestWinStreak, 0);
             EXPECT_EQ(t.profileData.firstTryWin, 0);
             EXPECT_EQ(t.profileData.lastTriedLevel, 4);
             EXPECT_EQ(t.profileData.collectedCharacter, 0);
             EXPECT_EQ(t.adventurerData.adventurerWinStreak, 0);
             // Tiers count from 1, so this is the lowest value here, where the other counters go
             // to 0.
             EXPECT_EQ(t.battlePassData.currentTier, 1);
             EXPECT_EQ(t.islandQuestData.winStreak, 0);
             EXPECT_EQ(t.preferredData.forceAdsWatchedCount, 0);
         }},
        {"counters past what the configs allow",
         [](UserData& t) {
             t.adventurerData.adventurerWinStreak = kIntMax;
             t.battlePassData.currentTier = kIntMax;
             t.islandQuestData.winStreak = kIntMax;
             t.islandQuestData.playerCount = kIntMax;
             t.ancientClimbData.winLevel = kIntMax;
             t.publicData.avatarId = 4000;
         },
         [](const UserData& t) {
             EXPECT_EQ(t.adventurerData.adventurerWinStreak, 5);
             EXPECT_EQ(t.battlePassData.currentTier, 31) << "one past the last tier: the bonus bank";
             EXPECT_EQ(t.islandQuestData.winStreak, 7);
             EXPECT_EQ(t.islandQuestData.playerCount, 100);
             EXPECT_EQ(t.ancientClimbData.winLevel, 10);
             // An unknown avatar falls back to the first one. Cutting it to the highest number, as
             // is done for the counters, would pick an avatar the player never chose.
             EXPECT_EQ(t.publicData.avatarId, 1) << "no such avatar";
         }},
        {"texts far too long",
         [](UserData& t) {
             // 3 << 20 is 3,145,728 characters, of which 16 remain.
             t.publicData.username = std::string(3 << 20, 'n');
             t.privateData.userId = std::string(1 << 20, 'a');
             t.privateData.email = std::string(1 << 20, 'e');
             t.preferredData.language = std::string(1 << 20, 'l');
             t.ancientClimbData.players = {{std::string(1 << 20, 'r'), 1, {}, 0}};
         },
         [](const UserData& t) {
             EXPECT_EQ(t.publicData.username, std::string(16, 'n'));
             // The limit is twice the 32 characters of a generated id, so ordinary ids pass
             // unchanged.
             EXPECT_EQ(t.privateData.userId, std::string(64, 'a')) << "cut, not drawn anew: the same install";
             EXPECT_EQ(t.privateData.email.size(), 254u);
             EXPECT_EQ(t.preferredData.language->size(), 35u);
             // at() throws if the repair emptied the list, so that fault shows as a failed test
             // and not as undefined behaviour.
             EXPECT_EQ(t.ancientClimbData.players.at(0).userName.size(), 64u);
         }},
        {"lists far too long",
         [](UserData& t) {
             t.infinityGameData.playedLevelIds.resize(20000);
             // Each id is its own index, so the check can tell which end was cut: of 0 to 19999
             // the last 20 begin at 19980.
             for (int i = 0; i < 20000; ++i) t.infinityGameData.playedLevelIds[i] = i;
             t.battlePassData.freeClaimedId.assign(20000, 3);
             // Ids below 1 and beyond the tiers are dropped one by one, and the valid 2 between
             // them stays.
             t.battlePassData.premiumClaimedId = {-1, 0, 2, kIntMax};
             t.unlockedData.unlockedFeatures.assign(20000, Feature::Crate);
             t.unlockedData.unlockedFeatures.push_back(Feature::None);
             // Two entries for one booster leave the first, with amount 2, by the same rule as the
             // currencies. None is no booster and goes.
             t.unlockedData.unlockedBooster = {{Booster::Timer, 2, 30}, {Booster::Timer, 9, 30}, {Booster::None, 1, 1}};
             // All 200 rivals are alike, yet 4 remain: this list is cut by length and not thinned
             // of duplicates. The 100 win times within each are cut separately, to 10.
             t.ancientClimbData.players.assign(200, AncientClimbPlayer{"r", 1, std::vector<DateTime>(100), 0});
             t.questData.questTypes.assign(
                 500, QuestTypeData{QuestType::Daily, {}, 0, QuestStep::Nune, std::vector<TaskData>(1000)});
         },
         [](const UserData& t) {
             const auto& played = t.infinityGameData.playedLevelIds;
             ASSERT_EQ(played.size(), 20u);
             EXPECT_EQ(played.front(), 19980) << "the latest stay";
             EXPECT_EQ(t.battlePassData.freeClaimedId, std::vector<int>{3});
             EXPECT_EQ(t.battlePassData.premiumClaimedId, std::vector<int>{2});
             EXPECT_EQ(t.unlockedData.unlockedFeatures, std::vector<Feature>{Feature::Crate});
             ASSERT_EQ(t.unlockedData.unlockedBooster.size(), 1u);
             EXPECT_EQ(t.unlockedData.unlockedBooster[0].amount, 2);
             EXPECT_EQ(t.ancientClimbData.players.size(), 4u) << "the rivals of the largest stage";
             EXPECT_EQ(t.ancientClimbData.players.at(0).winLevelTimes.size(), 10u) << "the wins of the longest stage";
             ASSERT_EQ(t.questData.questTypes.size(), 1u);
             EXPECT_EQ(t.questData.questTypes[0].tasks.size(), 1u) << "100 tasks of one id";
         }},
        {"numbers that name no member, many of them",
         [](UserData& t) {
             t.currencyData.currencies = {{static_cast<CurrencyType>(99), 5}, {CurrencyType::Coin, 8}};
             // The numbers all differ, so removing duplicates would not shorten these lists; each
             // entry has to be rejected for naming no member. Comparing every pair would take
             // about 200 million steps per list.
             for (int i = 0; i < 20000; ++i) {
                 t.unlockedData.unlockedFeatures.push_back(static_cast<Feature>(1000 + i));
                 t.unlockedData.unlockedBooster.push_back({static_cast<Booster>(1000 + i), 1, 1});
             }
             // The one valid feature stands behind 20000 bad ones. Cutting the list to its first
             // entries before filtering would lose it.
             t.unlockedData.unlockedFeatures.push_back(Feature::Crate);
             t.unlockedData.unlockedPowerUps = {{static_cast<PowerUp>(-4), 3, 1}, {PowerUp::Hammer, 2, 1}};
             t.questData.questTypes = {{static_cast<QuestType>(7), {}, 3, QuestStep::Nune, std::vector<TaskData>(9)}};
         },
         [](const UserData& t) {
             // The entry of type 99 goes and the coins stay. No heart balance is added in its
             // place, so the size is 1.
             ASSERT_EQ(t.currencyData.currencies.size(), 1u);
             EXPECT_EQ(Amount(t, CurrencyType::Coin), 8);
             EXPECT_EQ(t.unlockedData.unlockedFeatures, std::vector<Feature>{Feature::Crate});
             EXPECT_TRUE(t.unlockedData.unlockedBooster.empty());
             ASSERT_EQ(t.unlockedData.unlockedPowerUps.size(), 1u);
             EXPECT_EQ(t.unlockedData.unlockedPowerUps[0].type, PowerUp::Hammer);
             EXPECT_TRUE(t.questData.questTypes.empty());
         }},
    };
    // A copy, not the shared pointer, so that the restarts below can't change the starting point
    // of later cases.
    const UserData original = *User().GetUserData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithSaved([&](UserData& t) {
            // Every case begins from the same healthy tree; otherwise the damage of one case would
            // carry over into the next.
            t = original;
            c.spoil(t);
        });
        std::shared_ptr<const UserData> tree = User().GetUserData();
        ASSERT_TRUE(tree);
        // Shows that the damaged save was repaired and not thrown away: a first-run tree would
        // have drawn a new public id.
        EXPECT_EQ(tree->publicData.publicId, original.publicData.publicId) << "the same player";
        c.check(*tree);
        // The repaired tree is what was saved: building again changes nothing more.
        User().CreateUserData();
        // Comparing the serialized texts covers every saved field at once, including those the
        // case's own check doesn't look at.
        EXPECT_EQ(SaveManager::Serialize(*User().GetUserData()), SaveManager::Serialize(*tree));
    }
}

// However many refills have fallen due, they are granted in one computation and one save, as one heart after
// another would have been.
TEST_F(HostileSaveTest, ManyDueRefillsAreOneSave) {
    RestartWithSaved([](UserData& t) {
        // The cap leaves room for all 61 refills of the first step, so that the count isn't cut
        // short there.
        t.currencyData.maxHeart = 99;
        t.currencyData.reloadHeartMinutes = 1;
        t.currencyData.currencies[0].amount = 0;
    });
    std::shared_ptr<UserData> tree = User().GetUserData();
    tree->currencyData.reloadHeartTime = At(9, 0);
    User().SaveUserData(*tree);

    // Read after the test's own save, so that only saves made by the call below are counted.
    std::uint64_t saves = Saves();
    // More than a query: it grants the refills that have fallen due, moves the refill time on and
    // saves, then answers.
    EXPECT_FALSE(User().IsHeartMax());
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(Hearts(), 61) << "9:00 to 10:00, one a minute, the 9:00 one included";
    // The 10:00 refill has been granted, so the next one is due a minute later.
    EXPECT_EQ(User().GetHeartTime(), At(10, 1));

    SetClock(At(12, 0));
    saves = Saves();
    EXPECT_TRUE(User().IsHeartMax());
    EXPECT_EQ(Saves(), saves + 1);
    // From 61 hearts 38 are missing, though 120 refills fall due from 10:01 to 12:00. The rest are
    // dropped at the cap.
    EXPECT_EQ(Hearts(), 99);
    // Only the 38 granted refills move the time: 10:01 plus 38 minutes is 10:39, not 12:01.
    EXPECT_EQ(User().GetHeartTime(), At(10, 39)) << "the clock keeps the moment of the last refill";

    // While infinite hearts run the clock stands and the hearts still come.
    User().SaveCurrency(CurrencyType::Heart, -40);
    User().SaveInfinityHeart(true, 3600);
    EXPECT_TRUE(User().IsHeartMax());
    EXPECT_EQ(Hearts(), 99);
    // From 10:39 to 12:00 there are 82 refills due, more than enough to fill up. In ordinary play
    // 40 granted refills would have moved the time to 11:19; here it must not move.
    EXPECT_EQ(User().GetHeartTime(), At(10, 39));
}

// The worst saves through the whole game, as the headless player starts it, timed against the same game with
// ordinary values.
TEST(HostileSaveStart, TheWorstSavesStartAsFastAsAnOrdinaryOne) {
    // Each placeholder in braces occurs once and is filled in per case. The document names only a
    // few fields, so the start also has to supply every record left out.
    const std::string head = R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>{level}</level>)"
                             R"(</privateData><unlockedData><menuState>true</menuState></unlockedData>)"
                             R"(<currencyData><reloadHeartTime>{time}</reloadHeartTime><maxHeart>{cap}</maxHeart>)"
                             R"(<reloadHeartMinutes>{minutes}</reloadHeartMinutes><currencies><Currency>)"
                             R"(<type>Heart</type><amount>0</amount></Currency></currencies></currencyData>)"
                             R"(<publicData><username>{name}</username></publicData></UserData>)";
    // The texts go into the document as they stand, which allows numbers such as 2147483647 or
    // 0.001 to be written just as a save would hold them.
    struct Case {
        const char* name;
        std::string level, time, cap, minutes, userName;
        int levelAfter, capAfter;
    };
    const std::string ordinaryTime = "2027-01-10T09:00:00+03:30";
    const Case cases[] = {
        {"ordinary", "7", ordinaryTime, "5", "30", "Sara", 7, 5},
        {"a cap of 2^31-1, refilling from year 1", "7", "0001-01-01T00:00:01", "2147483647", "0.001", "Sara", 7, 99},
        {"refill minutes below zero", "7", "0001-01-01T00:00:01", "5", "-30", "Sara", 7, 5},
        {"a level no one can reach", "-70000", ordinaryTime, "5", "30", "Sara", 1, 5},
        {"a name of 16 MB", "7", ordinaryTime, "5", "30", std::string(16 << 20, 'n'), 7, 5},
    };
    {
        // The first game of the process loads what every later one finds ready; it is not timed.
        Driver warmUp(Driver::Options{});
        // A failure here ends the test, since without the warm-up the first case would carry the
        // loading cost and make the baseline too generous.
        ASSERT_TRUE(warmUp.Started()) << warmUp.StartError();
        warmUp.Execute("until scene Game");
    }
    // Zero means that no baseline has been measured yet. The ordinary case has to stay first in
    // the table, because the first time taken becomes the measure for the others.
    double ordinary = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one game's save from reaching the next.
        TempFolder folder;
        std::string save = head;
        // The values are passed as pointers so that the 16 MB name isn't copied into the list and
        // again for the loop variable.
        for (auto [key, value] : {std::pair<std::string, const std::string*>{"{level}", &c.level},
                                  {"{time}", &c.time},
                                  {"{cap}", &c.cap},
                                  {"{minutes}", &c.minutes},
                                  {"{name}", &c.userName}})
            save.replace(save.find(key), key.size(), *value);
        // Stored as an earlier run would have left it, so that only the start itself is timed.
        {
            // The inner block closes this store before the driver opens the same folder.
            PreferenceStore store(folder.Path() / "data" / "preferences.db");
            // Written with the shipped settings and not the test ones, because the driver runs the
            // whole game.
            EncryptedPlayerPrefs(store, ShippedSaveConfigs()).SetString("UserData", save);
            ASSERT_TRUE(store.Flush());
        }
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();

        // The process's CPU time, not the wall clock's: a loaded machine (the test shards run side by side) stretches
        // the wall clock of one start and not of another, while a start that does too much work costs CPU wherever.
        const std::clock_t start = std::clock();
        Driver driver(options);
        ASSERT_TRUE(driver.Started()) << driver.StartError();
        // The menu shows the hearts, whose counter grants the refills that have fallen due.
        EXPECT_TRUE(driver.Execute("until scene Menu")["ok"].get<bool>());
        EXPECT_TRUE(driver.Execute("wait 2")["ok"].get<bool>());
        // Taken before the state is fetched, so that building the JSON, including any long text in
        // it, doesn't count as start-up.
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        nlohmann::json state = driver.State();
        // A reference into state, which therefore has to outlive the checks below.
        const nlohmann::json& user = state["userData"];
        EXPECT_FALSE(driver.Failed());
        EXPECT_EQ(user["privateData"]["level"], c.levelAfter);
        EXPECT_EQ(user["currencyData"]["maxHeart"], c.capAfter);
        // The 0.001 minutes of the second case must be raised to at least 1, or the refills due
        // since year 1 would number in the hundreds of billions and more.
        EXPECT_GE(user["currencyData"]["reloadHeartMinutes"].get<double>(), 1);
        EXPECT_LE(user["publicData"]["username"].get<std::string>().size(), 16u);
        // The first pass stores its time. Later ones may take up to one second of CPU time more, a
        // fixed allowance that absorbs small variations between runs.
        if (ordinary == 0)
            ordinary = seconds;
        else
            EXPECT_LT(seconds, ordinary + 1) << "an ordinary start took " << ordinary << " s";
        // Printed for passing cases too, so that a slow drift shows before it reaches the limit.
        std::printf("[ start-up ] %s: %.2f s\n", c.name, seconds);
    }
}

}  // namespace
}  // namespace vorn
