/*
 * Works out which picture a plain block shows for each set of busy sides. MakeBlockTilingTable
 * plays through the positions on a board and the mixes of busy neighbours, BlockMask reduces each
 * side list to its joins, and BlockSprite turns the mask into a file name. BlockTilingTable builds
 * the result on first use and keeps it.
 */
#include "level/BlockTiling.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

namespace vorn {

int BlockMask(const std::vector<SideType>& sides) {
    const auto has = [&](SideType s) { return std::find(sides.begin(), sides.end(), s) != sides.end(); };
    int mask = 0;
    if (has(SideType::Up)) mask |= JoinUp;
    if (has(SideType::Right)) mask |= JoinRight;
    if (has(SideType::Down)) mask |= JoinDown;
    if (has(SideType::Left)) mask |= JoinLeft;
    // Needs the four side bits to be set already. Right, Down and RightDown give 2 + 4 + 32 = 38,
    // while Down and RightDown without Right give just 4. LeftMap and the other edge sides set no
    // bit.
    const auto diagonal = [&](SideType corner, int a, int b, int bit) {
        if (has(corner) && (mask & a) && (mask & b)) mask |= bit;
    };
    diagonal(SideType::RightUp, JoinUp, JoinRight, JoinUpRight);
    diagonal(SideType::RightDown, JoinDown, JoinRight, JoinDownRight);
    diagonal(SideType::LeftDown, JoinDown, JoinLeft, JoinDownLeft);
    diagonal(SideType::LeftUp, JoinUp, JoinLeft, JoinUpLeft);
    return mask;
}

std::string BlockSprite(int mask) {
    return fmt::format("art/board/block-{:03d}.svg", mask);
}

namespace {
std::vector<BlockState> MakeBlockTilingTable() {
    struct Neighbour {
        int dx, dy;
        SideType side;
    };
    // The order in which a block lists its neighbours.
    static constexpr Neighbour neighbours[] = {
        {-1, 0, SideType::Left},    {1, 0, SideType::Right},     {0, -1, SideType::Up},
        {0, 1, SideType::Down},     {-1, -1, SideType::LeftUp},  {-1, 1, SideType::LeftDown},
        {1, -1, SideType::RightUp}, {1, 1, SideType::RightDown},
    };
    std::set<std::vector<SideType>> seen;
    std::vector<BlockState> table;
    // Whether the board goes on to the left, right, above and below: every position class of a board.
    for (int edges = 0; edges < 16; ++edges) {
        const bool left = edges & 1, right = edges & 2, up = edges & 4, down = edges & 8;
        // Bit i stands for neighbours[i]. With edges 10 the board goes on only to the right and
        // below; busy 138 then sets Right, Down and RightDown, the list becomes LeftMap, Right,
        // UpMap, Down, RightDown, and its picture is block-038.svg.
        for (int busy = 0; busy < 256; ++busy) {
            std::vector<SideType> sides;
            bool used = true;
            for (int i = 0; i < 8; ++i) {
                const Neighbour& n = neighbours[i];
                const bool outX = (n.dx < 0 && !left) || (n.dx > 0 && !right);
                const bool outY = (n.dy < 0 && !up) || (n.dy > 0 && !down);
                SideType side = n.side;
                if (outX || outY) {
                    // Outside cells are always busy; their bit must be clear so each list is made once.
                    if (busy & (1 << i)) used = false;
                    side = n.dx < 0 && !left    ? SideType::LeftMap
                           : n.dx > 0 && !right ? SideType::RightMap
                           : n.dy < 0 && !up    ? SideType::UpMap
                                                : SideType::DownMap;
                } else if (!(busy & (1 << i))) {
                    continue;
                }
                // Edge names repeat: at the left edge Left, LeftUp and LeftDown all become
                // LeftMap. It must be listed once, as Block::SetBlockSprite does, or the lengths
                // compared there would differ.
                if (std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
            }
            if (!used) continue;
            std::vector<SideType> key = sides;
            std::sort(key.begin(), key.end());
            if (!seen.insert(key).second) continue;
            table.push_back({sides, BlockSprite(BlockMask(sides))});
        }
    }
    return table;
}
}  // namespace

const std::vector<BlockState>& BlockTilingTable() {
    static const std::vector<BlockState> table = MakeBlockTilingTable();
    return table;
}

}  // namespace vorn
