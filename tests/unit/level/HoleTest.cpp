/*
 * Checks what holes show and do on a built board: tints, ice that counts finished Vorns, the
 * effects of a Vorn going in, and removal. Each test reaches the live Hole through HoleAt and
 * reads its sprites, particles and scales directly, stepping time with Run where an animation
 * matters. Sounds come from the engine's list of started sounds, which is emptied by reading it. A
 * Hole reference is good only until its cell has been replaced, so HoleAt is called again after
 * each exchange.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "audio/AudioManager.h"
#include "engine/sound/SoundSystem.h"
#include "level/FrozenHole.h"
#include "level/Hole.h"
#include "level/MultiHole.h"
#include "level/PermanentHole.h"

namespace vorn {
namespace {

class HoleTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        std::string error;
        ASSERT_TRUE(AuthorGameSounds(*AudioManager::Instance(), error)) << error;
        // Throws away whatever was started during set-up, so the first count in a test begins at
        // zero.
        engine.Sound().TakeStartedSounds();
    }
    // The cast is dereferenced unchecked, so the cell must be a Hole at that moment. Tests that
    // expect another type cast for themselves.
    Hole& HoleAt(int x, int y) { return *dynamic_cast<Hole*>(board->GetCell(Int2{x, y})); }
    // Taking the list empties it, so each call counts only the ice sounds since the previous call,
    // and other sounds in between are dropped.
    int IceSounds() {
        std::vector<std::string> sounds = engine.Sound().TakeStartedSounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), FrozenHole::iceSound));
    }
    // The palette must contain the colour, because the result of FindColor is used without a
    // check.
    Color Tint(ColorType type) const { return board->FindColor(type)->color; }
    Color SecondTint(ColorType type) const { return board->FindColor(type)->colorTwo; }
};

TEST_F(HoleTest, AHoleTakesItsColoursTints) {
    Build({"rb"}, holes);
    Hole& red = HoleAt(0, 0);
    EXPECT_EQ(red.GetObject().name, "Hole_0_0");
    EXPECT_EQ(red.holeSprite->color, Tint(ColorType::Red));
    EXPECT_EQ(red.holeExitSprite->color, SecondTint(ColorType::Red));
    EXPECT_EQ(red.holeParticle->colors, std::vector<Color>{Tint(ColorType::Red)});
    EXPECT_EQ(HoleAt(1, 0).holeSprite->color, Tint(ColorType::Blue));
    // A plain hole has none of the three special parts; their presence is what marks a hole as
    // frozen, multi or permanent.
    EXPECT_FALSE(red.frozenHole || red.multiHole || red.permanentHole);
}

// Frozen holes count every finished Vorn, of any colour, their own included.
TEST_F(HoleTest, FrozenHolesThawAfterTheirCount) {
    struct Case {
        int count;
        std::vector<ColorType> finished;
        // One entry longer than `finished`: texts[0] is the text after the build and texts[i + 1]
        // the text after Vorn i.
        std::vector<std::string> texts;  // after set-up, then after each finished Vorn
        std::vector<int> sounds, hits;   // ice sounds and hit particles at each finished Vorn
        int thawedAfter;                 // -1: never
    };
    // With a count of 3 the text goes "3", "2", "1", then empty, and the last Vorn brings the thaw
    // instead of a hit. Counts of 0 and -2 show no number and never thaw, yet each Vorn still
    // gives the sound and the hit particle.
    const Case cases[] = {
        {1, {ColorType::Blue}, {"1", ""}, {1}, {0}, 1},
        {3, {ColorType::Red, ColorType::Green, ColorType::Blue}, {"3", "2", "1", ""}, {1, 1, 1}, {1, 1, 0}, 3},
        {0, {ColorType::Red, ColorType::Blue}, {"", "", ""}, {1, 1}, {1, 1}, -1},
        {-2, {ColorType::Red}, {"", ""}, {1}, {1}, -1},
    };
    for (const Case& c : cases) {
        // Doubled braces are literal braces to fmt; the single pair after "frozenValue" takes the
        // count.
        const std::string legend = fmt::format(
            R"({{"f": {{"cellType": "Hole", "holeCellValue": {{"colorType": "Red", "isFrozen": true, "frozenValue": {}}}}}}})",
            c.count);
        Build({".f"}, legend);
        Hole& hole = HoleAt(1, 0);
        FrozenHole* frozen = hole.frozenHole.Get();
        ASSERT_TRUE(frozen) << c.count;
        // The hole's own animator stands still under the ice and is switched on by the thaw, as
        // checked after the loop.
        EXPECT_FALSE(hole.animator->IsEnabled());
        EXPECT_EQ(frozen->frozenText->Text(), c.texts[0]) << c.count;
        ParticleSystem* destruct = frozen->frozenDestructParticle.Get();
        for (size_t i = 0; i < c.finished.size(); ++i) {
            // Stopped before each Vorn, so that IsPlaying below speaks of this hit and not of one
            // still running from the last.
            frozen->frozenHitParticle->Stop(true);
            Finish(c.finished[i]);
            // `thawedAfter` counts Vorns from 1 and `i` from 0: a value of 3 matches i = 2. A
            // value of -1 matches no Vorn.
            const bool thawed = c.thawedAfter == static_cast<int>(i) + 1;
            EXPECT_EQ(frozen->frozenText->Text(), c.texts[i + 1]) << c.count << " at " << i;
            EXPECT_EQ(IceSounds(), c.sounds[i]) << c.count << " at " << i;
            EXPECT_EQ(frozen->frozenHitParticle->IsPlaying(), c.hits[i] == 1) << c.count << " at " << i;
            EXPECT_EQ(destruct->IsPlaying(), thawed) << c.count << " at " << i;
            // Ice closes the hole to Vorns of its own colour too; it becomes a valid target in the
            // same call that thaws it.
            EXPECT_EQ(board->IsValidHole({1, 0}, ColorType::Red, false, false), c.thawedAfter >= 0 && thawed)
                << c.count << " at " << i;
        }
        EXPECT_EQ(hole.animator->IsEnabled(), c.thawedAfter >= 0) << c.count;
        EXPECT_EQ(frozen->frozenObject->ActiveSelf(), c.thawedAfter < 0) << c.count;
        // A thawed hole listens on and ignores further Vorns.
        Finish();
        EXPECT_EQ(IceSounds(), c.thawedAfter < 0 ? 1 : 0) << c.count;
        // The ice counts down on the board's copy. The level's record must stay frozen, or a board
        // built from it again would start with the hole already open.
        EXPECT_TRUE(board->currentLevel->map[0].row[1].holeCellValue->isFrozen) << "the level was written";
    }
    // Any other payload is not a finished Vorn.
    Build({".f"}, holes);
    EventManager::Instance().SendGlobalEvent("CharacterDone", 5);
    // Still the 2 of the shared legend: an int payload is not counted.
    EXPECT_EQ(HoleAt(1, 0).frozenHole->frozenValue, 2);
}

TEST_F(HoleTest, EachSegmentGoingInStartsTheParticleOnceWhileItPlaysAndTheSwellOnce) {
    Build({".r"}, holes);
    Hole& hole = HoleAt(1, 0);
    // Stands for a Vorn of four segments going in, one per frame.
    for (int segment = 0; segment < 4; ++segment) {
        hole.PlayHole();
        Frame();
    }
    EXPECT_TRUE(hole.holeParticle->IsPlaying());
    EXPECT_TRUE(hole.holeParticle->GetObject().Parent() == board->root.Get()) << "the effect must outlive the hole";
    Run(0.2);
    EXPECT_FLOAT_EQ(hole.holeBlack->localScale.x, 2);
    // Puts the swollen inside back to 1 by hand, so that a second swell would show in the last
    // check as a scale other than 1.
    hole.holeBlack->localScale = Vector3(1, 1, 1);
    hole.isAnimation = true;
    Run(1.5);  // the particle has ended; a new segment plays it again, but the swell ran once
    hole.PlayHole();
    EXPECT_TRUE(hole.holeParticle->IsPlaying());
    Run(0.2);
    EXPECT_FLOAT_EQ(hole.holeBlack->localScale.x, 1);
}

TEST_F(HoleTest, AMultiHoleShowsTheColourThatComesNext) {
    const char* legend = R"({"m": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isMultiHole": true,
                           "multiColorType": ["Blue", "Green"]}}})";
    Build({".m"}, legend);
    MultiHole* multi = HoleAt(1, 0).multiHole.Get();
    ASSERT_TRUE(multi);
    EXPECT_EQ(HoleAt(1, 0).holeSprite->color, Tint(ColorType::Red));
    // The hole keeps its own Red while the extra sprites show the front of the queue, here Blue
    // out of (Blue, Green).
    EXPECT_EQ(multi->multiHoleSprite->color, Tint(ColorType::Blue));
    EXPECT_EQ(multi->multiHoleLineSprite->color, SecondTint(ColorType::Blue));
    // As the Vorn's exit replaces it: a multi-hole Blue with the queue (Green), then a plain Green hole.
    board->ChangeCellType(At(1, 0), CellType::Hole, MapManager::NewMultiHoleValue(ColorType::Blue, {ColorType::Green}));
    Run(0.45);
    // Fetched anew, since the first hole was destroyed 0.4 s after the change.
    Hole& blue = HoleAt(1, 0);
    EXPECT_TRUE(blue.isEffect);
    EXPECT_EQ(blue.holeSprite->color, Tint(ColorType::Blue));
    ASSERT_TRUE(blue.multiHole);
    EXPECT_EQ(blue.multiHole->multiHoleSprite->color, Tint(ColorType::Green));
    Run(0.35);
    EXPECT_FLOAT_EQ(blue.holeEntire->localScale.x, 1);  // grown in
    board->ChangeCellType(At(1, 0), CellType::Hole, MapManager::NewHoleValue(ColorType::Green));
    Run(0.45);
    // The last colour has no successor, so the hole is built without the multi part.
    EXPECT_FALSE(HoleAt(1, 0).multiHole);
    EXPECT_EQ(HoleAt(1, 0).holeSprite->color, Tint(ColorType::Green));
}

TEST_F(HoleTest, APermanentHoleIsTintedUnlessSwitchedOff) {
    const char* legend = R"({"p": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isPermanent": true}},
                            "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Gray", "isPermanent": true}}})";
    Build({"pg"}, legend);
    ASSERT_TRUE(HoleAt(0, 0).permanentHole);
    EXPECT_EQ(HoleAt(0, 0).permanentHole->permanentSprite->color, Tint(ColorType::Red));
    // Gray stands for switched off: the sprite stays white and does not take the palette's Gray.
    EXPECT_EQ(HoleAt(1, 0).permanentHole->permanentSprite->color, colors::White);
}

TEST_F(HoleTest, RemovalSwellsBackShrinksAndDestroysAfterFourTenths) {
    Build({".r"}, holes);
    Hole& hole = HoleAt(1, 0);
    // Starts the swell first, so the removal has to bring the dark inside back to 1 and not merely
    // leave it there.
    hole.AnimateHole();
    Run(0.15);
    board->ChangeCellType(At(1, 0), CellType::Path, MapManager::NewPathValue());
    Run(0.15);
    EXPECT_FLOAT_EQ(hole.holeBlack->localScale.x, 1);
    // 0.15 s into the removal the whole hole is already shrinking, but its object has to live
    // until 0.4 s.
    EXPECT_LT(hole.holeEntire->localScale.x, 1);
    EXPECT_FALSE(hole.GetObject().IsDestroyed());
    Run(0.3);
    EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Path);
    EXPECT_FALSE(dynamic_cast<Hole*>(board->GetCell(Int2{1, 0})));

    // A hole template without its dark inside shows no swell and is still removed after the same time.
    auto catalogue = std::make_shared<Cell>(*board->cell);
    // Changes only the Hole entries of the copied catalogue; the original that the board held is
    // left as it was.
    for (CellData& data : catalogue->cellsData)
        if (data.cellType == CellType::Hole)
            data.holeCellData.hole = [](Object& parent) -> Object& {
                Object& made = cellviews::HoleView(parent);
                // The normal view is built in full and then loses just this one reference, so a
                // failure below can only stem from the missing dark inside.
                made.Get<Hole>()->holeBlack.Reset();
                return made;
            };
    // Has to happen before Build, which creates the cells from the board's catalogue.
    board->cell = catalogue;
    Build({".r"}, holes);
    HoleAt(1, 0).PlayHole();
    board->ChangeCellType(At(1, 0), CellType::Path, MapManager::NewPathValue());
    Run(0.35);
    EXPECT_TRUE(dynamic_cast<Hole*>(board->GetCell(Int2{1, 0})));
    // At 0.35 s nothing has shrunk: without the dark inside the animation is left out, and only
    // the delay before the exchange remains.
    EXPECT_FLOAT_EQ(HoleAt(1, 0).holeEntire->localScale.x, 1);
    Run(0.1);
    EXPECT_FALSE(dynamic_cast<Hole*>(board->GetCell(Int2{1, 0})));
}

}  // namespace
}  // namespace vorn
