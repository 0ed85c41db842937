#include <gtest/gtest.h>

#include <functional>

#include "VornFixture.h"
#include "creatures/CountedFeatures.h"
#include "creatures/EndSegment.h"
#include "creatures/Head.h"
#include "creatures/MarkerFeatures.h"
#include "creatures/ScissorTailBooster.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

// The fixture's Vorn records, for the case tables.
struct Records : VornFixture {
    using VornFixture::Vorn;
};

// A Vorn record with feature fields added, e.g. With(Vorn("Red", cells), R"("isFrozen": true, ...)").
std::string With(std::string vorn, const std::string& fields) {
    vorn.insert(vorn.size() - 1, ", " + fields);
    return vorn;
}

constexpr const char* legend = R"({
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}},
    "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 1}},
    "f": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isFrozen": true, "frozenValue": 3}}
})";

struct GateCase {
    const char* name;
    std::vector<std::string> rows;
    std::string vorns;  // Vorn 0 carries the feature
    Cells refused;      // where Vorn 0 is dragged from its head; its feature stops that
    bool stays;         // the Vorn is not taken at all (else it only stays out of the hole)
    std::function<void(class VornFeatureGateTest&)> release;
    Cells accepted;  // the same Vorn's drag, from where its head is then, once the feature has given way
};

class VornFeatureGateTest : public VornFixture, public testing::WithParamInterface<GateCase> {
  public:
    using VornFixture::Drag;
    using VornFixture::V;
};

// Each feature stops what it should, then gives way: a frozen or locked Vorn is not taken at all, a hidden or dirty
// one goes into no hole, a straight one moves only along its axis; then the counted Vorns, the key or the bucket
// let it go.
TEST_P(VornFeatureGateTest, TheFeatureStopsThenGivesWay) {
    const GateCase& c = GetParam();
    Play(c.rows, legend, c.vorns);
    auto fromHead = [this](const Cells& targets) {
        Cells drag{CellsOf(0).front()};
        drag.insert(drag.end(), targets.begin(), targets.end());
        return drag;
    };
    const Cells before = CellsOf(0);
    Drag(fromHead(c.refused));
    EXPECT_FALSE(V(0).IsDone());
    if (c.stays) {
        EXPECT_EQ(CellsOf(0), before) << "the refused drag moved the Vorn";
    }
    c.release(*this);
    if (!V(0).IsDone()) Drag(fromHead(c.accepted));
    EXPECT_TRUE(V(0).IsDone());
}

// Vorn 1, blue, finishes into the blue hole in the bottom left corner.
void FinishBlue(VornFeatureGateTest& t) {
    t.Drag({{1, 2}, {0, 2}});
    EXPECT_TRUE(t.V(1).IsDone());
}

const std::string red01 = Records::Vorn("Red", {{1, 0}, {2, 0}, {3, 0}});
const std::string blue = Records::Vorn("Blue", {{1, 2}, {2, 2}});
const std::vector<std::string> threeRows{"r....", ".....", "b...."};

INSTANTIATE_TEST_SUITE_P(
    Vorns, VornFeatureGateTest,
    testing::Values(
        GateCase{
            "Frozen",
            threeRows,
            "[" + With(red01, R"("isFrozen": true, "frozenCharacterValue": {"frozenValue": 1})") + ", " + blue + "]",
            {{0, 0}},
            true,
            FinishBlue,
            {{0, 0}}},
        GateCase{"Lock",
                 threeRows,
                 "[" + With(red01, R"("isLock": true, "lockCharacterValue": {"colorType": "Red", "lockValue": 1})") +
                     ", " + With(blue, R"("isKey": true, "keyCharacterValue": {"colorType": "Red"})") + "]",
                 {{0, 0}},
                 true,
                 FinishBlue,
                 {{0, 0}}},
        GateCase{
            "Hidden",
            threeRows,
            "[" + With(red01, R"("isHidden": true, "hiddenCharacterValue": {"hiddenValue": 1})") + ", " + blue + "]",
            {{0, 0}},
            false,
            FinishBlue,
            {{0, 0}}},
        // On its way to the hole the dirty Vorn stops at the bucket, which washes it.
        GateCase{"Dirty",
                 {"ru...", ".....", "....."},
                 "[" + With(Records::Vorn("Red", {{2, 0}, {3, 0}, {4, 0}}), R"("isDirty": true)") + "]",
                 {{0, 0}},
                 false,
                 [](VornFeatureGateTest& t) { EXPECT_FALSE(t.V(0).GetHead()->IsDirty()) << "not washed"; },
                 {{0, 0}}},
        // A finger pushing across the axis moves nothing (blocks on the axis ahead); along the axis the tail leads it
        // in.
        GateCase{"Straight",
                 {"..r...", "##...r", "......"},
                 "[" + With(Records::Vorn("Red", {{2, 1}, {3, 1}, {4, 1}}), R"("isStraight": true)") + "]",
                 {{2, 0}},
                 true,
                 [](VornFeatureGateTest& t) {
                     t.Drag({{4, 1}, {5, 1}});
                 },
                 {}}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

class VornFeatureTest : public VornFixture {};

// Counting: a lock of 2 stays shut after one key of its colour, ignores a key of another colour and a Vorn
// without one, and opens at the second; the head sleeps until then. A frozen count shows on the head.
TEST_F(VornFeatureTest, CountsFollowTheirOwnEventsOnly) {
    Play({"r......", ".......", "b......", ".......", "b......", ".......", "b......"}, legend,
         "[" + With(red01, R"("isLock": true, "lockCharacterValue": {"colorType": "Red", "lockValue": 2})") + ", " +
             With(blue, R"("isKey": true, "keyCharacterValue": {"colorType": "Red"})") + ", " +
             With(Records::Vorn("Blue", {{1, 4}, {2, 4}}),
                  R"("isKey": true, "keyCharacterValue": {"colorType": "Blue"})") +
             ", " + Records::Vorn("Blue", {{1, 6}, {2, 6}}) + "]");
    Segment& lockedHead = *V(0).GetHead();
    auto* lock = V(0).GetBody()[0]->Feature<LockComponent>(VornFeature::Lock);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->showsIcon);
    EXPECT_EQ(lock->countText->Text(), "2");
    Drag({{1, 2}, {0, 2}});
    EXPECT_EQ(lockedHead.GetLockCount(), 1);
    EXPECT_TRUE(lockedHead.IsLock());
    Drag({{1, 4}, {0, 4}});
    Drag({{1, 6}, {0, 6}});
    EXPECT_EQ(lockedHead.GetLockCount(), 1) << "a blue key or no key counts at a red lock";
    EXPECT_TRUE(dynamic_cast<Head&>(lockedHead).sleepFace->GetObject().ActiveSelf());
}

TEST_F(VornFeatureTest, FrozenCountShowsOnTheHeadAndEveryPieceThawsTogether) {
    Play({"r....", ".....", "b....", ".....", "b...."}, legend,
         "[" + With(red01, R"("isFrozen": true, "frozenCharacterValue": {"frozenValue": 2})") + ", " + blue + ", " +
             Records::Vorn("Blue", {{1, 4}, {2, 4}}) + "]");
    auto* ice = V(0).GetHead()->Feature<FrozenComponent>(VornFeature::Frozen);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->countText->Text(), "2");
    Drag({{1, 2}, {0, 2}});
    EXPECT_EQ(ice->countText->Text(), "1");
    for (Segment* s : V(0).GetSegments()) EXPECT_EQ(s->GetFrozenCount(), 1);
    Drag({{1, 4}, {0, 4}});
    EXPECT_EQ(ice->countText->Text(), "");
    for (Segment* s : V(0).GetSegments()) EXPECT_FALSE(s->IsFrozen());
}

// A time-bonus Vorn adds the asset's seconds once, when its head goes in (here as the trailing end).
TEST_F(VornFeatureTest, TimeBonusIsGrantedOnceWhenTheHeadGoesIn) {
    Play({"....r"}, legend, "[" + With(red01, R"("isTimeBonus": true)") + "]");
    const int before = level->gameTime;
    Drag({{3, 0}, {4, 0}});
    ASSERT_TRUE(V(0).IsDone());
    EXPECT_LE(level->gameTime - before, character->timeBonusCharacterData.timeBonus);
    EXPECT_GE(level->gameTime - before, character->timeBonusCharacterData.timeBonus - 3);
}

// A stacked Vorn leaves its next layer in its cells; the layer takes no touch while covered, keeps its cells
// taken, and is a Vorn of the layer's colour once uncovered.
TEST_F(VornFeatureTest, AStackLeavesItsLayerWhichThenPlays) {
    Play({"r....", ".....", "b...."}, legend,
         "[" + With(red01, R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}])") + "]");
    Drag({{1, 0}, {0, 0}});
    ASSERT_TRUE(V(0).IsDone());
    ASSERT_EQ(roster->characters.size(), 2u);
    CharacterController& layer = V(1);
    EXPECT_EQ(layer.GetHead()->GetColorType(), ColorType::Blue);
    EXPECT_FALSE(layer.IsUnderStack());
    for (Int2 cell : layer.GetCells()) EXPECT_EQ(board->GetCellType(cell), CellType::Busy);
    Drag({{1, 0}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(layer.IsDone());
}

struct PickCase {
    const char* name;
    std::vector<std::string> rows;
    std::string vorn;
    bool offered;
};

class VornPickerOfferTest : public VornFixture, public testing::WithParamInterface<PickCase> {};

// The picker arms a head only when the pick can finish.
TEST_P(VornPickerOfferTest, AHeadIsOfferedOnlyWhenThePickCanFinish) {
    const PickCase& c = GetParam();
    Play(c.rows, legend, "[" + c.vorn + "]");
    EventManager::Instance().SendGlobalEvent("CharacterPickerPowerUpSelect");
    EXPECT_EQ(dynamic_cast<Head&>(*V(0).GetHead()).isCharacterPicker, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Vorns, VornPickerOfferTest,
    testing::Values(PickCase{"OpenHole", {"....r", "....."}, Records::Vorn("Red", {{1, 1}, {2, 1}}), true},
                    PickCase{"OnlyAFrozenHole", {"....f", "....."}, Records::Vorn("Red", {{1, 1}, {2, 1}}), false},
                    PickCase{"TailUnderACrate", {"....r", "..x.."}, Records::Vorn("Red", {{1, 1}, {2, 1}}), false},
                    PickCase{"Locked",
                             {"....r", "....."},
                             With(Records::Vorn("Red", {{1, 1}, {2, 1}}),
                                  R"("isLock": true, "lockCharacterValue": {"colorType": "Red", "lockValue": 1})"),
                             false}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

class VornPickerTest : public VornFixture {
  protected:
    void Pick(size_t i) {
        EventManager::Instance().SendGlobalEvent("CharacterPickerPowerUpSelect");
        const Vector2 at = Screen(CellOf(V(i).GetHead()));
        Input::PointerDown(at);
        Step();
        Input::PointerUp(at);
        Step();
        Settle();
        RunFor(0.6);
    }
    Int2 CellOf(const Segment* s) { return board->WorldToCellIndex(s->GetObject().Position(), false); }
};

// A picked Vorn pours into the hole opened under its head; the hole used up is the last open one of its colour,
// column by column; the picked cell is a path afterwards.
TEST_F(VornPickerTest, APickedVornPoursAndUsesUpTheLastHole) {
    Play({"r...r", ".....", "...r."}, legend, "[" + Records::Vorn("Red", {{1, 1}, {2, 1}, {3, 1}}) + "]");
    Pick(0);
    ASSERT_TRUE(V(0).IsDone());
    EXPECT_EQ(board->GetCellType(Int2{1, 1}), CellType::Path);
    EXPECT_EQ(board->GetCellType(Int2{4, 0}), CellType::Path) << "column 4 is scanned last";
    EXPECT_EQ(board->GetCellType(Int2{3, 2}), CellType::Hole);
    EXPECT_EQ(board->GetCellType(Int2{0, 0}), CellType::Hole);
}

// The combinations: a stacked Vorn of two cells (no body to read the way from) taken by the picker leaves its
// layer, which can then play.
TEST_F(VornPickerTest, APickedStackLeavesItsLayer) {
    Play({"....r", ".....", "b...."}, legend,
         "[" +
             With(Records::Vorn("Red", {{1, 1}, {2, 1}}),
                  R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}])") +
             "]");
    Pick(0);
    ASSERT_TRUE(V(0).IsDone());
    ASSERT_EQ(roster->characters.size(), 2u);
    EXPECT_EQ(V(1).GetHead()->GetColorType(), ColorType::Blue);
    EXPECT_FALSE(V(1).IsUnderStack());
    Drag({{1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(V(1).IsDone());
}

// The scissor cut: a Vorn of five keeps head, two bodies and tail, the tail standing where the third body stood and
// its old cell free; a stacked Vorn's new last body shows the next layer.
TEST_F(VornPickerTest, TheScissorCutsTheBodyNextToTheTail) {
    Play({"......", "......"}, legend,
         "[" +
             With(Records::Vorn("Red", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
                  R"("isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}, {"colorType": "Green"}])") +
             "]");
    V(0).SetScissor();
    RunFor(1.2);
    EXPECT_EQ(CellsOf(0), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(board->GetCellType(Int2{4, 0}), CellType::Path);
    EXPECT_EQ(board->GetCellType(Int2{3, 0}), CellType::Busy);
    EXPECT_TRUE(V(0).IsScissor());
    auto* stacked = V(0).GetBody().back()->Feature<StackedComponent>(VornFeature::Stacked);
    ASSERT_NE(stacked, nullptr);
    // Its stripe now ends round on the tail's side, in the second layer's colour.
    ASSERT_NE(board->FindColor(ColorType::Green), nullptr);
    EXPECT_EQ(stacked->sprite2->color, board->FindColor(ColorType::Green)->color);
    EXPECT_TRUE(stacked->sprite2Circle->GetObject().ActiveSelf());
    EXPECT_NE(stacked->sprite1->color, stacked->sprite2->color);
}

// The cut is shown on the tail's own look: a scissor effect in the tail's pose, in the colour the tail shows (grey
// while hidden, mud while dirty, also when hidden as well), fill and outline in that colour's two shades.
TEST_F(VornPickerTest, TheCutShowsOnTheTailInTheColourItShows) {
    struct Case {
        const char* fields;
        ColorType shown;
    };
    const Case cases[] = {
        {R"("isKey": false)", ColorType::Red},
        {R"("isHidden": true, "hiddenCharacterValue": {"hiddenValue": 2})", ColorType::Gray},
        {R"("isDirty": true)", ColorType::Dirty},
        {R"("isHidden": true, "hiddenCharacterValue": {"hiddenValue": 2}, "isDirty": true)", ColorType::Dirty}};
    for (const Case& c : cases) {
        Play({"......", "......"}, legend,
             "[" + With(Records::Vorn("Red", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}), c.fields) + "]");
        CharacterController& vorn = *roster->characters.back();
        const auto* tail = dynamic_cast<const EndSegment*>(vorn.GetTail());
        ASSERT_NE(tail, nullptr);
        const std::string pose = tail->fillSprite->sprite;
        vorn.SetScissor();
        RunFor(0.6);
        auto* cut = vorn.GetObject().GetInChildren<ScissorTailBooster>();
        ASSERT_NE(cut, nullptr) << c.fields;
        const ColorData& colour = *board->FindColor(c.shown);
        EXPECT_EQ(cut->tailSprite->sprite, pose) << c.fields;
        EXPECT_EQ(cut->tailSprite->color, colour.color) << c.fields;
        EXPECT_EQ(cut->outlineSprite->color, colour.colorTwo) << c.fields;
        EXPECT_EQ(cut->faceSprite->color, colour.colorTwo) << c.fields;
        RunFor(0.6);
        EXPECT_EQ(vorn.GetObject().GetInChildren<ScissorTailBooster>(), nullptr) << "the effect ends with the cut";
        EXPECT_EQ(vorn.GetCells().size(), 4u) << c.fields;
    }
}

}  // namespace
}  // namespace vorn
