/*
 * Builds a Vorn from level data and keeps the records the rest of the controller works on: its two
 * ends, the segments between them, the same segments ordered from the leading end, and the marks
 * on the board cells they cover. Both builds run in the same order: settings, segments, ordered
 * list, a first movement pass, then busy marks. After that the per-frame update decides whether
 * the Vorn may take input or only finish what it has begun. The board and roster are looked up
 * through the game manager at each use, and the helpers cope with their absence.
 */
#include "creatures/CharacterController.h"

#include "core/RandomCreator.h"
#include "creatures/CharacterManager.h"
#include "creatures/Head.h"
#include "creatures/Segment.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "game/GameManager.h"
#include "level/Path.h"
#include "platform/Log.h"

namespace vorn {

MapManager* CharacterController::Board() const {
    return GameManager::Instance ? GameManager::Instance->mapManager : nullptr;
}

CharacterManager* CharacterController::Roster() const {
    return GameManager::Instance ? GameManager::Instance->characterManager : nullptr;
}

const Movement& CharacterController::Moves() const {
    // The fallback is static so that the returned reference stays valid. Its table is empty, so a
    // Find on it gives null and callers must check for that.
    static const Movement none;
    CharacterManager* roster = Roster();
    return roster && roster->character ? roster->character->movement.movement : none;
}

Int2 CharacterController::CellOf(Vector3 position) const {
    MapManager* board = Board();
    // Without a board the answer is cell 0,0, which a caller can't tell from a real result.
    return board ? board->WorldToCellIndex(position, false) : Int2{0, 0};
}

Int2 CharacterController::CellOf(const Segment* segment) const {
    return CellOf(PositionOf(segment));
}

Vector3 CharacterController::PositionOf(const Segment* segment) {
    // A null segment counts as standing at the world origin, so CellOf on null gives the cell
    // there, not an error.
    return segment ? segment->GetObject().Position() : Vector3{0, 0, 0};
}

void CharacterController::Init(const CharacterValue& value) {
    id = RandomCreator::RandomGUID(32);
    characterValue = value;
    isConnected = false;
    // Must run before the build, which takes the template names from normalCharacterData.
    SetConfigs();
    CreateCharacter();
}

void CharacterController::Init(const std::vector<CharacterValue>& value) {
    id = RandomCreator::RandomGUID(32);
    connectedCharacterValue = value;
    isConnected = true;
    SetConfigs();
    CreateConnectedCharacter();
}

void CharacterController::SetConfigs() {
    isHoleMovement = false;
    isMovementFree = true;
    if (CharacterManager* roster = Roster(); roster && roster->character) {
        characterConfigs = roster->character->configs;
        normalCharacterData = roster->character->normalCharactersData;
    }
    if (MapManager* board = Board()) {
        Int2 size = board->GetMapSize();
        // Width plus height in cells: a board of 6 by 8 gives 14.
        straightPathFinderLimitation = size.x + size.y;
    }
    RegisterEvents();
}

void CharacterController::RegisterEvents() {
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("CharacterPickerPowerUpSelect", *this,
                               &CharacterController::CharacterPickerPowerUpSelect);
    events.RegisterGlobalEvent("CharacterPickerPowerUpCancel", *this,
                               &CharacterController::CharacterPickerPowerUpCancel);
    events.RegisterGlobalEvent("CharacterPickerPowerUpUsed", *this, &CharacterController::CharacterPickerPowerUpUsed);
}

void CharacterController::CharacterPickerPowerUpSelect(const EventPayload&) {
    inPowerUpState = true;
}
void CharacterController::CharacterPickerPowerUpCancel(const EventPayload&) {
    inPowerUpState = false;
}
void CharacterController::CharacterPickerPowerUpUsed(const EventPayload&) {
    inPowerUpState = false;
}

Segment* CharacterController::CreateSegment(const std::string& templateName, Int2 index, const CharacterValue& value,
                                            SegmentState state, int segmentId) {
    MapManager* board = Board();
    Object* made = templates::Instantiate(templateName, &GetObject());
    Segment* segment = made ? made->Get<Segment>() : nullptr;
    if (!segment) {
        log::Error("CharacterController - CreateSegment - no segment template \"{}\"", templateName);
        // The template may exist and still carry no Segment; the object just made is then
        // destroyed, so that it doesn't stay behind as a child of this one.
        if (made) Destroy(*made);
        return nullptr;
    }
    // Level records count cells from 1 and the board from 0: a record's cell 1,1 is placed at
    // board index 0,0.
    if (board) made->SetPosition(board->WorldOfCellIndex(index.x - 1, index.y - 1));
    made->localRotation = Quaternion{1, 0, 0, 0};
    // One cell of the board as it stands in the world (the level's cell size times the board's own scale).
    const float cell = board ? board->GetCellSize() : 1.0f;
    made->localScale = Vector3{1, 1, 1} * cell;
    // Comes last, when the object already has its place, rotation and scale.
    segment->Init(*this, value, isConnected, state, segmentId);
    return segment;
}

void CharacterController::CreateCharacter() {
    const std::vector<Int2>& p = characterValue.normalCharacterValue.positions;
    if (p.size() < 2) {
        log::Error("CharacterController - CreateCharacter - a Vorn needs two cells, has {}", p.size());
        return;
    }
    head = CreateSegment(normalCharacterData.head, p.front(), characterValue, SegmentState::Free, 0);
    body.clear();
    // Written as i + 1 < size to leave out both ends: four cells give body segments 1 and 2, two
    // cells give none. A body segment that can't be made is skipped.
    for (size_t i = 1; i + 1 < p.size(); ++i)
        if (Segment* s =
                CreateSegment(normalCharacterData.body, p[i], characterValue, SegmentState::Link, static_cast<int>(i)))
            body.push_back(s);
    tail = CreateSegment(normalCharacterData.tail, p.back(), characterValue, SegmentState::Free, 0);
    // A Vorn lacking an end stops here, before any list is filled or cell marked; ImportSegments
    // would otherwise put a null into segments.
    if (!head || !tail) return;
    headColor = tailColor = characterValue.normalCharacterValue.colorType;
    ImportSegments(true, false);
    // Needs the list from the line before, as does SetBusyStates, which walks segments to find the
    // cells to mark.
    SetCharacterMovement(true);
    SetBusyStates(true);
}

void CharacterController::CreateConnectedCharacter() {
    body.clear();
    Segment* firstEnd = nullptr;
    Segment* lastMade = nullptr;
    const size_t count = connectedCharacterValue.size();
    // The head of one member ties it to its neighbour: the knot shows that member's colour, hidden count and mud.
    auto catchMember = [this](Segment* made, size_t member) {
        Head* catching = dynamic_cast<Head*>(made);
        MapManager* board = Board();
        // Checks the bound here, so the callers can pass a neighbour's index without testing it. A
        // segment that is no Head is left as it is.
        if (!catching || member >= connectedCharacterValue.size()) return;
        const CharacterValue& other = connectedCharacterValue[member];
        const int hidden = other.isHidden ? other.hiddenCharacterValue.hiddenValue : 0;
        catching->SetCatchingColor(board ? board->FindColor(other.normalCharacterValue.colorType) : nullptr, hidden,
                                   other.isDirty);
    };
    auto add = [&](const std::string& templateName, Int2 index, const CharacterValue& value, SegmentState state,
                   int segmentId) {
        Segment* made = CreateSegment(templateName, index, value, state, segmentId);
        // The ends go into body too, since which segments are the outer ends is known only after
        // the last member; they are taken out again below.
        if (made) body.push_back(made);
        // Set even when the making failed, so a chain whose last segment is missing ends up with a
        // null here and is given up below.
        lastMade = made;
        if (!firstEnd) firstEnd = made;
        return made;
    };
    for (size_t m = 0; m < count; ++m) {
        const CharacterValue& member = connectedCharacterValue[m];
        const std::vector<Int2>& p = member.normalCharacterValue.positions;
        if (p.size() < 2) {
            log::Error("CharacterController - CreateConnectedCharacter - member {} needs two cells, has {}", m,
                       p.size());
            continue;
        }
        const int k = static_cast<int>(p.size());
        const bool first = m == 0, last = m + 1 == count;
        const SegmentState tailLink =
            member.normalCharacterValue.catchFromTail ? SegmentState::Catch : SegmentState::Link;
        // Positions follow the chain, and this flag tells which end of the member comes first. A
        // head at the front borders the previous member, one at the back borders the next, hence m
        // - 1 here and m + 1 in the other branch.
        if (member.normalCharacterValue.positionFromHead) {
            Segment* made =
                add(normalCharacterData.head, p[0], member, first ? SegmentState::Free : SegmentState::Link, 0);
            if (!first) catchMember(made, m - 1);
            for (int i = 1; i + 1 < k; ++i) add(normalCharacterData.body, p[i], member, SegmentState::Link, i);
            add(normalCharacterData.tail, p[k - 1], member, last ? SegmentState::Free : tailLink, 0);
        } else {
            add(normalCharacterData.tail, p[0], member, first ? SegmentState::Free : tailLink, 0);
            // Numbers count from the head in both branches: with k = 4, cells 1 and 2 get numbers
            // 2 and 1 here.
            for (int i = 1; i + 1 < k; ++i) add(normalCharacterData.body, p[i], member, SegmentState::Link, k - 1 - i);
            Segment* made =
                add(normalCharacterData.head, p[k - 1], member, last ? SegmentState::Free : SegmentState::Link, 0);
            if (!last) catchMember(made, m + 1);
        }
    }
    // One segment can't serve as both ends, so at least two are needed.
    if (!firstEnd || !lastMade || firstEnd == lastMade) return;
    // These are the outer ends of the chain, whatever template they came from: if the first member
    // is written tail first, head points to a tail segment.
    head = firstEnd;
    tail = lastMade;
    // What remains in body are the inner segments, including the heads and tails where members
    // meet.
    std::erase(body, head);
    std::erase(body, tail);
    // Read from the segments because the two ends may belong to members of different colours.
    headColor = head->GetColorType();
    tailColor = tail->GetColorType();
    ImportSegments(true, false);
    SetCharacterMovement(true);
    SetBusyStates(true);
}

void CharacterController::ImportSegments(bool fromHead, bool flowPathState) {
    // Cleared in both cases, so calling this drops planned cells that have not been walked yet.
    flowPath.clear();
    draggingHead = fromHead;
    segments.clear();
    if (fromHead) {
        segments.push_back(head);
        segments.insert(segments.end(), body.begin(), body.end());
        segments.push_back(tail);
    } else {
        segments.push_back(tail);
        segments.insert(segments.end(), body.rbegin(), body.rend());
        segments.push_back(head);
    }
    // For a head-led Vorn of three the nodes are tail 2, body 1, head 0. The leading end comes
    // last, so planned cells can simply be appended behind it.
    if (flowPathState)
        for (int i = static_cast<int>(segments.size()) - 1; i >= 0; --i)
            flowPath.emplace_back(PositionOf(segments[i]), i);
}

void CharacterController::SetPathStateBusy(Vector3 position, bool underCharacter) {
    MapManager* board = Board();
    if (!board) return;
    board->SetCellType(position, CellType::Busy);
    // Only Path cells have a coloured look to animate; other cells just change their type.
    if (Path* path = dynamic_cast<Path*>(board->GetCell(position)); path && underCharacter) path->AnimateColoredPath();
}

void CharacterController::SetPathStateFree(Vector3 position) {
    MapManager* board = Board();
    if (!board) return;
    // The next stack layer lies in the cells this Vorn leaves: they stay taken.
    if (stackedCharacter && !stackedCharacter->IsDone())
        for (const Segment* layer : stackedCharacter->GetSegments())
            if (CellOf(layer) == CellOf(position)) return;
    board->SetCellType(position, CellType::Path);
    if (Path* path = dynamic_cast<Path*>(board->GetCell(position))) path->UnAnimateColoredPath();
}

void CharacterController::SetBusyStates(bool underCharacter) {
    for (Segment* s : segments) SetPathStateBusy(PositionOf(s), underCharacter);
}

std::vector<Int2> CharacterController::GetCells() const {
    std::vector<Int2> cells;
    if (done || !head || !tail) return cells;
    // Goes by head, body and tail instead of segments, whose order turns round when the Vorn is
    // led from its tail.
    cells.push_back(CellOf(head));
    for (Segment* s : body) cells.push_back(CellOf(s));
    cells.push_back(CellOf(tail));
    return cells;
}

bool CharacterController::IsAnyMoving() const {
    if (done) return false;
    // A held drag waiting for a hole to open is still on its way.
    return isMovement || isBlockMovement || isHoleMovement || touchMovementTween.IsActive() ||
           flowPath.size() > segments.size() || (dragging && !closedOnRoute.empty());
}

void CharacterController::Update() {
    if (done || IsUnwalkable()) return;
    // A stack layer still (partly) under the Vorn above it takes no touch until it is uncovered.
    if (IsUnderStack()) return;
    if (!GameManager::Instance) return;
    if (!GameManager::Instance->IsGameAvailable()) {
        // A Vorn that has begun to go into its hole when the time runs out goes on to the end, under "Time's up":
        // left half in, it would stand so until the player bought more time. It takes no touch meanwhile, and
        // one still on its way stops where it is. (Finishing the last Vorn so still wins, see GameManager::Winer.)
        if (isHoleMovement && GameManager::Instance->gameState == GameState::Losing) SetCharacterMovement(false);
        // A finger lifted meanwhile (on the page over the board, or while the game was away) ends the drag all the
        // same: left on, the next press anywhere on the board would take this Vorn along from where it stands.
        if (dragging && !Input::held) EndDrag();
        return;
    }
    // Input goes first, so that a route taken on now is already in flowPath when the movement
    // below looks for the next step.
    HandleInput();
    SetCharacterMovement(false);
}

void CharacterController::OnDestroy() {
    // These are all the Tween members of the class; a new one has to be added here to be stopped
    // with the rest.
    for (Tween* t : {&freeMovementTween, &blockMovementTween, &movementTween, &holeMovementTween, &touchMovementTween})
        t->Kill();
}

}  // namespace vorn
