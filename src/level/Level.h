#pragma once
// The records of a level. A level is data: a rectangular map of cells (top row first, cells left to right) and
// the Vorns. The board copies what it changes; nothing writes these records after loading.
//
// Board index (x, y) = (column, row) from 0, y from the top row down; Vorn positions use the same axes from 1.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/records/JsonRecord.h"
#include "engine/records/Record.h"
#include "userdata/Enums.h"

namespace vorn {

// Busy is a state of the board at run time, never authored.
enum class CellType { Path, Block, Hole, Busy };
VORN_ENUM(CellType, Path, Block, Hole, Busy)

enum class MovableDirectionType { None, Horizontal, Vertical, AllDirections };
VORN_ENUM(MovableDirectionType, None, Horizontal, Vertical, AllDirections)

struct CrateCellValue {
    bool isCrate = false;
    int crateValue = 0;  // finished Vorns that open it; neighbouring crate cells of one value are one crate
};
VORN_RECORD(CrateCellValue, (), (isCrate, crateValue))

struct BaseCellValue {};
VORN_RECORD(BaseCellValue, (), ())

struct PathCellValue : BaseCellValue {
    bool isColoredPath = false;
    ColorType colorType = ColorType::Cream;
    bool isRope = false;
    bool isSlidingGate = false;
    bool isGate = false;  // with isSlidingGate: the gate itself; other gate cells hold its bar
    bool isBucket = false;
};
VORN_RECORD(PathCellValue, (BaseCellValue), (isColoredPath, colorType, isRope, isSlidingGate, isGate, isBucket))

struct BlockCellValue : BaseCellValue {
    bool isStoneWall = false;
    int stoneValue = 0;
    bool isColoredStone = false;
    ColorType colorType = ColorType::Cream;
    bool isMovableBox = false;
    MovableDirectionType movableDirectionType = MovableDirectionType::None;
    int movableBoxId = 0;
};
VORN_RECORD(BlockCellValue, (BaseCellValue),
            (isStoneWall, stoneValue, isColoredStone, colorType, isMovableBox, movableDirectionType, movableBoxId))

struct HoleCellValue : BaseCellValue {
    ColorType colorType = ColorType::Cream;
    bool isFrozen = false;
    int frozenValue = 0;
    bool isMultiHole = false;
    std::vector<ColorType> multiColorType;
    bool isPermanent = false;
};
VORN_RECORD(HoleCellValue, (BaseCellValue),
            (colorType, isFrozen, frozenValue, isMultiHole, multiColorType, isPermanent))

// The member that cellType names is always present after loading; the two others may be absent.
struct CellValue {
    CellType cellType = CellType::Path;
    std::optional<HoleCellValue> holeCellValue;
    std::optional<BlockCellValue> blockCellValue;
    std::optional<PathCellValue> pathCellValue;
    std::optional<CrateCellValue> crateCellValue;

    bool HasCrate() const { return crateCellValue && crateCellValue->isCrate; }
};
VORN_RECORD(CellValue, (), (cellType, holeCellValue, blockCellValue, pathCellValue, crateCellValue))

struct MapData {
    std::vector<CellValue> row;
};
VORN_RECORD(MapData, (), (row))

struct NormalCharacterValue {
    ColorType colorType = ColorType::Cream;
    bool isConnected = false;
    bool positionFromHead = true;  // false: positions start at the tail
    bool catchFromTail = true;     // in a chain: Catch when set, Link otherwise
    std::vector<Int2> positions;   // from 1; each a neighbour of the one before
};
VORN_RECORD(NormalCharacterValue, (), (colorType, isConnected, positionFromHead, catchFromTail, positions))

struct StackedCharacterValue {
    ColorType colorType = ColorType::Cream;
};
VORN_RECORD(StackedCharacterValue, (), (colorType))

struct FrozenCharacterValue {
    int frozenValue = 0;
};
VORN_RECORD(FrozenCharacterValue, (), (frozenValue))

struct KeyCharacterValue {
    ColorType colorType = ColorType::Cream;
};
VORN_RECORD(KeyCharacterValue, (), (colorType))

struct LockCharacterValue {
    ColorType colorType = ColorType::Cream;
    int lockValue = 0;
};
VORN_RECORD(LockCharacterValue, (), (colorType, lockValue))

struct HiddenCharacterValue {
    int hiddenValue = 0;
};
VORN_RECORD(HiddenCharacterValue, (), (hiddenValue))

// One Vorn; each feature record is read only when its flag is set.
struct CharacterValue {
    NormalCharacterValue normalCharacterValue;
    bool isStacked = false;
    bool isMultiStacked = false;
    std::vector<StackedCharacterValue> stackedCharacterValue;
    bool isFrozen = false;
    FrozenCharacterValue frozenCharacterValue;
    bool isKey = false;
    KeyCharacterValue keyCharacterValue;
    bool isLock = false;
    LockCharacterValue lockCharacterValue;
    bool isHidden = false;
    HiddenCharacterValue hiddenCharacterValue;
    bool isScissor = false;
    bool isTimeBonus = false;
    bool isStraight = false;
    bool isDirty = false;
};
VORN_RECORD(CharacterValue, (),
            (normalCharacterValue, isStacked, isMultiStacked, stackedCharacterValue, isFrozen, frozenCharacterValue,
             isKey, keyCharacterValue, isLock, lockCharacterValue, isHidden, hiddenCharacterValue, isScissor,
             isTimeBonus, isStraight, isDirty))

// A chain of connected Vorns, in chain order; a new record starts with two empty members.
struct ConnectedCharacterValue {
    std::vector<CharacterValue> connectedCharacter = std::vector<CharacterValue>(2);
};
VORN_RECORD(ConnectedCharacterValue, (), (connectedCharacter))

struct Level {
    int levelNumber = 0;
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;
    Feature unlockFeature = Feature::None;
    PowerUp unlockPowerUp = PowerUp::None;
    Booster unlockBooster = Booster::None;
    int levelTime = 0;  // seconds
    int winerCoin = 40;
    std::vector<MapData> map;
    std::vector<CharacterValue> characters;
    std::vector<ConnectedCharacterValue> connectedCharacters;
    // For tests and tools: one drag a string, "x,y x,y ..." in board indices.
    std::vector<std::string> solution;

    // The edge of one cell in board units, before the board's own scale.
    float GetCellSize() const { return 1.0f; }
    int Width() const { return map.empty() ? 0 : static_cast<int>(map.front().row.size()); }
    int Height() const { return static_cast<int>(map.size()); }
};
VORN_RECORD(Level, (),
            (levelNumber, levelDifficulty, unlockFeature, unlockPowerUp, unlockBooster, levelTime, winerCoin, map,
             characters, connectedCharacters, solution))

struct LevelData {
    int levelNumber = 0;  // equal to level.levelNumber, or the entry is never found
    std::shared_ptr<const Level> level;
    // When set, `level` holds only what a list of levels is asked (number, difficulty, time, coins, what it
    // unlocks) and the whole level is read again from this file when it is played.
    std::string file;
};

// A level list: the ordinary levels from 1, or the developer levels from 0 down.
struct Levels {
    std::vector<LevelData> levels;
};

}  // namespace vorn

namespace vorn::records {

// A position is written [x, y].
template <>
struct JsonCodec<Int2> {
    static void Write(nlohmann::json& out, const Int2& value) { out = nlohmann::json::array({value.x, value.y}); }
    static bool Read(const nlohmann::json& in, Int2& value, std::string& error) {
        if (!in.is_array() || in.size() != 2 || !in[0].is_number_integer() || !in[1].is_number_integer()) {
            error = "expected [x, y]";
            return false;
        }
        Int2 read;
        if (!FromJson(in[0], read.x) || !FromJson(in[1], read.y)) {
            error = "x and y must be whole numbers within 32 bits";
            return false;
        }
        value = read;
        return true;
    }
};

}  // namespace vorn::records
