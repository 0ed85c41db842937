#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "VornFixture.h"
#include "creatures/MarkerFeatures.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

constexpr const char* legend = R"({
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}},
    "y": {"cellType": "Hole", "holeCellValue": {"colorType": "Yellow"}}
})";

struct StackCase {
    const char* name;
    const char* flag;               // "isStacked" or "isMultiStacked"
    std::vector<ColorType> layers;  // under the red Vorn, top first
    bool byTail;                    // the top Vorn is dragged in by its tail
};

class VornStackTest : public VornFixture, public testing::WithParamInterface<StackCase> {
  protected:
    const ColorData& Colour(ColorType c) { return *board->FindColor(c); }
    // A segment's stacked marker.
    static const StackedComponent* Marker(const Segment& s) {
        return s.Feature<StackedComponent>(VornFeature::Stacked);
    }
};

// Each layer appears in turn where the Vorn above stood as its leading end reached the hole, in its own colour; the
// marker shows the layers still under it; the level is won only when the last layer is in.
TEST_P(VornStackTest, EachLayerAppearsInTurnAndTheLevelWaitsForTheLast) {
    const StackCase& c = GetParam();
    // The Vorn lies on row 1, head at column 1; each colour's hole is at the left end of its own row.
    std::string layers;
    for (ColorType l : c.layers)
        layers += fmt::format("{}{{\"colorType\": \"{}\"}}", layers.empty() ? "" : ", ", records::EnumName(l));
    std::string vorn = Vorn("Red", {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    vorn.insert(vorn.size() - 1, fmt::format(R"(, "{}": true, "stackedCharacterValue": [{}])", c.flag, layers));
    Play({".......", "r......", "b......", "g......", "y......", "......r"}, legend, "[" + vorn + "]");
    std::vector<ColorType> colours{ColorType::Red};
    colours.insert(colours.end(), c.layers.begin(), c.layers.end());
    const std::map<ColorType, Int2> holes{
        {ColorType::Red, {0, 1}}, {ColorType::Blue, {0, 2}}, {ColorType::Green, {0, 3}}, {ColorType::Yellow, {0, 4}}};

    Cells expected{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    for (size_t i = 0; i < colours.size(); ++i) {
        ASSERT_EQ(roster->characters.size(), i + 1) << "layer " << i;
        CharacterController& top = V(i);
        ASSERT_EQ(top.GetCells(), expected) << "layer " << i << " lies where the Vorn above stood before its hole";
        EXPECT_EQ(top.GetHead()->GetColorType(), colours[i]);
        EXPECT_FALSE(top.IsUnderStack());
        for (Segment* s : top.GetSegments()) EXPECT_TRUE(s->GetObject().ActiveSelf());
        const size_t below = colours.size() - 1 - i;
        EXPECT_EQ(top.GetHead()->IsStacked(), below > 0);
        if (below > 0) {
            // Every body's stripe shows the next layer; the last body's tail side (its "2" pieces) the one after
            // it, when there is one.
            for (Segment* b : top.GetBody()) {
                const StackedComponent* marker = Marker(*b);
                ASSERT_NE(marker, nullptr);
                EXPECT_TRUE(marker->GetObject().ActiveSelf());
                EXPECT_EQ(marker->sprite1->color, Colour(colours[i + 1]).color);
            }
            const StackedComponent* last = Marker(*top.GetBody().back());
            EXPECT_EQ(last->sprite2->color, Colour(colours[i + (below > 1 ? 2 : 1)]).color);
            EXPECT_EQ(last->rotateSprite2Circle->color, last->sprite2->color);
            EXPECT_EQ(Marker(*top.GetBody().front())->sprite2->color, Colour(colours[i + 1]).color);
        }
        EXPECT_NE(level->gameState, GameState::Winning) << "won before the last layer";

        // The red top goes by its tail into the far red hole when asked. Every other Vorn goes by its head: left
        // along its row to column 1, down to its hole's row and into the hole.
        const bool byTail = c.byTail && i == 0;
        Cells drag;
        Int2 hole;
        if (byTail) {
            hole = {6, 5};
            drag = {{4, 1}, {5, 1}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, hole};
        } else {
            hole = holes.at(colours[i]);
            Int2 at = expected.front();
            drag = {at};
            while (at.x > 1) drag.push_back(at = at - Int2{1, 0});
            while (at.y < hole.y) drag.push_back(at = at + Int2{0, 1});
            drag.push_back(hole);
        }
        // The next layer lies in the cells the Vorn holds as its leading end reaches the hole, head first.
        Cells trail = expected;
        if (!byTail) std::reverse(trail.begin(), trail.end());
        trail.insert(trail.end(), drag.begin() + 1, drag.end() - 1);
        expected.assign(trail.end() - 4, trail.end());
        if (!byTail) std::reverse(expected.begin(), expected.end());

        Drag(drag);
        ASSERT_TRUE(top.IsDone()) << "layer " << i;
        EXPECT_EQ(board->GetCellType(hole), CellType::Path);
    }
    EXPECT_EQ(roster->characters.size(), colours.size());
    RunFor(0.6);  // the win is saved after a short pause
    EXPECT_EQ(level->gameState, GameState::Winning) << "not won";
}

INSTANTIATE_TEST_SUITE_P(
    Vorns, VornStackTest,
    testing::Values(
        StackCase{"TwoLayers", "isMultiStacked", {ColorType::Blue, ColorType::Green}, false},
        StackCase{"ThreeLayers", "isMultiStacked", {ColorType::Blue, ColorType::Green, ColorType::Yellow}, false},
        StackCase{"ThreeLayersTopByTail", "isStacked", {ColorType::Blue, ColorType::Green, ColorType::Yellow}, true},
        StackCase{"OneLayer", "isStacked", {ColorType::Blue}, true}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

class VornStackRevealTest : public VornFixture {};

// While the top Vorn pours into its hole the layer under it shows cell by cell from the far end, and takes no
// touch until the last of its cells is uncovered.
TEST_F(VornStackRevealTest, TheLayerShowsCellByCellAndWaitsToBeUncovered) {
    std::string vorn = Vorn("Red", {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    vorn.insert(vorn.size() - 1, R"(, "isMultiStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}, )"
                                 R"({"colorType": "Green"}])");
    Play({".......", "r......", "......."}, legend, "[" + vorn + "]");
    Input::PointerDown(Screen({1, 1}));
    Step();
    Input::PointerMove(Screen({0, 1}));
    std::vector<int> shown;
    for (int f = 0; f < 5 * 60 && !V(0).IsDone(); ++f) {
        Step();
        if (roster->characters.size() < 2) continue;
        if (shown.empty()) Input::PointerUp(Screen({0, 1}));  // the pour goes on by itself
        int n = 0;
        for (Segment* s : V(1).GetSegments()) n += s->GetObject().ActiveSelf() ? 1 : 0;
        if (shown.empty() || shown.back() != n) shown.push_back(n);
        if (n < 4) {
            EXPECT_TRUE(V(1).IsUnderStack());
            // The covered layer is not the Vorn a press on its uncovered tail takes.
            const Segment* tail = V(1).GetTail();
            EXPECT_NE(roster->GetTouchedCharacter("", tail, tail->GetObject().Position()), &V(1));
        }
        // The top leaves its tail's cell first: the layer shows from that end.
        if (n == 1) {
            EXPECT_TRUE(V(1).GetTail()->GetObject().ActiveSelf());
        }
    }
    ASSERT_TRUE(V(0).IsDone());
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(V(1).IsUnderStack());
    EXPECT_EQ(V(1).GetHead()->GetColorType(), ColorType::Blue);
}

class VornStackStripeTest : public VornFixture, public testing::WithParamInterface<bool> {};

// The stripe of the layer runs from the body next to the head to the body next to the tail and ends round in each.
// In a step both ends slide on with the Vorn, frame by frame: it keeps its length, one cell between the two bodies
// and as far again past them, whichever end leads; and it is back at rest when the step is.
TEST_P(VornStackStripeTest, TheStripeSlidesWithTheStepAndKeepsItsLength) {
    const bool byHead = GetParam();
    character->configs.maxMovementTime = character->configs.minMovementTime = 50;  // a step of thirty frames
    // Head to the right; led by the head one cell right, led by the tail one cell left.
    std::string vorn = Vorn("Red", {{4, 0}, {3, 0}, {2, 0}, {1, 0}});
    vorn.insert(vorn.size() - 1, R"(, "isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}])");
    Play({"......"}, legend, "[" + vorn + "]");
    // The two ends of the stripe, in cells along the row.
    auto ends = [&] {
        const Cells cells = CellsOf(0);
        const auto* first = V(0).GetBody().front()->Feature<StackedComponent>(VornFeature::Stacked);
        const auto* last = V(0).GetBody().back()->Feature<StackedComponent>(VornFeature::Stacked);
        return std::pair<float, float>{static_cast<float>(cells[1].x) + first->StraightReach(true),
                                       static_cast<float>(cells[2].x) - last->StraightReach(false)};
    };
    const auto [restHead, restTail] = ends();
    EXPECT_GT(restHead, 3.0f) << "the stripe ends past the middle of the body next to the head";
    EXPECT_LT(restTail, 2.0f);
    const float length = restHead - restTail;
    const Int2 from = byHead ? Int2{4, 0} : Int2{1, 0}, to = byHead ? Int2{5, 0} : Int2{0, 0};
    Input::PointerDown(Screen(from));
    Step();
    Input::PointerMove(Screen(to));
    std::set<int> headEnds;
    for (int frame = 0; frame < 90 && (frame < 2 || roster->IsAnyMoving()); ++frame) {
        Step();
        const auto [head, tail] = ends();
        EXPECT_NEAR(head - tail, length, 0.011f) << "frame " << frame;
        headEnds.insert(static_cast<int>(std::lround(head * 100)));
    }
    Input::PointerUp(Screen(to));
    Step();
    EXPECT_GE(headEnds.size(), 5u) << "the stripe's end slid frame by frame";
    const float way = byHead ? 1.0f : -1.0f;
    const auto [endHead, endTail] = ends();
    EXPECT_NEAR(endHead, restHead + way, 0.011f) << "at rest again, a cell on";
    EXPECT_NEAR(endTail, restTail + way, 0.011f);
}

INSTANTIATE_TEST_SUITE_P(Vorns, VornStackStripeTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "LedByTheHead" : "LedByTheTail");
});

}  // namespace
}  // namespace vorn
