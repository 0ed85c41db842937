#pragma once
// A cell of the board: the scene object behind one grid entry. Block, Hole and Path derive from it.
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "level/Level.h"

namespace vorn {

class MapManager;
class Object;

// The object or one of its parents was destroyed in this frame: its listeners must not act on the board,
// which may already be a new one.
bool IsBeingDestroyed(const Object& object);

// A companion object made for a cell from the catalogue (a crate, a rope, a bucket, a sliding gate).
class CellCompanion : public Component {
  public:
    Weak<MapManager> board;  // set before Init
    virtual void Init(const CellValue& value, Int2 idx, Vector3 position) = 0;
};

class BaseCell : public Component {
  public:
    Vector3 worldPosition{0, 0, 0};
    Int2 index;
    // The level's record of the cell, or the record passed to a cell change.
    CellValue cellValue;
    bool isEffect = false;  // made by a cell change: plays its appearing effect
    // The board that made the cell; set before Init.
    Weak<MapManager> board;

    virtual void Init(const CellValue& value, Int2 idx, Vector3 position, bool effect);
    virtual void EffectCell() {}
    // Destroys the cell's object; the task is already complete (a hole animates its removal first).
    virtual Task DestroyCell();
    // The second pass of the board build, once every cell exists: obstacles that look at neighbours.
    virtual void SetCellValue() {}

    void SetCellState();
    void SetCrateSprite();
    const CellValue& GetCellValue() const { return cellValue; }

  protected:
    // The board, or null when it has gone first.
    MapManager* Board() const { return board.Get(); }
};

}  // namespace vorn
