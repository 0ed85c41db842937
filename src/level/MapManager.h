#pragma once
// The board of a level: the grid of cell records that the rest of level play asks about and edits, a scene
// object per cell made from the cell catalogue, world/cell conversions, cell replacement and route searches.
//
// Board index (x, y) = (column, row) from 0, x from the left, y from the top row down. Every neighbour search
// visits right, left, down, up, in that order.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "level/CellConfig.h"
#include "level/Level.h"

namespace vorn {

class BaseCell;
struct Cell;
struct ColorData;
struct ColorTypes;

enum class PathState { Fail, Path, Hole };

// The screen direction between neighbouring cells; Up is the row above.
enum class DirectionType { None, Left, Right, Up, Down };
DirectionType Opposite(DirectionType direction);

// The result of a route query. `path` holds the world centres of the route's cells without the start cell.
struct PathData {
    std::vector<Vector3> path;
    PathState state = PathState::Fail;
    bool isBucket = false;
    std::optional<std::vector<Quaternion>> rotation;  // only for GetPointsOnLine
};

class MapManager : public Component {
  public:
    // Set in the scene.
    Weak<Object> root;          // parent of every cell object; emptied at each build
    Weak<SpriteRenderer> line;  // the frame around the board
    std::shared_ptr<const Cell> cell;
    // The colours of holes and obstacles; UserManager's palette when none is set.
    std::shared_ptr<const ColorTypes> palette;
    // The frame's wood, in world units beyond the cells on each side.
    static constexpr float frameMargin = 0.36f;

    std::shared_ptr<const Level> currentLevel;
    // Indexed [x][y].
    std::vector<std::vector<std::shared_ptr<CellConfig>>> cellsConfig;
    float cellSize = 1;
    static constexpr std::array<Int2, 4> directions{Int2{1, 0}, Int2{-1, 0}, Int2{0, 1}, Int2{0, -1}};

    // What the level flow tells the cells: whether the game has started (the busy look of a path dims only
    // then), the block breaking state of the roster, and the camera shake.
    std::function<bool()> isGameStart;
    std::function<void(bool)> setBlockBreaking;
    std::function<void()> shakeCamera;
    // The hooks above when set, else the level flow's (GameManager): no shake and not started outside a level.
    void ShakeCamera() const;
    void SetBlockBreaking(bool state) const;
    bool IsGameStart() const;

    // Building.
    void InitMap(std::shared_ptr<const Level> level);
    void GenerateMap();
    // The first palette entry of the colour, or null.
    const ColorData* FindColor(ColorType type) const;
    // The board's size in world units with its frame: what a camera must show.
    Vector2 GetBoardWorldSize() const;

    // Conversions and queries. The forms that take an index expect it on the board.
    Int2 WorldToCellIndex(Vector3 worldPos, bool outState) const;
    Vector3 WorldOfCellIndex(int ix, int iy) const;
    Vector3 SnapToCell(Vector3 worldPos) const;
    Int2 GetMapSize() const { return {width, height}; }
    bool IsValidMap(Int2 idx) const { return idx.x >= 0 && idx.x < width && idx.y >= 0 && idx.y < height; }
    float GetCellSize() const { return cellSize; }
    const std::vector<std::vector<std::shared_ptr<CellConfig>>>& GetCells() const { return cellsConfig; }
    CellType GetCellType(Vector3 worldPos) const { return GetCellType(WorldToCellIndex(worldPos, false)); }
    CellType GetCellType(Int2 idx) const;
    BaseCell* GetCell(Vector3 worldPos) const { return GetCell(WorldToCellIndex(worldPos, false)); }
    BaseCell* GetCell(Int2 idx) const;
    // Null for an entry left empty by an authoring error.
    CellConfig* GetCellConfig(Vector3 worldPos) const { return GetCellConfig(WorldToCellIndex(worldPos, false)); }
    CellConfig* GetCellConfig(Int2 idx) const;
    // The typed record, or null when the entry is of another kind.
    PathCellConfig* GetPathConfig(Int2 idx) const { return dynamic_cast<PathCellConfig*>(GetCellConfig(idx)); }
    BlockCellConfig* GetBlockConfig(Int2 idx) const { return dynamic_cast<BlockCellConfig*>(GetCellConfig(idx)); }
    HoleCellConfig* GetHoleConfig(Int2 idx) const { return dynamic_cast<HoleCellConfig*>(GetCellConfig(idx)); }

    // Editing.
    // Whatever the cell was (movable boxes).
    void SetCellType(Int2 index, CellType type);
    // Only over Path or Busy: a block or hole is never overwritten this way.
    void SetCellType(Vector3 worldPos, CellType type);
    // Replaces the cell by a new cell of `type` built from `cellValue`. The entry takes the new type at once;
    // a hole's removal takes 0.4 s before the new cell stands. Callers do not wait for it.
    void ChangeCellType(Int2 idx, CellType type, CellValue cellValue);
    // Some cell is being replaced (a used hole, a broken block).
    bool IsReplacing() const { return !pendingChanges.empty(); }
    void ChangeCellType(Vector3 worldPos, CellType type, CellValue cellValue) {
        ChangeCellType(WorldToCellIndex(worldPos, false), type, std::move(cellValue));
    }

    // Value factories for ChangeCellType: a new value of that kind, no crate.
    static CellValue NewPathValue();
    static CellValue NewColoredPathValue(ColorType colorType);
    static CellValue NewBlockValue();
    static CellValue NewStonWallBlockValue(int value);
    static CellValue NewColoredStoneBlockValue(ColorType colorType);
    static CellValue NewMovableBlockValue(MovableDirectionType directionType, int id);
    static CellValue NewHoleValue(ColorType colorType);
    static CellValue NewFrozenHoleValue(ColorType color, int value);
    static CellValue NewMultiHoleValue(ColorType color, std::vector<ColorType> value);
    static CellValue NewPermanentHoleValue(ColorType color);
    static CellValue NewOffPermanentHoleValue();

    // Path finding. Indices are expected on the board where noted; world points are clamped to it.
    // A cell under replacement is walkable for nobody, except while a `PlanningPastReplacement` stands.
    bool IsValidPath(Int2 next, ColorType colorType, bool isHidden, bool isDirty) const;
    bool IsValidHole(Int2 next, ColorType colorType, bool isHidden, bool isDirty) const;
    bool IsValidBucket(Int2 next, bool isDirty) const;
    bool IsValidWalkable(Int2 next, ColorType colorType, bool isHidden, bool isDirty) const;
    // `directionType` is an axis mask: a step is allowed when it moves along an axis whose mask is non-zero.
    PathData GetStraightPath(Vector3 worldA, Vector3 worldB, ColorType colorType, bool isHidden, Int2 directionType,
                             bool isDirty) const;
    PathData GetPathBFS(Vector3 worldA, Vector3 worldB, ColorType colorType, bool isHidden, Int2 directionType,
                        bool isDirty) const;
    Int2 FindNearestWalkable(Int2 target, ColorType colorType, bool isHidden, Int2 directionType, bool isDirty) const;
    Int2 FindNeighborHole(Int2 idx, ColorType colorType, bool isHidden, bool isDirty) const;
    Int2 FindNeighborBucket(Int2 idx, bool isDirty) const;
    PathData GetAutoStraightPath(Vector3 head, Vector3 neck, ColorType colorType, bool isHidden, Int2 directionType,
                                 bool isDirty) const;
    static Int2 FindStraightDirection(Int2 head, Int2 neck);
    PathData GetMovableBoxPath(const std::vector<Int2>* movable, Vector3 end, MovableDirectionType directionType) const;
    static std::pair<bool, Int2> FindMovableDirection(Int2 movable, Int2 end, MovableDirectionType directionType);
    PathData GetPointsOnLine(Vector3 start, Vector3 end) const;

    // While it stands, a cell under replacement is judged by the type it already has, as if it stood: a Vorn's
    // drag plans up to such a cell and then stops before it, so that it can go on as soon as the cell is ready.
    class PlanningPastReplacement {
      public:
        explicit PlanningPastReplacement(const MapManager& map) : map(map) { map.pastReplacement = true; }
        ~PlanningPastReplacement() { map.pastReplacement = false; }
        PlanningPastReplacement(const PlanningPastReplacement&) = delete;
        PlanningPastReplacement& operator=(const PlanningPastReplacement&) = delete;

      private:
        const MapManager& map;
    };

    void OnDestroy() override;

  private:
    bool Closed(const CellConfig& config) const { return config.isReplacing && !pastReplacement; }
    mutable bool pastReplacement = false;
    struct Replacement {
        CellType type;
        CellValue value;
    };
    void CreateCell(Int2 idx, Vector3 position, CellType type, const std::optional<CrateCellValue>& crate,
                    const CellValue& cellValue, bool effect);
    static Task ReplaceCell(Weak<MapManager> self, Int2 idx, int build);
    static bool Allowed(Int2 mask, Int2 step) { return (mask.x != 0 && step.x != 0) || (mask.y != 0 && step.y != 0); }

    int width = 0, height = 0;
    int build = 0;  // counts the builds, so that a replacement begun on an earlier board ends quietly
    // The latest cell change asked for each cell whose replacement is running; a second change of the same
    // cell while the first waits replaces the first's result rather than destroying the old cell twice.
    std::map<std::pair<int, int>, Replacement> pendingChanges;
};

}  // namespace vorn
