// Every board feature a level can introduce, each on a small board played through the pointer: the feature stops
// what it should, then gives way, and the level is won. Then the combinations of features that share a moment.
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <set>

#include "creatures/Head.h"
#include "creatures/MarkerFeatures.h"
#include "level/MovableBoxBlock.h"
#include "level/SlidingGatePath.h"
#include "unit/creatures/VornFixture.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

constexpr const char* legend = R"({
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}},
    "y": {"cellType": "Hole", "holeCellValue": {"colorType": "Yellow"}},
    "F": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isFrozen": true, "frozenValue": 1}},
    "M": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isMultiHole": true, "multiColorType": ["Blue"]}},
    "P": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isPermanent": true}},
    "s": {"cellType": "Block", "blockCellValue": {"isStoneWall": true, "stoneValue": 1}},
    "c": {"cellType": "Block", "blockCellValue": {"isColoredStone": true, "colorType": "Blue"}},
    "v": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "Vertical", "movableBoxId": 1}},
    "p": {"cellType": "Path", "pathCellValue": {"isColoredPath": true, "colorType": "Blue"}},
    "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 1}},
    "o": {"cellType": "Path", "pathCellValue": {"isRope": true}},
    "G": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true, "isGate": true}},
    "=": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true}},
    "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}}
})";

class FeatureTableTest;
using Check = std::function<void(FeatureTableTest&)>;

// What one act of the player leaves of the Vorn it is about. The boards give a stopped Vorn no other way to go,
// so that a refusal leaves it where it was.
enum class Then {
    Stays,    // not taken at all: its cells are as before
    Refused,  // it may move, but it does not go into a hole
    Done,     // it is in its hole
    Box,      // the act drags a movable box; no Vorn is judged
};

struct Act {
    size_t vorn;  // the roster's index of the Vorn
    Cells drag;   // the pointer's way; with `fromHead` it starts at the Vorn's head wherever it is then
    Then then;
    Check check = nullptr;
    bool fromHead = false;
};

struct FeatureCase {
    Feature feature;
    std::vector<std::string> rows;
    std::vector<std::string> vorns;
    std::vector<Act> acts;
    std::string chains = "[]";
};

// A Vorn record, with feature fields added.
std::string VornOf(const std::string& colour, const Cells& cells, const std::string& fields = "") {
    std::string positions;
    for (Int2 c : cells) positions += fmt::format("{}[{}, {}]", positions.empty() ? "" : ", ", c.x + 1, c.y + 1);
    return fmt::format(R"({{"normalCharacterValue": {{"colorType": "{}", "positions": [{}]}}{}}})", colour, positions,
                       fields.empty() ? "" : ", " + fields);
}

// A chain member; stored from its tail, its cells are listed tail first.
std::string Member(const std::string& colour, const Cells& cells, const std::string& fields = "",
                   bool fromHead = true) {
    std::string record = VornOf(colour, cells, fields);
    record.insert(record.find("\"positions\""),
                  fmt::format(R"("positionFromHead": {}, "catchFromTail": {}, )", fromHead, fromHead));
    return record;
}

std::string Chain(const std::vector<std::string>& members) {
    std::string list;
    for (const std::string& m : members) list += (list.empty() ? "" : ", ") + m;
    return R"([{"connectedCharacter": [)" + list + "]}]";
}

class FeatureTableTest : public VornFixture, public testing::WithParamInterface<FeatureCase> {
  public:
    using VornFixture::board;
    using VornFixture::level;
    using VornFixture::roster;
    using VornFixture::RunFor;
    using VornFixture::V;
    CellType TypeAt(int x, int y) const { return board->GetCellType(Int2{x, y}); }
    const HoleCellValue* HoleAt(int x, int y) const {
        const BaseCell* cell = board->GetCell(Int2{x, y});
        return cell && cell->GetCellValue().holeCellValue ? &*cell->GetCellValue().holeCellValue : nullptr;
    }
    int mark = 0;

  protected:
    void PlayCase(const FeatureCase& c) {
        std::string vorns;
        for (const std::string& v : c.vorns) vorns += (vorns.empty() ? "" : ", ") + v;
        Play(c.rows, legend, "[" + vorns + "]", c.chains);
        RunFor(MovableBoxBlock::conversionDelay + 0.1);  // boxes become draggable
    }
};

TEST_P(FeatureTableTest, TheFeatureStopsThenGivesWayAndTheLevelIsWon) {
    const FeatureCase& c = GetParam();
    PlayCase(c);
    for (size_t i = 0; i < c.acts.size(); ++i) {
        const Act& act = c.acts[i];
        SCOPED_TRACE(fmt::format("act {}", i));
        EXPECT_NE(level->gameState, GameState::Winning) << "won early";
        if (act.then == Then::Box) {
            Drag(act.drag);
        } else {
            ASSERT_LT(act.vorn, roster->characters.size());
            ASSERT_FALSE(V(act.vorn).IsDone());
            Cells drag = act.drag;
            if (act.fromHead) drag.insert(drag.begin(), CellsOf(act.vorn).front());
            const Cells before = CellsOf(act.vorn);
            Drag(drag);
            CharacterController& vorn = V(act.vorn);
            EXPECT_EQ(vorn.IsDone(), act.then == Then::Done);
            if (act.then == Then::Stays) {
                EXPECT_EQ(CellsOf(act.vorn), before) << "the refused drag moved the Vorn";
            }
        }
        if (act.check) act.check(*this);
    }
    RunFor(0.6);
    for (size_t i = 0; i < roster->characters.size(); ++i) EXPECT_TRUE(V(i).IsDone()) << "Vorn " << i;
    EXPECT_EQ(level->gameState, GameState::Winning);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

const std::vector<std::string> threeRows{"r....", ".....", "b...."};
const std::string red3 = VornOf("Red", {{1, 0}, {2, 0}, {3, 0}});
const std::string blue2 = VornOf("Blue", {{1, 2}, {2, 2}});
// Vorn 0 (red) is kept from the red hole in the top-left corner until Vorn 1 (blue) is in its own hole.
std::vector<Act> AfterBlue(Then first) {
    return {{0, {{1, 0}, {0, 0}}, first}, {1, {{1, 2}, {0, 2}}, Then::Done}, {0, {{0, 0}}, Then::Done, nullptr, true}};
}
// The same on boards where the obstacle at (1, 0) is all that keeps the red Vorn from its hole.
const std::vector<std::string> LaneRows(char obstacle) {
    return {std::string("r") + obstacle + "...", "##...", "b...."};
}
const std::vector<std::string> laneVorns{VornOf("Red", {{2, 0}, {3, 0}, {4, 0}}), VornOf("Blue", {{2, 2}, {3, 2}})};
const std::vector<Act> laneActs{{0, {{2, 0}, {1, 0}, {0, 0}}, Then::Stays},
                                {1, {{2, 2}, {1, 2}, {0, 2}}, Then::Done},
                                {0, {{2, 0}, {1, 0}, {0, 0}}, Then::Done}};

std::vector<FeatureCase> Cases() {
    const Check notWonWithALayerLeft = [](FeatureTableTest& t) {
        ASSERT_EQ(t.roster->characters.size(), 2u) << "the layer is left behind";
        EXPECT_EQ(t.V(1).GetHead()->GetColorType(), ColorType::Blue);
    };
    return {
        {Feature::StackedCharacter,
         threeRows,
         {VornOf("Red", {{1, 0}, {2, 0}, {3, 0}},
                 R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}])")},
         {{0, {{1, 0}, {0, 0}}, Then::Done, notWonWithALayerLeft}, {1, {{1, 0}, {1, 1}, {1, 2}, {0, 2}}, Then::Done}}},
        {Feature::MultiStackedCharacter,
         {"r....", ".....", "b....", ".....", "g...."},
         {VornOf(
             "Red", {{1, 0}, {2, 0}, {3, 0}},
             R"("isMultiStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}, {"colorType": "Green"}])")},
         {{0, {{1, 0}, {0, 0}}, Then::Done, notWonWithALayerLeft},
          {1,
           {{1, 0}, {1, 1}, {1, 2}, {0, 2}},
           Then::Done,
           [](FeatureTableTest& t) {
               ASSERT_EQ(t.roster->characters.size(), 3u);
               EXPECT_EQ(t.V(2).GetHead()->GetColorType(), ColorType::Green);
               EXPECT_FALSE(t.V(2).GetHead()->IsStacked());
           }},
          {2, {{1, 3}, {1, 4}, {0, 4}}, Then::Done, nullptr, true}}},
        {Feature::FrozenCharacter,
         threeRows,
         {VornOf("Red", {{1, 0}, {2, 0}, {3, 0}}, R"("isFrozen": true, "frozenCharacterValue": {"frozenValue": 1})"),
          blue2},
         AfterBlue(Then::Stays)},
        {Feature::FrozenHole, {"F....", ".#...", "b...."}, {red3, blue2}, AfterBlue(Then::Stays)},
        {Feature::KeyLock,
         threeRows,
         {VornOf("Red", {{1, 0}, {2, 0}, {3, 0}},
                 R"("isLock": true, "lockCharacterValue": {"colorType": "Red", "lockValue": 1})"),
          VornOf("Blue", {{1, 2}, {2, 2}}, R"("isKey": true, "keyCharacterValue": {"colorType": "Red"})")},
         AfterBlue(Then::Stays)},
        {Feature::StoneWall, LaneRows('s'), laneVorns, laneActs},
        {Feature::HiddenCharacter,
         threeRows,
         {VornOf("Red", {{1, 0}, {2, 0}, {3, 0}}, R"("isHidden": true, "hiddenCharacterValue": {"hiddenValue": 1})"),
          blue2},
         AfterBlue(Then::Refused)},
        // A blue path: the red Vorn is stopped at it and goes round by its tail; the blue Vorn crosses it.
        {Feature::ColoredPath,
         {"bp...", "###..", "r...."},
         {VornOf("Red", {{2, 0}, {3, 0}}), VornOf("Blue", {{4, 1}, {4, 2}})},
         {{0, {{2, 0}, {1, 0}}, Then::Stays},
          {0, {{3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}, Then::Done},
          {1, {{4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}, Then::Done}}},
        // A chain is taken by its free ends only; into the hole of one end's member, it lets the other go.
        {Feature::ConnectedCharacter,
         {"r......b", "........"},
         {},
         {{0, {{3, 0}, {3, 1}}, Then::Stays},
          {0, {{2, 0}, {1, 0}, {0, 0}}, Then::Done},
          {1, {{4, 0}, {5, 0}, {6, 0}, {7, 0}}, Then::Done}},
         Chain({Member("Red", {{2, 0}, {3, 0}}), Member("Blue", {{4, 0}, {5, 0}})})},
        {Feature::Crate, LaneRows('x'), laneVorns, laneActs},
        {Feature::ScissorRope,
         LaneRows('o'),
         {laneVorns[0], VornOf("Blue", {{2, 2}, {3, 2}}, R"("isScissor": true)")},
         laneActs},
        {Feature::ColoredStone, LaneRows('c'), laneVorns, laneActs},
        // A box in the only lane: the Vorn is stopped until the box is pushed aside.
        {Feature::MovableBox,
         {"rv...", "#...."},
         {VornOf("Red", {{2, 0}, {3, 0}, {4, 0}})},
         {{0, {{2, 0}, {1, 0}, {0, 0}}, Then::Stays},
          {0,
           {{1, 0}, {1, 1}},
           Then::Box,
           [](FeatureTableTest& t) {
               EXPECT_EQ(t.TypeAt(1, 0), CellType::Path);
               EXPECT_EQ(t.TypeAt(1, 1), CellType::Busy);
           }},
          {0, {{2, 0}, {1, 0}, {0, 0}}, Then::Done}}},
        // A red hole that turns blue: the blue Vorn waits for the red one.
        {Feature::MultiHole,
         {"M....", ".#...", "....."},
         {VornOf("Blue", {{1, 0}, {2, 0}}), VornOf("Red", {{0, 2}, {1, 2}, {2, 2}})},
         {{0, {{1, 0}, {0, 0}}, Then::Stays},
          {1,
           {{0, 2}, {0, 1}, {0, 0}},
           Then::Done,
           [](FeatureTableTest& t) {
               ASSERT_NE(t.HoleAt(0, 0), nullptr);
               EXPECT_EQ(t.HoleAt(0, 0)->colorType, ColorType::Blue);
           }},
          {0, {{1, 0}, {0, 0}}, Then::Done}}},
        {Feature::SlidingGate,
         {"rG=..", "####.", "b...."},
         {VornOf("Red", {{3, 0}, {4, 0}}), VornOf("Blue", {{2, 2}, {3, 2}})},
         {{0, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}, Then::Stays},
          {1, {{2, 2}, {1, 2}, {0, 2}}, Then::Done},
          {0, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}, Then::Done}}},
        // The bonus is granted when the head goes in, not before.
        {Feature::TimeBonus,
         {"r....", ".....", "....."},
         {VornOf("Red", {{1, 1}, {2, 1}, {3, 1}}, R"("isTimeBonus": true)")},
         {{0,
           {{1, 1}, {1, 2}},
           Then::Refused,
           [](FeatureTableTest& t) {
               EXPECT_LE(t.level->gameTime, 600) << "granted before the hole";
               t.mark = t.level->gameTime;
           }},
          {0,
           {{0, 2}, {0, 1}, {0, 0}},
           Then::Done,
           [](FeatureTableTest& t) {
               const int bonus = t.roster->character->timeBonusCharacterData.timeBonus;
               EXPECT_LE(t.level->gameTime - t.mark, bonus);
               EXPECT_GE(t.level->gameTime - t.mark, bonus - 3);
           },
           true}}},
        // Across its axis nothing moves it; along it, it goes in by its tail.
        {Feature::StraightCharacter,
         {"..r...", "##...r", "......"},
         {VornOf("Red", {{2, 1}, {3, 1}, {4, 1}}, R"("isStraight": true)")},
         {{0, {{2, 1}, {2, 0}}, Then::Stays}, {0, {{4, 1}, {5, 1}}, Then::Done}}},
        // The hole stays for the second red Vorn and goes off with it.
        {Feature::PermanentHole,
         {"P....", ".....", "....."},
         {VornOf("Red", {{1, 0}, {2, 0}}), VornOf("Red", {{1, 1}, {2, 1}, {3, 1}})},
         {{0,
           {{1, 0}, {0, 0}},
           Then::Done,
           [](FeatureTableTest& t) {
               ASSERT_NE(t.HoleAt(0, 0), nullptr);
               EXPECT_TRUE(t.HoleAt(0, 0)->isPermanent);
               EXPECT_EQ(t.HoleAt(0, 0)->colorType, ColorType::Red);
           }},
          {1,
           {{1, 1}, {0, 1}, {0, 0}},
           Then::Done,
           [](FeatureTableTest& t) {
               ASSERT_NE(t.HoleAt(0, 0), nullptr);
               EXPECT_EQ(t.HoleAt(0, 0)->colorType, ColorType::Gray) << "off with the last red Vorn";
           }}}},
        // A dirty Vorn goes into no hole; on its way it stops at the bucket, which washes it.
        {Feature::DirtyCharacter,
         {"ru...", ".....", "....."},
         {VornOf("Red", {{2, 0}, {3, 0}, {4, 0}}, R"("isDirty": true)")},
         {{0,
           {{2, 0}, {1, 0}, {0, 0}},
           Then::Refused,
           [](FeatureTableTest& t) { EXPECT_FALSE(t.V(0).GetHead()->IsDirty()) << "not washed"; }},
          {0, {{0, 0}}, Then::Done, nullptr, true}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Features, FeatureTableTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FeatureCase>& info) {
                             return std::string(records::EnumName(info.param.feature));
                         });

// The table leaves no feature out.
TEST(FeatureTableCoverageTest, EveryFeatureHasABoard) {
    std::set<Feature> covered;
    for (const FeatureCase& c : Cases()) covered.insert(c.feature);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Feature>>([&](auto e) {
        if (e.value != Feature::None) {
            EXPECT_TRUE(covered.count(e.value)) << e.name;
        }
    });
    EXPECT_EQ(covered.size(), Cases().size()) << "a feature twice";
}

// The combinations: features whose moments meet.
class FeatureComboTest : public VornFixture {
  protected:
    void Pick(Int2 cell) {
        EventManager::Instance().SendGlobalEvent("CharacterPickerPowerUpSelect");
        Input::PointerDown(Screen(cell));
        Step();
        Input::PointerUp(Screen(cell));
        Step();
        Settle();
        RunFor(0.6);
    }
    void Won() {
        RunFor(0.6);
        for (size_t i = 0; i < roster->characters.size(); ++i) EXPECT_TRUE(V(i).IsDone()) << "Vorn " << i;
        EXPECT_EQ(level->gameState, GameState::Winning);
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    // Presses a Vorn's end, puts the finger on the hole next to it and lets go: the Vorn pours in by itself.
    void Flick(Int2 end, Int2 hole) {
        Input::PointerDown(Screen(end));
        Step();
        Input::PointerMove(Screen(hole));
        Step();
        Step();
        Input::PointerUp(Screen(hole));
        Step();
    }
};

struct PickedChainCase {
    const char* name;
    std::string chain;
    Int2 picked;      // the red member's free head
    Cells layer;      // where its green layer is left, head first
    Cells letGo;      // where the blue member is let go, head first
    Cells greenDrag;  // then the layer into the green hole
    Cells blueDrag;   // and the blue Vorn into the blue hole
    Cells drag = {};  // taken by the finger instead, from the red head into the red hole
};

class FeaturePickedChainTest : public FeatureComboTest, public testing::WithParamInterface<PickedChainCase> {};

// A chain whose red member lies over a green layer, picked by the red head (at either end of the chain), or dragged
// by it: the blue member is let go, the red member pours into its hole, the green layer is left where the red member
// lay, head on its head's cell, the red hole on the board is used up, and the level is won once the others are in.
TEST_P(FeaturePickedChainTest, TheChainLetsGoTheStackLeavesItsLayer) {
    const PickedChainCase& c = GetParam();
    Play({"g.....", "......", "b.....", ".....r"}, legend, "[]", c.chain);
    if (c.drag.empty())
        Pick(c.picked);
    else
        Drag(c.drag);
    ASSERT_TRUE(V(0).IsDone());
    ASSERT_EQ(roster->characters.size(), 3u);
    CharacterController* green = nullptr;
    CharacterController* blue = nullptr;
    for (size_t i = 1; i < 3; ++i) (V(i).GetHead()->GetColorType() == ColorType::Green ? green : blue) = &V(i);
    ASSERT_TRUE(green && blue);
    EXPECT_EQ(green->GetCells(), c.layer);
    EXPECT_FALSE(green->IsUnderStack());
    EXPECT_EQ(blue->GetCells(), c.letGo);
    EXPECT_FALSE(blue->isConnected);
    for (Int2 cell : c.layer) EXPECT_EQ(board->GetCellType(cell), CellType::Busy);
    EXPECT_EQ(board->GetCellType(Int2{5, 3}), CellType::Path) << "the red hole is used up";
    EXPECT_NE(level->gameState, GameState::Winning);
    Drag(c.greenDrag);
    Drag(c.blueDrag);
    Won();
}

INSTANTIATE_TEST_SUITE_P(
    Features, FeaturePickedChainTest,
    testing::Values(
        PickedChainCase{"RedAtTheHeadEnd",
                        Chain({Member("Red", {{1, 1}, {2, 1}},
                                      R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Green"}])"),
                               Member("Blue", {{3, 1}, {4, 1}})}),
                        {1, 1},
                        {{1, 1}, {2, 1}},
                        {{3, 1}, {4, 1}},
                        {{1, 1}, {1, 0}, {0, 0}},
                        {{3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}},
        PickedChainCase{
            "RedStoredFromItsTailAtTheTailEnd",
            Chain({Member("Blue", {{1, 1}, {2, 1}}),
                   Member("Red", {{3, 1}, {4, 1}},
                          R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Green"}])", false)}),
            {4, 1},
            {{4, 1}, {3, 1}},
            {{1, 1}, {2, 1}},
            {{4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}},
            {{1, 1}, {1, 2}, {0, 2}}},
        PickedChainCase{
            "RedStoredFromItsTailDraggedAtTheTailEnd",
            Chain({Member("Blue", {{1, 1}, {2, 1}}),
                   Member("Red", {{3, 1}, {4, 1}},
                          R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Green"}])", false)}),
            {4, 1},
            {{5, 2}, {5, 1}},
            {{3, 1}, {4, 1}},
            {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {1, 1}, {1, 0}, {0, 0}},
            {{3, 1}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
            {{4, 1}, {5, 1}, {5, 2}, {5, 3}}}),
    [](const testing::TestParamInfo<PickedChainCase>& info) { return std::string(info.param.name); });

// The scissor cuts a Vorn over two layers: the first layer left behind is as short as the cut Vorn and stands in
// its cells, the freed cell stays free, the cut look carries the second layer, and every layer plays to the win.
TEST_F(FeatureComboTest, AScissorCutOnAStackedVornShortensEveryLayer) {
    Play(
        {"r......", ".......", "b......", ".......", "g......"}, legend,
        "[" +
            VornOf(
                "Red", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
                R"("isMultiStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}, {"colorType": "Green"}])") +
            "]");
    V(0).SetScissor();
    RunFor(1.2);
    ASSERT_EQ(CellsOf(0), (Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    const auto* cutLook = V(0).GetBody().back()->Feature<StackedComponent>(VornFeature::Stacked);
    ASSERT_NE(cutLook, nullptr);
    EXPECT_TRUE(cutLook->sprite2Circle->GetObject().ActiveSelf());
    EXPECT_EQ(cutLook->sprite2->color, board->FindColor(ColorType::Green)->color);
    Drag({{1, 0}, {0, 0}});
    ASSERT_TRUE(V(0).IsDone());
    ASSERT_EQ(roster->characters.size(), 2u);
    CharacterController& blue = V(1);
    EXPECT_EQ(blue.GetCells(), (Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(board->GetCellType(Int2{5, 0}), CellType::Path);
    const auto* marker = blue.GetBody().back()->Feature<StackedComponent>(VornFeature::Stacked);
    ASSERT_NE(marker, nullptr);
    // One layer is left under it: both sides of the stripe show it.
    EXPECT_EQ(marker->sprite1->color, board->FindColor(ColorType::Green)->color);
    EXPECT_EQ(marker->sprite2->color, board->FindColor(ColorType::Green)->color);
    Drag({{1, 0}, {1, 1}, {1, 2}, {0, 2}});
    ASSERT_TRUE(blue.IsDone());
    ASSERT_EQ(roster->characters.size(), 3u);
    EXPECT_EQ(V(2).GetCells().size(), 4u);
    Drag({{1, 2}, {1, 3}, {1, 4}, {0, 4}});
    Won();
}

// Two Vorns finish within one slide of a sliding gate's bar: the bar counts both, every piece ends on the cell of
// the last count, no piece is left over a cell it has passed, and the third Vorn opens the gate for the green one.
TEST_F(FeatureComboTest, TwoVornsFinishingWithinOneGateSlide) {
    Play({"r......", "b......", "y......", "#######", "gG===.."}, legend,
         "[" + VornOf("Red", {{1, 0}, {2, 0}}) + ", " + VornOf("Blue", {{1, 1}, {2, 1}}) + ", " +
             VornOf("Yellow", {{1, 2}, {2, 2}}) + ", " + VornOf("Green", {{5, 4}, {6, 4}}) + "]");
    Drag({{5, 4}, {4, 4}});
    EXPECT_EQ(CellsOf(3), (Cells{{5, 4}, {6, 4}})) << "the bar stops the green Vorn";
    auto visiblePieces = [this] {
        std::vector<SlidingGatePath*> shown;
        for (SlidingGatePath* piece : board->root->GetAllInChildren<SlidingGatePath>(true))
            if (!piece->IsDestroyed() && !piece->isGate && piece->slidingGateObject &&
                piece->slidingGateObject->ActiveInHierarchy())
                shown.push_back(piece);
        return shown;
    };
    ASSERT_EQ(visiblePieces().size(), 3u);
    Flick({1, 0}, {0, 0});
    Flick({1, 1}, {0, 1});
    double redDone = -1, blueDone = -1;
    for (double t = 0; t < 3 && (redDone < 0 || blueDone < 0); t += 1.0 / fps) {
        Step();
        if (redDone < 0 && V(0).IsDone()) redDone = t;
        if (blueDone < 0 && V(1).IsDone()) blueDone = t;
    }
    ASSERT_TRUE(V(0).IsDone() && V(1).IsDone());
    EXPECT_LT(std::abs(redDone - blueDone), 0.3) << "not within one slide";
    RunFor(1);
    EXPECT_EQ(board->GetCellType(Int2{4, 4}), CellType::Path);
    EXPECT_EQ(board->GetCellType(Int2{3, 4}), CellType::Path);
    EXPECT_TRUE(board->GetPathConfig(Int2{2, 4})->cellValue.isSlidingGate);
    EXPECT_TRUE(board->GetPathConfig(Int2{1, 4})->cellValue.isGate);
    const std::vector<SlidingGatePath*> left = visiblePieces();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->index, (Int2{2, 4}));
    EXPECT_NEAR(glm::length(left[0]->GetObject().Position() - board->WorldOfCellIndex(2, 4)), 0, 1e-3);
    Drag({{5, 4}, {4, 4}, {3, 4}, {2, 4}});
    EXPECT_EQ(CellsOf(3), (Cells{{3, 4}, {4, 4}})) << "the last bar cell is still closed";
    Drag({{1, 2}, {0, 2}});
    RunFor(0.6);
    EXPECT_EQ(visiblePieces().size(), 0u);
    Drag({{3, 4}, {2, 4}, {1, 4}, {0, 4}});
    Won();
}

// A Vorn still walking after the finger has let it go, with a box beside its way: the box takes no cell the Vorn is
// about to walk into, and neither stands on the other.
TEST_F(FeatureComboTest, ABoxBesideAVornStillWalking) {
    Play({".......", "...v...", "r......"}, legend, "[" + VornOf("Red", {{5, 0}, {6, 0}}) + "]");
    RunFor(MovableBoxBlock::conversionDelay + 0.1);
    MovableBoxBlock* box = nullptr;
    for (MovableBoxBlock* b : board->root->GetAllInChildren<MovableBoxBlock>(true))
        if (!b->IsDestroyed()) box = b;
    ASSERT_NE(box, nullptr);
    // A quick swipe to the left, let go at once: the Vorn walks on along the cells planned.
    Input::PointerDown(Screen({5, 0}));
    Step();
    for (int x = 4; x >= 1; --x) {
        Input::PointerMove(Screen({x, 0}));
        Step();
    }
    Input::PointerUp(Screen({1, 0}));
    Step();
    ASSERT_TRUE(roster->IsAnyMoving());
    auto push = [this](Int2 from, Int2 to) {
        Input::PointerDown(Screen(from));
        Step();
        Input::PointerMove(Screen(to));
        Step();
        Input::PointerUp(Screen(to));
    };
    push({3, 1}, {3, 0});  // the Vorn's next cell
    for (int f = 0; f < 120; ++f) {
        Step();
        for (Int2 cell : CellsOf(0))
            for (Int2 boxCell : box->movableList) ASSERT_FALSE(cell == boxCell) << "a Vorn and a box share a cell";
    }
    EXPECT_EQ(box->movableBoxOrigin, (Int2{3, 1})) << "the box slid into the Vorn's way";
    // The Vorn has gone by: the same push now moves the box, and back.
    push({3, 1}, {3, 0});
    RunFor(0.5);
    EXPECT_EQ(box->movableBoxOrigin, (Int2{3, 0}));
    Drag({{3, 0}, {3, 1}});
    Drag({CellsOf(0).front(), {0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(V(0).IsDone());
    Won();
}

struct StackHoleCase {
    const char* name;
    char hole;               // the hole both go into, at the left end of the row
    const char* layer;       // the colour under the red Vorn
    HoleCellValue afterTop;  // what the hole is once the top is in
    CellType last;           // and once the layer is in
};

class FeatureStackHoleTest : public FeatureComboTest, public testing::WithParamInterface<StackHoleCase> {};

// A stack that goes into one hole layer after layer: the hole already counts the layer left behind (a permanent hole
// stays for a red layer; a multi-hole turns to the layer's colour), and the layer follows into it.
TEST_P(FeatureStackHoleTest, TheLayerFollowsIntoTheSameHole) {
    const StackHoleCase& c = GetParam();
    Play({std::string(1, c.hole) + "...."}, legend,
         "[" +
             VornOf("Red", {{1, 0}, {2, 0}, {3, 0}},
                    fmt::format(R"("isStacked": true, "stackedCharacterValue": [{{"colorType": "{}"}}])", c.layer)) +
             "]");
    Drag({{1, 0}, {0, 0}});
    ASSERT_TRUE(V(0).IsDone());
    ASSERT_EQ(roster->characters.size(), 2u);
    const BaseCell* cell = board->GetCell(Int2{0, 0});
    ASSERT_TRUE(cell && cell->GetCellValue().holeCellValue);
    const HoleCellValue& hole = *cell->GetCellValue().holeCellValue;
    EXPECT_EQ(hole.colorType, c.afterTop.colorType);
    EXPECT_EQ(hole.isPermanent, c.afterTop.isPermanent);
    Drag({{1, 0}, {0, 0}});
    EXPECT_TRUE(V(1).IsDone());
    EXPECT_EQ(board->GetCellType(Int2{0, 0}), c.last);
    Won();
}

HoleCellValue HoleOf(ColorType colour, bool permanent) {
    HoleCellValue value;
    value.colorType = colour;
    value.isPermanent = permanent;
    return value;
}

INSTANTIATE_TEST_SUITE_P(Features, FeatureStackHoleTest,
                         testing::Values(StackHoleCase{"PermanentHoleStaysForARedLayer", 'P', "Red",
                                                       HoleOf(ColorType::Red, true), CellType::Hole},
                                         StackHoleCase{"MultiHoleTurnsToTheLayersColour", 'M', "Blue",
                                                       HoleOf(ColorType::Blue, false), CellType::Path}),
                         [](const testing::TestParamInfo<StackHoleCase>& info) {
                             return std::string(info.param.name);
                         });

// A picked Vorn with a time bonus: its head never takes a hole look, yet the clock gains the bonus once.
TEST_F(FeatureComboTest, APickedTimeBonusVornStillGivesItsSeconds) {
    Play({"....r", ".....", "....."}, legend,
         "[" + VornOf("Red", {{1, 1}, {2, 1}, {3, 1}}, R"("isTimeBonus": true)") + "]");
    const int before = level->gameTime;
    Pick({1, 1});
    ASSERT_TRUE(V(0).IsDone());
    const int bonus = roster->character->timeBonusCharacterData.timeBonus;
    EXPECT_LE(level->gameTime - before, bonus);
    EXPECT_GE(level->gameTime - before, bonus - 3);
    Won();
}

}  // namespace
}  // namespace vorn
