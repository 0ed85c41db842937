// One save of a late-game tree and the read that follows it: the cost of every change of user data.
// Run the release build: build/release/bench/vorn_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "LateGameSave.h"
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
