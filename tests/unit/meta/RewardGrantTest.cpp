// The whole-list grant and the shop catalogue's rules.
#include "unit/meta/MetaFixture.h"
#include "userdata/RewardGrant.h"
#include "userdata/ShopCatalogue.h"

namespace vorn::meta_test {
namespace {

using Rounds = std::vector<std::vector<RewardValue>>;

// Compares in order, so both the sequence of the rounds and the entries within a round count. The
// sizes are checked first, which keeps the index loops within both lists. Only the type, the kind
// of heart reward and the amount are compared.
bool Same(const Rounds& a, const Rounds& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t j = 0; j < a[i].size(); ++j)
            if (a[i][j].type != b[i][j].type || a[i][j].heartRewardType != b[i][j].heartRewardType ||
                a[i][j].amount != b[i][j].amount)
                return false;
    }
    return true;
}

TEST(RewardGrantRounds, EveryEntryReachesTheReceiver) {
    using T = RewardType;
    constexpr auto hour = HeartRewardType::Hour;
    struct Case {
        const char* name;
        std::vector<RewardValue> list;
        Rounds rounds;
    };
    // Entries of one type merge where the first of them stood. In the heart row, 2 + 1 = 3 lands
    // ahead of the coins, while the hour can't join a count and moves to a second round. Passes
    // take the larger value, 8 and not 14. Two amounts of 2,000,000,000 stop at the int maximum.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"two coin entries add up", {Value(T::Coin, 30), Value(T::Coin, 20)}, {{Value(T::Coin, 50)}}},
        {"heart count and hours need two grants",
         {Value(T::Heart, 2), Value(T::Coin, 5), Value(T::Heart, 1, hour), Value(T::Heart, 1)},
         {{Value(T::Heart, 3), Value(T::Coin, 5)}, {Value(T::Heart, 1, hour)}}},
        {"continuation seconds are no grant",
         {Value(T::KeepPlaying, 30), Value(T::HammerPowerUp, 1)},
         {{Value(T::HammerPowerUp, 1)}}},
        {"two premium passes: the larger heart maximum",
         {Value(T::BattlePass, 6), Value(T::BattlePass, 8)},
         {{Value(T::BattlePass, 8)}}},
        {"no sum wraps",
         {Value(T::Coin, 2'000'000'000), Value(T::Coin, 2'000'000'000)},
         {{Value(T::Coin, 2'147'483'647)}}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(RewardGrant::Rounds(c.list), c.rounds)) << c.name;
}

TEST(ShopCatalogueRules, ContinuationPriceRisesWithEachUse) {
    KeepPlayingData keep{100, 50, 20};
    // The price is the first value plus the second for each use so far: 100 + 2 * 50 = 200.
    EXPECT_EQ(ShopCatalogue::KeepPlayingRequireCoin(keep, 0), 100);
    EXPECT_EQ(ShopCatalogue::KeepPlayingRequireCoin(keep, 1), 150);
    EXPECT_EQ(ShopCatalogue::KeepPlayingRequireCoin(keep, 2), 200);  // one offer and one coin continuation
    // 2,000,000,000 * 4 is far beyond an int, so the price must stop at the maximum and not turn
    // negative.
    EXPECT_EQ(ShopCatalogue::KeepPlayingRequireCoin({2'000'000'000, 2'000'000'000, 1}, 3), 2'147'483'647);
}

TEST(ShopCatalogueRules, LookupIsExactAndTheFirstEntryWins) {
    ShopConfigs shop;
    // Two entries share a key on purpose: 200 must win over 999.
    shop.shopData = {{"heart_currency", 200, Single(RewardType::Heart, 5)},
                     {"heart_currency", 999, Single(RewardType::Heart, 1)}};
    shop.shopItemData = {{"battlepass", -1, {Single(RewardType::BattlePass, 6)}}};
    shop.offerData = {{"fail_offer", {Single(RewardType::KeepPlaying, 30)}}};
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(shop.FindShopData(ShopConfigs::heartKey), nullptr);
    EXPECT_EQ(shop.FindShopData(ShopConfigs::heartKey)->requireCoin, 200);
    // Keys differing only in case must find nothing, here and in the two lookups below.
    EXPECT_EQ(shop.FindShopData("Heart_Currency"), nullptr);
    EXPECT_EQ(shop.FindShopItem("BattlePass"), nullptr);
    EXPECT_NE(shop.FindShopItem(ShopConfigs::battlePassKey), nullptr);
    EXPECT_EQ(shop.FindOffer("FAIL_OFFER"), nullptr);
    EXPECT_EQ(ShopItemData{}.order, -1);
}

}  // namespace
}  // namespace vorn::meta_test
