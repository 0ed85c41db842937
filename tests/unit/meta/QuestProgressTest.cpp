// Quest progress: each of the fourteen task kinds, its selection test, goals, the lock rule and the guards.
#include <functional>

#include "unit/meta/MetaFixture.h"

namespace vorn::meta_test {
namespace {

// Drives the fourteen task kinds through the user data's own Save calls and reads the stored
// result back. Open builds the state: it starts a user at level 20, opens quests and swaps the
// drawn tasks for chosen ids. Events then go in through the task point calls, and TaskOf fetches a
// task to check its points and state. Where nothing may change, Stored is taken before and after
// the events and compared. An id fixes the kind, the goal and the argument a task wants, so a test
// has to pick ids that fit the events it sends.
class QuestProgressTest : public MetaTest {
  protected:
    // Quests open at level 20; the daily record holds `daily` Active, the weekly one `weekly` Active.
    void Open(std::vector<int> daily, std::vector<int> weekly = {}, bool lockedLast = false) {
        Start(20);
        // The records have to exist before Edit runs: the loop refills the records it finds and
        // adds none.
        User().UnlockQuest();
        Edit([&](UserData& data) {
            for (QuestTypeData& quest : data.questData.questTypes) {
                bool isDaily = quest.questType == QuestType::Daily;
                // Drops the tasks that opening drew, so that no stray task can score on an event
                // or keep the locked one shut.
                quest.tasks.clear();
                for (int id : isDaily ? daily : weekly)
                    quest.tasks.push_back({quest.questType, id, 0, TaskState::Active});
                // The locked task goes last, where a daily draw puts it. Id 99 is outside the ids
                // the events here score on.
                if (isDaily && lockedLast) quest.tasks.push_back({quest.questType, 99, 0, TaskState::Lock});
            }
        });
    }

    // Returns a copy, so a caller has to ask again after an event to see new points. The record
    // must exist, as it does after Open, because the optional is read without a check.
    TaskData TaskOf(QuestType type, int id) {
        std::optional<QuestTypeData> quest = User().GetQuestData(type);
        for (const TaskData& task : quest->tasks)
            if (task.id == id) return task;
        // ADD_FAILURE notes the failure and carries on. The fatal FAIL would not compile here,
        // since GoogleTest allows it only in functions that return void.
        ADD_FAILURE() << "no task " << id;
        return {};
    }
};

// A goal of 0 marks a kind that one event completes while its points stay at 0.
struct KindCase {
    const char* name;
    TaskType kind;
    std::function<void()> event;  // one game event of the kind that counts
    int points;                   // after one event
    int goal;                     // daily pool goal
};

TEST_F(QuestProgressTest, EveryKindAdvancesItsTasksToTheGoal) {
    // Binds the function itself, not its result, so an event looks up the user when it runs, after
    // Open has called Start again.
    auto& user = User;
    const KindCase cases[] = {
        {"use power-up", TaskType::UsePowerUp, [&] { user().SaveUsePowerUpTaskPoint(PowerUp::Hammer); }, 1, 2},
        {"use booster", TaskType::UseBooster, [&] { user().SaveUseBoosterTaskPoint(Booster::Timer); }, 1, 2},
        {"beat level", TaskType::BeatLevel, [&] { user().SaveBeatLevelTaskPoint(); }, 1, 2},
        {"beat level with time left", TaskType::BeatLevelLeftTime, [&] { user().SaveBeatLevelLeftTimeTaskPoint(30); },
         1, 2},
        {"beat level of a difficulty", TaskType::BeatLevelDifficulty,
         [&] { user().SaveBeatLevelDifficultyTaskPoint(LevelDifficulty::Hard); }, 1, 2},
        {"beat level first try", TaskType::BeatLevelFirstTry, [&] { user().SaveBeatLevelFirstTryTaskPoint(); }, 1, 2},
        {"reach level", TaskType::ReachLevel, [&] { user().SaveReachLevelTaskPoint(); }, 1, 2},
        {"collect Vorns", TaskType::CollectAllVorn, [&] { user().SaveCollectAllVornTaskPoint(); }, 1, 2},
        {"collect Vorns of a colour", TaskType::CollectColorVorn,
         [&] { user().SaveCollectColorVornTaskPoint(ColorType::Red); }, 1, 2},
        {"collect by the tail", TaskType::CollectTailVorn, [&] { user().SaveCollectTailVornTaskPoint(); }, 1, 2},
        {"spend all hearts", TaskType::SpentAllHeart, [&] { user().SaveSpentAllHeartTaskPoint(); }, 0, 0},
        {"play for a time", TaskType::PlayLevelForTime, [&] { user().SavePlayLevelForTimeTaskPoint(90); }, 90, 300},
        {"collect coins", TaskType::CollectCoin, [&] { user().SaveCollectCoinTaskPoint(40); }, 40, 100},
        {"buy keep playing", TaskType::BuyKeepPlaying, [&] { user().SaveBuyKeepPlayingTaskPoint(); }, 1, 2},
    };
    for (const KindCase& c : cases) {
        // Ids follow the order of the kinds: BeatLevelLeftTime is the fourth, so its daily task is
        // 3 + 1 = 4 and its weekly one 104.
        int daily = static_cast<int>(c.kind) + 1;
        int weekly = 100 + daily;
        // A task of another kind stays put; so does the locked task while others are active.
        int other = c.kind == TaskType::BeatLevel ? 1 : 3;
        // The other task stays Active throughout, which is what keeps task 99 locked even when the
        // task under test completes.
        Open({daily, other}, {weekly}, true);
        c.event();
        TaskData task = TaskOf(QuestType::Daily, daily);
        EXPECT_EQ(task.points, c.points) << c.name;
        // One event falls short of every goal above 0 (1 of 2, 90 of 300, 40 of 100), so only the
        // goal of 0 may read Complete here.
        EXPECT_EQ(task.state, c.goal == 0 ? TaskState::Complete : TaskState::Active) << c.name;
        EXPECT_EQ(TaskOf(QuestType::Weekly, weekly).points, c.points) << c.name << ": the weekly task too";
        EXPECT_EQ(TaskOf(QuestType::Daily, other).points, 0) << c.name;
        EXPECT_EQ(TaskOf(QuestType::Daily, 99).state, TaskState::Lock) << c.name;
        // Events until the goal: the task completes exactly there and advances no further.
        for (int i = 0; i < 10; ++i) c.event();
        task = TaskOf(QuestType::Daily, daily);
        EXPECT_EQ(task.points, c.goal) << c.name;
        EXPECT_EQ(task.state, TaskState::Complete) << c.name;
    }
}

// Pairs a near miss with a hit for the kinds that test an argument. For seconds left, 29 misses
// and 31 counts; the test above shows that exactly 30 counts too.
TEST_F(QuestProgressTest, OnlyMatchingArgumentsCount) {
    struct Case {
        const char* name;
        int daily;
        std::function<void()> miss;
        std::function<void()> hit;
    };
    const Case cases[] = {
        {"power-up", 1, [] { User().SaveUsePowerUpTaskPoint(PowerUp::TimeFreezer); },
         [] { User().SaveUsePowerUpTaskPoint(PowerUp::Hammer); }},
        {"booster", 2, [] { User().SaveUseBoosterTaskPoint(Booster::Scissor); },
         [] { User().SaveUseBoosterTaskPoint(Booster::Timer); }},
        {"seconds left", 4, [] { User().SaveBeatLevelLeftTimeTaskPoint(29); },
         [] { User().SaveBeatLevelLeftTimeTaskPoint(31); }},
        {"difficulty", 5, [] { User().SaveBeatLevelDifficultyTaskPoint(LevelDifficulty::Medium); },
         [] { User().SaveBeatLevelDifficultyTaskPoint(LevelDifficulty::Hard); }},
        {"colour", 9, [] { User().SaveCollectColorVornTaskPoint(ColorType::Blue); },
         [] { User().SaveCollectColorVornTaskPoint(ColorType::Red); }},
    };
    for (const Case& c : cases) {
        Open({c.daily});
        // The snapshot has to follow Open, which changes the store itself. Comparing the whole
        // store also catches a change outside the task.
        std::string before = Stored();
        c.miss();
        EXPECT_EQ(Stored(), before) << c.name << ": nothing to save";
        c.hit();
        EXPECT_EQ(TaskOf(QuestType::Daily, c.daily).points, 1) << c.name;
    }
}

// Starts just below the goals so that one event crosses them: 240 + 90 = 330 must stop at 300, and
// 80 + 40 = 120 at 100.
TEST_F(QuestProgressTest, LargeAmountsFillToTheGoalExactly) {
    Open({12, 13});
    Edit([](UserData& data) {
        // Index 0 is the daily record, and its tasks stand in the order given to Open: 12, then
        // 13.
        data.questData.questTypes[0].tasks[0].points = 240;  // 4 of 5 minutes
        data.questData.questTypes[0].tasks[1].points = 80;
    });
    User().SavePlayLevelForTimeTaskPoint(90);
    User().SaveCollectCoinTaskPoint(40);
    EXPECT_EQ(TaskOf(QuestType::Daily, 12).points, 300);
    EXPECT_EQ(TaskOf(QuestType::Daily, 13).points, 100);
    EXPECT_EQ(TaskOf(QuestType::Daily, 13).state, TaskState::Complete);
    // By now task 13 is Complete, so this shows that a negative amount can't take points back from
    // a finished task.
    User().SaveCollectCoinTaskPoint(-50);
    EXPECT_EQ(TaskOf(QuestType::Daily, 13).points, 100);
}

TEST_F(QuestProgressTest, CompletingTheLastActiveDailyTaskFreesTheLockedOneAtOnce) {
    Open({2}, {}, true);
    Edit([](UserData& data) {
        TaskData& locked = data.questData.questTypes[0].tasks[1];
        // Swaps id 99 for a pool id, so that the task has a kind to score on once it is freed.
        locked.id = 3;  // the locked task is itself a beat-level task
    });
    // The booster task needs two events. The first leaves it Active at 1 of 2, so the lock must
    // hold.
    User().SaveUseBoosterTaskPoint(Booster::Timer);
    EXPECT_EQ(TaskOf(QuestType::Daily, 3).state, TaskState::Lock);
    User().SaveUseBoosterTaskPoint(Booster::Timer);
    EXPECT_EQ(TaskOf(QuestType::Daily, 2).state, TaskState::Complete);
    EXPECT_EQ(TaskOf(QuestType::Daily, 3).state, TaskState::Active);
    // No unlock call or reload comes in between: the event that completed the booster task must
    // itself have opened this one for scoring.
    User().SaveBeatLevelTaskPoint();
    EXPECT_EQ(TaskOf(QuestType::Daily, 3).points, 1);
}

TEST_F(QuestProgressTest, ClosedQuestsCountNothing) {
    struct Case {
        const char* name;
        bool unlocked;
        int level;
    };
    // Each row fails one of the two conditions and meets the other, so neither can stand in for
    // the other.
    for (Case c : {Case{"never opened", false, 30}, Case{"below the unlock level", true, 19}}) {
        // Tasks 3 and 103 would score on the beat-level event below if quests were open, so an
        // unchanged store is a real result.
        Open({3}, {103});
        Edit([&](UserData& data) {
            data.questData.isUnlocked = c.unlocked;
            data.privateData.level = c.level;
        });
        std::string before = Stored();
        User().SaveBeatLevelTaskPoint();
        User().SaveCollectCoinTaskPoint(50);
        User().SaveSpentAllHeartTaskPoint();
        EXPECT_EQ(Stored(), before) << c.name;
    }
}

}  // namespace
}  // namespace vorn::meta_test
