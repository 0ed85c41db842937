#pragma once
// The auto-tiling table of plain blocks: one entry for every list of busy sides a block can meet on a board
// of any size, each naming the picture of its case.
#include <string>
#include <vector>

#include "level/Cell.h"

namespace vorn {

// Bits of the joined neighbours; a diagonal counts only when both its sides are joined, which leaves the
// 47 cases of a wall. The board's edges do not join: a block by the frame keeps its own rim.
enum BlockJoin {
    JoinUp = 1,
    JoinRight = 2,
    JoinDown = 4,
    JoinLeft = 8,
    JoinUpRight = 16,
    JoinDownRight = 32,
    JoinDownLeft = 64,
    JoinUpLeft = 128
};

int BlockMask(const std::vector<SideType>& busySides);
// "art/board/block-NNN.svg" for a mask.
std::string BlockSprite(int mask);
// Every side list a plain block can meet, each with its picture: worked out once, on any thread.
const std::vector<BlockState>& BlockTilingTable();

}  // namespace vorn
