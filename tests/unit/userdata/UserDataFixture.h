#pragma once
// A UserManager over a preference store in a temporary folder, on a virtual clock, with the shipped configs and
// the fixture levels of tests/data/userdata/assets. Restart() is a new run of the program on the same store.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/assets/Assets.h"
#include "engine/records/JsonRecord.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "unit/platform/TempFolder.h"
#include "userdata/SaveManager.h"
#include "userdata/UserManager.h"

namespace vorn {

// 2027-01-10 10:00:00 at +03:30.
inline DateTime At(int hour, int minute, int second = 0, int day = 10) {
    return *DateTime::FromLocal(2027, 1, day, hour, minute, second, 210);
}

inline SaveConfigs TestSaveConfigs() {
    return {"abcdefghijklmnopqrstuvwxyz0",
            {"salt-zero", "salt-one1", "salt-two22", "salt-three", "salt-four4", "salt-five55", "salt-six666",
             "salt-seven7"}};
}

class UserDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousFolders = assets::Folders();
        assets::SetFolders({std::string(VORN_TEST_DATA) + "/userdata/assets", VORN_ASSETS_DIR});
        SetClock(At(10, 0));
        GameRandom().Seed(7);
        UserManager::Destroy();
        EventManager::ClearAll();
        sink = log::AddSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
        OpenStore();
        Start();
    }

    void TearDown() override {
        UserManager::Destroy();
        store.reset();
        log::RemoveSink(sink);
        EventManager::ClearAll();
        assets::SetFolders(previousFolders);
        SetDeviceClock(std::make_unique<SystemClock>());
    }

    void SetClock(const DateTime& now) { SetDeviceClock(std::make_unique<VirtualClock>(now.ToWallTime(), 210)); }

    void OpenStore() { store = std::make_unique<PreferenceStore>(temp.Path() / "preferences.db"); }

    // A new manager on the store, through the start-up build.
    void Start(bool build = true) {
        UserManager::Destroy();
        User().UseSaveStore(*store, TestSaveConfigs());
        if (build) User().CreateUserData();
    }

    // The program ends and starts again: the store is closed, reopened from its file, and built anew.
    void Restart(bool build = true) {
        UserManager::Destroy();
        store.reset();
        OpenStore();
        Start(build);
    }

    // Changes the saved tree as an older run would have left it, then restarts.
    template <class Change>
    void RestartWithSaved(Change change) {
        std::shared_ptr<UserData> tree = User().GetUserData();
        change(*tree);
        User().SaveUserData(*tree);
        Restart();
    }

    static UserManager& User() { return UserManager::Instance(); }

    std::uint64_t Saves() { return User().GetSaveCount(); }

    int Hearts() { return User().GetCurrencyAmount(CurrencyType::Heart); }
    int Coins() { return User().GetCurrencyAmount(CurrencyType::Coin); }

    // Sets a balance directly, as an older run would have left it.
    void SetBalance(CurrencyType type, int amount) {
        std::shared_ptr<UserData> tree = User().GetUserData();
        for (Currency& currency : tree->currencyData.currencies)
            if (currency.type == type) currency.amount = amount;
        User().SaveUserData(*tree);
    }

    TempFolder temp;
    std::unique_ptr<PreferenceStore> store;
    std::vector<std::string> errors;
    std::vector<std::string> previousFolders;
    int sink = 0;
};

}  // namespace vorn
