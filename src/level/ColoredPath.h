#pragma once
// The coloured overlay of a path that only Vorns of its colour may enter; it shrinks a little under a Vorn.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "level/Level.h"

namespace vorn {

class MapManager;

class ColoredPath : public Component {
  public:
    Weak<MapManager> board;         // set before Init
    Weak<SpriteRenderer> path;      // the overlay, main tint
    Weak<SpriteRenderer> pathRim;   // its border, second tint
    Vector3 defaultScale{1, 1, 1};  // taken from the overlay at Init
    Vector3 animateScale{0.9f, 0.9f, 0.9f};

    static constexpr double animateTime = 0.1;

    void Init(const CellValue& cellValue);
    void Animate();
    void UnAnimate();
};

}  // namespace vorn
