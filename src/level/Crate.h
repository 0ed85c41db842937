#pragma once
// A wooden crate over board cells of any type. Neighbouring crate cells of one `crateValue` form one crate, drawn
// as one rectangle by its top-left cell. Every cell counts finished Vorns of any colour down by itself and opens
// at exactly 0: the board's record of the cell loses its crate and path finding lets Vorns in again.
#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "level/BaseCell.h"

namespace vorn {

class Crate : public CellCompanion {
  public:
    Weak<Object> crate;  // the crate's look, moved to the middle of the whole crate
    Weak<SpriteRenderer> crateSprite, crateFrame, cratePattern;
    Weak<Object> maskCrate;  // scaled to the whole crate
    Weak<Label> crateText;
    Weak<ParticleSystem> crateParticle;
    CellValue cellValue;
    Int2 index;
    Vector3 worldPosition{0, 0, 0};
    bool isCrate = false;
    int crateValue = 0;
    bool crateState = true;  // this cell draws the crate

    static constexpr const char* breakSound = "SFX_Booster_BreakBox";

    void Init(const CellValue& value, Int2 idx, Vector3 position) override;
    void SetCrateValue(int value);
    void SetCrateSprite();
    bool IsCrate(int x, int y) const;
    void SetCrateState(bool state);
    void SetCratePosition();
    void CharacterDone(const EventPayload& data);
    void DecreaseCrate();
    void UnCrate();
    void SetState(bool state);
    void OnDestroy() override;
};

}  // namespace vorn
