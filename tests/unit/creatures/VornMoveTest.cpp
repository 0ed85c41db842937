#include <gtest/gtest.h>

#include "VornFixture.h"
#include "creatures/EndSegment.h"
#include "level/Hole.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

class VornMoveTest : public VornFixture {
  protected:
    int doneEvents = 0;
    std::vector<std::string> order;  // "CharacterDraggingDone" and "CharacterDone", as heard
    void Listen() {
        listener = &SceneManager::Instance().Active()->CreateObject("Listener").Add<Recorder>();
        listener->test = this;
        EventManager::Instance().RegisterGlobalEvent("CharacterDone", *listener, &Recorder::Done);
        EventManager::Instance().RegisterGlobalEvent("CharacterDraggingDone", *listener, &Recorder::DraggingDone);
    }
    struct Recorder : Component {
        VornMoveTest* test = nullptr;
        void Done(const EventPayload& data) {
            ++test->doneEvents;
            test->order.push_back("CharacterDone");
            test->payload = dynamic_cast<CharacterController*>(BoardVorn::FromPayload(data));
        }
        void DraggingDone(const EventPayload&) { test->order.push_back("CharacterDraggingDone"); }
    };
    Recorder* listener = nullptr;
    CharacterController* payload = nullptr;
};

struct IntoHoleCase {
    const char* name;
    std::vector<std::string> rows;
    Cells cells, drag;
    Int2 hole;
    bool byHead;
};

class VornIntoHoleTest : public VornMoveTest, public testing::WithParamInterface<IntoHoleCase> {};

// Led by its head or by its tail, a Vorn walks into the hole of its colour: every segment sinks, the hole turns
// into a path, the head's announcement comes first, and the roster wins the level.
TEST_P(VornIntoHoleTest, EitherEndLeadsAVornIntoItsHoleAndTheLevelIsWon) {
    const IntoHoleCase& c = GetParam();
    Listen();
    Play(c.rows, holes, "[" + Vorn("Red", c.cells) + "]");
    ASSERT_EQ(CellsOf(0), c.cells);
    Drag(c.drag);
    EXPECT_TRUE(V(0).IsDone());
    EXPECT_EQ(V(0).IsDraggingHead(), c.byHead);
    EXPECT_TRUE(V(0).GetCells().empty());
    EXPECT_EQ(doneEvents, 1);
    EXPECT_EQ(payload, &V(0));
    EXPECT_EQ(order, (std::vector<std::string>{"CharacterDraggingDone", "CharacterDone"}));
    EXPECT_EQ(board->GetCellType(c.hole), CellType::Path);
    EXPECT_EQ(roster->doneCharacters.size(), 1u);
    EXPECT_EQ(UserManager::Instance().GetUserData()->profileData.collectedCharacter, 1);
    RunFor(2);
    EXPECT_EQ(level->gameState, GameState::Winning);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Vorns, VornIntoHoleTest,
    testing::Values(
        IntoHoleCase{"HeadRight", {"....r"}, {{1, 0}, {0, 0}}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {4, 0}, true},
        IntoHoleCase{"TailLeft", {"r...."}, {{3, 0}, {2, 0}, {1, 0}}, {{1, 0}, {0, 0}}, {0, 0}, false},
        IntoHoleCase{
            "HeadRoundABend", {"...", "..r"}, {{0, 1}, {0, 0}, {1, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {2, 1}, true},
        IntoHoleCase{"LongTailUp",
                     {"r....", ".....", "....."},
                     {{4, 0}, {4, 1}, {3, 1}, {3, 2}, {2, 2}},
                     {{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}},
                     {0, 0},
                     false}),
    [](const testing::TestParamInfo<IntoHoleCase>& info) { return std::string(info.param.name); });

// Entering its neck's cell makes a Vorn back up by one cell, its tail leading; leaving onto a free cell plans
// ahead from the dragged head again.
TEST_F(VornMoveTest, TheFingerOnTheNeckBacksTheVornUp) {
    Play({".....", "....."}, holes, "[" + Vorn("Blue", {{3, 0}, {2, 0}, {1, 0}}) + "]");
    Drag({{3, 0}, {2, 0}});
    EXPECT_EQ(CellsOf(0), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    EXPECT_FALSE(V(0).IsDraggingHead()) << "the tail led the back-up";
    Drag({{2, 0}, {2, 1}});
    EXPECT_EQ(CellsOf(0), (Cells{{2, 1}, {2, 0}, {1, 0}}));
    EXPECT_TRUE(V(0).IsDraggingHead());
    // Nothing behind the tail: backing up bumps and the Vorn stays.
    Play({"...."}, holes, "[" + Vorn("Blue", {{2, 0}, {1, 0}, {0, 0}}) + "]");
    Drag({{2, 0}, {1, 0}});
    EXPECT_EQ(CellsOf(1), (Cells{{2, 0}, {1, 0}, {0, 0}}));
}

// A finger lifted while the game is away (the focus lost mid-drag) ends the drag all the same: the next press, on
// an empty cell far from the Vorn, takes nothing along.
TEST_F(VornMoveTest, AReleaseWhileTheGameIsAwayEndsTheDrag) {
    Play({"......", "......"}, holes, "[" + Vorn("Blue", {{2, 1}, {1, 1}, {0, 1}}) + "]");
    Input::PointerDown(Screen({2, 1}));
    Step();
    Input::PointerMove(Screen({3, 1}));
    RunFor(1);
    ASSERT_EQ(CellsOf(0).front(), (Int2{3, 1}));
    engine.SetFocus(false);
    Step();
    Input::PointerUp(Screen({3, 1}));
    Step();
    engine.SetFocus(true);
    Step();
    Input::PointerDown(Screen({5, 0}));
    Step();
    Input::PointerMove(Screen({4, 0}));
    RunFor(1);
    Input::PointerUp(Screen({4, 0}));
    Step();
    EXPECT_EQ(CellsOf(0), (Cells{{3, 1}, {2, 1}, {1, 1}}));
}

// Pushing the head into a block plays the bump: the head shows the bump frames and comes back to rest in its
// own cell; the Vorn does not move.
TEST_F(VornMoveTest, AHeadPushedIntoABlockBumpsAndComesBack) {
    Play({"..#."}, holes, "[" + Vorn("Green", {{1, 0}, {0, 0}}) + "]");
    auto& head = dynamic_cast<EndSegment&>(*V(0).GetHead());
    const std::string rest = head.fillSprite->sprite;
    Input::PointerDown(Screen({1, 0}));
    Step();
    std::vector<std::string> shown;
    for (int f = 1; f <= 6; ++f) {
        Input::PointerMove(Screen({1, 0}) + (Screen({2, 0}) - Screen({1, 0})) * (f / 6.0f));
        Step();
        shown.push_back(head.fillSprite->sprite);
    }
    bool bumped = false;
    for (int f = 0; f < 30; ++f) {
        bumped = bumped || head.fillSprite->sprite.find("moveblock-righttoright") != std::string::npos;
        Step();
    }
    EXPECT_TRUE(bumped) << "the bump frames played";
    EXPECT_FALSE(V(0).IsBlockMovement());
    EXPECT_EQ(head.fillSprite->sprite, rest) << "back at rest";
    EXPECT_EQ(CellsOf(0), (Cells{{1, 0}, {0, 0}}));
    Input::PointerUp(Screen({2, 0}));
    Step();
}

// A straight Vorn moves only along its axis: a finger that crosses it, beside its head or beside its body, moves
// nothing however many cells it crosses (the goal projects onto the Vorn itself); along the axis it follows.
TEST_F(VornMoveTest, AFingerAcrossAStraightVornMovesNothing) {
    struct Case {
        Cells cells, across, along, after;
    };
    const Case cases[] = {
        {{{2, 1}, {1, 1}, {0, 1}},
         {{2, 2}, {1, 2}, {0, 2}, {0, 0}, {1, 0}, {2, 0}},
         {{4, 1}},
         {{4, 1}, {3, 1}, {2, 1}}},
        {{{1, 2}, {1, 1}, {1, 0}},
         {{0, 2}, {0, 1}, {0, 0}, {2, 0}, {2, 1}, {2, 2}},
         {{1, 4}},
         {{1, 4}, {1, 3}, {1, 2}}},
    };
    for (const Case& c : cases) {
        std::string straight = Vorn("Red", c.cells);
        straight.insert(straight.size() - 1, R"(, "isStraight": true)");
        Play({".....", ".....", ".....", ".....", "....."}, holes, "[" + straight + "]");
        CharacterController& vorn = *roster->characters.back();
        Cells drag{c.cells.front()};
        drag.insert(drag.end(), c.across.begin(), c.across.end());
        Drag(drag);
        EXPECT_EQ(vorn.GetCells(), c.cells) << "a finger across the axis moved the Vorn";
        drag = {c.cells.front()};
        drag.insert(drag.end(), c.along.begin(), c.along.end());
        Drag(drag);
        EXPECT_EQ(vorn.GetCells(), c.after);
    }
}

// A drag at a busy hole is not lost. While another Vorn goes into the hole, the dragged one takes the free cell
// beside it and waits there; while the used hole is replaced (a multi-hole taking its next colour) it still waits;
// then it goes in, the finger never lifted: resting on the hole, or on the cell beside it where the route turned
// into the hole (the finger then points at no new route, and the Vorn goes on with the one it was cut from).
class VornBusyHoleTest : public VornMoveTest, public testing::WithParamInterface<Int2> {};

TEST_P(VornBusyHoleTest, ADragAtABusyHoleWaitsBesideItAndGoesInOnceItOpens) {
    const Int2 rest = GetParam();
    Play({"m....", ".....", "....."},
         R"({"m": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isMultiHole": true,
                                                          "multiColorType": ["Red"]}}})",
         "[" + Vorn("Red", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}) + ", " + Vorn("Red", {{0, 2}, {1, 2}, {2, 2}}) + "]");
    CharacterController &first = V(0), &second = V(1);
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({0, 0}));
    Step();
    Input::PointerUp(Screen({0, 0}));
    Step();
    ASSERT_EQ(first.pathState, PathState::Hole);
    // The finger goes straight from the second Vorn's head to its resting cell and stays there.
    Input::PointerDown(Screen({0, 2}));
    Step();
    Input::PointerMove(Screen(rest));
    bool beside = false, replaced = false;
    for (int frame = 0; frame < 600 && !second.IsDone(); ++frame) {
        Step();
        if (!first.IsDone()) {
            EXPECT_NE(second.pathState, PathState::Hole) << "the hole is the first Vorn's";
            beside = beside || CellsOf(1).front() == Int2{0, 1};
        }
        replaced = replaced || (first.IsDone() && board->GetCellConfig(Int2{0, 0})->isReplacing);
    }
    EXPECT_TRUE(beside) << "the second Vorn took the free cell beside the hole";
    EXPECT_TRUE(replaced) << "the hole was replaced while the finger rested";
    EXPECT_TRUE(second.IsDone()) << "the second Vorn went in without the finger being lifted";
    Input::PointerUp(Screen(rest));
    Step();
    EXPECT_EQ(roster->doneCharacters.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Vorns, VornBusyHoleTest, testing::Values(Int2(0, 0), Int2(0, 1)),
                         [](const testing::TestParamInfo<Int2>& info) {
                             return std::string(info.param.y == 0 ? "FingerOnTheHole" : "FingerBesideTheHole");
                         });

}  // namespace
}  // namespace vorn
