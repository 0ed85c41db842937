/*
 * Checks the board as a grid: the mapping between indices and world points, building and
 * rebuilding, the value factories, and the replacement of one cell by another. The tests build
 * small boards and read the result back from two places, the cell object (GetCell) and its entry
 * (GetCellConfig, GetCellType). During a timed replacement these two disagree for 0.4 s, so the
 * later tests step the clock to either side of that moment. Others start a new build while work of
 * the previous board is still pending.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "level/BaseCell.h"
#include "level/Hole.h"
#include "level/Path.h"

namespace vorn {
namespace {

using BoardGridTest = BoardFixture;

TEST_F(BoardGridTest, CellCentresAndTheCellsOfPoints) {
    // The board is centred on the origin with cells one unit wide, and rows run downwards. With 3
    // columns and 2 rows, cell (0, 0) lies at x = 0 - 1 = -1 and y = 0.5 - 0 = 0.5.
    Build({"...", "..."});
    EXPECT_EQ(board->GetMapSize(), (Int2{3, 2}));
    const std::vector<std::pair<Int2, Vector3>> centres = {
        {{0, 0}, {-1, 0.5f, 0}}, {{1, 0}, {0, 0.5f, 0}}, {{2, 1}, {1, -0.5f, 0}}};
    for (const auto& [idx, centre] : centres) EXPECT_EQ(At(idx.x, idx.y), centre) << idx.x << "," << idx.y;

    struct Case {
        Vector3 point;
        // `clamped` is the nearest index on the board, expected when the flag is false; `raw` may
        // lie outside it, expected when the flag is true.
        Int2 clamped, raw;
    };
    // The raw values follow from rounding down the distance to the top-left corner (-1.5, 1). For
    // the point (-4, 3) the column is floor(-4 + 1.5) = floor(-2.5) = -3 and the row is floor(1 -
    // 3) = -2. Cutting off the fraction instead would give column -2.
    const Case cases[] = {
        {{-0.5f, 0.2f, 0}, {1, 0}, {1, 0}},    // on the border between columns 0 and 1: the right one
        {{0.3f, 0.0f, 0}, {1, 1}, {1, 1}},     // on the border between the rows: the one below
        {{-4.0f, 3.0f, 7}, {0, 0}, {-3, -2}},  // left of and above the board; z is ignored
        {{9.0f, -9.0f, 0}, {2, 1}, {10, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board->WorldToCellIndex(c.point, false), c.clamped) << c.point.x << "," << c.point.y;
        EXPECT_EQ(board->WorldToCellIndex(c.point, true), c.raw) << c.point.x << "," << c.point.y;
    }
    // Column floor(0.9 + 1.5) = 2 and row floor(1 + 0.1) = 1, so the point snaps to the centre of
    // cell (2, 1).
    EXPECT_EQ(board->SnapToCell({0.9f, -0.1f, 0}), At(2, 1));
}

TEST_F(BoardGridTest, SettingATypeByPositionNeverOverwritesAHoleOrBlock) {
    Build({".r#"}, holes);
    board->SetCellType(At(1, 0), CellType::Busy);
    board->SetCellType(At(2, 0), CellType::Busy);
    board->SetCellType(At(0, 0), CellType::Busy);
    EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Hole);
    EXPECT_EQ(board->GetCellType(Int2{2, 0}), CellType::Block);
    EXPECT_EQ(board->GetCellType(Int2{0, 0}), CellType::Busy);
    // The overload that takes an index has no such guard: it turns the same hole into a Busy cell.
    // Callers that must spare holes and blocks need the overload by position.
    board->SetCellType(Int2{1, 0}, CellType::Busy);
    EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Busy);
}

TEST_F(BoardGridTest, BuildNamesCellsByRowThenColumnAndKeepsCratesOnTheBoardsCopy) {
    Build({".k", "r."}, holes);
    // Indices are (x, y) but names are row first, so cell (1, 0), column 1 of row 0, is
    // "Block_0_1".
    EXPECT_EQ(board->GetCell(Int2{1, 0})->GetObject().name, "Block_0_1");
    EXPECT_EQ(board->GetCell(Int2{0, 1})->GetObject().name, "Hole_1_0");
    EXPECT_EQ(board->GetCell(Int2{1, 1})->GetObject().name, "Path_1_1");
    CellConfig* crated = board->GetCellConfig(Int2{1, 0});
    ASSERT_TRUE(crated->HasCrate());
    crated->crateCellValue->isCrate = false;  // a crate opening writes the board's record, not the level
    EXPECT_TRUE(board->currentLevel->map[0].row[1].HasCrate());

    // A crated block changed into a path carries no crate, and stands at once.
    crated->crateCellValue->isCrate = true;
    board->ChangeCellType(Int2{1, 0}, CellType::Path, MapManager::NewPathValue());
    // The entry is fetched again after the change, and no frame runs before the checks, so the new
    // cell has to be complete when ChangeCellType returns.
    CellConfig* now = board->GetCellConfig(Int2{1, 0});
    EXPECT_FALSE(now->HasCrate());
    EXPECT_FALSE(now->isReplacing);
    ASSERT_TRUE(dynamic_cast<Path*>(board->GetCell(Int2{1, 0})));
    EXPECT_TRUE(board->GetCell(Int2{1, 0})->isEffect);
}

TEST_F(BoardGridTest, ASecondBuildRemovesEveryCellOfTheFirst) {
    Build({"..r", "#.."}, holes);
    // The reference is taken before the second build and used after it, so the root object itself
    // must survive a rebuild; only its children are exchanged.
    Object& cells = *board->root.Get();
    Frame();
    ASSERT_EQ(cells.ChildCount(), 6u);
    Build({"....", "....", "...."});
    // Destroyed cells leave their parent at the end of the frame. Without this step the old 6
    // cells could still be counted beside the new 12.
    Frame();
    EXPECT_EQ(cells.ChildCount(), 12u);
    // The first board had a hole and a block, so looking for a Path in each child also catches an
    // old cell that a matching count would hide.
    for (size_t i = 0; i < cells.ChildCount(); ++i) EXPECT_TRUE(cells.Child(i).Get<Path>()) << cells.Child(i).name;
}

TEST_F(BoardGridTest, EmptyAndRaggedMapsAreRefusedWithTheirMessages) {
    auto empty = std::make_shared<Level>();
    board->InitMap(empty);
    ASSERT_EQ(errors, std::vector<std::string>{"MapManager - Map is empty!"});

    // The loader refuses ragged maps, so this one is made by hand: the first row stays built.
    auto ragged = MakeLevel({"...", "..."});
    ragged->map[1].row.pop_back();
    // The message about the empty map is still in the list and would spoil the exact comparison
    // below.
    errors.clear();
    board->InitMap(ragged);
    EXPECT_EQ(errors, std::vector<std::string>{"MapManager - All map rows must have the same width!"});
    EXPECT_TRUE(board->GetCell(Int2{2, 0}));
    // The width is checked before a row gets its cells: row 1 has 2 values instead of 3, and not
    // even its first cell has an entry.
    EXPECT_FALSE(board->GetCellConfig(Int2{0, 1}));
}

TEST_F(BoardGridTest, ValueFactories) {
    struct Case {
        const char* name;
        CellValue value;
        CellType type;
        // Checks the record that belongs to the type. Most of these predicates read the optional
        // record without testing for it first, so a factory that left it empty would break the
        // predicate itself.
        std::function<bool(const CellValue&)> member;
    };
    const std::vector<Case> cases = {
        {"path", MapManager::NewPathValue(), CellType::Path,
         [](const CellValue& v) { return v.pathCellValue && !v.pathCellValue->isColoredPath; }},
        {"coloured path", MapManager::NewColoredPathValue(ColorType::Blue), CellType::Path,
         [](const CellValue& v) {
             return v.pathCellValue->isColoredPath && v.pathCellValue->colorType == ColorType::Blue;
         }},
        {"block", MapManager::NewBlockValue(), CellType::Block,
         [](const CellValue& v) { return v.blockCellValue && !v.blockCellValue->isStoneWall; }},
        {"stone wall", MapManager::NewStonWallBlockValue(3), CellType::Block,
         [](const CellValue& v) { return v.blockCellValue->isStoneWall && v.blockCellValue->stoneValue == 3; }},
        {"coloured stone", MapManager::NewColoredStoneBlockValue(ColorType::Green), CellType::Block,
         [](const CellValue& v) {
             return v.blockCellValue->isColoredStone && v.blockCellValue->colorType == ColorType::Green;
         }},
        {"movable", MapManager::NewMovableBlockValue(MovableDirectionType::Vertical, 4), CellType::Block,
         [](const CellValue& v) {
             return v.blockCellValue->isMovableBox && v.blockCellValue->movableBoxId == 4 &&
                    v.blockCellValue->movableDirectionType == MovableDirectionType::Vertical;
         }},
        {"hole", MapManager::NewHoleValue(ColorType::Red), CellType::Hole,
         [](const CellValue& v) {
             return v.holeCellValue->colorType == ColorType::Red && !v.holeCellValue->isMultiHole;
         }},
        {"frozen", MapManager::NewFrozenHoleValue(ColorType::Red, 2), CellType::Hole,
         [](const CellValue& v) { return v.holeCellValue->isFrozen && v.holeCellValue->frozenValue == 2; }},
        {"multi", MapManager::NewMultiHoleValue(ColorType::Red, {ColorType::Blue}), CellType::Hole,
         [](const CellValue& v) {
             return v.holeCellValue->isMultiHole && v.holeCellValue->multiColorType == std::vector{ColorType::Blue};
         }},
        {"permanent", MapManager::NewPermanentHoleValue(ColorType::Red), CellType::Hole,
         [](const CellValue& v) {
             return v.holeCellValue->isPermanent && v.holeCellValue->colorType == ColorType::Red;
         }},
        {"off permanent", MapManager::NewOffPermanentHoleValue(), CellType::Hole,
         [](const CellValue& v) {
             // A switched-off permanent hole has no flag of its own among these checks; it is a
             // permanent hole whose colour is Gray.
             return v.holeCellValue->isPermanent && v.holeCellValue->colorType == ColorType::Gray;
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.cellType, c.type) << c.name;
        // No factory adds a crate, which is why a crated block changed into a path value loses its
        // crate.
        EXPECT_FALSE(c.value.crateCellValue) << c.name;
        EXPECT_TRUE(c.member(c.value)) << c.name;
    }
}

// A used hole keeps its object for 0.4 s while its entry already has the new type; no route may enter it
// then, and a hole renewed in the same colour takes no second Vorn before it stands again.
TEST_F(BoardGridTest, ACellUnderReplacementIsWalkableForNobodyUntilTheNewCellStands) {
    Build({"..r", "...", "..."}, holes);
    // From here the entry says Path while the object is still the old Hole. The checks below need
    // both views, since either one alone would make the cell look usable as a path or as a hole.
    board->ChangeCellType(At(2, 0), CellType::Path, MapManager::NewPathValue());
    EXPECT_EQ(board->GetCellType(Int2{2, 0}), CellType::Path);
    EXPECT_TRUE(dynamic_cast<Hole*>(board->GetCell(Int2{2, 0})));
    EXPECT_FALSE(board->IsValidPath({2, 0}, ColorType::Red, false, false));
    EXPECT_FALSE(board->IsValidHole({2, 0}, ColorType::Red, false, false));
    PathData route = board->GetStraightPath(At(0, 0), At(2, 0), ColorType::Red, false, {1, 1}, false);
    EXPECT_EQ(route.state, PathState::Path);
    EXPECT_EQ(route.path, (std::vector<Vector3>{At(1, 0)}));  // stops short of the cell being replaced
    // 0.35 s is just short of the 0.4 s and the next 0.1 s passes it, so the two runs pin the
    // moment of the exchange from both sides.
    Run(0.35);
    EXPECT_FALSE(board->IsValidPath({2, 0}, ColorType::Red, false, false));
    Run(0.1);
    EXPECT_TRUE(dynamic_cast<Path*>(board->GetCell(Int2{2, 0})));
    EXPECT_TRUE(board->IsValidPath({2, 0}, ColorType::Red, false, false));

    // A permanent hole renewed for the Vorns still to come.
    Build({"..r", "...", "..."}, holes);
    board->ChangeCellType(At(2, 0), CellType::Hole, MapManager::NewPermanentHoleValue(ColorType::Red));
    // The route ends at (2, 1), directly below the hole. A hole that stands would draw the route
    // in; one being renewed must not, although its type and colour already match.
    route = board->GetStraightPath(At(0, 1), At(2, 1), ColorType::Red, false, {1, 1}, false);
    EXPECT_EQ(route.state, PathState::Path) << "a second Vorn was sent into the hole being renewed";
    // With no usable hole beside it, the search returns the cell it was given.
    EXPECT_EQ(board->FindNeighborHole({2, 1}, ColorType::Red, false, false), (Int2{2, 1}));
    Run(0.45);
    route = board->GetStraightPath(At(0, 1), At(2, 1), ColorType::Red, false, {1, 1}, false);
    EXPECT_EQ(route.state, PathState::Hole);
    // The same call now ends in the hole at (2, 0), one cell beyond the requested target.
    EXPECT_EQ(route.path.back(), At(2, 0));
}

TEST_F(BoardGridTest, TwoChangesOfOneCellDestroyTheOldHoleOnceAndTheLastOneStands) {
    Build({".r"}, holes);
    // This raw pointer may be read only until the 0.4 s have passed. The name check below comes
    // before Run for that reason and shows that two changes have not destroyed the object early.
    Object* old = &board->GetCell(Int2{1, 0})->GetObject();
    board->ChangeCellType(At(1, 0), CellType::Hole, MapManager::NewPermanentHoleValue(ColorType::Red));
    board->ChangeCellType(At(1, 0), CellType::Hole, MapManager::NewOffPermanentHoleValue());
    EXPECT_EQ(old->name, "Hole_0_1");
    Run(0.5);
    auto* config = board->GetHoleConfig({1, 0});
    ASSERT_TRUE(config);
    // Both changes ask for a permanent hole, so the colour tells them apart: Red came first, and
    // Gray came last and must win.
    EXPECT_EQ(config->cellValue.colorType, ColorType::Gray);
    EXPECT_FALSE(config->isReplacing);
    // One path and one hole. A replacement carried out twice would leave a third child.
    EXPECT_EQ(board->root->ChildCount(), 2u);
}

TEST_F(BoardGridTest, CellsOfAnEarlierBoardIgnoreEventsInTheFrameOfTheNewBuild) {
    const char* legend =
        R"({"g": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isFrozen": true, "frozenValue": 1}},
                            "f": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isFrozen": true, "frozenValue": 2}}})";
    Build({"g"}, legend);
    Build({"f"}, legend);  // the old hole is destroyed only at the end of this frame
    // One finished Vorn is enough for the old hole with its count of 1 but not for the new one
    // with 2. Both stand at (0, 0), so an entry that is no longer frozen can only come from the
    // old hole.
    Finish();
    // The old ice, had it counted, would have thawed the new board's entry in the same place.
    EXPECT_TRUE(board->GetHoleConfig({0, 0})->cellValue.isFrozen);
}

TEST_F(BoardGridTest, AReplacementBegunOnAnEarlierBoardEndsQuietly) {
    Build({".r"}, holes);
    board->ChangeCellType(At(1, 0), CellType::Path, MapManager::NewPathValue());
    Build({"b."}, holes);
    // Runs past the 0.4 s at which the first board's replacement would have ended. Cell (1, 0)
    // exists on the new board too, so a late exchange would hit a valid index and show up as an
    // extra child or a wrong type.
    Run(0.5);
    EXPECT_EQ(board->GetCellType(Int2{1, 0}), CellType::Path);
    EXPECT_EQ(board->GetCellType(Int2{0, 0}), CellType::Hole);
    EXPECT_EQ(board->root->ChildCount(), 2u);
}

TEST_F(BoardGridTest, TheBoardsWorldSizeHoldsItsFrame) {
    for (Int2 size : {Int2{4, 5}, Int2{9, 12}}) {
        Build(std::vector<std::string>(size.y, std::string(size.x, '.')));
        const Vector2 world = board->GetBoardWorldSize();
        // A cell is one unit, and the margin is added on both sides, hence twice per axis.
        EXPECT_FLOAT_EQ(world.x, size.x + 2 * MapManager::frameMargin);
        EXPECT_FLOAT_EQ(world.y, size.y + 2 * MapManager::frameMargin);
        EXPECT_EQ(board->line->size, world);
        // The portrait screen of 9:16 holds the board at full width with room above and below.
        EXPECT_LT(world.y / world.x, 16.0f / 9.0f);
    }
}

}  // namespace
}  // namespace vorn
