#pragma once
// The colour queue of a hole: after taking a Vorn the hole reopens in the next colour, which this shows.
#include "engine/render/SpriteRenderer.h"
#include "level/HoleCompanion.h"

namespace vorn {

class MultiHole : public HoleCompanion {
  public:
    Weak<SpriteRenderer> multiHoleSprite;      // main tint of the next colour
    Weak<SpriteRenderer> multiHoleLineSprite;  // second tint of the next colour
    bool isMultiHole = false;

    void Init(const CellValue& cellValue, Int2 idx, Vector3 position, bool effect) override;
};

}  // namespace vorn
