// Movable boxes on a played board: set-up, the drag through the real pointer, what stops a box, and how boxes
// and Vorns share the board.
#include "level/MovableBoxBlock.h"

#include "unit/creatures/VornFixture.h"

namespace vorn {
namespace {

constexpr const char* legend = R"({
    "h": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "Horizontal", "movableBoxId": 1}},
    "v": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "Vertical", "movableBoxId": 2}},
    "a": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "AllDirections", "movableBoxId": 3}},
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 1}},
    "p": {"cellType": "Path", "pathCellValue": {"isColoredPath": true, "colorType": "Blue"}},
    "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}}
})";

class MovableBoxTest : public VornFixture {
  protected:
    // A Red Vorn out of the way in the bottom-right corner unless the board names one.
    void PlayBoard(const std::vector<std::string>& rows, std::string vorns = "") {
        if (vorns.empty()) {
            const int w = static_cast<int>(rows.front().size()), h = static_cast<int>(rows.size());
            vorns = "[" + Vorn("Red", {{w - 1, h - 1}, {w - 1, h - 2}}) + "]";
        }
        // A case of a table plays a new board: the last one's Vorns go first.
        for (CharacterController* c : roster->characters) Destroy(c->GetObject());
        roster->characters.clear();
        roster->doneCharacters.clear();
        roster->isMovableBoxMoving = false;
        Step();
        Play(rows, legend, vorns);
        Step();  // the boxes that do not stand on their top-left cell are gone
    }
    std::vector<MovableBoxBlock*> Boxes() const {
        std::vector<MovableBoxBlock*> alive;
        for (MovableBoxBlock* b : board->root->GetAllInChildren<MovableBoxBlock>(true))
            if (!b->IsDestroyed()) alive.push_back(b);
        return alive;
    }
    MovableBoxBlock& Box() {
        auto all = Boxes();
        EXPECT_EQ(all.size(), 1u);
        return *all.at(0);
    }
    void Ready() { RunFor(MovableBoxBlock::conversionDelay + 0.1); }
    CellType TypeAt(int x, int y) const { return board->GetCellType(Int2{x, y}); }
    // Drags the pointer from cell `from` in `frames` frames of `step` world units each along `way`.
    void Glide(Int2 from, Vector3 way, float step, int frames) {
        const Vector3 start = board->WorldOfCellIndex(from.x, from.y);
        Input::PointerDown(camera->WorldToScreen(start));
        Step();
        Vector3 at = start;
        for (int f = 0; f < frames; ++f) {
            at += glm::normalize(way) * step;
            Input::PointerMove(camera->WorldToScreen(at));
            Step();
        }
        Input::PointerUp(camera->WorldToScreen(at));
        Step();
        RunFor(0.5);
    }
};

TEST_F(MovableBoxTest, OneObjectPerBoxAndItsCellsBecomeBusyPathsAfterHalfASecond) {
    PlayBoard({".hh..", "..vr.", "..v..", "....."});
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    MovableBoxBlock& wide = *(boxes[0]->isMovableBox && boxes[0]->movableBoxId == 1 ? boxes[0] : boxes[1]);
    MovableBoxBlock& tall = *(&wide == boxes[0] ? boxes[1] : boxes[0]);
    EXPECT_EQ(wide.movableList, (std::vector<Int2>{{1, 0}, {2, 0}}));
    EXPECT_EQ(tall.movableList, (std::vector<Int2>{{2, 1}, {2, 2}}));
    EXPECT_EQ(wide.movableBox->Position(), (At(1, 0) + At(2, 0)) / 2.0f);
    EXPECT_EQ(tall.movableBox->Position(), (At(2, 1) + At(2, 2)) / 2.0f);
    EXPECT_TRUE(tall.singleArrow->GetObject().ActiveSelf());
    EXPECT_FALSE(tall.directionalArrow->GetObject().ActiveSelf());

    // Too early: the cells are still blocks and a drag does nothing.
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({3, 0}));
    Step();
    Input::PointerUp(Screen({3, 0}));
    Step();
    EXPECT_EQ(wide.movableBoxOrigin, (Int2{1, 0}));
    EXPECT_EQ(TypeAt(1, 0), CellType::Block);
    Ready();
    for (Int2 c : {Int2{1, 0}, Int2{2, 0}, Int2{2, 1}, Int2{2, 2}})
        EXPECT_EQ(TypeAt(c.x, c.y), CellType::Busy) << c.x << "," << c.y;
    EXPECT_FALSE(roster->isMovableBoxMoving);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A drag moves the box one cell along an allowed axis, never across; the first move of a level starts its clock.
TEST_F(MovableBoxTest, ABoxFollowsTheFingerAlongItsAxesOnly) {
    struct Case {
        const char* name;
        char box;
        std::vector<Int2> drag;
        Int2 origin;
        double speed = 10;  // cells a second; a jump of one frame at 100
    };
    const std::vector<Case> cases = {
        {"horizontal, right", 'h', {{1, 1}, {2, 1}}, {2, 1}},
        {"horizontal, left", 'h', {{1, 1}, {0, 1}}, {0, 1}},
        {"horizontal, down", 'h', {{1, 1}, {1, 2}}, {1, 1}},
        {"vertical, right", 'v', {{1, 1}, {2, 1}}, {1, 1}},
        {"vertical, down", 'v', {{1, 1}, {1, 2}}, {1, 2}},
        {"all, up", 'a', {{1, 1}, {1, 0}}, {1, 0}},
        {"all, diagonal goes down", 'a', {{1, 1}, {2, 2}}, {1, 2}, 100},
        {"horizontal, two cells in two drags", 'h', {{1, 1}, {2, 1}, {3, 1}}, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = {".....", ".....", ".....", "....."};
        rows[1][1] = c.box;
        PlayBoard(rows);
        Ready();
        EXPECT_FALSE(level->IsGameStart());
        Drag(c.drag, c.speed);
        MovableBoxBlock& box = Box();
        EXPECT_EQ(box.movableBoxOrigin, c.origin);
        EXPECT_EQ(box.movableList, std::vector<Int2>{c.origin});
        EXPECT_EQ(box.movableBox->Position(), At(c.origin.x, c.origin.y));
        EXPECT_EQ(TypeAt(c.origin.x, c.origin.y), CellType::Busy);
        if (!(c.origin == Int2{1, 1})) {
            EXPECT_EQ(TypeAt(1, 1), CellType::Path) << "the cell it left is free";
            EXPECT_TRUE(level->IsGameStart());
        }
        EXPECT_EQ(box.box->localScale, box.defaultScale);
        EXPECT_FALSE(roster->isMovableBoxMoving);
    }
}

TEST_F(MovableBoxTest, AQuickSwipeMovesOneCellAndTheMoveFinishesAfterRelease) {
    PlayBoard({"h....", ".....", "....."});
    Ready();
    MovableBoxBlock& box = Box();
    Input::PointerDown(Screen({0, 0}));
    Step();
    EXPECT_EQ(box.box->localScale, box.moveScale);
    EXPECT_TRUE(roster->isMovableBoxMoving);
    EXPECT_EQ(TypeAt(0, 0), CellType::Path) << "held: its own cells are free for its moves";
    for (int x = 1; x <= 3; ++x) {
        Input::PointerMove(Screen({x, 0}));
        Step();
    }
    Input::PointerUp(Screen({3, 0}));
    Step();
    RunFor(0.3);
    EXPECT_EQ(box.movableBoxOrigin, (Int2{1, 0}));
    EXPECT_EQ(TypeAt(1, 0), CellType::Busy);
    EXPECT_EQ(TypeAt(0, 0), CellType::Path);
    EXPECT_EQ(box.box->localScale, box.defaultScale);
    EXPECT_FALSE(roster->isMovableBoxMoving);
}

// The dead zone, about 0.089 world units, counts from where the finger last counted: a slow finger (small steps
// every frame, as at a high frame rate) still moves the box; one that trembles in place within it never does.
TEST_F(MovableBoxTest, ASlowFingerMovesTheBoxAndATremblingOneDoesNot) {
    for (float step : {0.01f, 0.08f, 0.1f}) {
        SCOPED_TRACE(step);
        PlayBoard({"h....", ".....", "....."});
        Ready();
        Glide({0, 0}, {1, 0, 0}, step, static_cast<int>(2.5f / step));
        EXPECT_GT(Box().movableBoxOrigin.x, 0);
    }
    PlayBoard({"h....", ".....", "....."});
    Ready();
    const Vector3 start = board->WorldOfCellIndex(0, 0);
    Input::PointerDown(camera->WorldToScreen(start));
    Step();
    for (int f = 0; f < 60; ++f) {
        Input::PointerMove(camera->WorldToScreen(start + Vector3(f % 2 ? -0.08f : 0.08f, 0, 0)));
        Step();
    }
    Input::PointerUp(camera->WorldToScreen(start));
    Step();
    RunFor(0.5);
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{0, 0}));
}

TEST_F(MovableBoxTest, WhatStopsABox) {
    struct Case {
        const char* name;
        char next;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"block", '#', false}, {"crate", 'x', false}, {"coloured path", 'p', false},
        {"hole", 'r', false},  {"bucket", 'u', true}, {"path", '.', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = {"h....", ".....", "....."};
        rows[0][1] = c.next;
        PlayBoard(rows);
        Ready();
        Drag({{0, 0}, {1, 0}});
        EXPECT_EQ(Box().movableBoxOrigin, (c.moves ? Int2{1, 0} : Int2{0, 0}));
    }
    // A Vorn's cells are taken.
    PlayBoard({"h....", ".....", "....."}, "[" + Vorn("Red", {{1, 0}, {2, 0}}) + "]");
    Ready();
    Drag({{0, 0}, {1, 0}});
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{0, 0}));
    // The board's edge.
    PlayBoard({"....h", ".....", "....."});
    Ready();
    Drag({{4, 0}, {4, 1}});
    Drag({{4, 0}, {3, 0}});
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{3, 0}));
}

// A box blocks a corridor: the Vorn can not pass until the box is slid out of the way.
TEST_F(MovableBoxTest, AVornPassesOnceTheBoxHasMoved) {
    PlayBoard({"##.##", "..v.r", "##.##"}, "[" + Vorn("Red", {{1, 1}, {0, 1}}) + "]");
    Ready();
    Drag({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(CellsOf(0), (std::vector<Int2>{{1, 1}, {0, 1}}));
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{2, 1}));
    Drag({{2, 1}, {2, 2}});
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{2, 2}));
    Drag({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    RunFor(1);
    EXPECT_TRUE(V(0).IsDone());
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{2, 2}));
    EXPECT_EQ(TypeAt(2, 2), CellType::Busy);
}

// A Vorn still walking its route after the finger left it: the box can not slide into the cells it takes, and the
// Vorn walks on through the box's old cell.
TEST_F(MovableBoxTest, ABoxBesideAMovingVorn) {
    PlayBoard({"....r", "..a..", "....."}, "[" + Vorn("Red", {{1, 0}, {0, 0}}) + "]");
    Ready();
    Input::PointerDown(Screen({1, 0}));
    Step();
    for (int x = 2; x <= 4; ++x) {
        Input::PointerMove(Screen({x, 0}));
        Step();
    }
    Input::PointerUp(Screen({4, 0}));
    Step();
    ASSERT_TRUE(roster->IsAnyMoving());
    Input::PointerDown(Screen({2, 1}));
    Step();
    Input::PointerMove(Screen({2, 0}));
    Step();
    Input::PointerUp(Screen({2, 0}));
    Step();
    ASSERT_TRUE(Settle());
    RunFor(1);
    EXPECT_EQ(Box().movableBoxOrigin, (Int2{2, 1}));
    EXPECT_TRUE(V(0).IsDone());
    EXPECT_EQ(TypeAt(2, 1), CellType::Busy);
    EXPECT_FALSE(roster->isMovableBoxMoving);
}

}  // namespace
}  // namespace vorn
