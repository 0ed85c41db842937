// The route searches of the board.
#include <cmath>
#include <cstdlib>
#include <deque>

#include "level/MapManager.h"

namespace vorn {

// The path half of the walking rules, shared by the route searches, the one-cell automatic step
// and the dragged box. A missing or closed cell, or one whose type is not Path, is refused, so
// marking a cell Busy shuts it whatever its config holds.
bool MapManager::IsValidPath(Int2 next, ColorType colorType, bool isHidden, bool isDirty) const {
    const CellConfig* config = GetCellConfig(next);
    if (!config || Closed(*config) || config->cellType != CellType::Path) return false;
    // A cell of another kind marked Path (a movable box's own cells while it is dragged) is a plain path.
    const auto* path = dynamic_cast<const PathCellConfig*>(config);
    const PathCellValue plain;
    const PathCellValue& value = path ? path->cellValue : plain;
    // A bucket on a path cell blocks a clean Vorn and lets a dirty one in.
    if (value.isBucket && !isDirty) return false;
    // Being hidden closes every coloured path, even one of the Vorn's own colour.
    if (value.isColoredPath && (value.colorType != colorType || isHidden)) return false;
    if (config->HasCrate()) return false;
    return !value.isRope && !value.isSlidingGate;
}

// Hidden and dirty Vorns are refused before the cell is read, so no hole can attract them or end
// their route. For the others the hole must be unfrozen, of the same colour and free of a crate.
bool MapManager::IsValidHole(Int2 next, ColorType colorType, bool isHidden, bool isDirty) const {
    if (isHidden || isDirty) return false;
    const CellConfig* config = GetCellConfig(next);
    if (!config || Closed(*config) || config->cellType != CellType::Hole) return false;
    const auto* hole = dynamic_cast<const HoleCellConfig*>(config);
    return hole && !hole->cellValue.isFrozen && hole->cellValue.colorType == colorType && !config->HasCrate();
}

// Needs a dirty Vorn, where IsValidHole needs a clean one, so for a given Vorn at most one of the
// two can succeed.
bool MapManager::IsValidBucket(Int2 next, bool isDirty) const {
    if (!isDirty) return false;
    const CellConfig* config = GetCellConfig(next);
    if (!config || Closed(*config) || config->cellType != CellType::Path) return false;
    const auto* path = dynamic_cast<const PathCellConfig*>(config);
    return path && path->cellValue.isBucket;
}

bool MapManager::IsValidWalkable(Int2 next, ColorType colorType, bool isHidden, bool isDirty) const {
    return IsValidMap(next) &&
           (IsValidPath(next, colorType, isHidden, isDirty) || IsValidHole(next, colorType, isHidden, isDirty));
}

PathData MapManager::GetStraightPath(Vector3 worldA, Vector3 worldB, ColorType colorType, bool isHidden,
                                     Int2 directionType, bool isDirty) const {
    return GetPathBFS(worldA, worldB, colorType, isHidden, directionType, isDirty);
}

// Breadth-first search from the start cell to the goal, then a walk along the route that cuts it
// short at the first hole or bucket on it or beside it. The returned positions are cell centres in
// walking order, without the start.
PathData MapManager::GetPathBFS(Vector3 worldA, Vector3 worldB, ColorType colorType, bool isHidden, Int2 directionType,
                                bool isDirty) const {
    const Int2 start = WorldToCellIndex(worldA, false);
    const Int2 target = WorldToCellIndex(worldB, false);
    // An axis that is zero in directionType keeps the start's coordinate. With directionType (1,
    // 0), start (2, 3) and a finger over (5, 6), the goal becomes (5, 3).
    Int2 goal{directionType.x != 0 ? target.x : start.x, directionType.y != 0 ? target.y : start.y};
    // A goal that projects onto the start means "stay": the start is under the Vorn and never walkable, and
    // looking for the nearest walkable cell would move a straight Vorn along its row for a finger beside it.
    if (!(goal == start) && !IsValidWalkable(goal, colorType, isHidden, isDirty))
        goal = FindNearestWalkable(goal, colorType, isHidden, directionType, isDirty);

    // Row-major index: on a board 6 wide, cell (2, 3) is 3 * 6 + 2 = 20.
    const auto at = [this](Int2 c) { return static_cast<size_t>(c.y) * width + c.x; };
    std::vector<bool> visited(static_cast<size_t>(width) * height, false);
    // The pair (-1, -1) means "no parent". The start keeps it, which is what ends the walk back
    // from the goal.
    std::vector<Int2> parent(visited.size(), Int2{-1, -1});
    std::deque<Int2> queue;
    visited[at(start)] = true;
    queue.push_back(start);
    bool found = false;
    while (!queue.empty()) {
        const Int2 current = queue.front();
        queue.pop_front();
        if (current == goal) {
            found = true;
            break;
        }
        for (Int2 step : directions) {
            if (!Allowed(directionType, step)) continue;
            const Int2 next = current + step;
            if (!IsValidMap(next) || visited[at(next)] || !IsValidWalkable(next, colorType, isHidden, isDirty))
                continue;
            // Marked when queued, not when taken out, so a cell enters the queue once and keeps
            // the parent that reached it first, which lies on a shortest route.
            visited[at(next)] = true;
            parent[at(next)] = current;
            queue.push_back(next);
        }
    }
    // Also the way out when FindNearestWalkable found nothing: it hands back the unwalkable goal,
    // which this search can never enter.
    if (!found) return {};

    std::vector<Int2> route;
    for (Int2 c = goal; c.x != -1 || c.y != -1; c = parent[at(c)]) route.push_back(c);
    std::reverse(route.begin(), route.end());

    PathData result;
    Int2 end = goal;
    bool bucket = false;
    const auto centre = [this](Int2 c) { return cellsConfig[c.x][c.y]->worldPosition; };
    // Index 0 is the start and is skipped. When the goal is the start, the loop does not run and
    // the path stays empty.
    for (size_t i = 1; i < route.size(); ++i) {
        const Int2 c = route[i];
        const CellConfig* config = GetCellConfig(c);
        result.path.push_back(centre(c));
        if (config->cellType == CellType::Hole) {
            end = c;
            break;
        }
        const auto* path = dynamic_cast<const PathCellConfig*>(config);
        if (config->cellType == CellType::Path && path && path->cellValue.isBucket) {
            end = c;
            bucket = true;
            break;
        }
        // The result equals c when there is no such hole. Neighbours are not filtered by
        // directionType, so the last step may leave a straight Vorn's axis. If (2, 0) is the first
        // route cell with a matching hole beside it, at (2, 1), the path ends with those two
        // centres and the rest of the route is dropped.
        const Int2 hole = FindNeighborHole(c, colorType, isHidden, isDirty);
        if (!(hole == c)) {
            result.path.push_back(centre(hole));
            end = hole;
            break;
        }
        const Int2 bucketCell = FindNeighborBucket(c, isDirty);
        if (!(bucketCell == c)) {
            result.path.push_back(centre(bucketCell));
            end = bucketCell;
            bucket = true;
            break;
        }
    }
    // The type of the cell where the route really ends decides the state, not the goal that was
    // asked for.
    if (GetCellType(end) == CellType::Hole) {
        result.state = PathState::Hole;
    } else {
        result.state = PathState::Path;
        result.isBucket = bucket;
    }
    return result;
}

// Spreads outwards from the target through walkable and unwalkable cells alike, so it can cross
// walls. The first walkable cell taken out is the fewest allowed steps away; ties go to the
// earlier entry in directions. Whether the Vorn can reach that cell is left to GetPathBFS.
Int2 MapManager::FindNearestWalkable(Int2 target, ColorType colorType, bool isHidden, Int2 directionType,
                                     bool isDirty) const {
    const auto at = [this](Int2 c) { return static_cast<size_t>(c.y) * width + c.x; };
    std::vector<bool> visited(static_cast<size_t>(width) * height, false);
    std::deque<Int2> queue;
    // The target itself is not queued, since the caller has already found it unwalkable. A target
    // far enough off the board has no neighbour on it, so the queue stays empty and the target is
    // returned.
    for (Int2 step : directions) {
        if (!Allowed(directionType, step)) continue;
        const Int2 next = target + step;
        if (!IsValidMap(next)) continue;
        visited[at(next)] = true;
        queue.push_back(next);
    }
    while (!queue.empty()) {
        const Int2 current = queue.front();
        queue.pop_front();
        if (IsValidWalkable(current, colorType, isHidden, isDirty)) return current;
        for (Int2 step : directions) {
            if (!Allowed(directionType, step)) continue;
            const Int2 next = current + step;
            if (!IsValidMap(next) || visited[at(next)]) continue;
            visited[at(next)] = true;
            queue.push_back(next);
        }
    }
    return target;
}

Int2 MapManager::FindNeighborHole(Int2 idx, ColorType colorType, bool isHidden, bool isDirty) const {
    for (Int2 step : directions) {
        const Int2 next = idx + step;
        if (IsValidMap(next) && IsValidHole(next, colorType, isHidden, isDirty)) return next;
    }
    return idx;
}

Int2 MapManager::FindNeighborBucket(Int2 idx, bool isDirty) const {
    for (Int2 step : directions) {
        const Int2 next = idx + step;
        if (IsValidMap(next) && IsValidBucket(next, isDirty)) return next;
    }
    return idx;
}

// Unit step from neck to head along the longer axis. Head (4, 2) and neck (3, 2) give (1, 0); an
// equal offset on both axes gives the vertical step.
Int2 MapManager::FindStraightDirection(Int2 head, Int2 neck) {
    const int dx = head.x - neck.x, dy = head.y - neck.y;
    if (std::abs(dy) < std::abs(dx)) return {dx > 0 ? 1 : -1, 0};
    return {0, dy > 0 ? 1 : -1};
}

// Advances a single cell, straight ahead if possible and otherwise in the first direction that
// passes. It tests IsValidPath rather than IsValidWalkable, so it never steps into a hole.
PathData MapManager::GetAutoStraightPath(Vector3 head, Vector3 neck, ColorType colorType, bool isHidden,
                                         Int2 directionType, bool isDirty) const {
    const Int2 h = WorldToCellIndex(head, false);
    const Int2 n = WorldToCellIndex(neck, false);
    const auto passes = [&](Int2 step) {
        const Int2 next = h + step;
        return Allowed(directionType, step) && IsValidMap(next) && IsValidPath(next, colorType, isHidden, isDirty);
    };
    Int2 step = FindStraightDirection(h, n);
    if (!passes(step)) {
        bool found = false;
        for (Int2 each : directions)
            if (passes(each)) {
                step = each;
                found = true;
                break;
            }
        if (!found) return {};
    }
    const Int2 target = h + step;
    const PathCellConfig* path = GetPathConfig(target);
    PathData result;
    result.path.push_back(cellsConfig[target.x][target.y]->worldPosition);
    result.state = PathState::Path;
    result.isBucket = path && path->cellValue.isBucket;
    return result;
}

// Reduces the offset to a one-cell step, or reports false when the box should not move.
std::pair<bool, Int2> MapManager::FindMovableDirection(Int2 movable, Int2 end, MovableDirectionType directionType) {
    const int dx = end.x - movable.x, dy = end.y - movable.y;
    const std::pair<bool, Int2> none{false, {0, 0}};
    if (dx == 0 && dy == 0) return none;
    const Int2 horizontal{dx > 0 ? 1 : -1, 0}, vertical{0, dy > 0 ? 1 : -1};
    switch (directionType) {
        case MovableDirectionType::Horizontal:
            // A one-axis box ignores a pull that is mostly across its axis: offset (1, 3) does not
            // move a horizontal box, while the tie (2, 2) does.
            if (std::abs(dx) < std::abs(dy) || dx == 0) return none;
            return {true, horizontal};
        case MovableDirectionType::Vertical:
            if (std::abs(dy) < std::abs(dx) || dy == 0) return none;
            return {true, vertical};
        case MovableDirectionType::AllDirections:
            return {true, std::abs(dy) < std::abs(dx) ? horizontal : vertical};
        case MovableDirectionType::None:
            break;
    }
    return none;
}

// Shifts the whole box by one cell, however far away the end is. Positions come out in the order
// of the input cells, whose front must be the box's origin because the direction is measured from
// it.
PathData MapManager::GetMovableBoxPath(const std::vector<Int2>* movable, Vector3 end,
                                       MovableDirectionType directionType) const {
    if (!movable || movable->empty()) return {};
    const Int2 e = WorldToCellIndex(end, false);
    const auto [found, step] = FindMovableDirection(movable->front(), e, directionType);
    if (!found) return {};
    PathData result;
    for (Int2 c : *movable) {
        const Int2 next = c + step;
        // Passing hidden as true bars coloured paths whatever colour is given, and dirty as true
        // admits buckets. One refused cell stops the whole box; the positions gathered so far are
        // still returned, so callers must check for PathState::Path.
        if (!IsValidMap(next) || !IsValidPath(next, ColorType::Gray, true, true)) return result;
        result.path.push_back(cellsConfig[next.x][next.y]->worldPosition);
    }
    result.state = PathState::Path;
    return result;
}

// Samples the segment one cell size apart and closes with the exact end, giving each point the
// same turn about z. With length 2.5 and cell size 1 the points lie at 0, 1, 2 and 2.5.
PathData MapManager::GetPointsOnLine(Vector3 start, Vector3 end) const {
    PathData result;
    result.state = PathState::Hole;
    result.rotation.emplace();
    const Vector3 delta = end - start;
    const float length = glm::length(delta);
    const Quaternion turn = glm::angleAxis(std::atan2(delta.y, delta.x), Vector3(0, 0, 1));
    // Coinciding ends have no direction to normalise, so they yield a single point.
    if (length <= 0) {
        result.path.push_back(end);
        result.rotation->push_back(turn);
        return result;
    }
    const Vector3 along = delta / length;
    for (float t = 0; cellSize > 0 && t < length; t += cellSize) {
        result.path.push_back(start + along * t);
        result.rotation->push_back(turn);
    }
    if (result.path.back() != end) {
        result.path.push_back(end);
        result.rotation->push_back(turn);
    }
    return result;
}

}  // namespace vorn
