/*
 * Carries a board block from set-up to its breaking by the hammer. Init stores the record, makes
 * the companions its flags ask for and starts listening to the hammer events; a later pass,
 * SetCellValue, picks the joined picture once the neighbours exist. A tap on a marked block sends
 * HammerPowerUpUsed with its index: the listening blocks drop their marks, and the one with that
 * index breaks, asks the board for a path in its place and has its side neighbours pick their
 * pictures again.
 */
#include "level/Block.h"

#include <fmt/format.h>
#include <algorithm>

#include "audio/AudioManager.h"
#include "level/ColoredStoneBlock.h"
#include "level/MapManager.h"
#include "level/MovableBoxBlock.h"
#include "level/StoneWallBlock.h"
#include "platform/Log.h"

namespace vorn {

namespace {
constexpr const char* hammerSound = "SFX_Booster_BreakBlock";
}

// The base call comes first because the Create steps read cellValue, worldPosition and index. The
// name puts the row before the column: x 3, y 1 gives Block_1_3.
void Block::Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) {
    BaseCell::Init(value, idx, position, effect);
    GetObject().name = fmt::format("Block_{}_{}", idx.y, idx.x);
    CreateStoneWallState();
    CreateColoredStoneState();
    CreateMovableBoxState();
    SetBlockEvents();
}

void Block::SetCellValue() {
    SetBlockSprite();
    if (ColoredStoneBlock* stone = coloredStoneBlock.Get()) stone->SetColoredValue();
    if (MovableBoxBlock* box = movableBoxBlock.Get()) box->SetMovableBoxState();
}

namespace {
// The stone templates are those of the catalogue's Block entry; null when it has none.
template <class T>
T* MakeStone(MapManager* map, CellTemplate BlockCellData::*made, Object& parent) {
    const CellData* data = map && map->cell ? map->cell->Find(CellType::Block) : nullptr;
    if (!data || !(data->blockCellData.*made)) return nullptr;
    T* stone = (data->blockCellData.*made)(parent).template Get<T>();
    if (stone) stone->board = map;
    return stone;
}
}  // namespace

void Block::CreateStoneWallState() {
    if (!cellValue.blockCellValue || !cellValue.blockCellValue->isStoneWall) return;
    if (Object* look = block.Get()) look->SetActive(false);
    StoneWallBlock* stone = MakeStone<StoneWallBlock>(Board(), &BlockCellData::stonWallBlock, GetObject());
    stoneWallBlock = stone;
    if (stone) stone->Init(cellValue, worldPosition);
}

void Block::CreateColoredStoneState() {
    if (!cellValue.blockCellValue || !cellValue.blockCellValue->isColoredStone) return;
    if (Object* look = block.Get()) look->SetActive(false);
    ColoredStoneBlock* stone = MakeStone<ColoredStoneBlock>(Board(), &BlockCellData::coloredStoneBlock, GetObject());
    coloredStoneBlock = stone;
    if (stone) stone->Init(cellValue, worldPosition);
}

void Block::CreateMovableBoxState() {
    if (!cellValue.blockCellValue || !cellValue.blockCellValue->isMovableBox) return;
    if (Object* look = block.Get()) look->SetActive(false);
    MapManager* map = Board();
    const CellData* data = map && map->cell ? map->cell->Find(CellType::Block) : nullptr;
    Object* root = map ? map->root.Get() : nullptr;
    if (!data || !data->blockCellData.movableBoxBlock || !root) return;
    // The box hangs under the board's root, not under this block, so its position and cell scale
    // are set here, before its Init.
    Object& made = data->blockCellData.movableBoxBlock(*root);
    made.SetPosition(worldPosition);
    made.localScale = Vector3(1, 1, 1) * map->GetCellSize();
    MovableBoxBlock* box = made.Get<MovableBoxBlock>();
    movableBoxBlock = box;
    if (!box) return;
    box->board = map;
    box->Init(cellValue, worldPosition, index);
}

void Block::OnDestroy() {
    ResetBlockEvents();
}

void Block::SetBlockEvents() {
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("HammerPowerUpSelect", *this, &Block::HammerPowerUpSelect);
    events.RegisterGlobalEvent("HammerPowerUpCancel", *this, &Block::HammerPowerUpCancel);
    events.RegisterGlobalEvent("HammerPowerUpUsed", *this, &Block::HammerPowerUpUsed);
}

// Must mirror SetBlockEvents name for name and handler for handler, or the event manager could
// keep a listener bound to a destroyed block.
void Block::ResetBlockEvents() {
    EventManager& events = EventManager::Instance();
    events.RemoveGlobalEvent("HammerPowerUpSelect", *this, &Block::HammerPowerUpSelect);
    events.RemoveGlobalEvent("HammerPowerUpCancel", *this, &Block::HammerPowerUpCancel);
    events.RemoveGlobalEvent("HammerPowerUpUsed", *this, &Block::HammerPowerUpUsed);
}

void Block::HammerPowerUpSelect(const EventPayload&) {
    if (IsBeingDestroyed(GetObject())) return;
    const BlockCellValue plain;
    const BlockCellValue& value = cellValue.blockCellValue ? *cellValue.blockCellValue : plain;
    if (value.isStoneWall || value.isColoredStone || value.isMovableBox) return;
    MapManager* map = Board();
    // The crate is read from the board's record for this index, not from the cellValue kept since
    // Init. A crated block gets no mark here.
    const CellConfig* config = map ? map->GetCellConfig(index) : nullptr;
    if (config && config->HasCrate()) return;
    isHammer = true;
    if (Object* mark = hammer.Get()) mark->SetActive(true);
    if (map) map->SetBlockBreaking(true);
}

void Block::HammerPowerUpCancel(const EventPayload&) {
    if (IsBeingDestroyed(GetObject())) return;
    isHammer = false;
    if (Object* mark = hammer.Get()) mark->SetActive(false);
    if (MapManager* map = Board()) map->SetBlockBreaking(false);
}

void Block::HammerPowerUpUsed(const EventPayload& data) {
    if (IsBeingDestroyed(GetObject())) return;
    HammerPowerUpCancel(data);
    // The pointer form of any_cast yields null instead of throwing when the payload holds no Int2,
    // and the block then stays whole.
    const Int2* broken = std::any_cast<Int2>(&data);
    if (!broken || !(*broken == index)) return;
    MapManager* map = Board();
    if (ParticleSystem* particle = destroyParticle.Get()) {
        // The particles move under the board's root so that they can play on after this block's
        // object is replaced.
        if (map && map->root) particle->GetObject().SetParent(map->root.Get());
        particle->Play();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Stop(AudioType::SFX, hammerSound);
        audio->Play(AudioType::SFX, hammerSound);
    }
    if (map) map->ShakeCamera();
    if (SpriteRenderer* sprite = blockSprite.Get()) sprite->GetObject().SetActive(false);
    if (map) map->SetBlockBreaking(false);
    EditCellState();
}

void Block::SelectHammer() {
    if (isHammer) EventManager::Instance().SendGlobalEvent("HammerPowerUpUsed", index);
}

void Block::EditCellState() {
    MapManager* map = Board();
    if (!map) return;
    // The type changes before the neighbours are refreshed: their IsBusySide asks the board about
    // this index and must find a path there, or they would still join to it.
    map->ChangeCellType(worldPosition, CellType::Path, MapManager::NewPathValue());
    UpdateNeighborBlocks();
}

void Block::UpdateNeighborBlocks() {
    // A block with a stone or a box never counted as joined, so its going changes no neighbour's
    // picture.
    if (!IsPlain()) return;
    MapManager* map = Board();
    if (!map) return;
    for (Int2 step : {Int2{0, 1}, Int2{0, -1}, Int2{1, 0}, Int2{-1, 0}}) {
        const Int2 next = index + step;
        if (!map->IsValidMap(next) || map->GetCellType(next) != CellType::Block) continue;
        const BlockCellConfig* config = map->GetBlockConfig(next);
        if (!config || !IsPlain(config->cellValue)) continue;
        if (auto* neighbour = dynamic_cast<Block*>(map->GetCell(next))) neighbour->SetBlockSprite();
    }
}

// The bounds are tested before the board is asked for a cell, and x before y: on a 5 by 5 board
// (-1, -1) names LeftMap, not UpMap. Inside the board only a plain block counts as busy; a block
// with a stone or a box, or one without a config, reads as free.
std::pair<bool, SideType> Block::IsBusySide(int x, int y, bool) const {
    MapManager* map = Board();
    if (!map) return {false, SideType::Noun};
    const Int2 size = map->GetMapSize();
    if (x < 0) return {true, SideType::LeftMap};
    if (x >= size.x) return {true, SideType::RightMap};
    if (y < 0) return {true, SideType::UpMap};
    if (y >= size.y) return {true, SideType::DownMap};
    if (map->GetCellType({x, y}) != CellType::Block) return {false, SideType::Noun};
    const BlockCellConfig* config = map->GetBlockConfig({x, y});
    return {config && IsPlain(config->cellValue), SideType::Noun};
}

// Lists the busy sides without repeats and takes the picture of the entry with the same set. In
// the top left corner of a 3 by 3 board full of plain blocks the list is LeftMap, Right, UpMap,
// Down, RightDown; the three corners off the board only name LeftMap or UpMap again. Without a
// match the picture stays as it was and the index is logged.
void Block::SetBlockSprite() {
    if (!IsPlain()) return;
    MapManager* map = Board();
    if (!map || !map->cell) return;
    struct Neighbour {
        Int2 step;
        SideType side;
        bool corner;
    };
    static constexpr Neighbour neighbours[] = {
        {{-1, 0}, SideType::Left, false},   {{1, 0}, SideType::Right, false},    {{0, -1}, SideType::Up, false},
        {{0, 1}, SideType::Down, false},    {{-1, -1}, SideType::LeftUp, true},  {{-1, 1}, SideType::LeftDown, true},
        {{1, -1}, SideType::RightUp, true}, {{1, 1}, SideType::RightDown, true},
    };
    std::vector<SideType> sides;
    for (const Neighbour& n : neighbours) {
        const auto [busy, side] = IsBusySide(index.x + n.step.x, index.y + n.step.y, n.corner);
        if (!busy) continue;
        const SideType named = side == SideType::Noun ? n.side : side;
        if (std::find(sides.begin(), sides.end(), named) == sides.end()) sides.push_back(named);
    }
    for (const BlockState& state : map->cell->blockData.blockState) {
        // The collected list has no repeats, so equal length and every side found mean that both
        // hold the same sides, in whatever order.
        if (state.busySides.size() != sides.size()) continue;
        const bool all = std::all_of(sides.begin(), sides.end(), [&](SideType s) {
            return std::find(state.busySides.begin(), state.busySides.end(), s) != state.busySides.end();
        });
        if (!all) continue;
        // An entry without a picture ends the search and is logged like a missing one.
        if (state.sprite.empty()) break;
        if (SpriteRenderer* sprite = blockSprite.Get()) sprite->sprite = state.sprite;
        return;
    }
    log::Error("No sides sprite found - index: ({}, {})", index.x, index.y);
}

}  // namespace vorn
