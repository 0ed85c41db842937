#pragma once
// A cell under a Vorn or planned ahead of it.
#include "creatures/CharacterConfig.h"
#include "engine/base/Math.h"

namespace vorn {

struct PathNode {
    Vector3 position{0, 0, 0};  // the world centre of the cell
    int lastPassedIndex = -1;   // the last segment (list index) that stood here; -1 for a cell not reached yet
    MovementData movementData;  // not used by the Vorns (the movable boxes' move record)

    PathNode() = default;
    PathNode(Vector3 pos, int index) : position(pos), lastPassedIndex(index) {}
};

}  // namespace vorn
