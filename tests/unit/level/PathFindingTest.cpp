/*
 * Builds small boards from rows of characters and checks the routes the board answers with, cell
 * by cell. The full searches come first, then the nearest-cell and one-step helpers, then the
 * shifts of a movable box and the points along a free line. Cells are written as column and row
 * with rows growing downwards, and At turns them into the positions the board takes and returns. A
 * test calls Build before its first query, and any cell type it sets by hand lasts only until the
 * next Build.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace vorn {
namespace {

using PathFindingTest = BoardFixture;

// One search and its expected answer. The rows below fill it by position, so a new field belongs
// at the end with a default; anywhere else it would shift the values of the existing rows.
struct RouteCase {
    const char* name;
    std::vector<std::string> rows;
    Int2 from, to;
    // A nonzero x allows steps along the row, a nonzero y along the column, and the sign does not
    // matter. From (0, 0) towards (2, 2), {1, 0} moves the goal to (2, 0), {0, 1} moves it to (0,
    // 2), and {0, 0} leaves it on the start.
    Int2 mask;
    // Path with no cells means "stay where you are", which differs from Fail although both routes
    // are empty. That is why state and cells are checked separately.
    PathState state;
    std::vector<Int2> cells;  // the route's cells after the start
    // hidden and dirty are inputs to the search, while bucket is the expected isBucket. A route
    // into a bucket still has state Path, so that flag alone tells it from an ordinary one.
    bool hidden = false, dirty = false, bucket = false;
    ColorType color = ColorType::Red;
};

TEST_F(PathFindingTest, RoutesTowardsTheFinger) {
    // Closed goals are worth tracing: in "a crate closes a path" the goal (0, 0) is shut, the
    // nearest open cell is (1, 0), and the route from (2, 0) ends there. In "walled in" the
    // nearest open cell to (2, 0) along the row is the start itself, so the answer is to stay, not
    // to fail.
    const std::vector<RouteCase> cases = {
        {"straight corridor", {"....", "####"}, {0, 0}, {3, 0}, {1, 1}, PathState::Path, {{1, 0}, {2, 0}, {3, 0}}},
        {"row mask keeps to the start's row",
         {"....", "....", "...."},
         {0, 0},
         {2, 2},
         {1, 0},
         PathState::Path,
         {{1, 0}, {2, 0}}},
        {"negative row mask is the same mask",
         {"....", "...."},
         {3, 1},
         {0, 0},
         {-1, 0},
         PathState::Path,
         {{2, 1}, {1, 1}, {0, 1}}},
        {"column mask", {"...", "...", "..."}, {0, 0}, {2, 2}, {0, 1}, PathState::Path, {{0, 1}, {0, 2}}},
        {"no axis: the goal is the start", {"...", "..."}, {0, 0}, {2, 1}, {0, 0}, PathState::Path, {}},
        {"goal is the start", {"...", "..."}, {1, 1}, {1, 1}, {1, 1}, PathState::Path, {}},
        {"round a wall, right before left before down before up",
         {"...", ".#.", "..."},
         {0, 0},
         {2, 2},
         {1, 1},
         PathState::Path,
         {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"beside a hole of its colour it turns in",
         {".....", "..r.."},
         {0, 0},
         {4, 0},
         {1, 1},
         PathState::Hole,
         {{1, 0}, {2, 0}, {2, 1}}},
        {"beside a hole even against the mask",
         {".....", "..r.."},
         {0, 0},
         {4, 0},
         {1, 0},
         PathState::Hole,
         {{1, 0}, {2, 0}, {2, 1}}},
        {"a hole of another colour",
         {".....", "..b.."},
         {0, 0},
         {4, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"a frozen hole",
         {".....", "..f.."},
         {0, 0},
         {4, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"a crated hole",
         {".....", "..c.."},
         {0, 0},
         {4, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"a hole as the goal", {"..r"}, {0, 0}, {2, 0}, {1, 1}, PathState::Hole, {{1, 0}, {2, 0}}},
        {"hidden: never into a hole",
         {".....", "..r.."},
         {0, 0},
         {4, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
         true},
        {"hidden: not even as the goal", {"..r"}, {0, 0}, {2, 0}, {1, 1}, PathState::Path, {{1, 0}}, true},
        {"dirty: never into a hole", {"..r"}, {0, 0}, {2, 0}, {1, 1}, PathState::Path, {{1, 0}}, false, true},
        {"dirty: ends in a bucket beside it",
         {".....", "..u.."},
         {0, 0},
         {4, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}, {2, 0}, {2, 1}},
         false,
         true,
         true},
        {"clean: a bucket is closed", {"u..", "#.."}, {2, 0}, {0, 0}, {1, 0}, PathState::Path, {{1, 0}}},
        {"a coloured path of its colour", {"p.."}, {2, 0}, {0, 0}, {1, 1}, PathState::Path, {{1, 0}, {0, 0}}},
        {"a coloured path of another colour",
         {"p.."},
         {2, 0},
         {0, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}},
         false,
         false,
         false,
         ColorType::Blue},
        {"hidden: no coloured path even of its colour",
         {"p.."},
         {2, 0},
         {0, 0},
         {1, 1},
         PathState::Path,
         {{1, 0}},
         true},
        {"a crate closes a path", {"x.."}, {2, 0}, {0, 0}, {1, 1}, PathState::Path, {{1, 0}}},
        {"finger over a block: the nearest walkable cell",
         {"...", "..#", "..#"},
         {0, 0},
         {2, 2},
         {1, 1},
         PathState::Path,
         {{1, 0}, {1, 1}, {1, 2}}},
        {"nothing walkable: fails", {".#.", "##."}, {0, 0}, {2, 1}, {1, 1}, PathState::Fail, {}},
        {"walled in but the goal is the start", {".##"}, {0, 0}, {2, 0}, {1, 0}, PathState::Path, {}},
    };
    for (const RouteCase& c : cases) {
        // The legend gives letters such as r, u, p and x their cells; boards made only of dots and
        // # do without it.
        Build(c.rows, holes);
        PathData route =
            board->GetStraightPath(At(c.from.x, c.from.y), At(c.to.x, c.to.y), c.color, c.hidden, c.mask, c.dirty);
        std::vector<Vector3> expected;
        for (Int2 cell : c.cells) expected.push_back(At(cell.x, cell.y));
        EXPECT_EQ(route.state, c.state) << c.name;
        EXPECT_EQ(route.path, expected) << c.name;
        EXPECT_EQ(route.isBucket, c.bucket) << c.name;
        // Routes over cells carry no rotations; the points on a line further down do.
        EXPECT_FALSE(route.rotation) << c.name;
    }
    // The start stands under the Vorn (busy): a goal projected onto it is still "stay", and no search for the
    // nearest walkable cell moves a straight Vorn along its row.
    Build({"....", "...."}, holes);
    board->SetCellType(Int2{1, 0}, CellType::Busy);
    board->SetCellType(Int2{0, 0}, CellType::Busy);
    // Row mask: the target (1, 1) becomes (1, 0), the busy start. Looking for an open cell from
    // there would find (2, 0) and push the Vorn sideways.
    PathData stay = board->GetStraightPath(At(1, 0), At(1, 1), ColorType::Red, false, {1, 0}, false);
    EXPECT_EQ(stay.state, PathState::Path);
    EXPECT_TRUE(stay.path.empty());
}

TEST_F(PathFindingTest, NearestWalkableCellInBreadthFirstOrderOfTheAllowedSteps) {
    Build({"....", ".##.", "...."});
    struct Case {
        Int2 target, mask, found;
    };
    const Case cases[] = {
        {{1, 1}, {1, 1}, {0, 1}},  // right is a block, left is free
        {{2, 1}, {1, 1}, {3, 1}},  // right first
        {{1, 1}, {0, 1}, {1, 2}},  // column only: down before up
        {{1, 1}, {0, 0}, {1, 1}},  // no step allowed: the target itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->FindNearestWalkable(c.target, ColorType::Red, false, c.mask, false), c.found)
            << c.target.x << "," << c.target.y;
    // The only free cell, (1, 0), lies in the other row, out of reach of a row mask. The target
    // comes back although it is a block, so a caller can't take the result as walkable.
    Build({"#.#", "###"});
    EXPECT_EQ(board->FindNearestWalkable({0, 1}, ColorType::Red, false, {1, 0}, false), (Int2{0, 1}));
}

TEST_F(PathFindingTest, OneCellStraightAhead) {
    Build({"....", "....", "..#.", "...."});
    struct Case {
        Int2 head, neck, mask;
        PathState state;
        Int2 next;
    };
    // The step tried first is the one from neck to head: (0, 1) to (1, 1) gives (2, 1). If that
    // cell is closed, the allowed steps are tried in the usual order: right, left, down, up.
    const Case cases[] = {
        {{1, 1}, {0, 1}, {1, 1}, PathState::Path, {2, 1}},  // on along the row
        {{2, 1}, {2, 0}, {1, 1}, PathState::Path, {3, 1}},  // ahead is a block: the first free step, right
        {{2, 1}, {2, 0}, {0, 1}, PathState::Path, {2, 0}},  // column only: down is closed, up is the neck's cell
        {{0, 0}, {0, 0}, {1, 1}, PathState::Path, {1, 0}},  // equal cells step up, off the board: then right
        {{3, 3}, {2, 3}, {0, 0}, PathState::Fail, {0, 0}},  // no axis allowed
    };
    for (const Case& c : cases) {
        PathData ahead = board->GetAutoStraightPath(At(c.head.x, c.head.y), At(c.neck.x, c.neck.y), ColorType::Red,
                                                    false, c.mask, false);
        EXPECT_EQ(ahead.state, c.state) << c.head.x << "," << c.head.y;
        // The next cell of the Fail row is not compared; a failed step has to leave the path
        // empty.
        if (c.state == PathState::Path)
            EXPECT_EQ(ahead.path, std::vector<Vector3>{At(c.next.x, c.next.y)});
        else
            EXPECT_TRUE(ahead.path.empty());
    }
    struct Direction {
        Int2 head, neck, step;
    };
    // The axis with the larger difference wins, and a tie goes vertical: (3, 1) less (1, 0) is (2,
    // 1), so right; (2, 2) less (0, 0) is a tie, so down.
    for (const Direction& d : {Direction{{3, 1}, {1, 0}, {1, 0}}, Direction{{1, 1}, {3, 0}, {-1, 0}},
                               Direction{{2, 2}, {0, 0}, {0, 1}}, Direction{{0, 0}, {1, 1}, {0, -1}}})
        EXPECT_EQ(MapManager::FindStraightDirection(d.head, d.neck), d.step);
}

TEST_F(PathFindingTest, MovableBoxShifts) {
    Build({".mm.", "....", "...."}, holes);
    // A shift to the right puts the left cell where the right one stands, so the box's own cells
    // have to count as open.
    board->SetCellType(Int2{1, 0}, CellType::Path);  // a box marks its own cells Path while dragged
    board->SetCellType(Int2{2, 0}, CellType::Path);
    board->SetCellType(Int2{3, 0}, CellType::Busy);
    const std::vector<Int2> box{{1, 0}, {2, 0}};
    // Shifted right: the box's left cell may go to (2, 0); its right cell not to the busy (3, 0).
    PathData right = board->GetMovableBoxPath(&box, At(3, 0), MovableDirectionType::Horizontal);
    // The path of a failed shift still holds the cells accepted before the refusal, so state must
    // be read before path is used.
    EXPECT_EQ(right.state, PathState::Fail);
    EXPECT_EQ(right.path, std::vector<Vector3>{At(2, 0)});
    // The target is two rows below, yet the box moves one row, and the new cells keep the order of
    // the box's list.
    PathData down = board->GetMovableBoxPath(&box, At(1, 2), MovableDirectionType::AllDirections);
    EXPECT_EQ(down.state, PathState::Path);
    EXPECT_EQ(down.path, (std::vector<Vector3>{At(1, 1), At(2, 1)}));
    EXPECT_EQ(board->GetMovableBoxPath(nullptr, At(1, 2), MovableDirectionType::AllDirections).state, PathState::Fail);
    const std::vector<Int2> none;
    EXPECT_EQ(board->GetMovableBoxPath(&none, At(1, 2), MovableDirectionType::AllDirections).state, PathState::Fail);
    // The pull is mainly downwards, which a Horizontal box refuses.
    EXPECT_EQ(board->GetMovableBoxPath(&box, At(1, 2), MovableDirectionType::Horizontal).state, PathState::Fail);

    struct Case {
        Int2 end;
        MovableDirectionType type;
        bool found;
        Int2 step;
    };
    // The larger part of the move picks the axis first, and only then is the type asked. So (1, 2)
    // with Horizontal finds nothing and does not fall back to its smaller sideways part.
    const Case cases[] = {
        {{2, -2}, MovableDirectionType::AllDirections, true, {0, -1}},  // a tie goes vertical
        {{3, 1}, MovableDirectionType::AllDirections, true, {1, 0}},
        {{0, 0}, MovableDirectionType::AllDirections, false, {0, 0}},
        {{-3, 1}, MovableDirectionType::Horizontal, true, {-1, 0}},
        {{1, 2}, MovableDirectionType::Horizontal, false, {0, 0}},
        {{0, 2}, MovableDirectionType::Vertical, true, {0, 1}},
        {{3, 0}, MovableDirectionType::Vertical, false, {0, 0}},
        {{3, 0}, MovableDirectionType::None, false, {0, 0}},
    };
    for (const Case& c : cases) {
        auto [found, step] = MapManager::FindMovableDirection({0, 0}, c.end, c.type);
        EXPECT_EQ(found, c.found) << c.end.x << "," << c.end.y;
        EXPECT_EQ(step, c.step) << c.end.x << "," << c.end.y;
    }
}

TEST_F(PathFindingTest, PointsOnALine) {
    Build({"....", "...."});
    // Points lie one unit apart from the start, and the end is added after them: a length of 2.5
    // gives 0, 1, 2 and 2.5, with one rotation for each point.
    PathData line = board->GetPointsOnLine({0, 0, 0}, {2.5f, 0, 0});
    EXPECT_EQ(line.state, PathState::Hole);
    EXPECT_EQ(line.path, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5f, 0, 0}}));
    ASSERT_TRUE(line.rotation);
    EXPECT_EQ(line.rotation->size(), 4u);
    // A whole length must not list its end twice: 2 gives three points.
    PathData up = board->GetPointsOnLine({0, 0, 0}, {0, 2, 0});
    EXPECT_EQ(up.path, (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}));
    // The rotation turns the x axis along the line, so for a line going up (1, 0, 0) becomes (0,
    // 1, 0).
    const Vector3 turned = up.rotation->front() * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.y, 1, 1e-5);
    // With no length there is no direction to step in, and the single point is returned once.
    PathData still = board->GetPointsOnLine({1, 1, 0}, {1, 1, 0});
    EXPECT_EQ(still.path, (std::vector<Vector3>{{1, 1, 0}}));
}

}  // namespace
}  // namespace vorn
