#pragma once
// The mark of a hole that stays while Vorns of its colour remain; a Gray one is switched off.
#include "engine/render/SpriteRenderer.h"
#include "level/HoleCompanion.h"

namespace vorn {

class PermanentHole : public HoleCompanion {
  public:
    Weak<Object> permanentHoleObject;
    Weak<SpriteRenderer> permanentSprite;  // main tint of the hole's colour; the template's own look when Gray
    bool isPermanent = false;

    void Init(const CellValue& cellValue, Int2 idx, Vector3 position, bool effect) override;
};

}  // namespace vorn
