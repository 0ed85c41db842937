// Quest records: creation and roll-over on the device clock, the task draw, the reroll, points and the lock
// rule, and the refusal of pools that a draw could never fill.
#include <set>

#include "unit/meta/MetaFixture.h"
#include "userdata/ConfigValidation.h"

namespace vorn::meta_test {
namespace {

// Checks the life of a quest record: its creation, its periods, its tasks and what a user below
// the unlock level sees of it. SetUp gives a level 20 user whose quests are still closed, so a
// test that needs records calls UnlockQuest first. SetTasks then replaces the drawn tasks with
// known ones, and Quest reads a record back after the call under test. Tests of the clock move it
// with SetNow, and the config test writes its own pools before it starts the user again.
class QuestTest : public MetaTest {
  protected:
    void SetUp() override {
        MetaTest::SetUp();
        Start(20);
    }

    // Returns a copy. value() throws when the record is missing, which fails the test on the spot.
    QuestTypeData Quest(QuestType type) { return User().GetQuestData(type).value(); }

    // Puts these tasks in the record of the type.
    void SetTasks(QuestType type, std::vector<TaskData> tasks) {
        // Only the task list is replaced; end time, points and collected step stay as they were.
        Edit([&](UserData& data) {
            for (QuestTypeData& quest : data.questData.questTypes)
                if (quest.questType == type) quest.tasks = tasks;
        });
    }
};

TEST_F(QuestTest, OpeningCreatesBothRecordsWithTheirPeriods) {
    User().UnlockQuest();  // 2027-01-10 10:15
    EXPECT_EQ(User().GetQuestEndTime(QuestType::Daily), Local(2027, 1, 11, 10, 15));
    EXPECT_EQ(User().GetQuestEndTime(QuestType::Weekly), Local(2027, 1, 17, 10, 15));
    EXPECT_EQ(Quest(QuestType::Daily).collectedStep, QuestStep::Nune);
    // A fresh record must not be due, or opening would be followed at once by a second draw.
    EXPECT_FALSE(User().IsQuestRollOverDue(QuestType::Daily));
}

// The end of a row that is not due is there for the reader; the loop moves on before comparing it.
struct RollCase {
    const char* name;
    QuestType type;
    DateTime now;
    bool due;
    DateTime end;  // after the roll-over
};

TEST_F(QuestTest, RollOverKeepsTheClockTimeAcrossMonthEndsAndClockJumps) {
    // The clock has to be set before quests open, because the end times count from that moment.
    SetNow(Local(2027, 1, 30, 10, 15));
    Start(20);
    User().UnlockQuest();  // daily end 01-31 10:15, weekly end 02-06 10:15
    // The rows share one pair of records, so their order matters: a row starts from the end the
    // last due row of its type left. In the third, the end 02-01 10:15 moves on by whole days past
    // 02-02 and 02-03, both gone by 02-03 12:15, to 02-04. In the fourth, that end lies over a day
    // ahead of the clock, which also counts as due. The weekly rows work in steps of seven days:
    // 02-06, 02-13, 02-20.
    const RollCase cases[] = {
        {"daily, an hour early", QuestType::Daily, Local(2027, 1, 31, 9, 15), false, Local(2027, 1, 31, 10, 15)},
        {"daily, over the month end", QuestType::Daily, Local(2027, 2, 1, 8, 0), true, Local(2027, 2, 1, 10, 15)},
        {"daily, three days and two hours late", QuestType::Daily, Local(2027, 2, 3, 12, 15), true,
         Local(2027, 2, 4, 10, 15)},
        {"daily, the clock went back four days", QuestType::Daily, Local(2027, 1, 31, 9, 0), true,
         Local(2027, 1, 31, 10, 15)},
        {"weekly, nine days late", QuestType::Weekly, Local(2027, 2, 15, 10, 14), true, Local(2027, 2, 20, 10, 15)},
        {"weekly, the clock went back two weeks", QuestType::Weekly, Local(2027, 2, 3, 11, 0), true,
         Local(2027, 2, 6, 10, 15)},
    };
    for (const RollCase& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(User().IsQuestRollOverDue(c.type), c.due) << c.name;
        if (!c.due) continue;
        // Puts points in the record first, so that the zero checked below comes from the
        // roll-over.
        User().SaveQuestTypePoints(c.type, 40);
        c.type == QuestType::Daily ? User().SaveDailyQuest() : User().SaveWeeklyQuest();
        QuestTypeData quest = Quest(c.type);
        EXPECT_EQ(quest.endTime, c.end) << c.name << ": " << quest.endTime.ToString();
        EXPECT_EQ(quest.points, 0) << c.name;
        // One roll-over has to catch up with the clock in full, however many periods have passed.
        EXPECT_FALSE(User().IsQuestRollOverDue(c.type)) << c.name;
        for (const TaskData& task : quest.tasks) {
            EXPECT_EQ(task.questType, c.type) << c.name;
            EXPECT_EQ(task.points, 0) << c.name;
        }
    }
}

TEST_F(QuestTest, DrawTakesDistinctTasksAndLocksTheLastDailyOne) {
    std::set<int> seen;
    // With an even draw, 5 of 14 tasks come up, so one id stays out with a chance of 9/14. Over
    // 200 draws that falls below 10^-38, so the check on seen does not fail by bad luck.
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<TaskData> daily = User().SaveDailyTasks();
        ASSERT_EQ(daily.size(), 5u);
        std::set<int> ids;
        for (std::size_t i = 0; i < daily.size(); ++i) {
            ids.insert(daily[i].id);
            seen.insert(daily[i].id);
            // With five tasks, indexes 0 to 3 are Active and index 4 is the locked one.
            EXPECT_EQ(daily[i].state, i + 1 == daily.size() ? TaskState::Lock : TaskState::Active);
            EXPECT_EQ(daily[i].questType, QuestType::Daily);
        }
        // The set drops repeats, so a size of 5 means that no id was drawn twice.
        EXPECT_EQ(ids.size(), 5u);
        for (const TaskData& task : User().SaveWeeklyTasks()) {
            EXPECT_EQ(task.state, TaskState::Active);
            EXPECT_GT(task.id, 100);
        }
    }
    EXPECT_EQ(seen.size(), 14u);  // every pool entry can come up
}

TEST_F(QuestTest, RerollGivesAFreeIdAndKeepsTheState) {
    User().UnlockQuest();
    SetTasks(QuestType::Daily, {{QuestType::Daily, 1, 1, TaskState::Active},
                                {QuestType::Daily, 2, 3, TaskState::Complete},
                                {QuestType::Daily, 3, 0, TaskState::Lock}});
    // Repeats because the draw is random. An even pick from all 14 ids would hit a neighbour, 1 or
    // 3, with a chance of 2/14 a round and pass 30 rounds only about once in a hundred runs.
    for (int round = 0; round < 30; ++round) {
        // The id is read again for each round, since the round before has replaced it.
        User().RerollTask(QuestType::Daily, Quest(QuestType::Daily).tasks[1].id);
        std::vector<TaskData> tasks = Quest(QuestType::Daily).tasks;
        std::set<int> ids{tasks[0].id, tasks[1].id, tasks[2].id};
        EXPECT_EQ(ids.size(), 3u);
        // Only the first round starts from 3 points, so that round is the one that shows the
        // reset.
        EXPECT_EQ(tasks[1].points, 0);
        EXPECT_EQ(tasks[1].state, TaskState::Complete);
    }
    std::string before = Stored();
    User().RerollTask(QuestType::Daily, 77);  // no such task
    EXPECT_EQ(Stored(), before);
}

TEST_F(QuestTest, RerollOfARecordHoldingTheWholePoolChangesNothing) {
    // A record drawn under an older, larger task count holds every id of today's pool: no loop, no change.
    User().UnlockQuest();
    std::vector<TaskData> all;
    // The 1 point on each task matters: a reroll that kept the id but reset the points would show
    // in the store.
    for (int id = 1; id <= 14; ++id) all.push_back({QuestType::Daily, id, 1, TaskState::Active});
    SetTasks(QuestType::Daily, all);
    std::string before = Stored();
    // Task 4 exists, unlike 77 in the test above, so the call gets past the lookup and must stop
    // for lack of a free id.
    User().RerollTask(QuestType::Daily, 4);
    EXPECT_EQ(Stored(), before);
}

TEST_F(QuestTest, PointsStopAtTheThirdMilestone) {
    User().UnlockQuest();
    User().SaveQuestTypePoints(QuestType::Weekly, 95);
    // 95 + 10 = 105 is cut to 100. The daily record must still read 0, as points are kept by type.
    User().SaveQuestTypePoints(QuestType::Weekly, 10);
    EXPECT_EQ(User().GetQuestTypePoints(QuestType::Weekly), 100);
    EXPECT_EQ(User().GetQuestTypePoints(QuestType::Daily), 0);
    User().SaveQuestTypeCollectedStep(QuestType::Weekly, QuestStep::Two);
    EXPECT_EQ(User().GetQuestTypeCollectedStep(QuestType::Weekly), QuestStep::Two);
}

TEST_F(QuestTest, LockedDailyTaskOpensOnceNoneIsActive) {
    User().UnlockQuest();
    // Complete and Collected tasks don't hold the lock. Task 1 is the only Active one, so it alone
    // keeps task 4 shut.
    SetTasks(QuestType::Daily, {{QuestType::Daily, 1, 0, TaskState::Active},
                                {QuestType::Daily, 2, 2, TaskState::Complete},
                                {QuestType::Daily, 3, 2, TaskState::Collected},
                                {QuestType::Daily, 4, 0, TaskState::Lock}});
    User().UnlockLastDailyTask();
    EXPECT_EQ(User().GetTaskState(QuestType::Daily, 4), TaskState::Lock);
    User().SaveTaskState(QuestType::Daily, 1, TaskState::Complete);
    // SaveTaskState sets the state directly, so the lock rule is applied by this call. In the
    // progress tests the scoring event applies it.
    User().UnlockLastDailyTask();
    EXPECT_EQ(User().GetTaskState(QuestType::Daily, 4), TaskState::Active);
}

TEST_F(QuestTest, ClaimableTabPrefersDaily) {
    User().UnlockQuest();
    SetTasks(QuestType::Daily, {{QuestType::Daily, 1, 0, TaskState::Active}});
    SetTasks(QuestType::Weekly, {{QuestType::Weekly, 101, 0, TaskState::Active}});
    EXPECT_FALSE(User().IsClaimTaskAvailable());
    // The weekly task is completed first, while no daily one can be claimed; the other way round,
    // the daily preference would hide the weekly answer.
    User().SaveTaskState(QuestType::Weekly, 101, TaskState::Complete);
    EXPECT_TRUE(User().IsClaimTaskAvailable());
    EXPECT_EQ(User().GetQuestTypeClaimTaskAvailable(), QuestType::Weekly);
    User().SaveTaskState(QuestType::Daily, 1, TaskState::Complete);
    EXPECT_EQ(User().GetQuestTypeClaimTaskAvailable(), QuestType::Daily);
}

TEST_F(QuestTest, BelowTheUnlockLevelEverythingIsNeutral) {
    User().UnlockQuest();
    SetTasks(QuestType::Daily, {{QuestType::Daily, 1, 2, TaskState::Complete}});
    // Has to run while the level is still 20, because below it the same call saves nothing, as the
    // end of this test shows.
    User().SaveQuestTypePoints(QuestType::Daily, 20);
    // The record keeps its 20 points and its Complete task, so the neutral answers below come from
    // the level and not from empty data.
    Edit([](UserData& data) { data.privateData.level = 19; });
    std::string before = Stored();
    EXPECT_EQ(User().GetQuestTypePoints(QuestType::Daily), 0);
    EXPECT_EQ(User().GetTaskState(QuestType::Daily, 1), TaskState::Lock);
    EXPECT_EQ(User().GetTaskPoint(QuestType::Daily, 1), 0);
    EXPECT_FALSE(User().IsClaimTaskAvailable());
    EXPECT_FALSE(User().IsQuestRollOverDue(QuestType::Daily));
    // The writers must hold back too: the roll-over would draw new tasks, and the reroll would
    // replace task 1.
    User().SaveQuestTypePoints(QuestType::Daily, 5);
    User().SaveDailyQuest();
    User().RerollTask(QuestType::Daily, 1);
    EXPECT_EQ(Stored(), before);
}

TEST_F(QuestTest, OpenedBelowTheLevelMakesItsRecordsOnceReached) {
    Edit([](UserData& data) { data.privateData.level = 5; });
    User().UnlockQuest();
    EXPECT_FALSE(User().GetQuestData(QuestType::Daily));
    Edit([](UserData& data) { data.privateData.level = 20; });
    // Having no record counts as due, so the ordinary roll-over also makes the first one.
    EXPECT_TRUE(User().IsQuestRollOverDue(QuestType::Daily));
    User().SaveDailyQuest();
    EXPECT_EQ(Quest(QuestType::Daily).tasks.size(), 5u);
}

TEST_F(QuestTest, PoolsThatCannotBeDrawnOrRerolledAreRefusedWithTheFile) {
    struct Case {
        const char* name;
        int taskCount;
        int poolSize;
    };
    // A pool must be larger than its draw, and a daily draw takes at least one task: 5 of 4 can't
    // be drawn, 5 of 5 leaves a reroll no free id, and 0 of 6 gives an empty day.
    for (Case c : {Case{"pool smaller than the draw", 5, 4}, Case{"no task left to reroll to", 5, 5},
                   Case{"a daily draw of none", 0, 6}}) {
        QuestConfigs config = TestQuests();
        config.questValue.questTypes[0].taskCount = c.taskCount;
        // Cuts the pool from the end, so the entries that stay are as valid as before and only the
        // size can be at fault.
        config.questValue.questTypes[0].tasks.resize(static_cast<std::size_t>(c.poolSize));
        WriteConfig("QuestConfigs", config);
        // Cleared before Start loads the written file, so that back() below is a message from this
        // load.
        errors.clear();
        Start(20);
        EXPECT_EQ(User().GetQuestConfigs(), nullptr) << c.name;
        // Stops here if there is no message, since back() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.name;
        EXPECT_NE(errors.back().find("configs/QuestConfigs.json"), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find("questTypes Daily"), std::string::npos) << errors.back();
        // Nothing hangs or changes without the config.
        User().UnlockQuest();
        EXPECT_TRUE(User().SaveDailyTasks().empty());
    }
}

TEST_F(QuestTest, ShippedQuestPoolsFeedEveryTaskKind) {
    // Points the reader at the shipped assets, because the other tests run on pools written for
    // them.
    assets::SetFolders({VORN_ASSETS_DIR});
    std::optional<std::string> text = assets::Read("configs/QuestConfigs.json");
    ASSERT_TRUE(text);
    std::optional<QuestConfigs> config = records::ParseJson<QuestConfigs>(*text);
    // Has to be fatal, as the lines below read through the optional.
    ASSERT_TRUE(config);
    EXPECT_EQ(ValidateConfig(*config), "");
    // Gathers the kinds of both types in one set, so a kind may be missing from one pool if the
    // other has it.
    std::set<TaskType> kinds;
    for (const QuestTypeValue& quest : config->questValue.questTypes) {
        EXPECT_GE(quest.tasks.size(), 10u) << records::EnumName(quest.questType);
        for (const TaskValue& task : quest.tasks) kinds.insert(task.taskType);
    }
    EXPECT_EQ(kinds.size(), 14u);
    // Finishing any five daily tasks reaches the last daily milestone.
    const QuestTypeValue* daily = config->questValue.Find(QuestType::Daily);
    std::vector<int> points;
    for (const TaskValue& task : daily->tasks) points.push_back(task.Task().dailyPoint);
    // Sorting upwards puts the tasks worth least first. Their sum is the worst draw a player can
    // get, and any other draw gives at least as much.
    std::sort(points.begin(), points.end());
    int lowestFive = 0;
    for (int i = 0; i < daily->taskCount; ++i) lowestFive += points[static_cast<std::size_t>(i)];
    EXPECT_GE(lowestFive, daily->questGift.back().requirePoints);
}

}  // namespace
}  // namespace vorn::meta_test
