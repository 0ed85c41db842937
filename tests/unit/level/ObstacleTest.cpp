// The board's obstacles as a level sees them: counted down by finished Vorns, opened into plain paths, and
// closed to routes until then.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "audio/AudioManager.h"
#include "engine/async/Time.h"
#include "engine/sound/SoundSystem.h"
#include "level/Block.h"
#include "level/BoardSegment.h"
#include "level/BucketPath.h"
#include "level/ColoredPath.h"
#include "level/ColoredStoneBlock.h"
#include "level/Crate.h"
#include "level/Path.h"
#include "level/RopePath.h"
#include "level/SlidingGatePath.h"
#include "level/StoneWallBlock.h"

namespace vorn {
namespace {

// A segment of a finished or washed Vorn, recording what the cells do to it.
class TestSegment : public Component, public BoardSegment {
  public:
    Component& SegmentComponent() override { return *this; }
    const CharacterValue& GetCharacterValue() const override { return value; }
    bool IsScissor() const override { return scissor; }
    void SetDirtyState(bool state) override { dirtyStates.push_back(state); }
    void SetUnDirtyState() override { washTimes.push_back(Time::time); }
    void PlayScissorAnimation(Vector3 position) override { scissorFlights.push_back(position); }

    CharacterValue value;
    bool scissor = false;
    std::vector<bool> dirtyStates;
    std::vector<double> washTimes;
    std::vector<Vector3> scissorFlights;
};

class ObstacleTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        std::string error;
        ASSERT_TRUE(AuthorGameSounds(*AudioManager::Instance(), error)) << error;
        engine.Sound().TakeStartedSounds();
        board->shakeCamera = [this] { ++shakes; };
    }
    int Sounds(const char* name) {
        std::vector<std::string> sounds = engine.Sound().TakeStartedSounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    TestSegment& Segment(ColorType color, Vector3 at = {0, 0, 0}) {
        Object& object = SceneManager::Instance().Active()->CreateObject("Segment");
        object.SetPosition(at);
        TestSegment& segment = object.Add<TestSegment>();
        segment.value.normalCharacterValue.colorType = color;
        return segment;
    }
    void DraggingDone(TestSegment& head) {
        EventManager::Instance().SendGlobalEvent("CharacterDraggingDone", static_cast<BoardSegment*>(&head));
    }
    // Whether a Vorn of this colour standing at `from` can be routed to `to` (a route reaching it).
    bool Reaches(Int2 from, Int2 to, ColorType color = ColorType::Red) {
        PathData route = board->GetStraightPath(At(from.x, from.y), At(to.x, to.y), color, false, {1, 1}, false);
        return route.state != PathState::Fail && !route.path.empty() && route.path.back() == At(to.x, to.y);
    }
    template <class T>
    T* CellAt(int x, int y) {
        return dynamic_cast<T*>(board->GetCell(Int2{x, y}));
    }
    int shakes = 0;
};

// Stone walls count every finished Vorn; each hit shakes the board, the last one crumbles the wall into a path.
TEST_F(ObstacleTest, StoneWallsCountFinishedVornsAndCrumbleIntoAPath) {
    struct Case {
        int count;
        std::vector<std::string> texts;  // after set-up, then after each finished Vorn
        int openedAfter;                 // -1: never
    };
    const Case cases[] = {{3, {"3", "2", "1", ""}, 3}, {1, {"1", ""}, 1}, {0, {"", "", ""}, -1}};
    for (const Case& c : cases) {
        Build({".s."}, fmt::format(R"({{"s": {{"cellType": "Block",
            "blockCellValue": {{"isStoneWall": true, "stoneValue": {}}}}}}})",
                                   c.count));
        shakes = 0;
        Block* block = CellAt<Block>(1, 0);
        ASSERT_TRUE(block && block->stoneWallBlock) << c.count;
        StoneWallBlock& wall = *block->stoneWallBlock;
        EXPECT_FALSE(block->block->ActiveSelf());  // the plain block's look gives way to the stone
        EXPECT_EQ(wall.stoneText->Text(), c.texts[0]);
        ParticleSystem* destruct = wall.stoneDestructParticle.Get();
        for (size_t i = 1; i < c.texts.size(); ++i) {
            wall.stoneHitParticle->Stop(true);
            const bool opens = c.openedAfter == static_cast<int>(i);
            EXPECT_FALSE(Reaches({0, 0}, {2, 0})) << c.count << " before " << i;
            Finish(i % 2 ? ColorType::Blue : ColorType::Red);
            EXPECT_EQ(wall.stoneText->Text(), c.texts[i]) << c.count << " at " << i;
            EXPECT_EQ(Sounds(StoneWallBlock::stoneSound), 1) << c.count << " at " << i;
            EXPECT_EQ(shakes, static_cast<int>(i)) << c.count << " at " << i;
            EXPECT_EQ(wall.stoneHitParticle->IsPlaying(), !opens) << c.count << " at " << i;
            EXPECT_EQ(destruct->IsPlaying(), opens) << c.count << " at " << i;
            if (opens) break;
        }
        Frame();
        if (c.openedAfter < 0) {
            EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Block);
            continue;
        }
        EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Path);
        EXPECT_TRUE(CellAt<Path>(1, 0)) << c.count;
        EXPECT_TRUE(Reaches({0, 0}, {2, 0})) << c.count;
        Finish();  // the wall is gone: nothing more counts or shakes
        EXPECT_EQ(Sounds(StoneWallBlock::stoneSound), 0);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A coloured stone opens once as many Vorns of its colour have finished as the board has holes of that colour.
TEST_F(ObstacleTest, AColouredStoneOpensAfterTheVornsOfItsHoles) {
    const char* legend = R"({
        "g": {"cellType": "Block", "blockCellValue": {"isColoredStone": true, "colorType": "Red"}},
        "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
        "f": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isFrozen": true, "frozenValue": 4}},
        "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}}})";
    Build({".g.", "rfb"}, legend);
    ColoredStoneBlock* stone = CellAt<Block>(1, 0)->coloredStoneBlock.Get();
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->stoneSprite->color, board->FindColor(ColorType::Red)->color);
    EXPECT_EQ(stone->stoneExitSprite->color, board->FindColor(ColorType::Red)->colorTwo);
    EXPECT_EQ(stone->coloredValue, 2);  // the frozen red hole counts
    EXPECT_EQ(stone->coloredText->Text(), "2");
    TestSegment& red = Segment(ColorType::Red);
    TestSegment& blue = Segment(ColorType::Blue);
    DraggingDone(blue);
    Finish(ColorType::Red);  // "CharacterDone" is not what a coloured stone counts
    EXPECT_EQ(stone->coloredValue, 2);
    DraggingDone(red);
    EXPECT_EQ(stone->coloredText->Text(), "1");
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Block);
    DraggingDone(red);
    EXPECT_EQ(shakes, 2);
    EXPECT_TRUE(stone->stoneDestructParticle->IsPlaying());
    Frame();
    EXPECT_TRUE(CellAt<Path>(1, 0));
    EXPECT_TRUE(Reaches({0, 0}, {2, 0}));

    Build({".g.", "bbb"}, legend);
    stone = CellAt<Block>(1, 0)->coloredStoneBlock.Get();
    for (int i = 0; i < 3; ++i) DraggingDone(red);
    Frame();
    EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Block);  // no red hole: it never opens
    EXPECT_EQ(stone->coloredText->Text(), "");
}

TEST_F(ObstacleTest, AColouredPathLetsOnlyItsColourInAndShrinksUnderAVorn) {
    Build({".p."}, holes);
    Path* path = CellAt<Path>(1, 0);
    ASSERT_TRUE(path && path->coloredPath);
    ColoredPath& overlay = *path->coloredPath;
    EXPECT_EQ(overlay.path->color, board->FindColor(ColorType::Red)->color);
    EXPECT_TRUE(Reaches({0, 0}, {2, 0}, ColorType::Red));
    EXPECT_FALSE(Reaches({0, 0}, {2, 0}, ColorType::Blue));
    path->AnimateColoredPath();
    Frame();
    EXPECT_EQ(path->path->localScale, path->animateScale);  // the first time, at once
    Run(0.15);
    EXPECT_EQ(overlay.GetObject().localScale, overlay.animateScale);
    path->UnAnimateColoredPath();
    Run(0.15);
    EXPECT_EQ(overlay.GetObject().localScale, overlay.defaultScale);
    EXPECT_EQ(path->path->localScale, path->defaultScale);
}

// Each straight run of rope is drawn by its first cell, with a hook at each end.
TEST_F(ObstacleTest, RopeRunsAreDrawnByTheirFirstCell) {
    const char* legend = R"({"o": {"cellType": "Path", "pathCellValue": {"isRope": true}}})";
    Build({"oooo.", ".....", "o....", "o....", "o...o"}, legend);
    auto rope = [&](int x, int y) { return CellAt<Path>(x, y)->ropePath.Get(); };
    RopePath& first = *rope(0, 0);
    EXPECT_TRUE(first.ropeState);
    EXPECT_EQ(first.rope->size, Vector2(1, 3));
    EXPECT_EQ(first.rope->GetObject().localRotation, EulerDegrees(0, 0, 90));
    EXPECT_EQ(first.rope->GetObject().LocalPosition(), Vector3(1.5f, 0, 0));
    EXPECT_EQ(first.ropeList.size(), 4u);
    for (int x : {1, 2}) {
        EXPECT_FALSE(rope(x, 0)->ropeState);
        EXPECT_FALSE(rope(x, 0)->rope->GetObject().ActiveSelf());
        EXPECT_FALSE(rope(x, 0)->hook->GetObject().ActiveSelf());
    }
    EXPECT_TRUE(first.hook->GetObject().ActiveSelf());
    EXPECT_TRUE(rope(3, 0)->hook->GetObject().ActiveSelf());
    RopePath& top = *rope(0, 2);
    EXPECT_EQ(top.rope->size, Vector2(1, 2));
    EXPECT_EQ(top.rope->GetObject().LocalPosition(), Vector3(0, -1, 0));
    EXPECT_EQ(top.hook->sortingOrder, top.orderBase + RopePath::hookBackOrder);
    EXPECT_EQ(rope(0, 4)->hook->sortingOrder, top.orderBase + RopePath::hookFrontOrder);
    RopePath& single = *rope(4, 4);
    EXPECT_TRUE(single.rope->GetObject().ActiveSelf() && single.hook->GetObject().ActiveSelf());
    EXPECT_EQ(single.rope->size, Vector2(1, 0.9f));  // the template's own rope
}

// The first Vorn with a scissor that finishes cuts every rope; each run plays the cut once and asks for the
// scissor's flight; the ropes fall away 0.7 s later.
TEST_F(ObstacleTest, AScissorVornCutsEveryRope) {
    const char* legend = R"({"o": {"cellType": "Path", "pathCellValue": {"isRope": true}}})";
    Build({".o.", "###", "oo."}, legend);
    EXPECT_FALSE(Reaches({0, 0}, {2, 0}));
    EXPECT_FALSE(board->IsValidPath({1, 2}, ColorType::Red, false, false));
    TestSegment& plain = Segment(ColorType::Red);
    DraggingDone(plain);
    Finish();
    EXPECT_TRUE(CellAt<Path>(1, 0)->ropePath->isRope);
    TestSegment& scissor = Segment(ColorType::Blue);
    scissor.scissor = true;
    DraggingDone(scissor);
    EXPECT_EQ(Sounds(RopePath::cutSound), 2);  // two runs, one of a single cell
    ASSERT_EQ(scissor.scissorFlights.size(), 2u);
    const Vector3 run = CellAt<Path>(0, 2)->ropePath->rope->GetObject().Position();
    EXPECT_NEAR(run.x, At(0, 2).x + 0.5f, 1e-4);  // the middle of the run
    EXPECT_NE(std::find(scissor.scissorFlights.begin(), scissor.scissorFlights.end(), run),
              scissor.scissorFlights.end());
    for (Int2 cell : {Int2{1, 0}, Int2{0, 2}, Int2{1, 2}}) {
        EXPECT_FALSE(board->GetPathConfig(cell)->cellValue.isRope);
        EXPECT_TRUE(board->IsValidPath(cell, ColorType::Red, false, false));
    }
    EXPECT_TRUE(Reaches({0, 0}, {2, 0}));
    RopePath& drawn = *CellAt<Path>(0, 2)->ropePath;
    Run(0.6);
    EXPECT_TRUE(drawn.ropeObject->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(drawn.ropeObject->ActiveSelf());
    EXPECT_TRUE(drawn.ropeParticle->IsPlaying());
    DraggingDone(scissor);
    EXPECT_EQ(Sounds(RopePath::cutSound), 0);
    EXPECT_EQ(scissor.scissorFlights.size(), 2u);
}

// The sponge runs from the bucket's end of the Vorn to the other; every segment is washed at its moment, and
// the bucket is used once.
TEST_F(ObstacleTest, ABucketWashesADirtyVornOnce) {
    Build({"....u"}, holes);
    Path* cell = CellAt<Path>(4, 0);
    ASSERT_TRUE(cell && cell->bucketPath);
    BucketPath& bucket = *cell->bucketPath;
    EXPECT_TRUE(board->IsValidBucket({4, 0}, true));
    EXPECT_FALSE(board->IsValidPath({4, 0}, ColorType::Red, false, false));
    EXPECT_FALSE(bucket.sponge->ActiveSelf());
    std::vector<TestSegment*> vorn = {&Segment(ColorType::Red, At(3, 0)), &Segment(ColorType::Red, At(2, 0)),
                                      &Segment(ColorType::Red, At(1, 0))};
    std::vector<BoardSegment*> segments(vorn.begin(), vorn.end());
    const double start = Time::time;
    cell->UnBucket(segments);
    EXPECT_FALSE(board->GetPathConfig({4, 0})->cellValue.isBucket);
    EXPECT_TRUE(board->IsValidPath({4, 0}, ColorType::Blue, false, false));
    EXPECT_TRUE(bucket.sponge->ActiveSelf());
    EXPECT_FALSE(bucket.bucketSponge->ActiveSelf());
    Vector3 firstStop;
    for (int i = 0; i < 30 && bucket.bucketObject->ActiveSelf(); ++i) {
        Frame();
        if (i == 7) firstStop = bucket.sponge->Position();
    }
    EXPECT_FALSE(bucket.bucketObject->ActiveSelf());
    EXPECT_NEAR(firstStop.x, At(3, 0).x, 0.05f);  // the sponge's first stop is the segment next to the bucket
    // Segment 0 at 80 of the first counter; segment k + 1 at the end of the k-th counter; the last again at the end.
    ASSERT_EQ(vorn[0]->washTimes.size(), 1u);
    ASSERT_EQ(vorn[1]->washTimes.size(), 1u);
    ASSERT_EQ(vorn[2]->washTimes.size(), 2u);
    EXPECT_LT(vorn[0]->washTimes[0] - start, 0.1);
    EXPECT_NEAR(vorn[1]->washTimes[0] - start, 0.1, 0.034);
    EXPECT_NEAR(vorn[2]->washTimes[1] - start, 0.22, 0.05);
    for (TestSegment* segment : vorn) EXPECT_EQ(segment->dirtyStates, std::vector<bool>{false});
    cell->UnBucket(segments);  // used: nothing happens
    Run(0.3);
    EXPECT_EQ(vorn[0]->washTimes.size(), 1u);
}

// A crate is drawn by its top-left cell over its whole rectangle; each cell counts by itself and all open together.
TEST_F(ObstacleTest, ACrateCoversItsCellsUntilItsCount) {
    const char* legend = R"({
        "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 3}},
        "k": {"cellType": "Block", "crateCellValue": {"isCrate": true, "crateValue": 3}},
        "h": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}, "crateCellValue": {"isCrate": true, "crateValue": 3}},
        "y": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 2}}})";
    Build({".xk.", ".xhy", "...y"}, legend);
    auto crate = [&](int x, int y) { return board->GetCell(Int2{x, y})->GetObject().GetInChildren<Crate>(true); };
    Crate& first = *crate(1, 0);
    EXPECT_TRUE(first.crateState);
    EXPECT_EQ(first.crate->Position(), Vector3(At(1, 0).x + 0.5f, At(1, 0).y - 0.5f, 0));
    EXPECT_EQ(first.crateSprite->size, Vector2(4, 4));
    EXPECT_EQ(first.crateFrame->size, Vector2(4, 4));
    EXPECT_EQ(first.cratePattern->size, Vector2(2.005f, 2.005f));
    EXPECT_EQ(first.maskCrate->localScale, Vector3(2, 2, 1));
    EXPECT_EQ(first.crateText->Text(), "3");
    for (Int2 cell : {Int2{2, 0}, Int2{1, 1}, Int2{2, 1}}) EXPECT_FALSE(crate(cell.x, cell.y)->crate->ActiveSelf());
    Crate& other = *crate(3, 1);  // touching, another count: a crate of its own
    EXPECT_TRUE(other.crateState);
    EXPECT_EQ(other.crateSprite->size, Vector2(2, 4));
    EXPECT_FALSE(board->IsValidHole({2, 1}, ColorType::Red, false, false));
    EXPECT_FALSE(Reaches({0, 0}, {1, 1}, ColorType::Blue));
    Finish();
    Finish(ColorType::Blue);
    EXPECT_EQ(first.crateText->Text(), "1");
    EXPECT_FALSE(other.crate->ActiveSelf());  // 2 opened
    EXPECT_EQ(Sounds(Crate::breakSound), 1);
    EXPECT_TRUE(Reaches({3, 2}, {3, 1}));
    EXPECT_FALSE(board->IsValidHole({2, 1}, ColorType::Red, false, false));
    Finish();
    EXPECT_EQ(Sounds(Crate::breakSound), 1);  // one sound for the four cells
    int particles = 0;
    for (Int2 cell : {Int2{1, 0}, Int2{2, 0}, Int2{1, 1}, Int2{2, 1}}) {
        EXPECT_FALSE(board->GetCellConfig(cell)->HasCrate());
        particles += crate(cell.x, cell.y) ? 0 : 1;
    }
    EXPECT_FALSE(first.crate->ActiveSelf());
    EXPECT_TRUE(first.crateParticle->IsPlaying());
    EXPECT_EQ(particles, 0);  // the crates stay with their cells; their particles went under the board's root
    EXPECT_TRUE(board->IsValidHole({2, 1}, ColorType::Red, false, false));
    EXPECT_TRUE(Reaches({0, 0}, {1, 1}, ColorType::Blue));
    EXPECT_EQ(board->GetCellType(Int2{2, 0}), CellType::Block);  // a crated block is still a block

    Build({".z"}, R"({"z": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 0}}})");
    Crate& never = *crate(1, 0);
    EXPECT_EQ(never.crateText->Text(), "0");
    Finish();
    EXPECT_EQ(never.crateText->Text(), "-1");
    EXPECT_TRUE(board->GetCellConfig(Int2{1, 0})->HasCrate());
}

// Each finished Vorn pulls the bar one cell into the gate and opens the far bar cell 0.4 s later; the last
// opens the gate too.
TEST_F(ObstacleTest, ASlidingGateOpensOneCellPerFinishedVorn) {
    const char* legend = R"({
        "G": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true, "isGate": true}},
        "=": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true}}})";
    Build({"G===", "...."}, legend);
    SlidingGatePath& gate = *CellAt<Path>(0, 0)->slidingGatePath;
    EXPECT_TRUE(gate.isLeft);
    EXPECT_EQ(gate.slidingValue, 3);
    EXPECT_EQ(gate.gateText->Text(), "3");
    Weak<SlidingGatePath> far = CellAt<Path>(3, 0)->slidingGatePath;
    EXPECT_TRUE(far->isLeft && far->slidingEndSprite->GetObject().ActiveSelf());
    EXPECT_TRUE(CellAt<Path>(1, 0)->slidingGatePath->slidingSprite->GetObject().ActiveSelf());
    for (int x = 0; x < 4; ++x) EXPECT_FALSE(board->IsValidPath({x, 0}, ColorType::Red, false, false));
    EventManager::Instance().SendGlobalEvent("CharacterDone", 7);  // not a Vorn
    Run(0.5);
    EXPECT_EQ(gate.slidingValue, 3);
    Weak<SlidingGatePath> nearest = CellAt<Path>(1, 0)->slidingGatePath;
    for (int k = 1; k <= 3; ++k) {
        Finish();
        Run(0.35);
        EXPECT_EQ(board->GetCellType(Int2{4 - k, 0}), CellType::Path);
        EXPECT_FALSE(board->IsValidPath({4 - k, 0}, ColorType::Red, false, false)) << k;  // still closed
        if (k == 1) {
            EXPECT_FALSE(nearest);  // it slid into the gate
            ASSERT_TRUE(far);
            EXPECT_EQ(far->GetObject().Parent(), &CellAt<Path>(2, 0)->GetObject());  // it moved a cell over
        }
        Run(0.1);
        EXPECT_TRUE(board->IsValidPath({4 - k, 0}, ColorType::Red, false, false)) << k;
        EXPECT_FALSE(CellAt<Path>(4 - k, 0)->slidingGatePath) << k;
        EXPECT_EQ(board->IsValidPath({0, 0}, ColorType::Red, false, false), k == 3) << k;
    }
    EXPECT_TRUE(Reaches({0, 1}, {3, 0}));
    EXPECT_FALSE(far);  // the last piece went into the gate too
}

TEST_F(ObstacleTest, AVerticalGateLaysItsBarOutTowardsIt) {
    const char* legend = R"({
        "G": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true, "isGate": true}},
        "=": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true}}})";
    Build({".G", ".=", ".=", ".="}, legend);
    SlidingGatePath& gate = *CellAt<Path>(1, 0)->slidingGatePath;
    EXPECT_TRUE(gate.isUp);
    EXPECT_EQ(gate.slidingValue, 3);
    for (int y : {1, 2}) {
        SlidingGatePath& piece = *CellAt<Path>(1, y)->slidingGatePath;
        EXPECT_TRUE(piece.isUp && piece.slidingSprite->GetObject().ActiveSelf());
        EXPECT_EQ(piece.slidingSprite->GetObject().localRotation, EulerDegrees(0, 0, 90));
    }
    SlidingGatePath& bottom = *CellAt<Path>(1, 3)->slidingGatePath;
    EXPECT_TRUE(bottom.isUp && bottom.slidingEndSprite->GetObject().ActiveSelf());
    EXPECT_EQ(bottom.slidingEndSprite->GetObject().localRotation, EulerDegrees(0, 0, -90));
    Finish();
    Run(0.45);
    EXPECT_TRUE(board->IsValidPath({1, 3}, ColorType::Red, false, false));  // the lowest first
    EXPECT_FALSE(board->IsValidPath({1, 2}, ColorType::Red, false, false));
}

}  // namespace
}  // namespace vorn
