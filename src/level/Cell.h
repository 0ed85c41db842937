#pragma once
// The cell catalogue: the templates the board builds its cells from, the obstacles the cells add to
// themselves, and the auto-tiling table of plain blocks.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "level/Level.h"

namespace vorn {

// Builds one cell or companion object under `parent` and returns it; an empty template builds nothing.
using CellTemplate = std::function<Object&(Object& parent)>;

// The neighbours of a cell (Up is the row above), the board's four edges, and no side at all.
enum class SideType {
    Left,
    LeftUp,
    LeftDown,
    Right,
    RightUp,
    RightDown,
    Up,
    Down,
    LeftMap,
    RightMap,
    UpMap,
    DownMap,
    Noun
};

struct BlockState {
    std::vector<SideType> busySides;
    std::string sprite;  // picture under art/; empty is no picture
};

// In priority order: the first state whose sides are exactly the busy sides of a block wins.
struct BlockData {
    std::vector<BlockState> blockState;
};

struct HoleCellData {
    CellTemplate hole, frozenHole, multiHole, permanentHole;
};

struct BlockCellData {
    CellTemplate block, stonWallBlock, coloredStoneBlock, movableBoxBlock;
};

struct PathCellData {
    CellTemplate path, coloredPath, ropePath, slidingGatePath, bucketPath;
};

struct CellData {
    CellType cellType = CellType::Path;
    HoleCellData holeCellData;
    BlockCellData blockCellData;
    PathCellData pathCellData;
};

struct CrateData {
    CellTemplate crate;
};

struct Cell {
    std::vector<CellData> cellsData;
    BlockData blockData;
    CrateData crateData;

    // The first entry of that cell type, or null.
    const CellData* Find(CellType type) const {
        for (const CellData& data : cellsData)
            if (data.cellType == type) return &data;
        return nullptr;
    }
};

}  // namespace vorn
