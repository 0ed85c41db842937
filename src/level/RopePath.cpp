/*
 * Works out which cell of a rope run draws it, and cuts the rope when a Vorn with a scissor
 * finishes. Init reads the neighbours from the map's path configs, not from their companions, so
 * the order in which cells are built does not matter. Each rope cell listens for the event itself
 * and clears its own flag, both here and in the map's config.
 */
#include "level/RopePath.h"

#include "engine/tween/Tween.h"
#include "level/BoardSegment.h"
#include "level/CellEffects.h"
#include "level/MapManager.h"

namespace vorn {

void RopePath::Init(const CellValue& value, Int2 idx, Vector3 position) {
    cellValue = value;
    index = idx;
    worldPosition = position;
    isRope = value.pathCellValue && value.pathCellValue->isRope;
    SetRopeRotation();
    EventManager::Instance().RegisterGlobalEvent("CharacterDraggingDone", *this, &RopePath::CharacterDraggingDone);
}

// Positions off the map give false, so callers can probe x - 1 or y + 1 at the border without a
// check of their own.
bool RopePath::IsRope(int x, int y) const {
    MapManager* map = board.Get();
    if (!map || !map->IsValidMap({x, y}) || map->GetCellType(Int2{x, y}) != CellType::Path) return false;
    const PathCellConfig* config = map->GetPathConfig({x, y});
    return config && config->cellValue.isRope;
}

void RopePath::SetRopeRotation() {
    const int x = index.x, y = index.y;
    MapManager* map = board.Get();
    const Int2 size = map ? map->GetMapSize() : Int2{0, 0};
    SpriteRenderer* image = rope.Get();
    bool horizontal = false, vertical = false;
    if (IsRope(x + 1, y)) {
        horizontal = ropeState = true;
        if (image) image->GetObject().localRotation = EulerDegrees(0, 0, 90);
        // The run includes this cell: at (2, 5) with rope up to (4, 5) the list gets three
        // entries.
        for (int i = x; i < size.x && IsRope(i, y); ++i) ropeList.push_back({i, y});
    }
    if (IsRope(x, y + 1)) {
        vertical = ropeState = true;
        if (image) image->GetObject().localRotation = EulerDegrees(0, 0, 0);
        for (int i = y; i < size.y && IsRope(x, i); ++i) ropeList.push_back({x, i});
    }
    // Only the first cell of a run draws it.
    if (IsRope(x - 1, y) || IsRope(x, y - 1)) {
        // A middle cell also has a neighbour ahead and has just claimed the run above, so the
        // claim is taken back here.
        ropeState = false;
        ropeList.clear();
        if (image) image->GetObject().SetActive(false);
    }
    if (ropeState && image) {
        const float n = static_cast<float>(ropeList.size());
        // The rope spans from the centre of the first cell to the centre of the last. With three
        // cells it is 2 long and its middle moves by 3 * 0.5 - 0.5 = 1 cell.
        image->size = {1, n - 1};
        Vector3 local = image->GetObject().LocalPosition();
        if (horizontal && !vertical) local.x += n * 0.5f - 0.5f;
        if (vertical) local.y -= n * 0.5f - 0.5f;
        image->GetObject().SetLocalPosition(local);
    }
    // A cell in the middle of a run has a neighbour on both sides and shows no hook; a lone cell
    // counts as both ends.
    const bool leftOrTop = !IsRope(x - 1, y) && !IsRope(x, y - 1);
    const bool rightOrBottom = !IsRope(x + 1, y) && !IsRope(x, y + 1);
    if (SpriteRenderer* end = hook.Get()) {
        end->GetObject().SetActive(leftOrTop || rightOrBottom);
        end->sortingOrder = orderBase + (vertical && leftOrTop ? hookBackOrder : hookFrontOrder);
    }
}

void RopePath::CharacterDraggingDone(const EventPayload& data) {
    BoardSegment* segment = BoardSegment::FromPayload(data);
    if (!segment || !isRope || !segment->IsScissor() || IsBeingDestroyed(GetObject())) return;
    UnRope(segment);
}

void RopePath::UnRope(BoardSegment* segment) {
    if (!isRope) return;
    // Cleared before the delayed part, so a second event during the fall does nothing.
    isRope = false;
    MapManager* map = board.Get();
    // IsRope reads this config, so the cell stops counting as roped at once, not when the rope has
    // fallen.
    if (PathCellConfig* config = map ? map->GetPathConfig(map->WorldToCellIndex(worldPosition, false)) : nullptr)
        config->cellValue.isRope = false;
    // A rope of one cell draws itself with the template's rope: it is a run of its own.
    const bool drawsRun = ropeState || (rope && rope->GetObject().ActiveSelf());
    // The other cells of a run have their rope image switched off, so a run of three makes one cut
    // sound and one scissor animation.
    if (drawsRun) {
        PlayCellSound(cutSound);
        if (segment && rope) segment->PlayScissorAnimation(rope->GetObject().Position());
    }
    // The cell may be destroyed during the wait, hence the weak handle.
    Weak<RopePath> self = this;
    DelayedCall(Life(), fallTime, [self] {
        RopePath* cut = self.Get();
        if (!cut) return;
        PlayUnderRoot(cut->board.Get(), cut->ropeParticle.Get());
        cut->SetState(false);
    });
}

void RopePath::SetState(bool state) {
    if (Object* all = ropeObject.Get()) all->SetActive(state);
}

void RopePath::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("CharacterDraggingDone", *this, &RopePath::CharacterDraggingDone);
}

}  // namespace vorn
