#include <gtest/gtest.h>

#include "VornFixture.h"
#include "core/EventManager.h"
#include "level/Hole.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

class RosterTest : public VornFixture {
  protected:
    Vector3 World(float x, float y) const { return board->WorldOfCellIndex(0, 0) + Vector3{x, -y, 0}; }
};

// The end the caller offers sets the distance to beat; a Vorn wins only with an end at least as near, the later
// Vorn on a tie; nothing beyond the touch radius; a frozen head is not touched at either end; the hammer and a
// held box take every touch; without a segment the answer is the Vorn being dragged.
TEST_F(RosterTest, TouchesGoToTheNearestEndWithinTheRadius) {
    character->configs.sensitiveValue = 0.5f;
    Play({".....", ".....", "....."}, holes,
         "[" + Vorn("Red", {{0, 0}, {1, 0}}) + ", " + Vorn("Blue", {{2, 0}, {3, 0}}) + ", " +
             R"({"normalCharacterValue": {"colorType": "Green", "positions": [[1, 3], [2, 3]]}, "isFrozen": true,
                 "frozenCharacterValue": {"frozenValue": 2}})" +
             "]");
    CharacterController &a = V(0), &b = V(1);
    struct Case {
        const char* name;
        CharacterController* caller;
        bool head;  // the caller's end offered
        Vector3 pointer;
        CharacterController* expected;
    };
    const Case cases[] = {
        {"a tie goes to the later Vorn, even against the caller", &a, false, World(1.5f, 0), &b},
        {"the later Vorn asking wins its own tie", &b, true, World(1.5f, 0), &b},
        {"nearer to the caller", &a, false, World(1.4f, 0), &a},
        {"beyond the radius of the caller's end, no one", &a, false, World(1.6f, 0), nullptr},
        {"within the radius, the other Vorn's nearer end", &b, true, World(1.6f, 0), &b},
        {"far from everything", &a, true, World(0, 1.2f), nullptr},
    };
    for (const Case& c : cases) {
        Segment* end = c.head ? c.caller->GetHead() : c.caller->GetTail();
        EXPECT_EQ(roster->GetTouchedCharacter(c.caller->id, end, c.pointer), c.expected) << c.name;
    }
    CharacterController& frozen = V(2);
    EXPECT_EQ(roster->GetTouchedCharacter(frozen.id, frozen.GetTail(), World(1, 2)), nullptr)
        << "a frozen head holds its tail too";
    EXPECT_EQ(roster->GetTouchedCharacter(a.id, nullptr, World(0, 0)), nullptr) << "no segment, no drag";
    a.dragging = true;
    EXPECT_EQ(roster->GetTouchedCharacter(b.id, b.GetHead(), World(2, 0)), &a) << "the dragged Vorn keeps the touch";
    EXPECT_EQ(roster->GetTouchedCharacter(b.id, nullptr, World(2, 0)), &a);
    roster->isBlockBreaking = true;
    EXPECT_EQ(roster->GetTouchedCharacter(b.id, nullptr, World(2, 0)), nullptr) << "the hammer takes every touch";
    roster->isBlockBreaking = false;
    roster->isMovableBoxMoving = true;
    EXPECT_EQ(roster->GetTouchedCharacter(a.id, a.GetHead(), World(0, 0)), nullptr) << "and so does a held box";
    roster->isMovableBoxMoving = false;
    a.dragging = false;

    // Through the pointer: a press midway between two ends drags the later Vorn only.
    Input::PointerDown(camera->WorldToScreen(World(1.5f, 0)));
    Step();
    EXPECT_FALSE(a.IsDragging());
    EXPECT_TRUE(b.IsDragging());
    EXPECT_TRUE(b.IsDraggingHead()) << "its nearer end";
    Input::PointerUp(camera->WorldToScreen(World(1.5f, 0)));
    Step();
}

// One opening of a hole takes one Vorn: while one Vorn is bound for a hole no other plans into it, and while the
// used hole is being replaced no route enters its cell; afterwards it is a path like any other, and a finger
// resting on it is followed.
TEST_F(RosterTest, AHoleTakesOneVornAndNoRouteEntersItWhileItIsReplaced) {
    Play({"r....", ".....", "....."}, holes,
         "[" + Vorn("Red", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}) + ", " + Vorn("Red", {{0, 1}, {0, 2}, {1, 2}}) + "]");
    CharacterController &first = V(0), &second = V(1);
    Input::PointerDown(Screen({1, 0}));
    Step();
    Input::PointerMove(Screen({0, 0}));
    Step();
    Input::PointerUp(Screen({0, 0}));
    Step();
    ASSERT_EQ(first.pathState, PathState::Hole);
    // The second Vorn is dragged at the hole while the first sinks into it.
    Input::PointerDown(Screen({0, 1}));
    Step();
    Input::PointerMove(Screen({0, 0}));
    int waited = 0;
    while (!first.IsDone() && waited++ < 300) {
        Step();
        EXPECT_EQ(CellsOf(1).front(), (Int2{0, 1})) << "the hole is the first Vorn's";
        EXPECT_NE(second.pathState, PathState::Hole);
    }
    ASSERT_TRUE(first.IsDone());
    // While the used hole turns into a path, the finger leaves it for the Vorn's own head and comes back: the
    // cell is still no way in.
    auto plansTheHole = [&] {
        for (const PathNode& node : second.flowPath)
            if (board->WorldToCellIndex(node.position, false) == Int2{0, 0}) return true;
        return false;
    };
    for (Int2 cell : {Int2{0, 1}, Int2{0, 0}, Int2{0, 1}, Int2{0, 0}}) {
        Input::PointerMove(Screen(cell));
        Step();
        Step();
        EXPECT_FALSE(plansTheHole()) << "under replacement";
    }
    // The finger rests on the cell: once the path stands, the Vorn follows it there without another move.
    RunFor(Hole::removeTime + 0.1);
    Settle();
    EXPECT_EQ(CellsOf(1).front(), (Int2{0, 0})) << "a path now";
    Input::PointerUp(Screen({0, 0}));
    Settle();
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(roster->doneCharacters.size(), 1u);
    EXPECT_NE(level->gameState, GameState::Winning);
}

// A colour is still needed while another live Vorn carries it, as itself or in a layer under it; the scissor goes
// only to a Vorn with two bodies or more, chosen at random among those.
// While the hammer waits for its block no Vorn takes a touch, in the real scene's wiring (no board hooks).
TEST_F(RosterTest, AnArmedHammerKeepsTheVornsStill) {
    Play({".#...", ".....", "....."}, holes, "[" + Vorn("Red", {{0, 2}, {1, 2}}) + "]");
    const std::vector<Int2> before = CellsOf(0);
    EventManager::Instance().SendGlobalEvent("HammerPowerUpSelect");
    Drag({{0, 2}, {0, 1}, {0, 0}});
    EXPECT_EQ(CellsOf(0), before) << "the press belongs to the hammer";
    EventManager::Instance().SendGlobalEvent("HammerPowerUpCancel");
    Drag({{0, 2}, {0, 1}, {0, 0}});
    EXPECT_NE(CellsOf(0), before);
}

TEST_F(RosterTest, ColoursStillNeededAndScissorChoices) {
    Play({".....", ".....", ".....", "....."}, holes,
         "[" + Vorn("Red", {{0, 0}, {1, 0}, {2, 0}}) + ", " + Vorn("Red", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}) + ", " +
             R"({"normalCharacterValue": {"colorType": "Blue", "positions": [[1, 3], [2, 3]]}, "isStacked": true,
                 "stackedCharacterValue": [{"colorType": "Yellow"}]})" +
             "]");
    EXPECT_TRUE(roster->IsCharacterColorTypeAvailable(&V(0), ColorType::Red));
    EXPECT_TRUE(roster->IsCharacterColorTypeAvailable(&V(0), ColorType::Yellow)) << "a layer counts";
    EXPECT_FALSE(roster->IsCharacterColorTypeAvailable(&V(2), ColorType::Yellow)) << "but not for itself";
    EXPECT_FALSE(roster->IsCharacterColorTypeAvailable(&V(0), ColorType::Green));
    V(1).done = true;
    EXPECT_FALSE(roster->IsCharacterColorTypeAvailable(&V(0), ColorType::Red)) << "a done Vorn carries nothing";
    V(1).done = false;
    EXPECT_FALSE(roster->ScissorState(V(0))) << "one body";
    EXPECT_TRUE(roster->ScissorState(V(1)));
    EXPECT_FALSE(roster->ScissorState(V(2)));
    ASSERT_TRUE(roster->GetScissorState());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(roster->SelectScissor(), &V(1));
}

// The shipped asset holds every animation a Vorn can ask for, each turn with the same frames; a table that lacks
// one or counts its frames wrong is refused with the reason.
TEST_F(RosterTest, TheCharacterAssetIsCompleteAndCheckedWhenLoaded) {
    std::shared_ptr<const Character> shipped = LoadCharacter();
    ASSERT_TRUE(shipped);
    EXPECT_EQ(ValidateCharacter(*shipped), "");
    EXPECT_EQ(shipped->movement.movement.movementData.size(), 40u);
    EXPECT_EQ(shipped->configs.maxMovementTime, 11);
    Character broken = *shipped;
    auto& table = broken.movement.movement.movementData;
    table.erase(table.begin() + 3);
    EXPECT_NE(ValidateCharacter(broken).find("is missing"), std::string::npos);
    broken = *shipped;
    broken.movement.movement.movementData[0].movementStep.pop_back();
    EXPECT_NE(ValidateCharacter(broken).find("frames"), std::string::npos);
    broken = *shipped;
    broken.movement.movement.movementStepIndex = 9;
    EXPECT_NE(ValidateCharacter(broken), "");
    for (const MovementData& data : shipped->movement.movement.movementData)
        for (const MovementStep& step : data.movementStep) {
            EXPECT_TRUE(assets::Read(step.sprite)) << step.sprite;
            EXPECT_TRUE(assets::Read(step.outline)) << step.outline;
        }
}

}  // namespace
}  // namespace vorn
