// The two helps that act on one Vorn: the scissor booster's cut at the start of a level and the Vorn picker's pour
// into a hole that opens under the picked end.
#include "audio/AudioManager.h"
#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/ScissorTailBooster.h"
#include "creatures/Segment.h"
#include "engine/async/Awaiters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Shortcuts.h"
#include "game/GameManager.h"
#include "level/Hole.h"
#include "platform/Log.h"

namespace vorn {

namespace {
constexpr double cutWaitSeconds = 0.5;
}  // namespace

void CharacterController::SetScissor() {
    if (body.empty() || !tail) return;
    isScissor = true;
    Segment* cut = body.back();
    body.pop_back();
    StartCoroutine(ScissorCut(Weak<CharacterController>(this), Weak<Segment>(cut)));
}

Task CharacterController::ScissorCut(Weak<CharacterController> self, Weak<Segment> cut) {
    co_await Seconds(cutWaitSeconds);
    if (!self || !cut || !self->tail) co_return;
    Segment* tail = self->tail;
    // The tail closes the gap once the cut is shown: its old cell is free, it stands where the cut segment stood.
    auto close = [self, cut] {
        if (!self || !cut || !self->tail) return;
        self->SetPathStateFree(PositionOf(self->tail));
        self->tail->GetObject().SetPosition(PositionOf(cut.Get()));
        Destroy(cut->GetObject());
        self->segments.erase(std::remove(self->segments.begin(), self->segments.end(), cut.Get()),
                             self->segments.end());
        self->ImportSegments(true, false);
        self->SetCharacterMovement(true);
        self->SetBusyStates(true);
        if (!self->body.empty()) self->body.back()->SetScissor();
    };
    CharacterManager* roster = self->Roster();
    const std::string name = roster && roster->character ? roster->character->boosterInGameData.scissorTailBooster : "";
    Object* made = !name.empty() && templates::Has(name) ? templates::Instantiate(name, &self->GetObject()) : nullptr;
    ScissorTailBooster* effect = made ? made->Get<ScissorTailBooster>() : nullptr;
    if (!effect) {
        log::Error("CharacterController - SetScissor - no scissor effect template \"{}\"", name);
        if (made) Destroy(*made);
        close();
        co_return;
    }
    made->SetPosition(PositionOf(tail));
    made->localRotation = Quaternion{1, 0, 0, 0};
    const GameManager* game = GameManager::Instance;
    made->localScale = Vector3{1, 1, 1} * (game && game->runtimeLevel ? game->runtimeLevel->GetCellSize() : 1.0f);
    // The cut shows the colour the tail shows: grey while hidden, mud over either.
    ColorType colour = tail->IsHidden() ? ColorType::Gray : tail->GetColorType();
    if (tail->IsDirty()) colour = ColorType::Dirty;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::SFX, "SFX_Booster_CutRope");
    Weak<Object> madeEffect(made);
    effect->Init(colour, tail->GetMovementStep(), [madeEffect, close] {
        if (madeEffect) Destroy(*madeEffect);
        close();
    });
}

std::optional<Int2> CharacterController::PickerTarget(ColorType colour) const {
    MapManager* board = Board();
    CharacterManager* roster = Roster();
    if (!board) return std::nullopt;
    std::optional<Int2> target;
    const Int2 size = board->GetMapSize();
    // Column by column, each from the top: the last open hole of the colour is the one used up.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const HoleCellConfig* hole = board->GetHoleConfig({x, y});
            if (!hole || hole->cellType != CellType::Hole || hole->HasCrate() || hole->isReplacing) continue;
            if (hole->cellValue.isFrozen || hole->cellValue.colorType != colour) continue;
            // A hole another Vorn is already bound for would be used twice.
            if (roster && roster->IsHoleReserved({x, y}, this)) continue;
            target = Int2{x, y};
        }
    return target;
}

Segment* CharacterController::NeighbourOf(const Segment* end) const {
    if (end == head) return body.empty() ? tail : body.front();
    if (end == tail) return body.empty() ? head : body.back();
    return nullptr;
}

bool CharacterController::CanBePicked(const Segment* end) const {
    MapManager* board = Board();
    if (!board || done || !end || (end != head && end != tail) || !NeighbourOf(end)) return false;
    // The pour starts as a drag from the picked end: whatever would refuse that drag refuses the pick.
    if (dragging || isMovement || isHoleMovement || isBlockMovement || pathState == PathState::Hole || isBucket ||
        flowPath.size() > segments.size() || IsUnderStack())
        return false;
    for (const Segment* s : {head, tail}) {
        if (s->IsFrozen() || s->IsLock() || s->IsHidden() || s->IsDirty()) return false;
        if (const CellConfig* config = board->GetCellConfig(PositionOf(s)); config && config->HasCrate()) return false;
    }
    return PickerTarget(end->GetColorType()).has_value();
}

void CharacterController::SetCharacterPicker(Segment* pickerSegment) {
    MapManager* board = Board();
    if (!board || !CanBePicked(pickerSegment)) {
        log::Warning("CharacterController - SetCharacterPicker - this Vorn cannot be picked now");
        return;
    }
    const ColorType colour = pickerSegment->GetColorType();
    const Int2 target = *PickerTarget(colour);
    Vector3 s = PositionOf(pickerSegment);
    s.z = 0;
    board->ChangeCellType(s, CellType::Hole, MapManager::NewHoleValue(colour));
    if (Hole* made = dynamic_cast<Hole*>(board->GetCell(s))) made->PlayCharacterPicker();
    if (Hole* used = dynamic_cast<Hole*>(board->GetCell(target))) used->PlayCharacterPicker();
    characterPickerNode = pickerSegment;
    characterPickerHoleNode = PathNode(board->WorldOfCellIndex(target.x, target.y), -1);
    isCharacterPickerPowerUp = true;
    // A point just inside the picked end's cell, away from the segment next to it (a Vorn of two cells has no
    // body: its other end is that neighbour).
    const Vector3 b = PositionOf(NeighbourOf(pickerSegment));
    Vector3 offset{0, -0.1f, 0};
    if (s.x > b.x)
        offset = {0.1f, 0, 0};
    else if (s.y > b.y)
        offset = {0, 0.1f, 0};
    else if (s.x < b.x)
        offset = {-0.1f, 0, 0};
    pathState = PathState::Hole;
    flowPath.clear();
    BeginDrag(s + offset);
    // The pour runs by itself: no finger holds it.
    dragging = false;
    pathState = PathState::Hole;
    movementTime = characterConfigs.pickerMovementTime;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::SFX, "SFX_Booster_Pick");
}

bool CharacterController::IsUnderStack() const {
    // Entering its hole the Vorn hides its own segments one by one.
    if (isHoleMovement || done) return false;
    for (const Segment* s : segments)
        if (s && !s->GetObject().ActiveSelf() && !s->IsHole()) return true;
    return false;
}

}  // namespace vorn
