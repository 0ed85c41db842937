#include <gtest/gtest.h>

#include "VornFixture.h"
#include "creatures/Head.h"

namespace vorn {
namespace {

using Cells = std::vector<Int2>;

// A member record of a chain: colour, cells (board indices, in stored order) and extra fields.
std::string Member(const std::string& colour, const Cells& cells, const std::string& fields = "", bool fromHead = true,
                   bool catchFromTail = true) {
    std::string positions;
    for (Int2 c : cells) positions += fmt::format("{}[{}, {}]", positions.empty() ? "" : ", ", c.x + 1, c.y + 1);
    return fmt::format(
        R"({{"normalCharacterValue": {{"colorType": "{}", "positionFromHead": {}, "catchFromTail": {}, "positions": [{}]}}{}}})",
        colour, fromHead, catchFromTail, positions, fields.empty() ? "" : ", " + fields);
}

std::string Chain(const std::vector<std::string>& members) {
    std::string list;
    for (const std::string& m : members) list += (list.empty() ? "" : ", ") + m;
    return R"([{"connectedCharacter": [)" + list + "]}]";
}

constexpr const char* legend = R"({
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}}
})";

class VornChainTest : public VornFixture {};

// The chain is one Vorn of two members: its ends stand free, the inner ends are links, and the inner head ties
// itself to its neighbour with a knot in that neighbour's colour.
TEST_F(VornChainTest, TwoMembersAreOneVornJoinedByTheirInnerEnds) {
    Play({"r......b"}, legend, "[]",
         Chain({Member("Red", {{2, 0}, {3, 0}}), Member("Blue", {{4, 0}, {5, 0}, {6, 0}})}));
    ASSERT_EQ(roster->characters.size(), 1u);
    CharacterController& chain = V(0);
    EXPECT_TRUE(chain.isConnected);
    EXPECT_EQ(chain.GetCells(), (Cells{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    ASSERT_EQ(chain.GetSegments().size(), 5u);
    EXPECT_EQ(chain.headColor, ColorType::Red);
    EXPECT_EQ(chain.tailColor, ColorType::Blue);
    EXPECT_EQ(chain.GetHead()->GetSegmentState(), SegmentState::Free);
    EXPECT_EQ(chain.GetTail()->GetSegmentState(), SegmentState::Free);
    EXPECT_EQ(chain.GetTail()->type, SegmentType::Tail);
    const Segment* redTail = chain.GetSegments()[1];
    auto* blueHead = dynamic_cast<Head*>(chain.GetSegments()[2]);
    ASSERT_NE(blueHead, nullptr);
    EXPECT_EQ(redTail->GetSegmentState(), SegmentState::Catch);
    EXPECT_EQ(blueHead->GetSegmentState(), SegmentState::Link);
    // The inner ends show the link, not the free end's piece and face.
    for (const Segment* inner : {redTail, static_cast<const Segment*>(blueHead)}) {
        const auto* end = dynamic_cast<const EndSegment*>(inner);
        EXPECT_TRUE(end->linkSegment->ActiveSelf());
        EXPECT_FALSE(end->normalSegment->ActiveSelf());
    }
    ASSERT_TRUE(blueHead->catchingColor.has_value());
    EXPECT_EQ(blueHead->catchingColor->colorType, ColorType::Red);
    EXPECT_TRUE(blueHead->linkKnotSprite->GetObject().ActiveSelf());
    EXPECT_EQ(blueHead->linkKnotSprite->color, board->FindColor(ColorType::Red)->color);
    EXPECT_EQ(blueHead->GetIndex(), 0);
    EXPECT_EQ(chain.GetSegments()[3]->GetIndex(), 1);
}

// A member stored from its tail: its tail is built first, and as the last member its head is the chain's free end.
TEST_F(VornChainTest, AMemberStoredFromItsTailIsBuiltTailFirst) {
    Play({"r......b"}, legend, "[]",
         Chain({Member("Red", {{2, 0}, {3, 0}}), Member("Blue", {{4, 0}, {5, 0}, {6, 0}}, "", false, false)}));
    ASSERT_EQ(roster->characters.size(), 1u);
    const std::vector<Segment*>& s = V(0).GetSegments();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[2]->type, SegmentType::Tail);
    EXPECT_EQ(s[2]->GetSegmentState(), SegmentState::Link);  // its catchFromTail is false
    EXPECT_EQ(s[4]->type, SegmentType::Head);
    EXPECT_EQ(s[4], V(0).GetTail());
    EXPECT_EQ(s[4]->GetSegmentState(), SegmentState::Free);
    EXPECT_FALSE(dynamic_cast<Head*>(s[4])->catchingColor.has_value());
}

struct SplitCase {
    const char* name;
    Cells drag;        // the chain's drag into its first hole
    ColorType stays;   // the colour of the member that goes in
    Cells letGo;       // where the member let go stands, head first
    Cells secondDrag;  // that member's drag into its own hole
};

class VornChainSplitTest : public VornFixture, public testing::WithParamInterface<SplitCase> {};

// Dragged by either end into the hole of that end's member, the chain lets the other member go as a Vorn of its
// own where it stands; the level is won only when that new Vorn is in its hole too.
TEST_P(VornChainSplitTest, TheMemberLetGoIsANewVornTheWinWaitsFor) {
    const SplitCase& c = GetParam();
    Play({"r......b"}, legend, "[]", Chain({Member("Red", {{2, 0}, {3, 0}}), Member("Blue", {{4, 0}, {5, 0}})}));
    ASSERT_EQ(roster->characters.size(), 1u);
    Drag(c.drag);
    ASSERT_EQ(roster->characters.size(), 2u);
    EXPECT_TRUE(V(0).IsDone());
    EXPECT_EQ(V(0).GetCharacterValue().normalCharacterValue.colorType, c.stays);
    CharacterController& letGo = V(1);
    EXPECT_FALSE(letGo.IsDone());
    EXPECT_FALSE(letGo.isConnected);
    EXPECT_EQ(letGo.GetCells(), c.letGo);
    EXPECT_FALSE(letGo.GetHead()->IsConnected());
    EXPECT_EQ(letGo.GetHead()->GetSegmentState(), SegmentState::Free);
    EXPECT_EQ(letGo.GetTail()->GetSegmentState(), SegmentState::Free);
    for (Int2 cell : c.letGo) EXPECT_EQ(board->GetCellType(cell), CellType::Busy);
    EXPECT_NE(level->gameState, GameState::Winning);
    Drag(c.secondDrag);
    EXPECT_TRUE(letGo.IsDone());
    EXPECT_EQ(level->gameState, GameState::Winning);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, VornChainSplitTest,
    testing::Values(
        SplitCase{
            "ByHead", {{2, 0}, {1, 0}, {0, 0}}, ColorType::Red, {{3, 0}, {4, 0}}, {{4, 0}, {5, 0}, {6, 0}, {7, 0}}},
        SplitCase{
            "ByTail", {{5, 0}, {6, 0}, {7, 0}}, ColorType::Blue, {{3, 0}, {4, 0}}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// A member washed by the bucket on the way stays clean when it is let go: the bucket is used up, so a member
// turned dirty again could never reach its hole.
TEST_F(VornChainTest, AWashedMemberStaysCleanAfterTheSplit) {
    Play({"ru.....", "......b"}, legend, "[]",
         Chain({Member("Red", {{2, 0}, {3, 0}}, R"("isDirty": true)"),
                Member("Blue", {{4, 0}, {5, 0}}, R"("isDirty": true)")}));
    ASSERT_EQ(roster->characters.size(), 1u);
    Drag({{2, 0}, {1, 0}});
    RunFor(2);
    for (const Segment* s : V(0).GetSegments()) ASSERT_FALSE(s->IsDirty()) << "the bucket did not wash the chain";
    Drag({{1, 0}, {0, 0}});
    ASSERT_EQ(roster->characters.size(), 2u);
    ASSERT_TRUE(V(0).IsDone());
    CharacterController& blue = V(1);
    EXPECT_FALSE(blue.GetCharacterValue().isDirty);
    for (const Segment* s : blue.GetSegments()) EXPECT_FALSE(s->IsDirty());
    // Clean, it is free to go into its hole, and the level is won.
    Drag({{4, 0}, {5, 0}, {6, 0}, {6, 1}});
    EXPECT_TRUE(blue.IsDone());
    EXPECT_EQ(level->gameState, GameState::Winning);
}

// With three members, the two let go stay one chain in chain order, standing where they were.
TEST_F(VornChainTest, TwoMembersLetGoStayOneChain) {
    Play({"r........"}, legend, "[]",
         Chain({Member("Red", {{2, 0}, {3, 0}}), Member("Blue", {{4, 0}, {5, 0}}), Member("Red", {{6, 0}, {7, 0}})}));
    Drag({{2, 0}, {1, 0}, {0, 0}});
    ASSERT_EQ(roster->characters.size(), 2u);
    EXPECT_TRUE(V(0).IsDone());
    CharacterController& rest = V(1);
    EXPECT_TRUE(rest.isConnected);
    ASSERT_EQ(rest.GetConnectedCharacterValue().size(), 2u);
    EXPECT_EQ(rest.GetConnectedCharacterValue()[0].normalCharacterValue.colorType, ColorType::Blue);
    EXPECT_EQ(rest.GetCells(), (Cells{{3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_EQ(rest.headColor, ColorType::Blue);
    EXPECT_EQ(rest.tailColor, ColorType::Red);
    EXPECT_EQ(rest.GetSegments()[1]->GetSegmentState(), SegmentState::Catch);
    EXPECT_EQ(rest.GetSegments()[2]->GetSegmentState(), SegmentState::Link);
    // The roster still counts a red Vorn to come: the red member, through its chain.
    EXPECT_TRUE(roster->IsCharacterColorTypeAvailable(nullptr, ColorType::Red));
}

}  // namespace
}  // namespace vorn
