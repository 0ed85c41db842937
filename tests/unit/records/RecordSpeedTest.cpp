#include <gtest/gtest.h>

#include <chrono>

#include "engine/records/XmlRecord.h"
#include "platform/Random.h"
#include "unit/records/SampleRecords.h"

namespace vorn {
namespace {

using namespace sample;

// A tree as large as a long-played saved game gets: full quest lists, a climb of rivals with their win times.
SaveTree LateGameTree() {
    Random random(5);
    SaveTree tree;
    tree.player.userId = "0123456789abcdef0123456789abcdef";
    tree.player.username = "بازیکن قدیمی";
    tree.player.language = "fa-IR";
    tree.wallet.reloadHeartTime = *DateTime::FromLocal(2027, 1, 10, 10, 0, 0, 210);
    tree.wallet.currencies = {{CurrencyType::Heart, 5}, {CurrencyType::Coin, 123456}};
    tree.unlockedFeatures = {Feature::StackedCharacter, Feature::FrozenCharacter, Feature::DirtyCharacter};
    for (int i = 0; i < 20; ++i) tree.playedLevelIds.push_back(random.Int(1, 400));
    for (int i = 0; i < 24; ++i) tree.tasks.push_back({i, random.Int(0, 50), TaskState::Active});
    for (int r = 0; r < 20; ++r) {
        Rival rival{"Rival_" + std::to_string(r), r % 12 + 1, {}};
        for (int w = 0; w < 8; ++w)
            rival.winLevelTimes.push_back(tree.wallet.reloadHeartTime.AddSeconds(3600.0 * (r + w)));
        tree.rivals.push_back(rival);
    }
    tree.level = 412;
    return tree;
}

TEST(RecordSpeed, LateGameTreeWritesAndReadsWellUnderHalfAMillisecond) {
    // Local time at the tree's own offset, so that what is read back writes the same text.
    SetDeviceClock(std::make_unique<VirtualClock>(WallTime(std::chrono::seconds(1'800'000'000)), 210));
    const SaveTree tree = LateGameTree();
    std::string text;
    text.reserve(64 * 1024);
    SaveTree back;
    constexpr int rounds = 200;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        text.clear();
        records::AppendXml(tree, text);
        back = SaveTree{};
        ASSERT_TRUE(records::FromXml(text, back));
    }
    double perRound =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / rounds;
    SetDeviceClock(std::make_unique<SystemClock>());
    EXPECT_EQ(back.rivals.size(), 20u);
    EXPECT_TRUE(records::ToXml(back) == text);
    RecordProperty("milliseconds", std::to_string(perRound));
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(perRound, 0.5) << text.size() << " bytes";
#else
    EXPECT_LT(perRound, 20.0) << text.size() << " bytes";  // sanitised debug builds run far slower
#endif
    std::printf("late-game tree: %zu bytes, %.3f ms per write and read\n", text.size(), perRound);
}

}  // namespace
}  // namespace vorn
