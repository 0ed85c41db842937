#pragma once
// The base of the frozen, multi and permanent states of a hole: a component on a child object of the hole.
#include "engine/scene/Component.h"
#include "level/Level.h"

namespace vorn {

class MapManager;

class HoleCompanion : public Component {
  public:
    Weak<MapManager> board;  // set before Init
    HoleCellValue holeCellValue;
    Vector3 worldPosition{0, 0, 0};

    virtual void Init(const CellValue& cellValue, Int2 idx, Vector3 position, bool effect) = 0;
    // Scales the companion to 1 or 0 over `interval` seconds.
    void Animate(bool state, float interval);
    virtual void SetState(bool state);
};

}  // namespace vorn
