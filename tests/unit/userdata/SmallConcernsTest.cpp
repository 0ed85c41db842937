// Statistics, flags, preferences, the forced-ad window, the adventurer, the infinity list and the run state.
#include "unit/userdata/UserDataFixture.h"
#include "userdata/configs/AdventurerConfigs.h"

namespace vorn {
namespace {

using SmallConcernsTest = UserDataTest;

TEST_F(SmallConcernsTest, WinStreaksAndFirstTryWins) {
    // Three wins in a row and then a loss: the loss clears the current streak to 0 but leaves the
    // record of 3 standing.
    for (int i = 0; i < 3; ++i) User().SaveWinStats(true);
    User().SaveWinStats(false);
    EXPECT_EQ(User().GetWinStreak(), 0);
    EXPECT_EQ(User().GetLongestWinStreak(), 3);

    // Level 9 was tried last, so a win on level 10 counts as a first try. The win also moves the
    // last tried level to 10, which is why the same call repeated below adds nothing and writes
    // nothing.
    User().SaveLastTriedLevel(9);
    User().SaveFirstTryWin(10);
    EXPECT_EQ(User().GetFirstTryWin(), 1);
    EXPECT_EQ(User().GetLastTriedLevel(), 10);
    std::uint64_t saves = Saves();
    User().SaveFirstTryWin(10);
    EXPECT_EQ(User().GetFirstTryWin(), 1);
    EXPECT_EQ(Saves(), saves);

    // The collected count saturates: with the total already at the largest int, 4 more must leave
    // it there and not wrap to a negative number.
    User().SaveCollectedCharacter(std::numeric_limits<int>::max());
    User().SaveCollectedCharacter(4);
    EXPECT_EQ(User().GetCollectedCharacter(), std::numeric_limits<int>::max());
}

TEST_F(SmallConcernsTest, FlagsSaveOnlyWhenTheyChange) {
    std::uint64_t saves = Saves();
    // All three flags start out false in a new store, so saving false is no change and the save
    // count must not move.
    User().SaveMenuState(false);
    User().SaveRemoveAds(false);
    User().UnlockAvatar(false);
    EXPECT_EQ(Saves(), saves);
    User().SaveMenuState(true);
    User().SaveRemoveAds(true);
    User().UnlockAvatar(true);
    // One write for each flag that changed, three in all. The restart then reads them back from
    // the file, so the values cannot come from the old manager's memory.
    EXPECT_EQ(Saves(), saves + 3);
    Restart();
    EXPECT_TRUE(User().GetMenuState() && User().IsRemoveAds() && User().IsAvatarUnlocked());
}

TEST_F(SmallConcernsTest, VolumesAreClampedIntoTheirRange) {
    // Pairs of the value given and the value stored. The lower bound is 0.01, not 0: both 0 and -3
    // are stored as 0.01, while 1.5 is cut to 1 and values inside the range pass unchanged. Exact
    // comparison works because the stored floats are the same literals.
    const std::pair<float, float> cases[] = {{0, 0.01f}, {-3, 0.01f}, {1.5f, 1}, {1, 1}, {0.5f, 0.5f}};
    for (auto [given, stored] : cases) {
        User().SaveSoundVolume(given);
        User().SaveMusicVolume(given);
        EXPECT_EQ(User().GetSoundVolume(), stored) << given;
        EXPECT_EQ(User().GetMusicVolume(), stored) << given;
    }
    User().SaveVibrationState(true);
    User().SaveRateUsState(true);
    Restart();
    EXPECT_TRUE(User().GetVibrationState());
    EXPECT_TRUE(User().GetRateUsState());
    EXPECT_EQ(User().GetRateUsLevel(), 42);
}

TEST_F(SmallConcernsTest, ForcedAdsFollowADailyWindow) {
    // Three forced ads are allowed per window here. The clock then jumps to the 12th, past the
    // window a new store starts with.
    User().SetStoreSettings(StoreSettings{"fa-IR", 3});
    SetClock(At(10, 0, 0, 12));  // the first-run window (to the 11th) is over
    EXPECT_TRUE(User().GetForceAdsState());
    for (int i = 0; i < 3; ++i) User().SaveForceAds();
    // One minute short of a full day after the query on the 12th, the window still holds and its
    // three ads are used up.
    SetClock(At(9, 59, 0, 13));
    EXPECT_FALSE(User().GetForceAdsState()) << "three shown in the window";
    // Once the window has ended, asking for the state opens the next one: the count goes back to 0
    // and the end is one day from the moment of asking, 10:00:01 on the 14th, not one day from the
    // old end.
    SetClock(At(10, 0, 1, 13));
    EXPECT_TRUE(User().GetForceAdsState());
    EXPECT_EQ(User().GetUserData()->preferredData.forceAdsWatchedCount, 0);
    EXPECT_EQ(User().GetUserData()->preferredData.forceAdsEndTime, At(10, 0, 1, 14));

    // A limit of -1 lifts the cap, so five ads in a row leave the state true, where the limit of 3
    // would have stopped them.
    User().SetStoreSettings(StoreSettings{"fa-IR", -1});
    std::uint64_t saves = Saves();
    for (int i = 0; i < 5; ++i) {
        User().SaveForceAds();
        EXPECT_TRUE(User().GetForceAdsState());
    }
    EXPECT_EQ(Saves(), saves) << "no cap: nothing counted";
}

TEST_F(SmallConcernsTest, TheAdventurerStreakRunsOnlyWhileUnlockedAndStopsAtItsCap) {
    User().SaveAdventurerWinStreak(true);
    EXPECT_EQ(User().GetAdventurerWinStreak(), 0) << "locked";
    User().UnlockAdventurer();
    // The cap is read from the configs, so the loop reaches it exactly whatever value is shipped.
    int cap = User().GetAdventurerConfigs()->adventurerConfigs.maxWinStreak;
    for (int i = 0; i < cap; ++i) User().SaveAdventurerWinStreak(true);
    std::uint64_t saves = Saves();
    // A win at the cap is no change: the streak stays at the cap and no save is made.
    User().SaveAdventurerWinStreak(true);
    EXPECT_EQ(User().GetAdventurerWinStreak(), cap);
    EXPECT_EQ(Saves(), saves);
    std::optional<AdventurerGiftValue> gift = User().GetAdventurerGift();
    // Must stop the test when there is no gift, because the next line dereferences the optional.
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->winStreakCount, cap);
    User().SaveAdventurerWinStreak(false);
    EXPECT_EQ(User().GetAdventurerWinStreak(), 0);
    EXPECT_FALSE(User().GetAdventurerGift()) << "no entry for a streak of 0";
    EXPECT_EQ(User().GetAdventurerUnlockLevel(), 80);
}

TEST_F(SmallConcernsTest, ThePlayedInfinityListHoldsTheLatestTwenty) {
    User().SavePlayedInfinityLevel(5);
    EXPECT_TRUE(User().GetPlayedInfinityLevel().empty()) << "locked";
    User().UnlockInfinityGame();
    // Fills the list to its limit of twenty with levels 1 to 20.
    for (int level = 1; level <= 20; ++level) User().SavePlayedInfinityLevel(level);
    std::uint64_t saves = Saves();
    User().SavePlayedInfinityLevel(7);
    EXPECT_EQ(Saves(), saves) << "already listed";
    // Level 21 is new and the list is full, so the oldest entry, 1, drops out: twenty entries
    // remain, running from 2 at the front to 21 at the back.
    User().SavePlayedInfinityLevel(21);
    std::vector<int> played = User().GetPlayedInfinityLevel();
    ASSERT_EQ(played.size(), 20u);
    EXPECT_EQ(played.front(), 2);
    EXPECT_EQ(played.back(), 21);
    EXPECT_EQ(User().GetInfinityUnlockLevel(), 250);
}

TEST_F(SmallConcernsTest, RunStateIsAHandOverOfOneRun) {
    User().SaveRuntimeLevel(7);
    std::uint64_t saves = Saves();
    User().SaveRuntimeLevel(7);
    EXPECT_EQ(Saves(), saves) << "the stored value: nothing written";
    User().SaveRuntimeInfinityLevel(true);
    User().SaveRuntimeTimerBooster(true);
    User().SaveRuntimeScissorBooster(true);
    // False is the opposite of what a new run starts with, so the check after the restart can tell
    // a reset from a leftover.
    User().SaveRuntimeFirstTimeLoaded(false);
    User().SaveRuntimeWinCoin(false, 30);
    User().SaveRuntimeWinCoin(false, 30);
    EXPECT_EQ(User().GetRuntimeWinCoin(), 60);
    // With true the run's coins are cleared and the amount is ignored: 60 becomes 0, not 99 or
    // 159.
    User().SaveRuntimeWinCoin(true, 99);
    EXPECT_EQ(User().GetRuntimeWinCoin(), 0);
    // Leaves 30 coins in the run state, so the 0 read after the restart shows that the value was
    // dropped and not that it was 0 already.
    User().SaveRuntimeWinCoin(false, 30);

    Restart();
    EXPECT_EQ(User().GetRuntimeLevel(), 0);
    EXPECT_FALSE(User().IsRuntimeInfinityLevel() || User().GetRuntimeTimerBooster() ||
                 User().GetRuntimeScissorBooster());
    EXPECT_TRUE(User().IsRuntimeFirstTimeLoaded());
    EXPECT_EQ(User().GetRuntimeWinCoin(), 0);
    EXPECT_EQ(User().GetRuntimeIslandQuestPlayerCount(), 101);
}

TEST_F(SmallConcernsTest, GuardedRunFieldsFollowTheEventsState) {
    std::uint64_t saves = Saves();
    User().SaveRuntimeWinKey(false, 5);
    EXPECT_EQ(User().GetRuntimeWinKey(), 0);
    EXPECT_EQ(Saves(), saves) << "battle pass locked: nothing written";

    // Sets the unlocked flags but keeps the level at 10, which shows that the flag alone does not
    // open these fields: the level is checked too.
    RestartWithSaved([](UserData& tree) {
        tree.battlePassData.isUnlocked = true;
        tree.islandQuestData.isUnlocked = true;
        tree.islandQuestData.playerCount = 64;
        tree.ancientClimbData.isUnlocked = true;
        tree.privateData.level = 10;
    });
    User().SaveRuntimeWinKey(false, 5);
    EXPECT_EQ(User().GetRuntimeWinKey(), 0) << "below the pass's unlock level";
    User().SaveRuntimeIslandQuestPlayerCount(false);
    EXPECT_EQ(User().GetRuntimeIslandQuestPlayerCount(), 101) << "below the island's unlock level";

    // Level 120 passes both level checks, so the same calls now take effect: the keys add up to 5
    // + 2 = 7.
    User().SaveLevel(120);
    User().SaveRuntimeWinKey(false, 5);
    User().SaveRuntimeWinKey(false, 2);
    EXPECT_EQ(User().GetRuntimeWinKey(), 7);
    // False copies the saved player count, 64, into the run state, and true puts back the starting
    // 101.
    User().SaveRuntimeIslandQuestPlayerCount(false);
    EXPECT_EQ(User().GetRuntimeIslandQuestPlayerCount(), 64);
    User().SaveRuntimeIslandQuestPlayerCount(true);
    EXPECT_EQ(User().GetRuntimeIslandQuestPlayerCount(), 101);

    User().SaveRuntimeAncientClimbWin(true);
    EXPECT_FALSE(User().IsRuntimeAncientClimbWin()) << "no climb is running";
    std::shared_ptr<UserData> tree = User().GetUserData();
    // An unlocked climb is not enough, it must also be started. The same call that was ignored
    // above is taken once the saved tree says so.
    tree->ancientClimbData.isStarted = true;
    User().SaveUserData(*tree);
    User().SaveRuntimeAncientClimbWin(true);
    EXPECT_TRUE(User().IsRuntimeAncientClimbWin());
}

}  // namespace
}  // namespace vorn
