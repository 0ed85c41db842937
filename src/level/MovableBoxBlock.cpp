/*
 * Turns a group of blocks into one draggable box and moves it a cell at a time. The second build
 * pass picks the corner block, measures the rectangle and starts a countdown, after which Update
 * converts the cells and begins to take input. A drag asks MapManager for a one-cell shift and
 * stores it in flowPath; Move glides the look there and then updates the cell list. Cell types
 * carry the state the board sees: Path while the box is held, Busy once Settle has run.
 */
#include "level/MovableBoxBlock.h"

#include <algorithm>

#include "creatures/CharacterManager.h"
#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "level/CellEffects.h"
#include "level/MapManager.h"

namespace vorn {

namespace {
// Null while there is no GameManager, so callers test the result.
CharacterManager* Roster() {
    return GameManager::Instance ? GameManager::Instance->characterManager : nullptr;
}
}  // namespace

void MovableBoxBlock::Init(const CellValue& cellValue, Vector3 position, Int2 idx) {
    if (cellValue.blockCellValue) blockCellValue = *cellValue.blockCellValue;
    worldPosition = position;
    index = idx;
    movableBoxOrigin = idx;
    isMovableBox = blockCellValue.isMovableBox;
    movableBoxId = blockCellValue.movableBoxId;
    movableBoxDirection = blockCellValue.movableDirectionType;
    if (Object* look = movableBox.Get()) look->localScale = {1, 1, 1};
    SpriteRenderer* single = singleArrow.Get();
    SpriteRenderer* all = directionalArrow.Get();
    switch (movableBoxDirection) {
        case MovableDirectionType::Horizontal:
        case MovableDirectionType::Vertical: {
            if (single) {
                single->GetObject().SetActive(true);
                const float turn = movableBoxDirection == MovableDirectionType::Vertical ? glm::radians(90.0f) : 0;
                single->GetObject().localRotation = glm::angleAxis(turn, Vector3(0, 0, 1));
            }
            if (all) all->GetObject().SetActive(false);
            break;
        }
        case MovableDirectionType::AllDirections:
            if (all) all->GetObject().SetActive(true);
            if (single) single->GetObject().SetActive(false);
            break;
        case MovableDirectionType::None:
            break;
    }
}

// The corner is the cell with no cell of the same box to its left or above. For a box on (2, 1)
// and (3, 1), the block at (3, 1) finds (2, 1) and removes itself. The neighbours' configs must
// already be in place.
void MovableBoxBlock::SetMovableBoxState() {
    if (!isMovableBox) return;
    movableState = !IsMovableBox(index.x - 1, index.y) && !IsMovableBox(index.x, index.y - 1);
    SetBoxPosition();
}

// Relies on the cells still being of type Block, so it stops recognising the box once ConvertCells
// has run; the counts are therefore taken before that.
bool MovableBoxBlock::IsMovableBox(int x, int y) const {
    const MapManager* map = board.Get();
    if (!map || !map->IsValidMap({x, y}) || map->GetCellType(Int2{x, y}) != CellType::Block) return false;
    const BlockCellConfig* config = map->GetBlockConfig({x, y});
    return config && config->cellValue.isMovableBox && config->cellValue.movableDirectionType == movableBoxDirection &&
           config->cellValue.movableBoxId == movableBoxId;
}

void MovableBoxBlock::SetBoxPosition() {
    if (!movableState) {
        Destroy(GetObject());
        return;
    }
    const MapManager* map = board.Get();
    if (!map) return;
    const Int2 size = map->GetMapSize();
    // Measures the top row and the left column only, and takes the box to be the full rectangle
    // they span.
    horizontalCount = 0;
    while (index.x + horizontalCount < size.x && IsMovableBox(index.x + horizontalCount, index.y)) ++horizontalCount;
    verticalCount = 0;
    while (index.y + verticalCount < size.y && IsMovableBox(index.x, index.y + verticalCount)) ++verticalCount;
    movableList.clear();
    // This order puts the top-left cell first, which GetMovableBoxPath and Move both take as the
    // box's origin.
    for (int i = 0; i < horizontalCount; ++i)
        for (int j = 0; j < verticalCount; ++j) {
            const Int2 c{index.x + i, index.y + j};
            if (std::find(movableList.begin(), movableList.end(), c) == movableList.end()) movableList.push_back(c);
        }
    const float w = static_cast<float>(horizontalCount), h = static_cast<float>(verticalCount);
    if (Object* look = movableBox.Get()) look->SetPosition(BoxCentre());
    if (Object* mask = maskBox.Get()) mask->localScale = {w, h, 1};
    if (SpriteRenderer* sprite = movableSprite.Get()) sprite->size = {2 * w, 2 * h};
    if (SpriteRenderer* frame = movableFrame.Get()) frame->size = {2 * w, 2 * h};
    if (SpriteRenderer* pattern = movablePattern.Get()) pattern->size = {w + 0.005f, h + 0.005f};
    if (SpriteRenderer* single = singleArrow.Get()) {
        if (movableBoxDirection == MovableDirectionType::Horizontal) single->size = {2 * w, 2};
        // The arrow is turned by 90 degrees here, so its own width runs down the column: a box 3
        // cells high gives {6, 2}.
        if (movableBoxDirection == MovableDirectionType::Vertical) single->size = {2 * h, 2};
    }
    SetMovableBoxPath();
}

// Row indices grow downwards while world y grows upwards, hence the minus. With cell size 1 and
// the top-left centre at (0, 0), a box 3 wide and 2 high is centred on (1, -0.5).
Vector3 MovableBoxBlock::BoxCentre() const {
    const MapManager* map = board.Get();
    const float c = map ? map->GetCellSize() : 1.0f;
    return {worldPosition.x + (horizontalCount - 1) * c / 2, worldPosition.y - (verticalCount - 1) * c / 2, 0};
}

void MovableBoxBlock::SetMovableBoxPath() {
    // Converting at once would hide the corner from blocks of the same box that have yet to run
    // their own check, and they would take themselves for corners.
    convertIn = conversionDelay;
}

// The blocks under the box become paths its own moves can use; Busy keeps the Vorns out.
void MovableBoxBlock::ConvertCells() {
    MapManager* map = board.Get();
    if (!map) return;
    for (Int2 c : movableList) {
        // Busy has to come second, because ChangeCellType is itself given the type Path.
        map->ChangeCellType(c, CellType::Path, MapManager::NewPathValue());
        map->SetCellType(c, CellType::Busy);
    }
    initialize = true;
}

void MovableBoxBlock::Update() {
    // Counts in unscaled time and ahead of the availability test, so the conversion does not wait
    // for the game to become available.
    if (convertIn >= 0) {
        convertIn -= static_cast<float>(Time::unscaledDeltaTime);
        if (convertIn < 0) ConvertCells();
    }
    const GameManager* game = GameManager::Instance;
    if (!movableState || !initialize || !game || !game->IsGameAvailable()) return;
    // Input comes before Move, so a step accepted in this frame also starts in it.
    HandleInput();
    Move();
}

void MovableBoxBlock::HandleInput() {
    const Camera* camera = GameManager::Instance ? GameManager::Instance->mainCamera : nullptr;
    if (!camera) return;
    Vector3 pointer = camera->ScreenToWorld(Input::pointer);
    pointer.z = 0;
    if (Input::wentDown && !dragging)
        BeginDrag(pointer);
    else if (Input::held && dragging)
        UpdateDrag(pointer);
    else if (Input::wentUp)
        EndDrag();
}

void MovableBoxBlock::BeginDrag(Vector3 pointer) {
    MapManager* map = board.Get();
    CharacterManager* roster = Roster();
    if (!map) return;
    // All refusals come before the first change of state: a crate on the box, a step still under
    // way, a touched Vorn, or a pointer outside the box.
    for (Int2 c : movableList)
        if (const CellConfig* config = map->GetCellConfig(c); config && config->HasCrate()) return;
    if (!flowPath.empty()) return;
    if (roster && roster->GetTouchedCharacter("", nullptr, Vector3(0, 0, 0))) return;
    const Int2 touched = map->WorldToCellIndex(pointer, false);
    if (std::find(movableList.begin(), movableList.end(), touched) == movableList.end()) return;
    touchStartCell = touched;
    // Keeps the grabbed cell under the finger. Grabbed at (3, 2) with origin (2, 1), the offset is
    // (1, 1), so a finger over (5, 2) asks for origin (4, 1).
    touchOffset = touched - movableBoxOrigin;
    dragging = true;
    if (Object* body = box.Get()) body->localScale = moveScale;
    lastPointer = pointer;
    if (GameManager::Instance) GameManager::Instance->GameStart();
    if (roster) roster->SetMovableBoxMoving(true);
    // The shifted box overlaps its old cells, and GetMovableBoxPath would refuse them if they were
    // still Busy.
    for (Int2 c : movableList) map->SetCellType(c, CellType::Path);
}

void MovableBoxBlock::UpdateDrag(Vector3 pointer) {
    if (!dragging) return;
    // The dead zone is measured from where the finger last counted, not from the last frame: a finger that only
    // trembles never moves the box, while a slow finger's small steps add up (measured a frame at a time, a finger
    // slower than the dead zone a frame, which at 120 frames a second is an ordinary drag, never moved it at all).
    const Vector3 delta = pointer - lastPointer;
    // Both sides are squared, so the finger has to travel about 0.09 world units.
    if (glm::dot(delta, delta) < deadZone) return;
    lastPointer = pointer;
    const MapManager* map = board.Get();
    if (!map) return;
    const Int2 origin = map->WorldToCellIndex(pointer, false) - touchOffset;
    if (IsValidMovableBoxOrigin(origin) && !(origin == movableBoxOrigin)) {
        SetMovement(map->WorldOfCellIndex(origin.x, origin.y), origin);
        moveSpeed = 15;
    }
}

// A request made during a step is dropped, not queued. A distant target still yields one cell, and
// a later drag update has to ask for the next.
void MovableBoxBlock::SetMovement(Vector3 targetOriginWorld, Int2) {
    if (!flowPath.empty() || isMoving) return;
    const MapManager* map = board.Get();
    if (!map) return;
    const PathData route = map->GetMovableBoxPath(&movableList, targetOriginWorld, movableBoxDirection);
    if (route.state != PathState::Path) return;
    for (Vector3 p : route.path) flowPath.emplace_back(p, -1);
}

void MovableBoxBlock::Move() {
    if (flowPath.empty()) return;
    MapManager* map = board.Get();
    if (!map) return;
    isMoving = true;
    // Set to the destination at once, so that BoxCentre gives the point to glide to while the look
    // is still on its way.
    worldPosition = flowPath.front().position;
    const Vector3 target = BoxCentre();
    Object* look = movableBox.Get();
    const float step = moveSpeed * static_cast<float>(Time::deltaTime);
    // Beyond one frame's travel the look advances by that much; within it, it snaps, so it cannot
    // overshoot. At speed 15 and 0.016 s a frame covers 0.24 units.
    if (look && glm::length(target - look->Position()) > step) {
        look->SetPosition(look->Position() + glm::normalize(target - look->Position()) * step);
        return;
    }
    if (look) look->SetPosition(target);
    PlayCellSound(stepSound);
    // The cell list changes on landing only. Cells left behind keep the type Path, which opens
    // them to the Vorns.
    movableList.clear();
    for (const PathNode& node : flowPath) movableList.push_back(map->WorldToCellIndex(node.position, false));
    index = movableList.front();
    movableBoxOrigin = index;
    worldPosition = map->WorldOfCellIndex(index.x, index.y);
    flowPath.clear();
    isMoving = false;
    // A box still held needs its cells free for the next step; one released in mid-step is settled
    // here.
    if (dragging) return;
    Settle();
}

void MovableBoxBlock::EndDrag() {
    if (!dragging) return;
    dragging = false;
    // Settling now would mark the old cells Busy just before the box leaves them, so Move does it
    // on landing.
    if (isMoving) return;
    Settle();
}

void MovableBoxBlock::Settle() {
    if (Object* body = box.Get()) body->localScale = defaultScale;
    if (CharacterManager* roster = Roster()) roster->SetMovableBoxMoving(false);
    if (MapManager* map = board.Get())
        for (Int2 c : movableList) map->SetCellType(c, CellType::Busy);
}

bool MovableBoxBlock::IsValidMovableBoxOrigin(Int2 origin) const {
    const MapManager* map = board.Get();
    if (!map) return false;
    const Int2 size = map->GetMapSize();
    // The whole rectangle must fit: on a board 6 wide, a box 2 wide may have its origin at x from
    // 0 to 4.
    return origin.x >= 0 && origin.y >= 0 && origin.x + horizontalCount <= size.x && origin.y + verticalCount <= size.y;
}

}  // namespace vorn
