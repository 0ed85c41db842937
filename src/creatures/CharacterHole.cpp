// Into the hole: segment after segment takes its hole look on the hole cell, the trailing end slides in, and the
// done Vorn changes its hole and tells the board.
#include <algorithm>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/Segment.h"
#include "level/BaseCell.h"
#include "level/Hole.h"
#include "platform/Log.h"

namespace vorn {

// SetCharacterMovement calls this before it starts the step, so a chain or a stack is taken apart
// before the leading end jumps onto the hole. A next cell that is not a hole changes nothing,
// which lets the caller pass whatever cell comes next.
void CharacterController::SwitchToNormalCharacter(const PathNode& nextNode) {
    MapManager* board = Board();
    if (!board || board->GetCellType(nextNode.position) != CellType::Hole) return;
    Segment* leading = draggingHead ? head : tail;
    // The chain has to be split first: the stack switch reads segments and characterValue, and
    // after the split both belong to the leading member alone. In the other order the new layer
    // would be laid over the cells of the whole chain.
    SwitchConnectedCharacter(leading);
    SwitchStackedCharacter(leading);
}

// Cuts the chain down to the member that leads into the hole. The other members are written out as
// fresh records from how their segments stand now, their segments are destroyed, and the roster
// builds them again from those records.
void CharacterController::SwitchConnectedCharacter(Segment* draggingSegment) {
    if (!draggingSegment || !draggingSegment->IsConnected() || switchingConnected) return;
    switchingConnected = true;
    MapManager* board = Board();
    CharacterManager* roster = Roster();
    if (!board || !roster) return;
    // Members are told apart by their records: the one owning the leading end stays in this controller.
    auto sameMember = [](const CharacterValue& a, const CharacterValue& b) {
        // Compares the stored records, not the cells the segments stand on at the moment.
        return a.normalCharacterValue.positions == b.normalCharacterValue.positions &&
               a.normalCharacterValue.colorType == b.normalCharacterValue.colorType;
    };
    const CharacterValue& owner = draggingSegment->GetCharacterValue();
    for (const CharacterValue& member : connectedCharacterValue)
        if (sameMember(member, owner)) characterValue = member;

    std::vector<CharacterValue> records;
    for (const CharacterValue& v : connectedCharacterValue) {
        if (sameMember(v, characterValue)) continue;
        // Indices into segments, gathered in chain order, which starts at the end being dragged; h
        // and t mark where this member's own head and tail lie in it.
        std::vector<int> mine;
        int h = -1, t = -1;
        for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
            if (!sameMember(segments[i]->GetCharacterValue(), v)) continue;
            mine.push_back(i);
            if (segments[i]->type == SegmentType::Head) h = i;
            if (segments[i]->type == SegmentType::Tail) t = i;
        }
        if (h < 0 || t < 0) continue;
        const Segment& memberHead = *segments[h];
        CharacterValue next;
        NormalCharacterValue& normal = next.normalCharacterValue;
        normal.colorType = v.normalCharacterValue.colorType;
        normal.positionFromHead = v.normalCharacterValue.positionFromHead;
        normal.catchFromTail = v.normalCharacterValue.catchFromTail;
        // The record must list its cells from the end that positionFromHead names. With the head
        // at index 5 and the tail at 3, a member stored from its head is reversed to 5, 4, 3,
        // while one stored from its tail keeps 3, 4, 5.
        const bool inOrder = (h < t) == normal.positionFromHead;
        if (!inOrder) std::reverse(mine.begin(), mine.end());
        // Board cells count from zero and the records from one: a segment on cell (2, 4) is stored
        // as (3, 5).
        for (int i : mine) normal.positions.push_back(CellOf(segments[i]) + Int2{1, 1});
        // The counters play has lowered carry over, and so does the mud: a member washed on the way stays clean.
        next.isFrozen = memberHead.IsFrozen();
        if (next.isFrozen) next.frozenCharacterValue.frozenValue = memberHead.GetFrozenCount();
        next.isHidden = memberHead.IsHidden();
        if (next.isHidden) next.hiddenCharacterValue.hiddenValue = memberHead.GetHiddenCount();
        next.isLock = memberHead.IsLock();
        next.lockCharacterValue = LockCharacterValue{};
        // The lock colour comes from the old record; Cream merely fills the field for a member
        // that had no lock there.
        next.lockCharacterValue.colorType = v.isLock ? v.lockCharacterValue.colorType : ColorType::Cream;
        next.lockCharacterValue.lockValue = memberHead.GetLockCount();
        next.isKey = v.isKey;
        next.keyCharacterValue = v.keyCharacterValue;
        next.isStacked = v.isStacked;
        next.isMultiStacked = v.isMultiStacked;
        next.stackedCharacterValue = v.stackedCharacterValue;
        next.isDirty = memberHead.IsDirty();
        // A member let go loses its scissor and time bonus, and its straight marker.
        next.isScissor = next.isTimeBonus = next.isStraight = false;
        records.push_back(std::move(next));
    }

    // The loop erases from segments, so it walks a copy.
    const std::vector<Segment*> all = segments;
    for (Segment* s : all) {
        if (sameMember(s->GetCharacterValue(), characterValue)) continue;
        const Int2 cell = CellOf(s);
        // The path nodes under a removed segment go too, without their cells being freed. Left in,
        // they would still count in flowPath.size(), which SetToHoleState compares with the number
        // of segments.
        std::erase_if(flowPath, [&](const PathNode& n) { return CellOf(n.position) == cell; });
        std::erase(segments, s);
        std::erase(body, s);
        Destroy(s->GetObject());
    }
    for (Segment* s : segments) s->Disconnect();
    if (segments.size() < 2) return;
    // The front of segments is always the dragged end, whichever kind it is, so head and tail swap
    // places with draggingHead.
    head = draggingHead ? segments.front() : segments.back();
    tail = draggingHead ? segments.back() : segments.front();
    body.assign(segments.begin() + 1, segments.end() - 1);
    // The body is kept from head to tail. For segments A, B, C, D dragged by the tail, D is the
    // head and A the tail, so B, C becomes C, B.
    if (!draggingHead) std::reverse(body.begin(), body.end());
    headColor = head->GetColorType();
    tailColor = tail->GetColorType();
    // The former inner end now trails: it takes its own step animation from here on.
    const int last = static_cast<int>(segments.size()) - 1;
    auto [o, t] = GetMoveDirection(last, segments, true);
    tailSegment = segments[last];
    tailMovement = Moves().Find(segments[last]->Rotate(o, t, true));
    // Shows the frame the step has already reached, so that the new trailing end does not wait for
    // the next one.
    SetCharacterMovementStep(segments, nullptr, movementStep);

    // The members let go stand where they are; their cells stay taken by them.
    if (records.size() > 1) {
        // A chain of three leaves two records, which go on as a chain; a chain of two leaves one,
        // which becomes a Vorn of its own.
        roster->CreateConnectedCharacter(records);
    } else if (records.size() == 1) {
        CharacterValue& single = records.front();
        // Such a record was built tail first above. A lone Vorn gets its cells head first, and the
        // flag itself stays as it was.
        if (!single.normalCharacterValue.positionFromHead)
            std::reverse(single.normalCharacterValue.positions.begin(), single.normalCharacterValue.positions.end());
        roster->CreateCharacter(single);
    }
}

// Creates the next layer as a separate Vorn before this one enters the hole. The roster thereby
// counts it early, so the level cannot be won when only the upper Vorn is done.
void CharacterController::SwitchStackedCharacter(Segment* draggingSegment) {
    if (!draggingSegment || !draggingSegment->IsStacked() || switchingStacked) return;
    switchingStacked = true;
    CharacterManager* roster = Roster();
    // A negative stack index counts as the first layer; the check below then keeps the index
    // within the list.
    const size_t layer = static_cast<size_t>(std::max(0, draggingSegment->GetStackIndex()));
    if (!roster || layer >= characterValue.stackedCharacterValue.size()) return;
    // The next layer: a Vorn of the layer's colour in the same cells, head first, hidden until this one leaves.
    CharacterValue next;
    next.normalCharacterValue.positionFromHead = true;
    next.normalCharacterValue.catchFromTail = true;
    // Head to tail by the segments' own kinds: the controller's head end of a chain member stored from its tail is
    // that member's tail, and the layer must not come out reversed under it.
    int h = -1, t = -1;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (segments[i]->type == SegmentType::Head) h = i;
        if (segments[i]->type == SegmentType::Tail) t = i;
    }
    std::vector<Int2> cells;
    for (const Segment* s : segments) cells.push_back(CellOf(s));
    if (h > t) std::reverse(cells.begin(), cells.end());
    for (Int2 cell : cells) next.normalCharacterValue.positions.push_back(cell + Int2{1, 1});
    next.normalCharacterValue.colorType = characterValue.stackedCharacterValue[layer].colorType;
    // The new Vorn takes over the remaining layers. With layers A and B, index 0 and a count of 2,
    // it has the colour of A and carries B as its own stack.
    next.isStacked = draggingSegment->GetStackedCount() > 1;
    if (next.isStacked)
        next.stackedCharacterValue.assign(characterValue.stackedCharacterValue.begin() + 1,
                                          characterValue.stackedCharacterValue.end());
    stackedCharacter = roster->CreateCharacter(next);
    if (stackedCharacter)
        for (Segment* s : stackedCharacter->GetSegments()) s->SetUnderStack(true);
}

// MoveSegments calls this each time the trailing end has left the oldest path cell. From the
// moment no more path cells than segments remain, each call moves the hole look one segment
// further back, until the path is empty and the Vorn is done.
void CharacterController::SetToHoleState() {
    if (pathState != PathState::Hole || flowPath.size() > segments.size()) return;
    for (Segment* s : segments) s->UnLinkFeatures();
    isHoleMovement = true;
    // The segment now on the hole. With five segments, five path cells left give 0, the leading
    // end, and one cell left gives 4, the trailing end. An empty path would give 5, past the end,
    // so it is handled apart.
    const int k = static_cast<int>(segments.size()) - static_cast<int>(flowPath.size());
    if (flowPath.empty()) {
        segments[0]->SetToHole(0);
    } else if (k >= 0 && k < static_cast<int>(segments.size())) {
        const std::string name = segments[k]->SetToHole(static_cast<int>(flowPath.size()));
        if (MapManager* board = Board())
            if (Hole* hole = dynamic_cast<Hole*>(board->GetCell(PositionOf(segments[k])))) hole->PlayHole();
        HoleMovement(name, k);
    }
    if (flowPath.size() < segments.size()) {
        const int before = static_cast<int>(segments.size()) - static_cast<int>(flowPath.size()) - 1;
        // The segment ahead of the one now entering gives up its hole look: with five segments and
        // three cells left, segment 2 takes the look and segment 1 drops it.
        if (before >= 0) segments[before]->UnHole();
    }
    // The last remaining node is the hole. It is kept here because flowPath is empty by the time
    // DoneHoleType needs the position.
    if (flowPath.size() == 1) holeNode = flowPath.front();
    if (flowPath.empty()) SetToDoneState();
}

// Runs one segment's hole animation in place of the ordinary step tween. Its jump leads through
// MoveSegments back to SetToHoleState, which starts the animation of the next segment, so the
// entry drives itself to the end.
void CharacterController::HoleMovement(const std::string& holeState, int segmentIndex) {
    if (holeState.empty()) return;
    const MovementData* holeMovement = Moves().Find(holeState);
    isMovement = true;
    // Both tweens call Jump and set frames; one left running would move the Vorn out of turn.
    movementTween.Kill();
    holeMovementTween.Kill();
    // This may run inside Jump, which sets the flag before it moves the segments. The reset
    // therefore survives, and the new animation gets a jump of its own.
    stepJumped = false;
    // Shared by the callbacks, so the step shown by OnStart is not shown again by the updates.
    auto k = std::make_shared<int>(1);
    const Movement& moves = Moves();
    const int count = moves.stepCount, jump = moves.movementStepIndex;
    Weak<CharacterController> self(this);
    holeMovementTween = TweenFloat(Life(), 0, 100, characterConfigs.holeMovementTime / 100.0,
                                   [self, k, count, jump, holeMovement, segmentIndex](float value) {
                                       // One frame at most per update: with a count of 10, step 3
                                       // waits until the value reaches 30.
                                       if (!self || *k > count || value / 100 < static_cast<float>(*k) / count) return;
                                       if (*k == jump) self->Jump();
                                       // The jump can finish the Vorn, so the controller is tested
                                       // again before it is used.
                                       if (self)
                                           self->SetHoleMovementStep(self->Moves(), holeMovement, segmentIndex, (*k)++);
                                   })
                            .SetEase(Ease::Linear)
                            .OnStart([self, k, holeMovement, segmentIndex] {
                                if (self) self->SetHoleMovementStep(self->Moves(), holeMovement, segmentIndex, (*k)++);
                            })
                            .OnComplete([self, holeMovement, segmentIndex] {
                                if (!self) return;
                                // As with a step: however short the animation, the Vorn makes its last jump and is
                                // done.
                                self->Jump();
                                if (self) self->HoleMovementComplete(holeMovement, segmentIndex);
                            });
}

void CharacterController::SetHoleMovementStep(const Movement&, const MovementData* holeMovement, int segmentIndex,
                                              int step) {
    // The index was taken when the tween began, and segments may have been emptied since. Without
    // movement data no frame is shown, though the tween still makes its jump.
    if (!holeMovement || segmentIndex < 0 || segmentIndex >= static_cast<int>(segments.size())) return;
    const auto& frames = holeMovement->movementStep;
    if (step < 0 || step >= static_cast<int>(frames.size())) return;
    segments[segmentIndex]->SetMovementStep(&frames[step], holeMovement->movementName,
                                            step == static_cast<int>(frames.size()) - 1);
}

void CharacterController::HoleMovementComplete(const MovementData* holeMovement, int segmentIndex) {
    try {
        // After the last jump both lists are empty, and 0 < 0 leaves a done Vorn alone.
        if (flowPath.size() < segments.size() && holeMovement && segmentIndex < static_cast<int>(segments.size())) {
            SetHoleMovementStep(Moves(), holeMovement, segmentIndex,
                                static_cast<int>(holeMovement->movementStep.size()) - 1);
            // Lets CharacterMovement start the next step; it refuses while this flag is set.
            isMovement = false;
        }
    } catch (const std::exception& error) {
        log::Info("HoleMovementComplete - Exception: {}", error.what());
    }
}

// The order matters: the hole changes while holeNode still tells where it is, the segments are let
// go next, and the event goes out last, when listeners find the controller already emptied.
void CharacterController::SetToDoneState() {
    dragging = false;
    ResetTouchMovement();
    // A picked Vorn never leaves the picked cell: the layer under it shows once the Vorn has gone.
    if (stackedCharacter && !stackedCharacter->IsDone())
        for (Segment* layer : stackedCharacter->GetSegments()) layer->SetUnderStack(false);
    DoneHoleType();
    DoneSegments();
    DoneCharacter();
}

// Permanent is tested before multi, and whatever is neither, a missing cell included, becomes
// path.
void CharacterController::DoneHoleType() {
    MapManager* board = Board();
    if (board && holeNode) {
        const BaseCell* cell = board->GetCell(holeNode->position);
        if (IsPermanentDone(cell))
            DonePermanentHole(cell);
        else if (IsMultiHoleDone(cell))
            DoneMultiHole(cell);
        else
            DoneHole(cell);
    }
    // A picked Vorn has a second hole to settle. The flag is cleared before the call, so the
    // recursion goes one level deep, and without a picker hole it changes nothing.
    if (isCharacterPickerPowerUp) {
        isCharacterPickerPowerUp = false;
        holeNode = characterPickerHoleNode;
        characterPickerHoleNode.reset();
        DoneHoleType();
    }
    flowPath.clear();
}

bool CharacterController::IsPermanentDone(const BaseCell* cell) const {
    if (!cell) return false;
    const CellValue& value = cell->GetCellValue();
    return value.cellType == CellType::Hole && value.holeCellValue && value.holeCellValue->isPermanent &&
           value.holeCellValue->colorType != ColorType::Gray;
}

// The caller has checked the board and the cell. The hole stays open as long as another live Vorn
// carries its colour, in its body or in a waiting layer.
void CharacterController::DonePermanentHole(const BaseCell* cell) {
    MapManager* board = Board();
    CharacterManager* roster = Roster();
    const ColorType colour = cell->GetCellValue().holeCellValue->colorType;
    if (roster && roster->IsCharacterColorTypeAvailable(this, colour)) {
        board->ChangeCellType(holeNode->position, CellType::Hole, MapManager::NewPermanentHoleValue(colour));
        return;
    }
    // The colour is needed no more: every permanent hole of it goes off, this one once.
    const Int2 here = CellOf(holeNode->position);
    board->ChangeCellType(here, CellType::Hole, MapManager::NewOffPermanentHoleValue());
    const Int2 size = board->GetMapSize();
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            if (Int2{x, y} == here) continue;
            const CellConfig* config = board->GetCellConfig(Int2{x, y});
            const HoleCellConfig* hole = dynamic_cast<const HoleCellConfig*>(config);
            // The configuration and the present type must both say hole, since a cell's type can
            // change during play, as DoneHole does.
            if (!hole || board->GetCellType(Int2{x, y}) != CellType::Hole) continue;
            const CellValue* value = board->GetCell(Int2{x, y}) ? &board->GetCell(Int2{x, y})->GetCellValue() : nullptr;
            if (value && value->holeCellValue && value->holeCellValue->isPermanent &&
                value->holeCellValue->colorType == colour)
                board->ChangeCellType(Int2{x, y}, CellType::Hole, MapManager::NewOffPermanentHoleValue());
        }
}

// An empty queue does not count, so DoneMultiHole may read its first entry.
bool CharacterController::IsMultiHoleDone(const BaseCell* cell) const {
    if (!cell) return false;
    const CellValue& value = cell->GetCellValue();
    return value.cellType == CellType::Hole && value.holeCellValue && value.holeCellValue->isMultiHole &&
           !value.holeCellValue->multiColorType.empty();
}

// The first queued colour opens next. A queue of A, B, C becomes a hole of colour A with B, C
// waiting; a queue of A alone becomes a plain hole.
void CharacterController::DoneMultiHole(const BaseCell* cell) {
    const std::vector<ColorType>& queue = cell->GetCellValue().holeCellValue->multiColorType;
    MapManager* board = Board();
    if (queue.size() < 2)
        board->ChangeCellType(holeNode->position, CellType::Hole, MapManager::NewHoleValue(queue[0]));
    else
        board->ChangeCellType(holeNode->position, CellType::Hole,
                              MapManager::NewMultiHoleValue(queue[0], {queue.begin() + 1, queue.end()}));
}

void CharacterController::DoneHole(const BaseCell*) {
    Board()->ChangeCellType(holeNode->position, CellType::Path, MapManager::NewPathValue());
}

// The list is emptied before SetToDone runs, so the size checks in later callbacks find no segment
// to touch.
void CharacterController::DoneSegments() {
    std::vector<Segment*> leaving = segments;
    segments.clear();
    // The objects go at the end of the frame; nothing may reach them through the controller afterwards.
    head = tail = nullptr;
    body.clear();
    headSegment = tailSegment = nullptr;
    for (Segment* s : leaving) s->SetToDone();
}

void CharacterController::DoneCharacter() {
    // Set before the event, because CharacterManager::CharacterDone ignores a controller that is
    // not done yet.
    done = true;
    reservedHole.reset();
    // Sent as the base pointer, since the listener reads the payload back as a BoardVorn and casts
    // down from there.
    EventManager::Instance().SendGlobalEvent("CharacterDone", static_cast<BoardVorn*>(this));
}

}  // namespace vorn
