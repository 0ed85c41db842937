/*
 * Checks how blocks choose their pictures from their neighbours, how the hammer breaks one, and
 * how a finished board looks. Boards are built from rows of characters, and each block's sprite is
 * then compared with what its surroundings call for. Some tests swap the board's catalogue for one
 * of their own, which has to happen before Build, when the blocks look themselves up. The last
 * test reads pixels from a captured frame instead of sprite names.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BoardFixture.h"
#include "level/Block.h"
#include "level/BlockTiling.h"
#include "level/Hole.h"

namespace vorn {
namespace {

class BlockTest : public BoardFixture {
  protected:
    // The cast is not checked, so the position must hold a block; a path or a hole there would
    // dereference null.
    Block& BlockAt(int x, int y) { return *dynamic_cast<Block*>(board->GetCell(Int2{x, y})); }
    std::string SpriteAt(int x, int y) { return BlockAt(x, y).blockSprite->sprite; }
    // Remembers the side list each block looked up, through a table that names every list.
    void RecordingTable() {
        // Edits a copy, so the catalogue other holders share keeps its real sprites.
        auto catalogue = std::make_shared<Cell>(*board->cell);
        for (BlockState& state : catalogue->blockData.blockState) {
            // Sorted because the table and the tests may list the same sides in different orders;
            // both must end in the same name.
            std::vector<SideType> sorted = state.busySides;
            std::sort(sorted.begin(), sorted.end());
            std::string name = "sides:";
            for (SideType side : sorted) name += std::to_string(static_cast<int>(side)) + ",";
            state.sprite = name;
        }
        board->cell = catalogue;
    }
    // Must build names exactly as RecordingTable does. No sides at all gives the bare "sides:".
    static std::string Sides(std::vector<SideType> sides) {
        std::sort(sides.begin(), sides.end());
        std::string name = "sides:";
        for (SideType side : sides) name += std::to_string(static_cast<int>(side)) + ",";
        return name;
    }
};

TEST_F(BlockTest, ABlockLooksUpItsBusySides) {
    RecordingTable();
    // `holes` is the fixture's legend, which gives the letters their cells; the second board below
    // has none and needs no legend.
    Build({".....", ".#...", "...#.", "...#s", "#..m."}, holes);
    EXPECT_EQ(BlockAt(1, 1).GetObject().name, "Block_1_1");
    EXPECT_EQ(SpriteAt(1, 1), Sides({}));                                      // alone in the middle
    EXPECT_EQ(SpriteAt(3, 2), Sides({SideType::Down}));                        // joined below
    EXPECT_EQ(SpriteAt(3, 3), Sides({SideType::Up}));                          // a stone wall and a box do not join
    EXPECT_EQ(SpriteAt(0, 4), Sides({SideType::LeftMap, SideType::DownMap}));  // one side name per edge
    Build({"#..", "...", "..."});
    EXPECT_EQ(SpriteAt(0, 0), Sides({SideType::LeftMap, SideType::UpMap}));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The two blocks see different sides: (1, 1) is joined on its right and finds two entries, while
// (2, 1) is joined on its left, finds none and is logged.
TEST_F(BlockTest, TheFirstMatchingEntryWinsAndAMissingOneIsLogged) {
    auto catalogue = std::make_shared<Cell>(*board->cell);
    catalogue->blockData.blockState = {{{SideType::Right}, "first"}, {{SideType::Right}, "second"}};
    board->cell = catalogue;
    Build({"....", ".##.", "...."});
    EXPECT_EQ(SpriteAt(1, 1), "first");
    EXPECT_EQ(errors, std::vector<std::string>{"No sides sprite found - index: (2, 1)"});
}

// The shipped table has an entry for every side list a board can show, and joins what touches.
TEST_F(BlockTest, EveryBlockOfAnyBoardFindsItsPicture) {
    // The fixed seed makes the same 40 boards on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int board_ = 0; board_ < 40; ++board_) {
        // Sizes run from 1 x 1 to 9 x 12, which includes single rows and columns where a block
        // touches opposite edges.
        const int w = 1 + static_cast<int>(random() % 9), h = 1 + static_cast<int>(random() % 12);
        std::vector<std::string> rows(h, std::string(w, '.'));
        // About two cells in three become blocks, dense enough for full masses as well as gaps.
        for (std::string& row : rows)
            for (char& c : row) c = random() % 3 ? '#' : '.';
        Build(rows);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (rows[y][x] != '#') continue;
                int mask = 0;
                // The bounds are tested before the cell is read, so a neighbour beyond the edge
                // counts as no block.
                const auto block = [&](int dx, int dy) {
                    const int nx = x + dx, ny = y + dy;
                    return nx >= 0 && ny >= 0 && nx < w && ny < h && rows[ny][nx] == '#';
                };
                mask |= block(0, -1) ? JoinUp : 0;
                mask |= block(1, 0) ? JoinRight : 0;
                mask |= block(0, 1) ? JoinDown : 0;
                mask |= block(-1, 0) ? JoinLeft : 0;
                // A corner counts only when both sides next to it are joined. A block touching at
                // the corner alone leaves the mask unchanged.
                if ((mask & JoinUp) && (mask & JoinRight) && block(1, -1)) mask |= JoinUpRight;
                if ((mask & JoinDown) && (mask & JoinRight) && block(1, 1)) mask |= JoinDownRight;
                if ((mask & JoinDown) && (mask & JoinLeft) && block(-1, 1)) mask |= JoinDownLeft;
                if ((mask & JoinUp) && (mask & JoinLeft) && block(-1, -1)) mask |= JoinUpLeft;
                EXPECT_EQ(SpriteAt(x, y), BlockSprite(mask)) << x << "," << y;
                // The expected name could agree and still point at nothing, so the picture is also
                // looked up in the assets.
                EXPECT_TRUE(assets::Find(SpriteAt(x, y))) << SpriteAt(x, y);
            }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Selecting the hammer is sent as a global event that each block answers for itself. Choosing one
// block turns it into a path, ends the marking on the others and makes its neighbours pick new
// pictures.
TEST_F(BlockTest, TheHammerMarksPlainBlocksAndBreaksTheChosenOne) {
    bool breaking = false;
    int shakes = 0;
    board->setBlockBreaking = [&](bool state) { breaking = state; };
    board->shakeCamera = [&] { ++shakes; };
    Build({"###", "###", "ks."}, holes);
    EventManager& events = EventManager::Instance();
    events.SendGlobalEvent("HammerPowerUpSelect");
    EXPECT_TRUE(breaking);
    EXPECT_TRUE(BlockAt(1, 1).isHammer);
    EXPECT_TRUE(BlockAt(1, 1).hammer->ActiveSelf());
    EXPECT_FALSE(BlockAt(0, 2).isHammer) << "a crated block";
    EXPECT_FALSE(BlockAt(1, 2).isHammer) << "a stone wall";
    // Taken before the break, to compare with after it.
    const std::string diagonal = SpriteAt(0, 0);
    BlockAt(1, 1).SelectHammer();
    EXPECT_FALSE(breaking);
    EXPECT_EQ(shakes, 1);
    EXPECT_FALSE(BlockAt(0, 1).isHammer);
    EXPECT_EQ(board->GetCellType(Int2{1, 1}), CellType::Path);
    // The four side neighbours now have a hole beside them; the diagonal ones keep their pictures.
    EXPECT_EQ(SpriteAt(1, 0), BlockSprite(JoinLeft | JoinRight));
    EXPECT_EQ(SpriteAt(0, 1), BlockSprite(JoinUp | JoinDown));  // a crated block is still a plain one
    // Above is a block, to the left is the new path and below is an open cell, so one side is
    // left.
    EXPECT_EQ(SpriteAt(2, 1), BlockSprite(JoinUp));
    EXPECT_EQ(SpriteAt(0, 0), diagonal);
    // A cancel after the hammer was used must be harmless too: the marks are already off and stay
    // off.
    events.SendGlobalEvent("HammerPowerUpCancel");
    EXPECT_FALSE(BlockAt(0, 0).isHammer);
}

// A board with blocks in every tiling case and holes of several colours, drawn off screen; the picture is
// written for a look and its cells are checked for their colours.
TEST_F(BlockTest, ABoardDrawsAsWoodMassesCreamTilesAndColouredHoles) {
    const char* legend = R"({
        "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
        "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}},
        "y": {"cellType": "Hole", "holeCellValue": {"colorType": "Yellow"}},
        "c": {"cellType": "Hole", "holeCellValue": {"colorType": "Cyan"}},
        "v": {"cellType": "Hole", "holeCellValue": {"colorType": "Purple"}},
        "f": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue", "isFrozen": true, "frozenValue": 3}},
        "m": {"cellType": "Hole", "holeCellValue": {"colorType": "Orange", "isMultiHole": true, "multiColorType": ["Pink"]}},
        "p": {"cellType": "Hole", "holeCellValue": {"colorType": "Green", "isPermanent": true}},
        "o": {"cellType": "Hole", "holeCellValue": {"colorType": "Gray", "isPermanent": true}}})";
    Build({"v.#..#.r.", "..#.##...", "###...##.", "....#.##.", ".#.###..g", "..##.##..", "y.#####.c", "..##.##..",
           "f..###.m.", "#...#...#", "##.###.##", "p.......o"},
          legend);
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The captured surface belongs to this test, which frees it at the end.
    SDL_Surface* shot = engine.Capture();
    ASSERT_TRUE(shot);
    const std::string file = testing::TempDir() + "vorn-board.png";
    EXPECT_EQ(IMG_SavePNG(shot, file.c_str()), 0);
    std::printf("board picture: %s\n", file.c_str());
    const auto pixel = [&](Vector3 world) {
        const Vector2 at = camera->WorldToScreen(world);
        // Screen positions count y from the bottom and surface rows count from the top, hence the
        // flip. The point must lie within the picture, as the read is not bounds-checked.
        const int x = static_cast<int>(at.x), y = shot->h - 1 - static_cast<int>(at.y);
        // Rows are `pitch` bytes apart, which may be more than width x 4. The pixel is copied out
        // with memcpy, so it need not be aligned.
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        uint32_t value;
        std::memcpy(&value, p, 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(value, shot->format, &r, &g, &b, &a);
        return Color::Rgb((r << 16) | (g << 8) | b);
    };
    // Each channel may differ by 0.09, about 23 steps of 255, which leaves room for shading and
    // smoothing.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.09f && std::abs(a.g - b.g) < 0.09f && std::abs(a.b - b.b) < 0.09f;
    };
    EXPECT_TRUE(near(pixel(At(1, 0)), Color::Rgb(0xFFF4DC))) << "a cream tile";
    EXPECT_TRUE(near(pixel(At(4, 6) + Vector3(0.3f, 0, 0)), Color::Rgb(0xB9793F))) << "wood in a mass";
    // The offset of 0.3 to the side lands on the hole's rim; its centre, read below, is the dark
    // inside.
    const Color redHole = pixel(At(7, 0) + Vector3(0.3f, 0, 0));
    EXPECT_GT(redHole.r, redHole.g + 0.3f) << "a red rim";
    const Color inside = pixel(At(7, 0));
    EXPECT_LT(inside.r + inside.g + inside.b, 0.5f) << "a dark inside";
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace vorn
