// Touches, route planning, and the touch and bump animations of a Vorn.
#include <algorithm>
#include <cmath>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/Head.h"
#include "creatures/Segment.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "platform/Log.h"

namespace vorn {

namespace {

// Equal parts count as horizontal and the result is never None: (0.3, -0.5) gives Down, (0.4,
// -0.4) gives Right, and a zero vector falls through to Left. A caller that has to tell "no
// direction" must test the length first. Unlike board rows, world y grows upwards.
DirectionType Dominant(Vector3 d) {
    if (std::abs(d.x) >= std::abs(d.y)) return d.x > 0 ? DirectionType::Right : DirectionType::Left;
    return d.y > 0 ? DirectionType::Up : DirectionType::Down;
}

// Board rows grow downwards: Down is the greater row.
DirectionType Towards(Int2 from, Int2 to) {
    // The row is compared first, so for cells that differ in both row and column the column is
    // ignored: (2,3) to (3,4) gives Down. Equal cells give None, which GetDirection replaces where
    // it can.
    if (from.y != to.y) return to.y > from.y ? DirectionType::Down : DirectionType::Up;
    if (from.x != to.x) return to.x > from.x ? DirectionType::Right : DirectionType::Left;
    return DirectionType::None;
}

float Distance(Vector3 a, Vector3 b) {
    return glm::length(a - b);
}

}  // namespace

// The answer concerns the end that leads at the moment, not the whole Vorn; a missing end counts
// as unwalkable.
bool CharacterController::IsUnwalkable() const {
    const Segment* leading = draggingHead ? head : tail;
    return !leading || leading->IsFrozen() || leading->IsLock();
}

// Takes at most one step of the drag per call: begin, update or end. The pointer is flattened to z
// = 0 so that the distances below are measured from a point in the board plane.
void CharacterController::HandleInput() {
    if (isCharacterPickerPowerUp) return;
    Camera* camera = GameManager::Instance ? GameManager::Instance->mainCamera : nullptr;
    if (!camera) return;
    Vector3 pointer = camera->ScreenToWorld(Input::pointer);
    pointer.z = 0;
    if (inPowerUpState) {
        // While the picker waits for its choice a tap on an armed head picks that Vorn.
        const float radius = (Board() ? Board()->GetCellSize() : 1.0f) * characterConfigs.sensitiveValue;
        // The head is tried before the tail and the first match ends the loop, so one tap selects
        // one end at most. The cast yields null for a missing end or one that is no Head, which
        // skips it.
        if (Input::wentDown)
            for (Segment* end : {head, tail})
                if (auto* picked = dynamic_cast<Head*>(end);
                    picked && picked->isCharacterPicker && glm::length(pointer - PositionOf(picked)) <= radius) {
                    picked->SelectCharacterPicker();
                    break;
                }
        return;
    }
    // Once the route ends in a hole or bucket the finger has no more say: no drag begins or
    // updates. The release is left out of this condition, so it still clears the drag flag.
    const bool free = pathState != PathState::Hole && !isBucket;
    if (Input::wentDown && !dragging && free) {
        // The value lies far off the board, so the first cell the finger is seen in differs from
        // it and is planned for.
        lastCellTouched = {-100, -100};
        BeginDrag(pointer);
    } else if (Input::held && dragging && free) {
        UpdateDrag(pointer);
    } else if (Input::wentUp) {
        EndDrag();
    }
}

// Only the waiting for closed cells and the touch pose are dropped. The nodes in flowPath stay, so
// cells that are already planned are not taken back by lifting the finger.
void CharacterController::EndDrag() {
    dragging = false;
    closedOnRoute.clear();
    ResetTouchMovement();
}

// Decides whether the press takes the head, the tail or neither, then plans at once with the same
// pointer. It returns without a drag when an end is missing, when either end stands on a crate, or
// while flowPath holds more nodes than there are segments, meaning planned cells still lie ahead.
void CharacterController::BeginDrag(Vector3 pointer) {
    MapManager* board = Board();
    CharacterManager* roster = Roster();
    if (!board || !head || !tail) return;
    for (const Segment* end : {head, tail})
        if (const CellConfig* config = board->GetCellConfig(PositionOf(end)); config && config->HasCrate()) return;
    if (flowPath.size() > segments.size()) return;
    bool headTaken = false, tailTaken = false;
    // With the picker power-up the head is taken without a touch test if the Vorn is not connected
    // or its picker node is the head. Otherwise the head is tested when it is the nearer end, a
    // tie included, or when the tail cannot be dragged. The roster must name this Vorn as the
    // touched one.
    if (isCharacterPickerPowerUp && (!isConnected || characterPickerNode == head)) {
        headTaken = true;
    } else if (draggingHeadState &&
               (Distance(pointer, PositionOf(head)) <= Distance(pointer, PositionOf(tail)) || !draggingTailState)) {
        headTaken = roster && roster->GetTouchedCharacter(id, head, pointer) == this;
    }
    // The tail is tried whenever the head was not taken, even if the head was nearer but the
    // roster gave that touch to another Vorn.
    if (!headTaken) {
        if (isCharacterPickerPowerUp && isConnected && characterPickerNode == tail)
            tailTaken = true;
        else if (draggingTailState && !isCharacterPickerPowerUp)
            tailTaken = roster && roster->GetTouchedCharacter(id, tail, pointer) == this;
    }
    if (headTaken || tailTaken) {
        // A running bump draws on segments[0], so it is brought to its last frame before
        // ImportSegments sets up the segments for the touched end.
        if (!segments.empty()) BlockMovementComplete(segments[0]);
        touchHead = headTaken;
        dragging = true;
        ImportSegments(touchHead, true);
    }
    if (!dragging) return;
    closedOnRoute.clear();
    reverseMovement = false;
    // The centre of the leading end, not the pointer, is stored here. SetTouchMovement below reads
    // the offset of the press from it, and must therefore run before UpdateDrag, which overwrites
    // it.
    lastPointer = PositionOf(segments[0]);
    // UpdateMovementTime keeps the smaller of the old and new time, so without this reset a drag
    // would inherit the pace of the one before.
    movementTime = characterConfigs.maxMovementTime;
    if (GameManager::Instance) GameManager::Instance->GameStart();
    SetTouchMovement(pointer);
    UpdateDrag(pointer);
}

// Turns the finger's position into a bump, a forward route or a reverse route. lastPointer
// advances before the later exits, so delta is the movement since the previous update even if that
// one planned nothing.
void CharacterController::UpdateDrag(Vector3 pointer) {
    if (!dragging) return;
    MapManager* board = Board();
    if (!board || flowPath.empty()) return;
    const Vector3 delta = pointer - lastPointer;
    lastPointer = pointer;
    // A route cut short by a hole that was closed plans again, towards the finger where it rests, as soon as one
    // of those cells can be entered: the Vorn goes in without the finger being lifted.
    if (!closedOnRoute.empty() && !isBlockMovement &&
        std::any_of(closedOnRoute.begin(), closedOnRoute.end(), [this](Int2 cell) { return !IsClosedForNow(cell); })) {
        // The list is emptied before FollowClosedRest, so the waiting ends here whether or not the
        // kept rest can be used. If it cannot, resetting lastCellTouched makes a resting finger
        // count as new and a fresh route is planned below.
        closedOnRoute.clear();
        if (FollowClosedRest()) {
            UpdateMovementTime();
            return;
        }
        lastCellTouched = {-100, -100};
    }
    const float deadZone = characterConfigs.deadZoneWorld;
    // The dead zone ignores a trembling finger within its cell. A slow finger moves less than the dead zone in
    // every frame, so that rule alone would never see it arrive anywhere and the drag would be lost; a finger that
    // has entered a new cell (or rests in one it entered while a bump played) is therefore always taken.
    const bool newCell = board->WorldToCellIndex(board->SnapToCell(pointer), true) != lastCellTouched;
    // With a dead zone of 0.1, a move of 0.06 gives 0.0036 against 0.01 and is dropped unless the
    // cell is new. Squares are compared, which spares the root.
    if ((glm::dot(delta, delta) < deadZone * deadZone && !newCell) || isBlockMovement) return;
    const Int2 r = board->WorldToCellIndex(pointer, true);
    const Int2 size = board->GetMapSize();
    const Int2 last = board->WorldToCellIndex(flowPath.back().position, false);
    // A finger beyond an edge bumps the Vorn only if its last planned cell touches that same edge.
    // On a board 6 cells wide, r.x = 6 with last.x = 5 bumps, while last.x = 4 goes on to
    // planning.
    if ((r.x < 0 && last.x == 0) || (r.x >= size.x && last.x == size.x - 1) || (r.y < 0 && last.y == 0) ||
        (r.y >= size.y && last.y == size.y - 1)) {
        SetBlockMovement(delta);
        return;
    }
    const Vector3 snapped = board->SnapToCell(pointer);
    const Int2 c = board->WorldToCellIndex(snapped, true);
    if (c == lastCellTouched) return;
    // Stored before planning, so a cell that gave no route is not planned again in each frame; the
    // finger has to change cell first, or a closed cell has to open.
    lastCellTouched = c;
    bool onVorn = false;
    for (const PathNode& node : flowPath)
        if (board->WorldToCellIndex(node.position, false) == c) onVorn = true;
    // A finger on a cell of flowPath asks to go backwards, any other cell asks to go forwards.
    // With the picker power-up the route is always a forward one.
    if (isCharacterPickerPowerUp || !onVorn)
        SetStraightMovement(snapped, c, delta);
    else
        SetReverseMovement(snapped, c, delta);
    UpdateMovementTime();
}

// Makes the Vorn faster the more cells lie ahead. With times from 0.2 down to 0.08 and a distance
// of 6: no cell ahead gives 0.2; three cells halve it to 0.1, then take off 3/6 of 0.02, giving
// 0.09; six or more give 0.08. A pace once gained is kept when the route shortens again.
void CharacterController::UpdateMovementTime() {
    if (pathState == PathState::Hole || isBucket) {
        movementTime = characterConfigs.minMovementTime;
        return;
    }
    // The lower bound of 1 keeps the division below from dividing by zero.
    const int distance = std::max(1, characterConfigs.maxMovementDistance);
    const int b = std::clamp(static_cast<int>(flowPath.size()) - static_cast<int>(segments.size()), 0, distance);
    float t = characterConfigs.maxMovementTime;
    if (b >= 3) t /= 2;
    t -= static_cast<float>(b) / static_cast<float>(distance) * (t - characterConfigs.minMovementTime);
    movementTime = std::min(movementTime, t);
}

// Plans forward from the end of flowPath towards the finger's cell. After a reverse the segments
// are first imported again for the touched end, which has to wait until no planned cells lie
// ahead.
void CharacterController::SetStraightMovement(Vector3 snapped, Int2 snappedIndex, Vector3 delta) {
    if (reverseMovement) {
        if (flowPath.size() > segments.size()) return;
        reverseMovement = false;
        ImportSegments(touchHead, true);
    }
    // The first node with lastPassedIndex -1 is the next cell to enter. With 8 nodes and the first
    // such at index 4, nodes 4 and 5 stay, 6 and 7 are freed and dropped. Freeing comes before the
    // resize because it needs their positions, and trimming comes before planning because that
    // starts from the last node left.
    for (size_t i = 0; i < flowPath.size(); ++i) {
        if (flowPath[i].lastPassedIndex != -1) continue;
        // At most the two next planned cells survive a re-plan.
        for (size_t j = i + 2; j < flowPath.size(); ++j) SetPathStateFree(flowPath[j].position);
        if (i + 2 < flowPath.size()) flowPath.resize(i + 2);
        break;
    }
    // The straight rule holds over the search for the nearest walkable cell: a finger across the axis, beside the
    // Vorn, does not push it along its row.
    if (ProjectsOntoItself(snappedIndex)) return;
    // This call also refills closedOnRoute, which the next condition reads to tell a blocked route
    // from a waiting one.
    PathData route = GetPathData(snapped, false);
    // A route cut short before a cell that is closed for now is no bump: the Vorn goes as far as it may and waits.
    if ((route.state == PathState::Fail || route.path.empty()) && closedOnRoute.empty()) {
        // A finger pushed into a block, another Vorn or a hole of another colour right beside the leading end
        // bumps the end against it.
        const Int2 lead = CellOf(flowPath.back().position);
        const Int2 d = snappedIndex - lead;
        // The sum of 1 admits only the four direct neighbours, not diagonals. The size test keeps
        // the bump for a Vorn with no planned cells ahead.
        if (std::abs(d.x) + std::abs(d.y) == 1 && flowPath.size() <= segments.size()) SetBlockMovement(delta);
        if (route.state == PathState::Fail) return;
    }
    // A route of exactly the limit is still taken; a longer one is ignored without a bump.
    if (static_cast<int>(route.path.size()) > straightPathFinderLimitation) return;
    MapManager* board = Board();
    // The whole route is checked against the Vorn's own cells before FollowRoute marks anything
    // busy, so a refused route leaves no cells to free.
    for (const Vector3& point : route.path) {
        const Int2 cell = board->WorldToCellIndex(point, false);
        for (const PathNode& node : flowPath)
            if (board->WorldToCellIndex(node.position, false) == cell) {
                SetBlockMovement(delta);
                return;
            }
    }
    FollowRoute(route);
}

// Backs the Vorn up, with the end opposite the touched one going first. Only the neck, the body
// segment next to the touched end, triggers this; a finger further along the body does nothing,
// and neither does a Vorn without body segments.
void CharacterController::SetReverseMovement(Vector3 snapped, Int2 snappedIndex, Vector3 delta) {
    if (flowPath.size() > segments.size()) return;
    if (body.empty()) return;
    const Segment* neck = touchHead ? body.front() : body.back();
    if (snappedIndex != CellOf(neck)) return;
    // The import comes before planning because GetPathData takes the first two segments as the
    // start and heading. It is skipped while reversing goes on, since the segments are already set
    // up that way.
    if (!reverseMovement) ImportSegments(!touchHead, true);
    reverseMovement = true;
    PathData route = GetPathData(snapped, true);
    if (route.state == PathState::Fail) {
        SetBlockMovement(delta);
        return;
    }
    FollowRoute(route);
}

// Appends the route as nodes not yet passed (-1) and marks their cells busy. The old reservation
// is dropped first, so a new route that leads away from a hole does not keep it; a route ending in
// a hole reserves its last cell.
void CharacterController::FollowRoute(const PathData& route) {
    for (const Vector3& point : route.path) {
        SetPathStateBusy(point, false);
        flowPath.emplace_back(point, -1);
    }
    pathState = route.state;
    isBucket = route.isBucket;
    reservedHole.reset();
    if (pathState == PathState::Hole && !flowPath.empty()) reservedHole = CellOf(flowPath.back().position);
}

// Plans for the leading end, with its own colour, hidden and dirty state. With fewer than two
// segments or an empty flowPath the result is a default PathData. A forward plan also replaces the
// stored closedOnRoute, closedStop and closedRest, while a reverse plan leaves them alone.
PathData CharacterController::GetPathData(Vector3 snapped, bool isReverse) {
    MapManager* board = Board();
    if (!board || segments.size() < 2 || flowPath.empty()) return {};
    const Segment* dragged = draggingHead ? head : tail;
    const ColorType colour = draggingHead ? headColor : tailColor;
    const bool hidden = dragged->IsHidden(), dirty = dragged->IsDirty();
    Int2 mask{1, 1};
    // For a straight Vorn the mask is the step from its second segment to its first: (4,2) and
    // (3,2) give (1,0), the opposite heading gives (-1,0). It may thus be negative, and only its
    // zero part marks the barred axis.
    if (head->IsStraight()) mask = CellOf(segments[0]) - CellOf(segments[1]);
    if (isReverse)
        return board->GetAutoStraightPath(PositionOf(segments[0]), PositionOf(segments[1]), colour, hidden, mask,
                                          dirty);
    PathData route;
    {
        // The route is planned as if every cell stood ready, then stops before the first one that is closed for
        // now: one opening of a hole takes one Vorn, and no route enters a cell while it is being replaced.
        MapManager::PlanningPastReplacement past(*board);
        // Planning starts from the last planned cell, which may lie ahead of where the leading end
        // stands now.
        route = board->GetStraightPath(flowPath.back().position, snapped, colour, hidden, mask, dirty);
    }
    closedOnRoute.clear();
    closedRest = {};
    // Of five cells with the fourth closed, the first three remain the route, closedStop is the
    // third, and closedRest keeps the last two with the original state. If the very first is
    // closed, the route comes back empty and closedStop is the last planned cell.
    for (size_t i = 0; i < route.path.size(); ++i) {
        const Int2 cell = CellOf(route.path[i]);
        if (!IsClosedForNow(cell)) continue;
        closedOnRoute.push_back(cell);
        closedStop = CellOf(i > 0 ? route.path[i - 1] : flowPath.back().position);
        // The rest is copied before the resize below cuts those cells off.
        closedRest.path.assign(route.path.begin() + static_cast<std::ptrdiff_t>(i), route.path.end());
        closedRest.state = route.state;
        closedRest.isBucket = route.isBucket;
        route.path.resize(i);
        // The shortened route no longer reaches its hole or bucket. Keeping the old state would
        // make FollowRoute reserve the wrong cell and HandleInput stop the drag.
        route.state = PathState::Path;
        route.isBucket = false;
        break;
    }
    return route;
}

// Resumes a route at the cell where it was cut. The stored rest is moved out first, so it can be
// tried only once; false tells UpdateDrag to plan afresh. It is refused when reversing or when
// flowPath no longer ends at closedStop, as the cells would not join on.
bool CharacterController::FollowClosedRest() {
    MapManager* board = Board();
    PathData rest = std::move(closedRest);
    closedRest = {};
    if (!board || rest.path.empty() || reverseMovement || flowPath.empty() || segments.size() < 2 ||
        CellOf(flowPath.back().position) != closedStop)
        return false;
    const Segment* dragged = draggingHead ? head : tail;
    const ColorType colour = draggingHead ? headColor : tailColor;
    const bool hidden = dragged->IsHidden(), dirty = dragged->IsDirty();
    // The cells may have changed meanwhile: a used hole may have become a path or taken another colour.
    for (size_t i = 0; i < rest.path.size(); ++i) {
        const Int2 cell = CellOf(rest.path[i]);
        const bool end = i + 1 == rest.path.size();
        // Only the last cell may be a hole or bucket and is tested as such; each cell before it
        // must be an ordinary path cell.
        const bool open = end && rest.state == PathState::Hole ? board->IsValidHole(cell, colour, hidden, dirty)
                          : end && rest.isBucket               ? board->IsValidBucket(cell, dirty)
                                                               : board->IsValidPath(cell, colour, hidden, dirty);
        if (!open || IsClosedForNow(cell)) return false;
        for (const PathNode& node : flowPath)
            if (CellOf(node.position) == cell) return false;
    }
    // Reached only after every cell passed, so the rest is taken whole or not at all.
    FollowRoute(rest);
    return true;
}

// True for a cell that may open later, unlike a plain block. Any cell being replaced is closed; a
// hole is also closed while the roster reports it reserved. Cells off the board are not closed but
// simply invalid.
bool CharacterController::IsClosedForNow(Int2 cell) const {
    const MapManager* board = Board();
    const CellConfig* config = board && board->IsValidMap(cell) ? board->GetCellConfig(cell) : nullptr;
    if (!config) return false;
    if (config->isReplacing) return true;
    return config->cellType == CellType::Hole && Roster() && Roster()->IsHoleReserved(cell, this);
}

// Moves the finger's cell onto the line of a straight Vorn and tells whether it lands on the
// Vorn's own cells. With segments at (4,2) and (3,2), a finger at (3,5) projects to (3,2), which
// is its own, so it is true; a finger at (6,5) projects to (6,2) and is false.
bool CharacterController::ProjectsOntoItself(Int2 fingerCell) const {
    if (!head || !head->IsStraight() || segments.size() < 2 || flowPath.empty()) return false;
    const Int2 axis = CellOf(segments[0]) - CellOf(segments[1]);
    const Int2 start = CellOf(flowPath.back().position);
    const Int2 goal{axis.x != 0 ? fingerCell.x : start.x, axis.y != 0 ? fingerCell.y : start.y};
    return std::any_of(flowPath.begin(), flowPath.end(),
                       [&](const PathNode& node) { return CellOf(node.position) == goal; });
}

// Answers a press on the leading end before any step is taken: first a turn of the touched end,
// then a turn found by reversing, and a bump if neither exists. It needs a resting Vorn with no
// other animation running.
void CharacterController::SetTouchMovement(Vector3 pointer) {
    MapManager* board = Board();
    if (!board || !isMovementFree || isMovement || isTouchMovement || isBlockMovement || isHoleMovement ||
        flowPath.size() > segments.size() || flowPath.empty())
        return;
    if (board->SnapToCell(pointer) != flowPath.back().position) return;
    // A press right on the end's centre points nowhere: nothing to turn towards, nothing to bump.
    const Vector3 offset = pointer - lastPointer;
    if (glm::dot(offset, offset) < characterConfigs.deadZoneWorld * characterConfigs.deadZoneWorld) return;
    const DirectionType one = Towards(CellOf(segments[1]), CellOf(segments[0]));
    const DirectionType two = Dominant(pointer - lastPointer);
    isTouchReverse = false;
    if (CheckTouchState(one, two)) return;
    // The second try treats the opposite end as leading. isTouchReverse records that the touch
    // began in this order, which SetTouchMovementStep needs to find the right end later.
    if (!reverseMovement) ImportSegments(!touchHead, true);
    reverseMovement = true;
    isTouchReverse = true;
    PathData route = GetPathData(board->SnapToCell(pointer), true);
    if (route.state != PathState::Fail && !route.path.empty()) {
        auto [o, t] = GetDirection(route.path.front(), PositionOf(segments[0]), PositionOf(segments[1]));
        if (CheckTouchState(o, t)) return;
    }
    isTouchReverse = false;
    SetBlockMovement(pointer - lastPointer);
}

// An empty name from Rotate means there is no such turn, and false lets the caller try the next
// option. The trailing end gets its own turn, worked out from its place in the row of segments.
bool CharacterController::CheckTouchState(DirectionType one, DirectionType two) {
    const std::string touchState = segments[0]->Rotate(one, two, false);
    if (touchState.empty()) return false;
    auto [o, t] = GetMoveDirection(static_cast<int>(segments.size()) - 1, segments, false);
    TouchMovement(touchState, segments.back()->Rotate(o, t, true));
    return true;
}

// Plays the frames of both ends from one tween. With a count of 4, OnStart shows step 1, then
// steps 2, 3 and 4 follow as the value reaches 50, 75 and 100. The counter is shared because
// separate callbacks advance it, and the weak pointer covers a Vorn destroyed while the tween
// runs.
void CharacterController::TouchMovement(const std::string& touchState, const std::string& tailState) {
    if (touchState.empty() || tailState.empty()) return;
    const Movement& moves = Moves();
    isTouchMovement = true;
    touchHeadMovement = moves.Find(touchState);
    touchTailMovement = moves.Find(tailState);
    touchMovementTween.Kill();
    auto k = std::make_shared<int>(1);
    const int count = moves.touchStepCount;
    Weak<CharacterController> self(this);
    touchMovementTween = TweenFloat(Life(), 0, 100, characterConfigs.touchMovementTime / 100.0,
                                    [self, k, count](float value) {
                                        if (!self) return;
                                        if (*k > count) {
                                            self->TouchMovementComplete();
                                        } else if (value / 100 >= static_cast<float>(*k) / count) {
                                            self->SetTouchMovementStep((*k)++);
                                        }
                                    })
                             .SetEase(Ease::Linear)
                             .OnStart([self, k] {
                                 if (self) self->SetTouchMovementStep((*k)++);
                             })
                             .OnComplete([self] {
                                 if (self) self->TouchMovementComplete();
                             });
}

void CharacterController::SetTouchMovementStep(int step) {
    if (segments.size() < 2) return;
    // A missing movement or a step out of range yields null, so no frame is read past the end.
    auto frame = [step](const MovementData* data) -> const MovementStep* {
        return data && step >= 0 && step < static_cast<int>(data->movementStep.size()) ? &data->movementStep[step]
                                                                                       : nullptr;
    };
    auto name = [](const MovementData* data) { return data ? data->movementName : std::string(); };
    // Equal flags mean the segments still have the order in which the touch began, so the touched
    // end is at the front. If the order was turned since, that end is now at the back.
    Segment* animated = reverseMovement == isTouchReverse ? segments.front() : segments.back();
    Segment* other = animated == segments.front() ? segments.back() : segments.front();
    animated->SetMovementStep(frame(touchHeadMovement), name(touchHeadMovement), step == 0);
    other->SetMovementStep(frame(touchTailMovement), name(touchTailMovement), step == 0);
    if (segments.size() > 2) {
        // The necks follow their ends; in a Vorn of two segments the ends keep their own frames.
        Segment* second = segments[1];
        Segment* lastButOne = segments[segments.size() - 2];
        // With three segments the second is also the last but one; it then follows the trailing
        // end only.
        if (second != lastButOne) second->SetMovementStep(frame(touchHeadMovement), name(touchHeadMovement), step == 0);
        lastButOne->SetMovementStep(frame(touchTailMovement), name(touchTailMovement), step == 0);
    }
}

// Shows the last step even if slow frames skipped some. isTouchMovement stays set on purpose of
// the held pose: it lasts until ResetTouchMovement.
void CharacterController::TouchMovementComplete() {
    try {
        if (!isTouchMovement || !touchHeadMovement || !touchTailMovement) return;
        touchMovementTween.Kill();
        SetTouchMovementStep(Moves().touchStepCount);
    } catch (const std::exception& error) {
        log::Info("TouchMovementComplete - Exception: {}", error.what());
    }
}

void CharacterController::ResetTouchMovement() {
    if (!isTouchMovement || !touchHeadMovement || !touchTailMovement) {
        // A touch whose animation never started leaves nothing to undo but its flag.
        if (isTouchMovement && !isMovement) isTouchMovement = false;
        return;
    }
    touchMovementTween.Kill();
    // Step 0 must be shown before the fields below are cleared, since SetTouchMovementStep reads
    // all of them.
    SetTouchMovementStep(0);
    isTouchReverse = false;
    isTouchMovement = false;
    touchHeadMovement = touchTailMovement = nullptr;
}

// Bumps the leading end along the stronger axis of delta. Two segments are needed to know which
// way that end faces.
void CharacterController::SetBlockMovement(Vector3 delta) {
    if (segments.size() < 2) return;
    const DirectionType one = Towards(CellOf(segments[1]), CellOf(segments[0]));
    BlockMovement(segments[0]->BlockMovement(one, Dominant(delta)));
}

// Starts a bump only from rest, and never over a running touch or bump. While isBlockMovement is
// set, UpdateDrag plans nothing, so BlockMovementComplete has to clear it.
void CharacterController::BlockMovement(const std::string& blockState) {
    if (blockState.empty() || isMovement || isBlockMovement || flowPath.size() > segments.size() || !isMovementFree ||
        isTouchMovement)
        return;
    const Movement& moves = Moves();
    blockMovement = moves.Find(blockState);
    // A bump without frames would never end; it is refused.
    if (!blockMovement) return;
    isBlockMovement = true;
    blockMovementTween.Kill();
    auto k = std::make_shared<int>(1);
    const int count = moves.blockStepCount;
    Weak<CharacterController> self(this);
    blockMovementTween = TweenFloat(Life(), 0, 100, characterConfigs.blockMovementTime / 100.0,
                                    [self, k, count](float value) {
                                        if (!self) return;
                                        if (*k > count) {
                                            if (!self->segments.empty()) self->BlockMovementComplete(self->segments[0]);
                                        } else if (value / 100 >= static_cast<float>(*k) / count) {
                                            self->SetBlockMovementStep((*k)++);
                                        }
                                    })
                             .SetEase(Ease::Linear)
                             .OnStart([self, k] {
                                 if (self) self->SetBlockMovementStep((*k)++);
                             })
                             .OnComplete([self] {
                                 if (self && !self->segments.empty()) self->BlockMovementComplete(self->segments[0]);
                             });
}

void CharacterController::SetBlockMovementStep(int step) {
    if (segments.empty() || !blockMovement) return;
    const auto& frames = blockMovement->movementStep;
    // Steps outside the frames are ignored, so a step count larger than the number of frames does
    // no harm.
    if (step < 0 || step >= static_cast<int>(frames.size())) return;
    segments[0]->SetMovementStep(&frames[step], blockMovement->movementName,
                                 step == static_cast<int>(frames.size()) - 1);
}

// May be called twice for one bump, by the last update and by OnComplete; the cleared flag makes
// the second call return. The segment is only checked for null, as the final frame goes to
// segments[0].
void CharacterController::BlockMovementComplete(Segment* segment) {
    try {
        if (!isBlockMovement || !blockMovement || !segment) return;
        blockMovementTween.Kill();
        SetBlockMovementStep(static_cast<int>(blockMovement->movementStep.size()) - 1);
        isBlockMovement = false;
    } catch (const std::exception& error) {
        log::Info("BlockMovementComplete - Exception: {}", error.what());
    }
}

// Gives the heading into the current cell and the heading out of it: (2,3), (3,3), (3,4) give
// Right, then Down. If one of the two steps has no length it copies the other, so the result is
// straight; three equal cells give None twice.
std::pair<DirectionType, DirectionType> CharacterController::GetDirection(Vector3 next, Vector3 current,
                                                                          Vector3 before) const {
    const Int2 n = CellOf(next), c = CellOf(current), b = CellOf(before);
    DirectionType two = Towards(c, n);
    DirectionType one = Towards(b, c);
    if (b == c) one = two;
    if (n == c) two = one;
    return {one, two};
}

// For the leading end this is its heading and the step to its next planned cell. For the others it
// is read from front to back: with segments at (4,3), (3,3) and (3,4), index 2 gives Left, then
// Down. With fast set planned cells are ignored, and each segment comes out straight.
std::pair<DirectionType, DirectionType> CharacterController::GetMoveDirection(int i, const std::vector<Segment*>& list,
                                                                              bool fast) const {
    if (list.size() < 2) return {DirectionType::None, DirectionType::None};
    if (i > 0) {
        Vector3 before;
        if (fast || i < 2) {
            // A Vorn of two cells has no segment two ahead of its trailing end: after the jump the cell ahead of it
            // is the leading end's next cell.
            before = PositionOf(list[i - 1]);
            if (!fast)
                for (const PathNode& node : flowPath)
                    if (node.lastPassedIndex < 0) {
                        before = node.position;
                        break;
                    }
        } else {
            before = PositionOf(list[i - 2]);
        }
        return GetDirection(PositionOf(list[i]), PositionOf(list[i - 1]), before);
    }
    // Without a planned cell ahead, next stays the end's own cell and GetDirection returns its
    // present heading twice.
    Vector3 next = PositionOf(list[0]);
    if (!fast)
        for (const PathNode& node : flowPath)
            if (node.lastPassedIndex < 0) {
                next = node.position;
                break;
            }
    return GetDirection(next, PositionOf(list[0]), PositionOf(list[1]));
}

}  // namespace vorn
