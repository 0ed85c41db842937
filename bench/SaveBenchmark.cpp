// One save of a late-game tree and the read that follows it: the cost of every change of user data.
// Run the release build: build/release/bench/vorn_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "userdata/SaveManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

SaveConfigs BenchSaveConfigs() {
    return {"abcdefghijklmnopqrstuvwxyz0",
            {"salt-zero", "salt-one1", "salt-two22", "salt-three", "salt-four4", "salt-five55", "salt-six666",
             "salt-seven7"}};
}

// As much as a long-played saved game holds: every feature and item, full claim lists, both quests, a climb.
UserData LateGameTree() {
    DateTime now = DateTime::Now();
    UserData tree;
    tree.privateData = {"0123456789abcdef0123456789abcdef", "AbCdEfGhIjKlMnOpQrStUvWxYz012345", "", 412};
    for (Feature feature : records::EnumValues<Feature>())
        if (feature != Feature::None) tree.unlockedData.unlockedFeatures.push_back(feature);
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
    for (int level = 0; level < 20; ++level) tree.infinityGameData.playedLevelIds.push_back(250 + level * 3);
    return tree;
}

class SaveFixture {
  public:
    SaveFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        log::SetEnabled(false);
        SetDeviceClock(std::make_unique<VirtualClock>(WallTime(std::chrono::seconds(1'800'000'000)), 210));
        store = std::make_unique<PreferenceStore>(folder / "preferences.db");
        UserManager::Instance().UseSaveStore(*store, BenchSaveConfigs());
        tree = LateGameTree();
        UserManager::Instance().SaveUserData(tree);
    }
    ~SaveFixture() {
        UserManager::Destroy();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<PreferenceStore> store;
    UserData tree;
};

void SaveAndRead(benchmark::State& state) {
    SaveFixture fixture;
    UserManager& user = UserManager::Instance();
    for (auto _ : state) {
        user.SaveUserData(fixture.tree);
        std::shared_ptr<UserData> read = user.GetUserData();
        benchmark::DoNotOptimize(read.get());
    }
    state.counters["documentBytes"] = static_cast<double>(fixture.store->GetString("UserData").size());
}
BENCHMARK(SaveAndRead)->Unit(benchmark::kMicrosecond);

// The document alone, without the store: what is left of SaveAndRead is the digest and the disk.
void WriteAndParseDocument(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) {
        std::string text = SaveManager::Serialize(fixture.tree);
        UserData read;
        records::FromXmlInPlace(text, read);
        benchmark::DoNotOptimize(read.privateData.level);
    }
}
BENCHMARK(WriteAndParseDocument)->Unit(benchmark::kMicrosecond);

// A whole operation: read the tree, change it, save it, and the read after it.
void SaveCurrencyOperation(benchmark::State& state) {
    SaveFixture fixture;
    UserManager& user = UserManager::Instance();
    int sign = 1;
    for (auto _ : state) {
        user.SaveCurrency(CurrencyType::Coin, sign);
        sign = -sign;
        benchmark::DoNotOptimize(user.GetCurrencyAmount(CurrencyType::Coin));
    }
}
BENCHMARK(SaveCurrencyOperation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
