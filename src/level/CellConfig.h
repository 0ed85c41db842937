#pragma once
// The board's record of one cell: where it stands, its current type, the board's own copy of its typed value
// and its scene object. Path finding reads only these records.
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Weak.h"
#include "level/Level.h"

namespace vorn {

class BaseCell;

struct CellConfig {
    virtual ~CellConfig() = default;

    Vector3 worldPosition{0, 0, 0};
    CellType cellType = CellType::Path;
    // The board's copy of the level's crate record, shared with the cell's crate, which clears it when it
    // opens; null on cells made by a cell change.
    std::shared_ptr<CrateCellValue> crateCellValue;
    Weak<BaseCell> cell;
    // Set from the moment a cell change begins until the new cell stands. In between the entry already has
    // its new type but still the old record and object, so no route may enter it.
    bool isReplacing = false;

    bool HasCrate() const { return crateCellValue && crateCellValue->isCrate; }
};

struct PathCellConfig : CellConfig {
    PathCellValue cellValue;
};

struct BlockCellConfig : CellConfig {
    BlockCellValue cellValue;
};

struct HoleCellConfig : CellConfig {
    HoleCellValue cellValue;
};

}  // namespace vorn
