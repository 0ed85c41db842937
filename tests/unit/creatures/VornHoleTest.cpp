#include <gtest/gtest.h>

#include "VornFixture.h"
#include "creatures/Head.h"
#include "level/Hole.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

struct FateCase {
    const char* name;
    const char* hole;                  // the legend entry of 'h'
    std::vector<std::string> colours;  // the Vorns, in the order they go in
    // After each Vorn: the cell's type and, for a hole, its colour, queue and permanence.
    std::vector<std::tuple<CellType, ColorType, std::vector<ColorType>, bool>> after;
};

class VornHoleFateTest : public VornFixture, public testing::WithParamInterface<FateCase> {};

// What a used hole becomes: a plain hole a path; a multi-hole its next colour; a permanent hole stays while a
// Vorn of its colour remains and goes off (grey) with the last one.
TEST_P(VornHoleFateTest, AUsedHoleBecomesWhatItsKindSays) {
    const FateCase& c = GetParam();
    std::string vorns;
    for (size_t i = 0; i < c.colours.size(); ++i)
        vorns += (i ? ", " : "") + Vorn(c.colours[i], {{1, static_cast<int>(i)}, {2, static_cast<int>(i)}});
    Play({"h..", "...", "..."}, fmt::format(R"({{"h": {}}})", c.hole), "[" + vorns + "]");
    for (size_t i = 0; i < c.colours.size(); ++i) {
        SCOPED_TRACE(fmt::format("{} after Vorn {}", c.name, i));
        Cells drag{{1, static_cast<int>(i)}};
        for (int y = static_cast<int>(i); y >= 0; --y) drag.push_back({0, y});
        Drag(drag);
        ASSERT_TRUE(V(i).IsDone());
        auto [type, colour, queue, permanent] = c.after[i];
        EXPECT_EQ(board->GetCellType(Int2{0, 0}), type);
        if (type != CellType::Hole) continue;
        const HoleCellValue& value = *board->GetCell(Int2{0, 0})->GetCellValue().holeCellValue;
        EXPECT_EQ(value.colorType, colour);
        EXPECT_EQ(value.multiColorType, queue);
        EXPECT_EQ(value.isPermanent, permanent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vorns, VornHoleFateTest,
    testing::Values(
        FateCase{
            "Multi",
            R"({"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isMultiHole": true, "multiColorType": ["Blue", "Green"]}})",
            {"Red", "Blue", "Green"},
            {{CellType::Hole, ColorType::Blue, {ColorType::Green}, false},
             {CellType::Hole, ColorType::Green, {}, false},
             {CellType::Path, ColorType::Cream, {}, false}}},
        FateCase{"Permanent",
                 R"({"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isPermanent": true}})",
                 {"Red", "Red"},
                 {{CellType::Hole, ColorType::Red, {}, true}, {CellType::Hole, ColorType::Gray, {}, true}}}),
    [](const testing::TestParamInfo<FateCase>& info) { return std::string(info.param.name); });

class VornFaceTest : public VornFixture {};

// The head blinks: the first blink between 4 and 14 s after the Vorn is built, the next ones 4 to 5 s apart, each
// running through the closing frames back to the open face; a Vorn going into its hole stops blinking.
TEST_F(VornFaceTest, TheHeadBlinksAndStopsInTheHole) {
    Play({"h...."}, R"({"h": {"cellType": "Hole", "holeCellValue": {"colorType": "Pink"}}})",
         "[" + Vorn("Pink", {{1, 0}, {2, 0}, {3, 0}}) + "]");
    auto& head = dynamic_cast<Head&>(*V(0).GetHead());
    const std::string open = head.face.back();
    std::vector<double> blinks;
    bool closedSeen = false;
    for (double t = 0; t < 25; t += 1.0 / fps) {
        Step();
        const bool closed = head.faceSprite->sprite != open;
        if (closed && !closedSeen) blinks.push_back(t);
        closedSeen = closed;
    }
    ASSERT_GE(blinks.size(), 3u);
    EXPECT_GE(blinks[0], 4 - 0.1);
    EXPECT_LE(blinks[0], 14 + 0.3);
    for (size_t i = 1; i < blinks.size(); ++i) {
        EXPECT_GE(blinks[i] - blinks[i - 1], 4.2 - 0.1) << i;
        EXPECT_LE(blinks[i] - blinks[i - 1], 5.2 + 0.1) << i;
    }
    EXPECT_EQ(head.faceSprite->sprite, open);
    Drag({{1, 0}, {0, 0}});
    EXPECT_TRUE(V(0).IsDone());
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

// A stacked Vorn leaves its next layer behind in its own cells when it heads into its hole: a Vorn of the layer's
// colour, hidden until the one above has left each cell, and the level waits for it too.
class VornLayerTest : public VornFixture {};

TEST_F(VornLayerTest, AStackedVornLeavesItsNextLayerBehind) {
    Play({"r...b"}, holes,
         R"([{"normalCharacterValue": {"colorType": "Red", "positions": [[2, 1], [3, 1], [4, 1]]}, "isStacked": true,
              "stackedCharacterValue": [{"colorType": "Blue"}]}])");
    Drag({{1, 0}, {0, 0}});
    EXPECT_TRUE(V(0).IsDone());
    ASSERT_EQ(roster->characters.size(), 2u);
    CharacterController& layer = V(1);
    EXPECT_EQ(layer.GetColorType(), ColorType::Blue);
    EXPECT_EQ(CellsOf(1), (Cells{{1, 0}, {2, 0}, {3, 0}}));
    for (Segment* s : layer.GetSegments()) EXPECT_TRUE(s->GetObject().ActiveSelf()) << "shown once the top has left";
    EXPECT_NE(level->gameState, GameState::Winning);
    Drag({{3, 0}, {4, 0}});
    EXPECT_TRUE(layer.IsDone());
    RunFor(2);
    EXPECT_EQ(level->gameState, GameState::Winning);
}

}  // namespace
}  // namespace vorn
