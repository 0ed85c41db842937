/*
 * Turns a level's rows of cell values into a grid of records plus scene objects, then answers
 * lookups and edits on that grid. Building runs from the level through CreateCell, which stores a
 * record and then, where the catalogue and root allow it, spawns the object linked to it. World
 * points become indices, and the lookups go through GetCellConfig, which gives null off the board
 * or for an unfilled entry. Replacing a cell is asynchronous: ChangeCellType files the wanted
 * value in pendingChanges, and the coroutine ReplaceCell picks it up once the old cell is gone.
 * The build counter ties such a coroutine to the board it started on.
 */
#include "level/MapManager.h"

#include <cmath>

#include "creatures/CharacterManager.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/Object.h"
#include "game/CameraShake.h"
#include "game/GameManager.h"
#include "level/BaseCell.h"
#include "level/Cell.h"
#include "level/ColorTypes.h"
#include "platform/Log.h"
#include "userdata/UserManager.h"

namespace vorn {

DirectionType Opposite(DirectionType direction) {
    switch (direction) {
        case DirectionType::Left:
            return DirectionType::Right;
        case DirectionType::Right:
            return DirectionType::Left;
        case DirectionType::Up:
            return DirectionType::Down;
        case DirectionType::Down:
            return DirectionType::Up;
        case DirectionType::None:
            break;
    }
    return DirectionType::None;
}

void MapManager::InitMap(std::shared_ptr<const Level> level) {
    currentLevel = std::move(level);
    GenerateMap();
}

// Can be called again to rebuild the same level: the level is const, so edits made to the records
// during play are dropped and the authored cells return.
void MapManager::GenerateMap() {
    // A replacement started on build 1 that wakes after this made it 2 sees the mismatch and
    // stops, so it cannot put its cell on the new board.
    ++build;
    pendingChanges.clear();
    const float g = currentLevel ? currentLevel->GetCellSize() : 1.0f;
    cellSize = g * GetObject().localScale.x;
    if (Object* parent = root.Get()) {
        // Children are gathered first, so that destroying them cannot disturb the walk by index.
        std::vector<Object*> old;
        for (size_t i = 0; i < parent->ChildCount(); ++i) old.push_back(&parent->Child(i));
        for (Object* child : old) Destroy(*child);
    }
    cellsConfig.clear();
    // With a zero size IsValidMap refuses every index, so after the early return below lookups
    // give null instead of reading the cleared grid.
    width = height = 0;
    if (!currentLevel || currentLevel->map.empty()) {
        log::Error("MapManager - Map is empty!");
        return;
    }
    const int w = static_cast<int>(currentLevel->map.front().row.size());
    const int h = static_cast<int>(currentLevel->map.size());
    if (SpriteRenderer* frame = line.Get()) frame->size = {g * w + 2 * frameMargin, g * h + 2 * frameMargin};
    width = w;
    height = h;
    // Columns come first: x picks the outer vector and y the inner one, the reverse of the level's
    // rows. Entries start null and stay so where CreateCell makes no record.
    cellsConfig.assign(w, std::vector<std::shared_ptr<CellConfig>>(h));
    const Vector3 p = GetObject().Position();
    for (int i = 0; i < h; ++i) {
        const std::vector<CellValue>& row = currentLevel->map[i].row;
        if (static_cast<int>(row.size()) != w) {
            log::Error("MapManager - All map rows must have the same width!");
            return;
        }
        for (int j = 0; j < w; ++j) {
            // The board is centred on this object. With 4 columns, cell size 1 and p.x 0, the
            // centres lie at -1.5, -0.5, 0.5 and 1.5. Row 0 gets the highest y, because y falls as
            // i grows. WorldToCellIndex inverts this formula, so the two must change together.
            const Vector3 position{p.x - w * cellSize / 2 + cellSize / 2 + cellSize * j,
                                   p.y + h * cellSize / 2 - cellSize / 2 - cellSize * i, p.z};
            CreateCell({j, i}, position, row[j].cellType, row[j].crateCellValue, row[j], false);
        }
    }
    // A separate pass, so that each cell sets its state when the whole grid is already filled.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (BaseCell* made = GetCell({x, y})) made->SetCellState();
}

// The local shared pointer keeps the palette alive during the lookup only; the caller gets a plain
// pointer and owns nothing.
const ColorData* MapManager::FindColor(ColorType type) const {
    std::shared_ptr<const ColorTypes> colors = palette ? palette : UserManager::Instance().GetColorTypes();
    return colors ? colors->Find(type) : nullptr;
}

void MapManager::ShakeCamera() const {
    if (shakeCamera) {
        shakeCamera();
        return;
    }
    if (GameManager* game = GameManager::Instance; game && game->cameraShake) game->cameraShake->ShakeCamera();
}

void MapManager::SetBlockBreaking(bool state) const {
    if (setBlockBreaking) {
        setBlockBreaking(state);
        return;
    }
    // While the hammer is armed the roster gives no Vorn a touch: the press is the hammer's.
    if (GameManager* game = GameManager::Instance; game && game->characterManager)
        game->characterManager->SetBlockBreaking(state);
}

bool MapManager::IsGameStart() const {
    if (isGameStart) return isGameStart();
    return GameManager::Instance && GameManager::Instance->IsGameStart();
}

// A 9 x 12 board with cell size 1 gives 9.72 x 12.72, the margin counting once on each side.
Vector2 MapManager::GetBoardWorldSize() const {
    return {width * cellSize + 2 * frameMargin, height * cellSize + 2 * frameMargin};
}

// Leaves the entry as it was when the catalogue lacks the type or the type is Busy. Otherwise a
// fresh record replaces the old one, which frees the old one unless it is shared elsewhere, so
// pointers from GetCellConfig must not be kept across this call.
void MapManager::CreateCell(Int2 idx, Vector3 position, CellType type, const std::optional<CrateCellValue>& crate,
                            const CellValue& cellValue, bool effect) {
    const CellData* data = cell ? cell->Find(type) : nullptr;
    if (!data) return;
    std::shared_ptr<CellConfig> config;
    const CellTemplate* made = nullptr;
    switch (type) {
        case CellType::Path: {
            auto path = std::make_shared<PathCellConfig>();
            if (cellValue.pathCellValue) path->cellValue = *cellValue.pathCellValue;
            config = path;
            made = &data->pathCellData.path;
            break;
        }
        case CellType::Hole: {
            auto hole = std::make_shared<HoleCellConfig>();
            if (cellValue.holeCellValue) hole->cellValue = *cellValue.holeCellValue;
            config = hole;
            made = &data->holeCellData.hole;
            break;
        }
        case CellType::Block: {
            auto block = std::make_shared<BlockCellConfig>();
            if (cellValue.blockCellValue) block->cellValue = *cellValue.blockCellValue;
            config = block;
            made = &data->blockCellData.block;
            break;
        }
        case CellType::Busy:
            return;
    }
    config->worldPosition = position;
    config->cellType = type;
    if (crate) config->crateCellValue = std::make_shared<CrateCellValue>(*crate);
    // Stored before the object is made: without a template, a root or a BaseCell on the object,
    // the record still answers type and position queries, and GetCell gives null.
    cellsConfig[idx.x][idx.y] = config;
    Object* parent = root.Get();
    if (!*made || !parent) return;
    Object& object = (*made)(*parent);
    object.SetPosition(position);
    object.SetRotation(Quaternion(1, 0, 0, 0));
    const float g = currentLevel ? currentLevel->GetCellSize() : 1.0f;
    object.localScale = Vector3(1, 1, 1) * g;
    BaseCell* madeCell = object.Get<BaseCell>();
    if (!madeCell) return;
    // Set before Init, so the cell can reach its board from there. The record's link to the cell
    // follows after Init, so GetCell does not find the new cell until Init has returned.
    madeCell->board = this;
    CellValue value = cellValue;
    if (crate) value.crateCellValue = crate;
    madeCell->Init(value, idx, position, effect);
    config->cell = madeCell;
}

// With `outState` a point outside keeps its outside index; without it the nearest edge cell is
// taken. On 4 columns of size 1 centred on 0, x = 2.3 gives floor(4.3) = 4, clamped to 3.
Int2 MapManager::WorldToCellIndex(Vector3 worldPos, bool outState) const {
    const Vector3 p = GetObject().Position();
    // Floor rather than a bare cast, which rounds towards zero: a point 0.2 cells left of the
    // board must give -1, not 0.
    int x = static_cast<int>(std::floor((worldPos.x - (p.x - cellSize * width / 2)) / cellSize));
    int y = static_cast<int>(std::floor(((p.y + cellSize * height / 2) - worldPos.y) / cellSize));
    if (!outState) {
        // The inner max keeps the upper bound from falling below 0 on an empty board, which
        // std::clamp does not allow. The resulting index 0 is still refused by IsValidMap.
        x = std::clamp(x, 0, std::max(width - 1, 0));
        y = std::clamp(y, 0, std::max(height - 1, 0));
    }
    return {x, y};
}

// The world origin stands for "no record", and a real cell may be centred there too, so the result
// alone does not tell them apart.
Vector3 MapManager::WorldOfCellIndex(int ix, int iy) const {
    CellConfig* config = GetCellConfig({ix, iy});
    return config ? config->worldPosition : Vector3(0, 0, 0);
}

Vector3 MapManager::SnapToCell(Vector3 worldPos) const {
    const Int2 idx = WorldToCellIndex(worldPos, false);
    return WorldOfCellIndex(idx.x, idx.y);
}

CellConfig* MapManager::GetCellConfig(Int2 idx) const {
    if (!IsValidMap(idx)) return nullptr;
    return cellsConfig[idx.x][idx.y].get();
}

// Off the board and unfilled entries read as Block, so callers need no bounds check of their own.
CellType MapManager::GetCellType(Int2 idx) const {
    CellConfig* config = GetCellConfig(idx);
    return config ? config->cellType : CellType::Block;
}

BaseCell* MapManager::GetCell(Int2 idx) const {
    CellConfig* config = GetCellConfig(idx);
    return config ? config->cell.Get() : nullptr;
}

// Changes the type alone; the record keeps its class, so a path marked Busy is still found by
// GetPathConfig.
void MapManager::SetCellType(Int2 index, CellType type) {
    if (CellConfig* config = GetCellConfig(index)) config->cellType = type;
}

void MapManager::SetCellType(Vector3 worldPos, CellType type) {
    CellConfig* config = GetCellConfig(worldPos);
    if (config && (config->cellType == CellType::Path || config->cellType == CellType::Busy)) config->cellType = type;
}

// Until the coroutine has built the new cell, the entry has the new type but still the old record
// class and values.
void MapManager::ChangeCellType(Int2 idx, CellType type, CellValue cellValue) {
    CellConfig* config = GetCellConfig(idx);
    if (!config) return;
    config->cellType = type;
    const bool running = config->isReplacing;
    config->isReplacing = true;
    // Filed before the coroutine starts, since without an old cell it does not wait and looks for
    // the entry at once. If a path and then a block are asked for while the old cell is going, the
    // block overwrites the path here and only the block is built.
    pendingChanges[{idx.x, idx.y}] = {type, std::move(cellValue)};
    if (!running) StartCoroutine(ReplaceCell(this, idx, build));
}

// Static with a weak handle, because the map may be destroyed while the old cell is going;
// everything is looked up again after the wait.
Task MapManager::ReplaceCell(Weak<MapManager> self, Int2 idx, int build) {
    BaseCell* old = self ? self->GetCell(idx) : nullptr;
    if (old) co_await old->DestroyCell();
    MapManager* map = self.Get();
    if (!map || map->build != build) co_return;
    auto change = map->pendingChanges.find({idx.x, idx.y});
    if (change == map->pendingChanges.end()) co_return;
    // Moved out first, as erasing the entry destroys it.
    Replacement next = std::move(change->second);
    map->pendingChanges.erase(change);
    CellConfig* config = map->GetCellConfig(idx);
    if (!config) co_return;
    // Copied, because CreateCell may free the record it comes from.
    const Vector3 position = config->worldPosition;
    map->CreateCell(idx, position, next.type, std::nullopt, next.value, true);
    // A type without a catalogue entry leaves the old record; it must not stay closed for ever.
    if (CellConfig* now = map->GetCellConfig(idx)) now->isReplacing = false;
}

void MapManager::OnDestroy() {
    // A replacement still waiting finds no entry if it can reach the map at all, and ends.
    pendingChanges.clear();
}

CellValue MapManager::NewPathValue() {
    CellValue value;
    value.cellType = CellType::Path;
    value.pathCellValue = PathCellValue{};
    return value;
}

// The factories for special kinds start from the plain one, which fills the optional part that
// they then write through.
CellValue MapManager::NewColoredPathValue(ColorType colorType) {
    CellValue value = NewPathValue();
    value.pathCellValue->isColoredPath = true;
    value.pathCellValue->colorType = colorType;
    return value;
}

CellValue MapManager::NewBlockValue() {
    CellValue value;
    value.cellType = CellType::Block;
    value.blockCellValue = BlockCellValue{};
    return value;
}

CellValue MapManager::NewStonWallBlockValue(int value) {
    CellValue cell = NewBlockValue();
    cell.blockCellValue->isStoneWall = true;
    cell.blockCellValue->stoneValue = value;
    return cell;
}

CellValue MapManager::NewColoredStoneBlockValue(ColorType colorType) {
    CellValue cell = NewBlockValue();
    cell.blockCellValue->isColoredStone = true;
    cell.blockCellValue->colorType = colorType;
    return cell;
}

CellValue MapManager::NewMovableBlockValue(MovableDirectionType directionType, int id) {
    CellValue cell = NewBlockValue();
    cell.blockCellValue->isMovableBox = true;
    cell.blockCellValue->movableDirectionType = directionType;
    cell.blockCellValue->movableBoxId = id;
    return cell;
}

CellValue MapManager::NewHoleValue(ColorType colorType) {
    CellValue value;
    value.cellType = CellType::Hole;
    value.holeCellValue = HoleCellValue{};
    value.holeCellValue->colorType = colorType;
    return value;
}

CellValue MapManager::NewFrozenHoleValue(ColorType color, int value) {
    CellValue cell = NewHoleValue(color);
    cell.holeCellValue->isFrozen = true;
    cell.holeCellValue->frozenValue = value;
    return cell;
}

// The list is stored as given; `color` is kept apart from it and is not added.
CellValue MapManager::NewMultiHoleValue(ColorType color, std::vector<ColorType> value) {
    CellValue cell = NewHoleValue(color);
    cell.holeCellValue->isMultiHole = true;
    cell.holeCellValue->multiColorType = std::move(value);
    return cell;
}

CellValue MapManager::NewPermanentHoleValue(ColorType color) {
    CellValue cell = NewHoleValue(color);
    cell.holeCellValue->isPermanent = true;
    return cell;
}

CellValue MapManager::NewOffPermanentHoleValue() {
    return NewPermanentHoleValue(ColorType::Gray);
}

}  // namespace vorn
