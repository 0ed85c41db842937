/*
 * Shows a hole, makes the companions for its special states and animates its appearance, use and
 * removal. Init tints the parts and builds the companions from the catalogue, EffectCell grows the
 * hole in, PlayHole swells its inside, and DestroyCell swells it back and shrinks it before the
 * base class removes the cell. Waits and callbacks hold weak references, since the hole can vanish
 * before they end.
 */
#include "level/Hole.h"

#include <fmt/format.h>

#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "level/Cell.h"
#include "level/ColorTypes.h"
#include "level/FrozenHole.h"
#include "level/MapManager.h"
#include "level/MultiHole.h"
#include "level/PermanentHole.h"

namespace vorn {

namespace {
constexpr float swellScale = 2;

// Makes a companion from its template under the hole and sets it up like the hole.
template <class T>
T* MakeCompanion(const CellTemplate& made, Object& hole, MapManager* map, const CellValue& value, Vector3 position) {
    if (!made) return nullptr;
    T* companion = made(hole).template Get<T>();
    if (!companion) return nullptr;
    // The board must be set before Init, which already uses it.
    companion->board = map;
    companion->Init(value, {0, 0}, position, false);
    return companion;
}
}  // namespace

const HoleCellValue& Hole::Value() const {
    // A static empty record gives callers a valid reference even when the cell has no hole data.
    static const HoleCellValue none;
    return cellValue.holeCellValue ? *cellValue.holeCellValue : none;
}

void Hole::Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) {
    // The base goes first, as Board() and Value() below read state that this method does not set.
    BaseCell::Init(value, idx, position, effect);
    // The row comes first: index (3, 1) is named Hole_1_3.
    GetObject().name = fmt::format("Hole_{}_{}", idx.y, idx.x);
    MapManager* map = Board();
    const HoleCellValue& hole = Value();
    if (const ColorData* colour = map ? map->FindColor(hole.colorType) : nullptr) {
        if (SpriteRenderer* body = holeSprite.Get()) body->color = colour->color;
        if (SpriteRenderer* rim = holeExitSprite.Get()) rim->color = colour->colorTwo;
        for (const Weak<ParticleSystem>& particle : holeParticles)
            if (particle) particle->colors = {colour->color};
    }
    const CellData* data = map && map->cell ? map->cell->Find(CellType::Hole) : nullptr;
    if (!data) return;
    // The three flags are tested separately, so one hole can carry several companions.
    if (hole.isFrozen) {
        frozenHole = MakeCompanion<FrozenHole>(data->holeCellData.frozenHole, GetObject(), map, cellValue, position);
        if (Animator* animation = animator.Get()) animation->SetEnabled(false);
    }
    if (hole.isMultiHole)
        multiHole = MakeCompanion<MultiHole>(data->holeCellData.multiHole, GetObject(), map, cellValue, position);
    if (hole.isPermanent)
        permanentHole =
            MakeCompanion<PermanentHole>(data->holeCellData.permanentHole, GetObject(), map, cellValue, position);
}

void Hole::EffectCell() {
    if (Object* inside = holeBlack.Get()) inside->localScale = Vector3(1, 1, 1);
    if (Object* entire = holeEntire.Get()) {
        entire->localScale = Vector3(0, 0, 0);
        DOScale(*entire, 1.0f, appearTime).SetEase(Ease::Linear);
    }
    // The multi-hole companion has its own scale and grows in step with the hole.
    if (MultiHole* multi = multiHole.Get()) {
        multi->GetObject().localScale = Vector3(0, 0, 0);
        multi->Animate(true, appearTime);
    }
}

Task Hole::DestroyCell() {
    if (Object* inside = holeBlack.Get()) {
        // The callback runs after the swell, when the hole may be gone, so it holds a weak copy
        // instead of `this`.
        Weak<Object> entire = holeEntire;
        DOScale(*inside, 1.0f, swellTime).SetEase(Ease::Linear).OnComplete([entire] {
            // The shrink takes 0.4 - 0.1 = 0.3 seconds and so ends together with the wait in
            // Remove.
            if (entire) DOScale(*entire.Get(), 0.0f, removeTime - swellTime).SetEase(Ease::Linear);
        });
    }
    return Remove(this);
}

// The hole may be gone by the time the wait ends (a new board was built meanwhile).
Task Hole::Remove(Weak<Hole> self) {
    co_await Seconds(removeTime);
    // The qualified name avoids the virtual call, which would land in Hole::DestroyCell and start
    // the removal again.
    if (Hole* hole = self.Get()) co_await hole->BaseCell::DestroyCell();
}

void Hole::MoveUnderRoot(ParticleSystem& particle) {
    MapManager* map = Board();
    if (map && map->root) particle.GetObject().SetParent(map->root.Get());
}

void Hole::PlayHole() {
    ParticleSystem* particle = holeParticle.Get();
    // A running effect means the hole is already reacting; a hole without particles still swells.
    if (particle && particle->IsPlaying()) return;
    if (particle) {
        MoveUnderRoot(*particle);
        particle->Play();
    }
    AnimateHole();
}

void Hole::AnimateHole() {
    // The flag is not cleared in these methods, so later segments do not restart the swell.
    if (isAnimation) return;
    isAnimation = true;
    if (Object* inside = holeBlack.Get()) DOScale(*inside, swellScale, swellTime).SetEase(Ease::Linear);
    if (MultiHole* multi = multiHole.Get()) multi->Animate(false, swellTime);
}

void Hole::PlayCharacterPicker() {
    ParticleSystem* particle = characterPickerParticle.Get();
    if (!particle || particle->IsPlaying()) return;
    MoveUnderRoot(*particle);
    particle->Play();
}

void Hole::UnFrozen() {
    if (Animator* animation = animator.Get()) animation->SetEnabled(true);
}

}  // namespace vorn
