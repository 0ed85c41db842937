/*
 * Builds small, hand-checkable configs and the fixture that runs a real UserManager on them. The
 * config builders return plain values; SetUp writes them as JSON into the temporary folder's
 * assets, and Start() then brings up the manager, so a config has to be on disk before the Start()
 * that should see it. SetUp itself starts no manager, which leaves each test free to overwrite a
 * config first. The clock, random generator, asset folders, event manager and UserManager are
 * shared by the whole process, so SetUp puts them in a known state.
 */
#pragma once
// A UserManager over a preference store in a temporary folder, on a virtual clock, with small test configs
// written as assets of that folder (the shipped ones are tuned for play, these for telling faults apart).
// Each test may replace a config before Start().
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "userdata/UserManager.h"
#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"
#include "userdata/configs/PlayersConfigs.h"
#include "userdata/configs/ProfileConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn::meta_test {

// Used both for building dates and for the virtual clock. The two have to agree, or a time written
// as 10:15 here would not read as 10:15 on the device clock.
constexpr int offsetMinutes = 210;  // +03:30

inline DateTime Local(int year, int month, int day, int hour, int minute = 0) {
    // The result is dereferenced unchecked, so pass only real calendar dates and times.
    return *DateTime::FromLocal(year, month, day, hour, minute, 0, offsetMinutes);
}

// Leaving `heart` at Count makes a plain amount: Value(Heart, 2) is two hearts, while Value(Heart,
// 3, Hour) is heart time in hours.
inline RewardValue Value(RewardType type, int amount, HeartRewardType heart = HeartRewardType::Count) {
    return RewardValue{type, heart, amount};
}
// The value sits in the reward's own slot and the pack list stays empty; Pack does the reverse.
// Code that looks at only one of the two places misses rewards of the other form.
inline Reward Single(RewardType type, int amount) {
    return Reward{PackType::None, Value(type, amount), {}};
}
inline Reward Pack(std::vector<RewardValue> contents) {
    return Reward{PackType::BasicPack, {}, std::move(contents)};
}

// Tiers of 5, 5 and 10 keys; keys per win 2 (+1) to 5 (+2); the pass opens at level 30.
inline BattlePassConfigs TestBattlePass() {
    BattlePassConfigs config;
    BattlePassValue& pass = config.battlePassValue;
    pass.id = 4;
    // About three weeks after the time SetUp puts on the clock, so the season is running unless a
    // test moves the clock past it.
    pass.endTime = Local(2027, 2, 1, 0);
    pass.unlockLevel = 30;
    // Each tier's key count is its own share, not a running total: the tiers complete at 5, 10 and
    // 20 keys in all.
    pass.tiers = {{1, 5, Single(RewardType::Coin, 40), Single(RewardType::Coin, 100)},
                  {2, 5, Single(RewardType::Heart, 2), Pack({Value(RewardType::TimerBooster, 1)})},
                  {3, 10, Single(RewardType::HammerPowerUp, 1), Single(RewardType::Coin, 300)}};
    pass.levelKeyValue = {{LevelDifficulty::Easy, 2, 1},
                          {LevelDifficulty::Medium, 3, 1},
                          {LevelDifficulty::Hard, 4, 2},
                          {LevelDifficulty::VeryHard, 5, 2}};
    pass.bonusBank.rewards = {Single(RewardType::Coin, 500)};
    return config;
}

// One task of each kind. Daily ids are the kind's number + 1 (1 to 14), weekly ids 101 to 114; goals differ
// between the two pools so that a record matched with the wrong pool shows.
inline TaskValue Task(int id, TaskType type, int goal) {
    TaskValue task;
    task.id = id;
    task.taskType = type;
    // Only the part belonging to the given kind is filled; the other parts keep their defaults.
    switch (type) {
        case TaskType::UsePowerUp:
            task.usePowerUpTask.powerUp = PowerUp::Hammer;
            task.usePowerUpTask.useCount = goal;
            break;
        case TaskType::UseBooster:
            task.useBoosterTask.booster = Booster::Timer;
            task.useBoosterTask.useCount = goal;
            break;
        case TaskType::BeatLevel:
            task.beatLevelTask.levelCount = goal;
            break;
        case TaskType::BeatLevelLeftTime:
            task.beatLevelLeftTimeTask.levelCount = goal;
            task.beatLevelLeftTimeTask.leftTimeSeconds = 30;
            break;
        case TaskType::BeatLevelDifficulty:
            task.beatLevelDifficultyTask.levelCount = goal;
            task.beatLevelDifficultyTask.levelDifficulty = LevelDifficulty::Hard;
            break;
        case TaskType::BeatLevelFirstTry:
            task.beatLevelFirstTryTask.levelCount = goal;
            break;
        case TaskType::ReachLevel:
            // Counts levels to gain, not a level number: goal 3 for a player at level 40 with 0
            // points means reaching level 43.
            task.reachLevelTask.levelValue = goal;
            break;
        case TaskType::CollectAllVorn:
            task.collectAllVornTask.vornCount = goal;
            break;
        case TaskType::CollectColorVorn:
            task.collectColorVornTask.vornType = ColorType::Red;
            task.collectColorVornTask.vornCount = goal;
            break;
        case TaskType::CollectTailVorn:
            task.collectTailVornTask.vornCount = goal;
            break;
        // This kind has no number to reach, so `goal` is ignored.
        case TaskType::SpentAllHeart:
            break;
        case TaskType::PlayLevelForTime:
            // The goal is in minutes while progress is counted in seconds: 150 counted against a
            // goal of 5 is half done.
            task.playLevelForTimeTask.timeMinutes = goal;
            break;
        case TaskType::CollectCoin:
            task.collectCoinTask.coinCount = goal;
            break;
        case TaskType::BuyKeepPlaying:
            task.buyKeepPlayingTask.keepPlayCount = goal;
            break;
    }
    return task;
}

inline QuestConfigs TestQuests() {
    QuestConfigs config;
    config.questValue.unlockLevel = 20;
    for (QuestType type : {QuestType::Daily, QuestType::Weekly}) {
        // The reference is valid only until the next emplace_back, which may move the elements, so
        // each quest is filled completely within its own pass of the loop.
        QuestTypeValue& quest = config.questValue.questTypes.emplace_back();
        quest.questType = type;
        quest.taskCount = 5;
        bool weekly = type == QuestType::Weekly;
        quest.questGift = {{QuestStep::One, 30, {Single(RewardType::Coin, 50)}},
                           {QuestStep::Two, 60, {Single(RewardType::Coin, 80)}},
                           {QuestStep::Three, 100, {Single(RewardType::Coin, 120)}}};
        // Walks the enum itself, so a new task kind joins both pools, but it also needs a case in
        // Task() to receive its goal.
        for (TaskType kind : records::EnumValues<TaskType>()) {
            int number = static_cast<int>(kind) + 1;
            // Daily goals are 5 for play time, 100 for coins and 2 for the rest; the weekly pool
            // triples them to 15, 300 and 6.
            int goal = kind == TaskType::PlayLevelForTime ? 5 : (kind == TaskType::CollectCoin ? 100 : 2);
            quest.tasks.push_back(Task((weekly ? 100 : 0) + number, kind, weekly ? goal * 3 : goal));
        }
    }
    return config;
}

// Three stages of goal 5 and five racers; the start reward is a pack with two coin entries and two heart kinds.
inline AncientClimbConfigs TestClimb() {
    AncientClimbConfigs config;
    AncientClimbValue& climb = config.ancientClimbValue;
    climb.unlockLevel = 100;
    climb.availableTimeHours = 24;
    // Repeated types are deliberate test data: the coins add up to 50, and a grant that took only
    // the first coin entry would give 30.
    climb.startReward =
        Pack({Value(RewardType::Coin, 30), Value(RewardType::HammerPowerUp, 1), Value(RewardType::Coin, 20),
              Value(RewardType::Heart, 1, HeartRewardType::Hour), Value(RewardType::Heart, 2)});
    // The coin reward is computed from the enum's numeric value, so renumbering AncientStage
    // changes these amounts.
    for (AncientStage stage : {AncientStage::Stage1, AncientStage::Stage2, AncientStage::Stage3})
        climb.ancientStages.push_back({stage, 5, 5, Single(RewardType::Coin, 100 * static_cast<int>(stage))});
    return config;
}

// Seven steps from a crowd of 100; the shares are 1000 coins at every step.
inline IslandQuestConfigs TestIsland() {
    IslandQuestConfigs config;
    IslandQuestValue& island = config.islandQuestValue;
    // One entry per streak, read as minimums[streak - 1]: streak 1 gives 60 and streak 7 gives 1.
    // The loop bound has to match the array's length.
    constexpr int minimums[] = {60, 40, 30, 20, 10, 5, 1};
    for (int streak = 1; streak <= 7; ++streak)
        island.islandStreakState.push_back({streak, minimums[streak - 1], true, Single(RewardType::Coin, 1000)});
    return config;
}

inline UserConfigs TestUserConfigs() {
    UserConfigs config;
    config.powerUps = {{PowerUp::TimeFreezer, 2, 10}, {PowerUp::Hammer, 2, 1}, {PowerUp::CharacterPicker, 2, 1}};
    config.boosters = {{Booster::Timer, 2, 30}, {Booster::Scissor, 2, 1}};
    return config;
}

class MetaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept so that TearDown can put back the folders that were set before this test.
        previousFolders = assets::Folders();
        assets::SetFolders({(temp.Path() / "assets").string()});
        SetNow(Local(2027, 1, 10, 10, 15));
        // A fixed seed makes random picks repeat from run to run.
        GameRandom().Seed(11);
        UserManager::Destroy();
        EventManager::ClearAll();
        // The sink captures `this`, so it must be removed before the fixture goes away. Each line
        // is copied into `errors` because a string_view does not own its text.
        sink = log::AddSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
        WriteConfig("UserConfigs", TestUserConfigs());
        WriteConfig("BattlePassConfigs", TestBattlePass());
        WriteConfig("QuestConfigs", TestQuests());
        WriteConfig("AncientClimbConfigs", TestClimb());
        WriteConfig("IslandQuestConfigs", TestIsland());
        WriteConfig("ProfileConfigs", ProfileConfigs{{{1, false, "a"}, {2, false, "b"}, {3, true, "c"}}});
        WriteConfig("PlayersConfigs", PlayersConfigs{{{"Sara"}, {"Omid"}, {"Nima"}}});
        // Opened once per test, not per Start(), so a second Start() finds what the first one
        // saved, as after a restart of the game.
        store = std::make_unique<PreferenceStore>(temp.Path() / "preferences.db");
    }

    void TearDown() override {
        // The manager was handed the store by reference, so it goes first and the store after it.
        UserManager::Destroy();
        store.reset();
        log::RemoveSink(sink);
        EventManager::ClearAll();
        assets::SetFolders(previousFolders);
        SetDeviceClock(std::make_unique<SystemClock>());
    }

    template <class T>
    void WriteConfig(const std::string& typeName, const T& config) {
        // Must stay under the folder given to SetFolders in SetUp, with `typeName` as the file
        // name.
        std::filesystem::path folder = temp.Path() / "assets" / "configs";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a following Start(). An earlier config of the same name is overwritten.
        std::ofstream(folder / (typeName + ".json")) << records::ToJson(config).dump(2);
    }

    // A new manager on the store, through the start-up build, with the player at `level`.
    void Start(int level = 1) {
        UserManager::Destroy();
        // The store is set before CreateUserData so that the data comes from it. The literals are
        // the same at each start, so a restart opens the store as before.
        User().UseSaveStore(*store, {"abcdefghijklmnopqrstuvwxyz0",
                                     {"salt-zero", "salt-one1", "salt-two22", "salt-three", "salt-four4", "salt-five55",
                                      "salt-six666", "salt-seven7"}});
        User().CreateUserData();
        // Runs on restarts too: calling Start() without an argument sets a saved level back to 1.
        Edit([&](UserData& data) { data.privateData.level = level; });
    }

    // May be called again in mid-test to jump in time, for example to a day after the season's
    // end.
    static void SetNow(const DateTime& now) {
        SetDeviceClock(std::make_unique<VirtualClock>(now.ToWallTime(), offsetMinutes));
    }

    // Changes the saved tree directly, as an earlier run would have left it.
    template <class Change>
    void Edit(Change change) {
        // Needs user data to exist, so call it only after Start() has created it.
        std::shared_ptr<UserData> tree = User().GetUserData();
        change(*tree);
        User().SaveUserData(*tree);
    }

    // The stored document: equal before and after means nothing was written.
    std::string Stored() { return store->GetString(UserDataHub::userDataKey, ""); }

    static UserManager& User() { return UserManager::Instance(); }
    static int Coins() { return User().GetCurrencyAmount(CurrencyType::Coin); }
    static int Hearts() { return User().GetCurrencyAmount(CurrencyType::Heart); }

    // Declared before `store`, so it is destroyed after it and the folder outlasts the open
    // database.
    TempFolder temp;
    std::unique_ptr<PreferenceStore> store;
    std::vector<std::string> errors;
    std::vector<std::string> previousFolders;
    int sink = 0;
};

}  // namespace vorn::meta_test
