#include "level/Path.h"

#include <fmt/format.h>

#include "engine/tween/Shortcuts.h"
#include "level/MapManager.h"

namespace vorn {

namespace {
constexpr double busyTime = 0.1;
constexpr float busyAlpha = 0.75f;
}  // namespace

void Path::Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) {
    BaseCell::Init(value, idx, position, effect);
    GetObject().name = fmt::format("Path_{}_{}", idx.y, idx.x);
    if (SpriteRenderer* sprite = pathSprite.Get()) sprite->sprite = (idx.x + idx.y) % 2 ? tileAltSprite : tileSprite;
    CreateColoredPathState();
}

void Path::SetCellValue() {
    CreateRopePathState();
    CreateSlidingGatePathState();
    CreateBucketState();
}

void Path::Animate() {
    isAnimate = true;
    const double t = isFirstTime ? 0 : busyTime;
    isFirstTime = false;
    MapManager* map = Board();
    SpriteRenderer* sprite = pathSprite.Get();
    if (sprite && map && map->isGameStart && map->isGameStart()) {
        pathTween.Kill();
        Weak<SpriteRenderer> weak = sprite;
        auto getAlpha = [weak] { return weak ? weak->color.a : 1.0f; };
        auto setAlpha = [weak](float a) {
            if (weak) weak->color.a = a;
        };
        pathTween = TweenTo<float>(sprite->Life(), getAlpha, setAlpha, busyAlpha, t);
        pathTween.SetEase(Ease::Linear).OnComplete([this, weak, getAlpha, setAlpha, t] {
            if (!weak) return;
            pathTween = TweenTo<float>(weak->Life(), getAlpha, setAlpha, 1.0f, t).SetEase(Ease::Linear);
        });
    }
    if (Object* shown = path.Get()) DOScale(*shown, animateScale, t);
}

void Path::UnAnimate() {
    isAnimate = false;
    if (Object* shown = path.Get()) DOScale(*shown, defaultScale, isFirstTime ? 0 : busyTime);
}

}  // namespace vorn
