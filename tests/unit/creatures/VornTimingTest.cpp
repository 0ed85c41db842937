#include <gtest/gtest.h>

#include "VornFixture.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

class VornTimingTest : public VornFixture {
  protected:
    // Presses the head and moves the finger into the next cell in one frame; returns the frame count until the
    // Vorn's cells change (-1 when they never do within `limit` seconds).
    int FramesUntilMoved(Int2 from, Int2 to, double limit = 2) {
        const Cells before = CellsOf(0);
        Input::PointerDown(Screen(from));
        Step();
        Input::PointerMove(Screen(to));
        for (int frame = 1; frame <= limit * fps; ++frame) {
            Step();
            if (CellsOf(0) != before) return frame;
        }
        return -1;
    }
};

struct RateCase {
    double fps;
    bool recordDefaults;
};

class VornFrameRateTest : public VornFixture, public testing::WithParamInterface<RateCase> {};

// A step's jump happens once whatever the frame rate or the step's length: the same drags win the same board at
// 15, 30, 60 and 240 frames a second, with the shipped times and with the record's default ones (a step of a
// ten-thousandth of a second, which ends within its first frame).
TEST_P(VornFrameRateTest, TheSameDragsWinTheSameBoard) {
    fps = GetParam().fps;
    if (GetParam().recordDefaults) character->configs = CharacterConfigs{};
    Play({"r....", ".....", "....b"}, holes,
         "[" + Vorn("Red", {{2, 1}, {3, 1}, {4, 1}}) + ", " + Vorn("Blue", {{1, 2}, {0, 2}}) + "]");
    Drag({{2, 1}, {1, 1}, {0, 1}, {0, 0}});
    Drag({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    EXPECT_TRUE(V(0).IsDone());
    EXPECT_TRUE(V(1).IsDone());
    EXPECT_EQ(roster->doneCharacters.size(), 2u);
    EXPECT_FALSE(roster->IsAnyMoving());
    RunFor(2);
    EXPECT_EQ(level->gameState, GameState::Winning);
}

INSTANTIATE_TEST_SUITE_P(Vorns, VornFrameRateTest,
                         testing::Values(RateCase{15, false}, RateCase{30, false}, RateCase{60, false},
                                         RateCase{240, false}, RateCase{15, true}, RateCase{60, true},
                                         RateCase{240, true}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             return fmt::format("At{}{}", static_cast<int>(info.param.fps),
                                                info.param.recordDefaults ? "WithRecordDefaults" : "");
                         });

class VornWalkPaceTest : public VornFixture, public testing::WithParamInterface<double> {};

// A walk of thirteen steps of 0.04 s takes 0.52 s at any frame rate: a step ends in the first frame at or past its
// time, and the next step makes up for what that frame ran over (a step is 1.2 frames at 30, 2.4 at 60, 5.76 at 144).
TEST_P(VornWalkPaceTest, AWalkTakesItsStepTimesAtAnyFrameRate) {
    fps = GetParam();
    character->configs.maxMovementTime = character->configs.minMovementTime = 4;
    Play({"................"}, holes, "[" + Vorn("Green", {{1, 0}, {0, 0}}) + "]");
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({14, 0}));
    double arrived = -1;
    for (int frame = 1; frame <= 2 * fps && arrived < 0; ++frame) {
        Step();
        if (CellsOf(0).front() == Int2{14, 0} && !V(0).IsMovement()) arrived = frame / fps;
    }
    Input::PointerUp(Screen({14, 0}));
    Step();
    EXPECT_EQ(CellsOf(0), (Cells{{14, 0}, {13, 0}}));
    EXPECT_NEAR(arrived, 13 * 0.04, 1.5 / fps) << "at " << fps << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(Vorns, VornWalkPaceTest, testing::Values(30.0, 60.0, 144.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return fmt::format("At{}", static_cast<int>(info.param));
                         });

// The clock runs out while a Vorn pours into its hole: the pour goes on to its end under "Time's up", the Vorn is
// not left standing half in, and as the last Vorn it wins the level. A Vorn still on its way stops where it is.
TEST_F(VornTimingTest, APourUnderWayWhenTheTimeRunsOutEnds) {
    Play({"r.........", ".........."}, holes,
         "[" + Vorn("Red", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}) + ", " +
             Vorn("Blue", {{1, 1}, {0, 1}}) + "]");
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({0, 0}));
    for (int frame = 0; frame < 2 * fps && !V(0).isHoleMovement; ++frame) Step();
    ASSERT_TRUE(V(0).isHoleMovement);
    Step();
    Input::PointerUp(Screen({0, 0}));
    Step();
    // The blue Vorn sets off along its row as the time runs out.
    Input::PointerDown(Screen({1, 1}));
    Step();
    Input::PointerMove(Screen({9, 1}));
    Step();
    level->Loser();  // what the clock's tick does at no time left
    ASSERT_EQ(level->gameState, GameState::Losing);
    ASSERT_GT(V(0).GetSegments().size(), 4u) << "the pour is under way";
    RunFor(1);
    EXPECT_TRUE(V(0).IsDone()) << "the pour ended";
    const Cells stopped = CellsOf(1);
    EXPECT_LE(stopped.front().x, 3) << "the blue Vorn stopped";
    RunFor(1);
    EXPECT_EQ(CellsOf(1), stopped);
    Input::PointerUp(Screen({9, 1}));
    Step();
    EXPECT_EQ(level->gameState, GameState::Losing) << "a Vorn is left: the loss stands";
}

// A time-bonus Vorn led in by its tail brings its head in last: when that comes after the clock ran out, the seconds
// go to play and the loss is called off, as the clock shows them; no "Time's up" follows.
TEST_F(VornTimingTest, ABonusPouredInAfterTheTimeRanOutCallsTheLossOff) {
    std::string bonus = Vorn("Red", {{8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}});
    bonus.insert(bonus.size() - 1, R"(, "isTimeBonus": true)");
    Play({"r.........", ".........."}, holes, "[" + bonus + ", " + Vorn("Blue", {{1, 1}, {0, 1}}) + "]");
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({0, 0}));
    for (int frame = 0; frame < 2 * fps && !V(0).isHoleMovement; ++frame) Step();
    ASSERT_TRUE(V(0).isHoleMovement);
    level->Loser();  // what the clock's tick does at no time left
    ASSERT_EQ(level->gameState, GameState::Losing);
    RunFor(1);
    ASSERT_TRUE(V(0).IsDone()) << "the pour ended";
    EXPECT_EQ(level->gameState, GameState::Playing) << "the loss is called off";
    EXPECT_GT(level->gameTime, 15) << "the bonus is on the clock";
    Input::PointerUp(Screen({0, 0}));
    Step();
    // The level goes on: the blue Vorn takes the finger again.
    Input::PointerDown(Screen({1, 1}));
    Step();
    Input::PointerMove(Screen({2, 1}));
    RunFor(1);
    Input::PointerUp(Screen({2, 1}));
    Step();
    EXPECT_EQ(CellsOf(1).front(), (Int2{2, 1}));
}

// With a step time of 50 hundredths a step lasts 0.5 s and the segments jump at 0.3 s (frame 3 of 5); after the
// step the free timer holds bumps back for 0.1 s.
TEST_F(VornTimingTest, AStepJumpsAtItsJumpFrameAndFreesItsVornAFifthOfASecondLater) {
    character->configs.maxMovementTime = character->configs.minMovementTime = 50;
    Play({"....."}, holes, "[" + Vorn("Green", {{1, 0}, {0, 0}}) + "]");
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({2, 0}));
    Step();
    ASSERT_TRUE(V(0).IsMovement()) << "the step starts in the frame the finger enters the cell";
    double jumpedAt = -1, endedAt = -1, freeAt = -1;
    for (double t = 1.0 / fps; t < 1.5; t += 1.0 / fps) {
        Step();
        if (jumpedAt < 0 && CellsOf(0).front() == Int2{2, 0}) jumpedAt = t;
        if (endedAt < 0 && !V(0).IsMovement()) endedAt = t;
        if (freeAt < 0 && V(0).isMovementFree) freeAt = t;
    }
    EXPECT_NEAR(jumpedAt, 0.3, 1.5 / fps);
    EXPECT_NEAR(endedAt, 0.5, 1.5 / fps);
    EXPECT_NEAR(freeAt, 0.6, 2.5 / fps);
    Input::PointerUp(Screen({2, 0}));
    Step();
}

// A Vorn starts to move within two frames of the finger entering the next cell, also when it was bumping or its
// touch animation was playing when the finger arrived.
TEST_F(VornTimingTest, AVornFollowsTheFingerWithinTwoFrames) {
    Play({"....."}, holes, "[" + Vorn("Blue", {{1, 0}, {0, 0}}) + "]");
    const int frames = FramesUntilMoved({1, 0}, {2, 0});
    EXPECT_GE(frames, 1);
    // The step shows its first frame at once; the cells change at the jump, 3/5 of a step later.
    const double step = LoadCharacter()->configs.maxMovementTime / 100.0;
    EXPECT_LE(frames, 2 + static_cast<int>(std::ceil(step * 0.6 * fps)));
    Input::PointerUp(Screen({2, 0}));
    Settle();
    RunFor(0.2);  // the free timer
    // A touch offset towards the next cell plays the touch animation; the step follows without waiting for it.
    Input::PointerDown(Screen({2, 0}) + Vector2{6, 0});
    Step();
    EXPECT_TRUE(V(0).isTouchMovement);
    Input::PointerMove(Screen({3, 0}));
    Step();
    Step();
    EXPECT_TRUE((V(0).IsMovement() || CellsOf(0).front() == Int2{3, 0})) << "moving within two frames";
    Input::PointerUp(Screen({3, 0}));
    Settle();
    EXPECT_EQ(CellsOf(0), (Cells{{3, 0}, {2, 0}}));
}

}  // namespace
}  // namespace vorn
