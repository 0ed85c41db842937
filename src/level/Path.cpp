/*
 * Builds a walkable cell with its obstacle companions and plays the busy look on it. Init sets the
 * tile's shade and makes the coloured overlay, while the rope, gate and bucket wait for
 * SetCellValue. Each Create method checks its flag through Value(), has MakeCompanion build the
 * part, keeps a weak handle to it and then calls its Init.
 */
#include "level/Path.h"

#include <fmt/format.h>

#include "engine/tween/Shortcuts.h"
#include "level/BucketPath.h"
#include "level/Cell.h"
#include "level/ColoredPath.h"
#include "level/MapManager.h"
#include "level/RopePath.h"
#include "level/SlidingGatePath.h"

namespace vorn {

namespace {
constexpr double busyTime = 0.1;
constexpr float busyAlpha = 0.75f;
}  // namespace

void Path::Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) {
    BaseCell::Init(value, idx, position, effect);
    GetObject().name = fmt::format("Path_{}_{}", idx.y, idx.x);
    // Neighbours differ in parity and so in shade: (2, 3) sums to 5 and takes the alternate tile,
    // (2, 4) sums to 6 and takes the plain one.
    if (SpriteRenderer* sprite = pathSprite.Get()) sprite->sprite = (idx.x + idx.y) % 2 ? tileAltSprite : tileSprite;
    CreateColoredPathState();
}

void Path::SetCellValue() {
    CreateRopePathState();
    CreateSlidingGatePathState();
    CreateBucketState();
}

// A cell without a path value reads from one shared default, so callers can test flags without a
// null check.
const PathCellValue& Path::Value() const {
    static const PathCellValue plain;
    return cellValue.pathCellValue ? *cellValue.pathCellValue : plain;
}

namespace {
// Makes a companion from the template of the catalogue's Path entry under the cell; null without one.
template <class T>
T* MakeCompanion(MapManager* map, CellTemplate PathCellData::*made, Object& cell) {
    const CellData* data = map && map->cell ? map->cell->Find(CellType::Path) : nullptr;
    if (!data || !(data->pathCellData.*made)) return nullptr;
    T* companion = (data->pathCellData.*made)(cell).template Get<T>();
    // The board has to be set before the caller runs Init, because ropes and gates look up their
    // neighbours through it there.
    if (companion) companion->board = map;
    return companion;
}
}  // namespace

void Path::CreateColoredPathState() {
    if (!Value().isColoredPath) return;
    ColoredPath* overlay = MakeCompanion<ColoredPath>(Board(), &PathCellData::coloredPath, GetObject());
    coloredPath = overlay;
    if (overlay) overlay->Init(cellValue);
}

void Path::CreateRopePathState() {
    if (!Value().isRope) return;
    RopePath* rope = MakeCompanion<RopePath>(Board(), &PathCellData::ropePath, GetObject());
    ropePath = rope;
    if (rope) rope->Init(cellValue, index, worldPosition);
}

void Path::CreateSlidingGatePathState() {
    if (!Value().isSlidingGate) return;
    SlidingGatePath* gate = MakeCompanion<SlidingGatePath>(Board(), &PathCellData::slidingGatePath, GetObject());
    slidingGatePath = gate;
    if (gate) gate->Init(cellValue, index, worldPosition);
}

void Path::CreateBucketState() {
    if (!Value().isBucket) return;
    BucketPath* bucket = MakeCompanion<BucketPath>(Board(), &PathCellData::bucketPath, GetObject());
    bucketPath = bucket;
    if (bucket) bucket->Init(cellValue, index, worldPosition);
}

void Path::AnimateColoredPath() {
    Animate();
    if (ColoredPath* overlay = coloredPath.Get()) overlay->Animate();
}

void Path::UnAnimateColoredPath() {
    UnAnimate();
    if (ColoredPath* overlay = coloredPath.Get()) overlay->UnAnimate();
}

void Path::UnBucket(const std::vector<BoardSegment*>& segments) {
    if (BucketPath* bucket = bucketPath.Get()) bucket->UnBucket(segments);
}

void Path::Animate() {
    isAnimate = true;
    // The first call has zero duration, so a cell marked during set-up takes the look at once.
    const double t = isFirstTime ? 0 : busyTime;
    isFirstTime = false;
    MapManager* map = Board();
    SpriteRenderer* sprite = pathSprite.Get();
    if (sprite && map && map->IsGameStart()) {
        // pathTween holds whichever half of the blink is running, down or back up, so this stops
        // either before a new one writes the same alpha.
        pathTween.Kill();
        Weak<SpriteRenderer> weak = sprite;
        auto getAlpha = [weak] { return weak ? weak->color.a : 1.0f; };
        auto setAlpha = [weak](float a) {
            if (weak) weak->color.a = a;
        };
        pathTween = TweenTo<float>(sprite->Life(), getAlpha, setAlpha, busyAlpha, t);
        // The second half starts only when the first is done: alpha goes to 0.75 in 0.1 s and back
        // to 1 in another 0.1 s.
        pathTween.SetEase(Ease::Linear).OnComplete([this, weak, getAlpha, setAlpha, t] {
            if (!weak) return;
            pathTween = TweenTo<float>(weak->Life(), getAlpha, setAlpha, 1.0f, t).SetEase(Ease::Linear);
        });
    }
    // The scale stands outside the check above, so the cell shrinks even before the game has
    // started.
    if (Object* shown = path.Get()) DOScale(*shown, animateScale, t);
}

// Only the scale is undone here, as the alpha returns to 1 by itself. Before any Animate the reset
// is instant.
void Path::UnAnimate() {
    isAnimate = false;
    if (Object* shown = path.Get()) DOScale(*shown, defaultScale, isFirstTime ? 0 : busyTime);
}

}  // namespace vorn
