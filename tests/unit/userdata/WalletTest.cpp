// Coins, hearts and the refill clock on the virtual clock.
#include <limits>

#include "unit/userdata/UserDataFixture.h"

namespace vorn {
namespace {

class WalletTest : public UserDataTest {
  protected:
    // A lost level: one heart, then the clock.
    void LoseLevel() {
        // The heart goes first, so the clock step that follows already sees the lowered balance.
        User().SaveCurrency(CurrencyType::Heart, -1);
        User().SaveHeartTime(false);
    }
};

TEST_F(WalletTest, CoinsStopAtZeroAndNeitherBalanceWraps) {
    SetBalance(CurrencyType::Coin, 10);
    // 10 - 25 would be -15, and the balance stops at 0.
    User().SaveCurrency(CurrencyType::Coin, -25);
    EXPECT_EQ(Coins(), 0);
    SetBalance(CurrencyType::Coin, std::numeric_limits<int>::max() - 5);
    // The plain sum would pass the largest int, so the balance must stop there. Taking away the
    // full int range afterwards ends at 0 as well.
    User().SaveCurrency(CurrencyType::Coin, 100);
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    User().SaveCurrency(CurrencyType::Coin, std::numeric_limits<int>::min());
    EXPECT_EQ(Coins(), 0);

    SetBalance(CurrencyType::Heart, 3);
    User().SaveCurrency(CurrencyType::Heart, 10);
    EXPECT_EQ(Hearts(), 5) << "a grant beyond the cap is cut to the cap";
    User().SaveCurrency(CurrencyType::Heart, std::numeric_limits<int>::min());
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(WalletTest, AMissingBalanceEntryIsMadeOnTheFirstChange) {
    // Leaves a tree with a coin entry only, as a save without hearts would look.
    RestartWithSaved([](UserData& tree) { tree.currencyData.currencies = {{CurrencyType::Coin, 70}}; });
    EXPECT_FALSE(User().GetCurrency(CurrencyType::Heart));
    // The new entry counts from 0, not from a full set of hearts, so a change of 2 gives exactly
    // 2.
    User().SaveCurrency(CurrencyType::Heart, 2);
    ASSERT_TRUE(User().GetCurrency(CurrencyType::Heart));
    EXPECT_EQ(Hearts(), 2);
}

TEST_F(WalletTest, HeartsRefillOnePeriodAfterThePreviousRefill) {
    LoseLevel();  // 10:00, from a full balance: the clock starts
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(User().GetHeartTime(), At(10, 30));
    SetClock(At(10, 10));
    LoseLevel();
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(User().GetHeartTime(), At(10, 30)) << "a running clock is left alone";

    SetClock(At(10, 29, 59));
    EXPECT_FALSE(User().IsHeartMax());
    EXPECT_EQ(Hearts(), 3);
    SetClock(At(11, 5));
    // The refills of 10:30 and 11:00 are both due, 3 + 2 = 5. IsHeartMax takes them into account
    // before it answers. The next time is 11:30, half an hour after the last refill and not after
    // 11:05.
    EXPECT_TRUE(User().IsHeartMax()) << "two periods have passed: both hearts come back";
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(User().GetHeartTime(), At(11, 30));
}

TEST_F(WalletTest, ARefillMovesTheClockFromItsLastValueNotFromNow) {
    SetBalance(CurrencyType::Heart, 2);
    std::shared_ptr<UserData> tree = User().GetUserData();
    tree->currencyData.reloadHeartTime = At(10, 30);
    User().SaveUserData(*tree);
    // Fifteen minutes past the refill time, one heart is due: 2 becomes 3, and the clock goes to
    // 11:00, not 11:15.
    SetClock(At(10, 45));
    EXPECT_FALSE(User().IsHeartMax());
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(User().GetHeartTime(), At(11, 0));

    // From 11:00 to 23:00 there are 25 refill times, but only two hearts fit below the cap of 5.
    SetClock(At(23, 0));  // a long absence: filled to the cap, no further
    EXPECT_TRUE(User().IsHeartMax());
    EXPECT_EQ(Hearts(), 5);
}

TEST_F(WalletTest, UnlimitedHeartsAddUpAndCloseWhenTheyEnd) {
    User().SaveInfinityHeart(true, 3600);  // 10:00 to 11:00
    SetClock(At(10, 30));
    // The second hour is added to the end of the open window, 11:00, and not to the present 10:30.
    User().SaveInfinityHeart(true, 3600);
    EXPECT_EQ(User().IsHeartInfinity(), std::make_pair(true, At(12, 0))) << "granted back to back";

    std::uint64_t saves = Saves();
    User().SaveCurrency(CurrencyType::Heart, -1);
    EXPECT_EQ(Hearts(), 5) << "a loss costs no heart";
    std::uint64_t afterLoss = Saves();
    User().SaveHeartTime(false);
    EXPECT_EQ(Saves(), afterLoss) << "the clock is not touched, nothing is written";
    // The loss itself is still written once although the balance stays at 5.
    EXPECT_EQ(afterLoss, saves + 1);

    // One second past the end the window is closed, yet the old end time is still returned with
    // the false.
    SetClock(At(12, 0, 1));
    EXPECT_EQ(User().IsHeartInfinity(), std::make_pair(false, At(12, 0)));
    EXPECT_EQ(Saves(), afterLoss + 1) << "closing the window saves";
    SetClock(At(12, 30));
    User().SaveInfinityHeart(true, 3600);
    EXPECT_EQ(User().IsHeartInfinity(), std::make_pair(true, At(13, 30))) << "an expired window starts from now";
    // Ending the window by hand sets its end one minute before now, 12:29, so it already reads as
    // over.
    User().SaveInfinityHeart(false, 0);
    EXPECT_EQ(User().IsHeartInfinity(), std::make_pair(false, At(12, 29)));
}

TEST_F(WalletTest, TheHeartCapMovesHeartsButNeverBelowZero) {
    SetBalance(CurrencyType::Heart, 3);
    // Raising the cap from 5 to 8 hands out the difference: 3 + 3 = 6.
    User().SaveMaxHeart(8);
    EXPECT_EQ(Hearts(), 6);
    EXPECT_EQ(User().GetMaxHeart(), 8);
    SetBalance(CurrencyType::Heart, 1);
    // Lowering it by 3 with one heart left would give -2. The balance stops at 0, so the next
    // single heart counts at once.
    User().SaveMaxHeart(5);
    EXPECT_EQ(Hearts(), 0) << "lowering the cap by more than the balance leaves no debt";
    User().SaveCurrency(CurrencyType::Heart, 1);
    EXPECT_EQ(Hearts(), 1);
    // An extreme cap must not overflow the difference and turn it into a grant.
    User().SaveMaxHeart(std::numeric_limits<int>::min());
    EXPECT_EQ(Hearts(), 0);
    User().SaveReloadHeartMinutes(20);
    EXPECT_EQ(User().GetReloadHeartMinutes(), 20);
}

}  // namespace
}  // namespace vorn
