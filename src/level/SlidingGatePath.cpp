/*
 * Runs both roles of a sliding gate, the gate and a piece of its bar, from the same CharacterDone
 * event. Init picks the art and the direction from the neighbouring configs. On each event a piece
 * slides one cell towards the gate, while the gate counts down and opens the bar cell farthest
 * from it. The two sides do not call each other; they stay in step because each reacts once to
 * each event. Cells are opened by a delayed coroutine on the board.
 */
#include "level/SlidingGatePath.h"

#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "level/BoardVorn.h"
#include "level/CellEffects.h"
#include "level/MapManager.h"

namespace vorn {

namespace {
// A latch clicking over: once a slide, from the gate, however long its bar.
constexpr const char* slideSound = "SFX_Click";

void ShowAt(SpriteRenderer* sprite, float degrees) {
    if (!sprite) return;
    sprite->GetObject().SetActive(true);
    sprite->GetObject().localRotation = EulerDegrees(0, 0, degrees);
}
}  // namespace

void SlidingGatePath::Init(const CellValue& value, Int2 idx, Vector3 position) {
    cellValue = value;
    index = idx;
    worldPosition = position;
    isSlidingGate = value.pathCellValue && value.pathCellValue->isSlidingGate;
    isGate = value.pathCellValue && value.pathCellValue->isGate;
    // All art starts hidden, so that SetSlidingGate only has to switch on the one sprite that fits
    // this cell.
    for (const Weak<SpriteRenderer>& sprite : {slidingSprite, slidingEndSprite, gateSprite})
        if (sprite) sprite->GetObject().SetActive(false);
    if (Object* count = gateCount.Get()) count->SetActive(false);
    SetSlidingGate();
    EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &SlidingGatePath::CharacterDone);
}

bool SlidingGatePath::IsSlidingGate(int x, int y) const {
    MapManager* map = board.Get();
    if (!map || !map->IsValidMap({x, y}) || map->GetCellType(Int2{x, y}) != CellType::Path) return false;
    const PathCellConfig* config = map->GetPathConfig({x, y});
    return config && config->cellValue.isSlidingGate;
}

// IsSlidingGate has already found the board and the config, which is why both are used here
// without a check.
bool SlidingGatePath::IsGate(int x, int y) const {
    if (!IsSlidingGate(x, y)) return false;
    return board->GetPathConfig({x, y})->cellValue.isGate;
}

void SlidingGatePath::SetSlidingGate() {
    const int x = index.x, y = index.y;
    if (isGate) {
        if (SpriteRenderer* gate = gateSprite.Get()) gate->GetObject().SetActive(true);
        slidingValue = 0;
        // Counting starts one cell away from the gate and stops at the first cell that is not part
        // of the line or is off the map. A gate at (2, 3) with bar cells (3, 3) to (5, 3) gets
        // isLeft and a value of 3.
        auto count = [&](int dx, int dy) {
            for (int i = x + dx, j = y + dy; IsSlidingGate(i, j); i += dx, j += dy) ++slidingValue;
        };
        if (IsSlidingGate(x + 1, y)) {
            isLeft = true;
            count(1, 0);
        } else if (IsSlidingGate(x - 1, y)) {
            isRight = true;
            count(-1, 0);
        } else if (IsSlidingGate(x, y + 1)) {
            isUp = true;
            count(0, 1);
        } else if (IsSlidingGate(x, y - 1)) {
            isDown = true;
            count(0, -1);
        }
        // The housing's opening faces the bar.
        if (SpriteRenderer* gate = gateSprite.Get())
            gate->GetObject().localRotation = EulerDegrees(0, 0, isRight ? 180.0f : isUp ? -90.0f : isDown ? 90.0f : 0);
        ShowValue();
        return;
    }
    const bool r = IsSlidingGate(x + 1, y), l = IsSlidingGate(x - 1, y);
    const bool d = IsSlidingGate(x, y + 1), u = IsSlidingGate(x, y - 1);
    // Whether a gate lies along the line from here, stepping by (dx, dy) over sliding-gate cells.
    auto gateAlong = [&](int dx, int dy) {
        for (int i = x, j = y; IsSlidingGate(i, j); i += dx, j += dy)
            if (IsGate(i, j)) return true;
        return false;
    };
    // With neighbours on both sides the line has to be walked to learn where the gate is. If it is
    // not found to the left, the right is taken.
    if (r && l) {
        (gateAlong(-1, 0) ? isLeft : isRight) = true;
        ShowAt(slidingSprite.Get(), isLeft ? 0 : 180);
    } else if (r) {
        // The only neighbour of a far end leads to the gate, so no walk is needed.
        isRight = true;
        ShowAt(slidingEndSprite.Get(), 180);
    } else if (l) {
        isLeft = true;
        ShowAt(slidingEndSprite.Get(), 0);
    } else if (d && u) {
        (gateAlong(0, -1) ? isUp : isDown) = true;
        ShowAt(slidingSprite.Get(), isUp ? 90 : -90);
    } else if (d) {
        isDown = true;
        ShowAt(slidingEndSprite.Get(), 90);
    } else if (u) {
        isUp = true;
        ShowAt(slidingEndSprite.Get(), -90);
    }
}

Int2 SlidingGatePath::Direction() const {
    if (isLeft) return {-1, 0};
    if (isRight) return {1, 0};
    if (isDown) return {0, 1};
    if (isUp) return {0, -1};
    return {0, 0};
}

void SlidingGatePath::CharacterDone(const EventPayload& data) {
    // The gate clears isSlidingGate once its bar is in, and ignores later events from then on.
    if (!BoardVorn::FromPayload(data) || !isSlidingGate || IsBeingDestroyed(GetObject())) return;
    DecreaseSliding();
}

void SlidingGatePath::DecreaseSliding() {
    // Both calls are made for either role: SetSlidingState returns early on the gate, and only the
    // gate goes on to open cells.
    SetSlidingState();
    if (isGate) ChangeCellType();
}

void SlidingGatePath::SetSlidingState() {
    const Int2 step = Direction();
    MapManager* map = board.Get();
    if (isGate || (step.x == 0 && step.y == 0) || !map) return;
    // The index moves on before the animation does, so a further event steps from the new cell.
    index = index + step;
    Weak<BaseCell> target = map->IsValidMap(index) ? map->GetCell(index) : nullptr;
    // Board rows grow downwards; the world's y grows upwards.
    const Vector3 to =
        GetObject().LocalPosition() + Vector3(static_cast<float>(step.x), -static_cast<float>(step.y), 0);
    Weak<SlidingGatePath> self = this;
    DOLocalMove(GetObject(), to, slidingAnimateTime).OnComplete([self, target] {
        SlidingGatePath* piece = self.Get();
        BaseCell* cell = target.Get();
        if (!piece || !cell || IsBeingDestroyed(piece->GetObject())) return;
        // The piece changes its parent to the cell it has reached and is zeroed there, so it no
        // longer hangs on the cell it left. By default the slide takes 0.3 s and the opening 0.4
        // s, so this happens before the vacated cell is replaced; keep that order when changing
        // either time.
        piece->GetObject().SetParent(&cell->GetObject(), false);
        piece->GetObject().SetLocalPosition({0, 0, 0});
        const CellValue& value = cell->GetCellValue();
        // A piece that arrives on the gate's cell has been pulled in completely and is removed.
        if (value.pathCellValue && value.pathCellValue->isGate) Destroy(piece->GetObject());
    });
}

// Opens the far end of what is left of the bar. For a gate at (2, 3) with isLeft and a value of 3,
// successive events free (5, 3), (4, 3) and (3, 3); the last one also opens (2, 3) itself.
void SlidingGatePath::ChangeCellType() {
    const int v = slidingValue;
    Int2 freeIndex = index;
    if (isLeft) freeIndex = {index.x + v, index.y};
    if (isRight) freeIndex = {index.x - v, index.y};
    if (isDown) freeIndex = {index.x, index.y - v};
    if (isUp) freeIndex = {index.x, index.y + v};
    // At 0 the computed index would be the gate's own cell, so nothing is opened.
    if (v > 0) ChangeToPath(freeIndex);
    PlayCellSound(slideSound);
    --slidingValue;
    ShowValue();
    // `v` is the count before the decrement, so 1 means that the last bar cell has just been
    // released.
    if (v == 1) {
        isSlidingGate = false;
        isGate = false;
        ChangeToPath(index);
        Animate();
    }
}

// The wait runs on the board: the gate's own cell, and this component with it, may be replaced first.
void SlidingGatePath::ChangeToPath(Int2 freeIndex) {
    MapManager* map = board.Get();
    if (!map || !map->IsValidMap(freeIndex)) return;
    // The record is held weakly and serves only as the cell's identity; the wait does not keep an
    // old board's record alive.
    std::weak_ptr<CellConfig> record = map->GetCells()[freeIndex.x][freeIndex.y];
    map->StartCoroutine(OpenLater(map, freeIndex, std::move(record), gateAnimateTime));
}

// Opens the cell only if it still has the record it had when asked: a new board, or a cell changed meanwhile,
// is left alone.
Task SlidingGatePath::OpenLater(Weak<MapManager> map, Int2 freeIndex, std::weak_ptr<CellConfig> record, float wait) {
    co_await Seconds(wait);
    MapManager* board = map.Get();
    if (!board || !board->IsValidMap(freeIndex)) co_return;
    // The expired test is needed as well: a lapsed record locks to null, which would match a cell
    // whose entry is null.
    if (record.expired() || board->GetCells()[freeIndex.x][freeIndex.y] != record.lock()) co_return;
    board->ChangeCellType(freeIndex, CellType::Path, MapManager::NewPathValue());
}

// Hides the art after the same wait as the opening of the cell. The weak handle covers a component
// that is gone by then.
void SlidingGatePath::Animate() {
    StartCoroutine(HideLater(this, gateAnimateTime));
}

Task SlidingGatePath::HideLater(Weak<SlidingGatePath> self, float wait) {
    co_await Seconds(wait);
    if (SlidingGatePath* gate = self.Get()) gate->SetState(false);
}

// Opens the gate's own cell whatever the count is. It frees no bar cells, and with the flags
// cleared the gate takes no further part in the countdown.
void SlidingGatePath::UnGate() {
    isSlidingGate = false;
    isGate = false;
    ChangeToPath(index);
    Animate();
}

void SlidingGatePath::SetState(bool state) {
    if (Object* all = slidingGateObject.Get()) all->SetActive(state);
}

void SlidingGatePath::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &SlidingGatePath::CharacterDone);
}

void SlidingGatePath::ShowValue() {
    Label* text = gateText.Get();
    if (!text) return;
    // The plate goes away together with the last number, and a piece of the bar never shows it.
    if (Object* count = gateCount.Get()) count->SetActive(isGate && slidingValue > 0);
    text->SetText(slidingValue > 0 ? std::to_string(slidingValue) : std::string());
}

}  // namespace vorn
