// Every board feature a level can introduce, each on a small board played through the pointer: the feature stops
// what it should, then gives way, and the level is won. Then the combinations of features that share a moment.
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <set>

#include "creatures/Head.h"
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

std::string Member(const std::string& colour, const Cells& cells) {
    std::string record = VornOf(colour, cells);
    record.insert(record.find("\"positions\""), R"("positionFromHead": true, "catchFromTail": true, )");
    return record;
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
         "[{\"connectedCharacter\": [" + Member("Red", {{2, 0}, {3, 0}}) + ", " + Member("Blue", {{4, 0}, {5, 0}}) +
             "]}]"},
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

}  // namespace
}  // namespace vorn
