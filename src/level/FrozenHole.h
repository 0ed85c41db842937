#pragma once
// The ice over a hole: it takes no Vorn until `frozenValue` Vorns, of any colour, have finished.
#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "level/HoleCompanion.h"

namespace vorn {

class FrozenHole : public HoleCompanion {
  public:
    Weak<Object> frozenObject;
    Weak<Label> frozenText;  // the count still needed
    Weak<SpriteRenderer> frozenSprite;
    Weak<ParticleSystem> frozenHitParticle;
    Weak<ParticleSystem> frozenDestructParticle;
    int frozenValue = 0;
    bool isFrozen = false;

    static constexpr const char* iceSound = "SFX_Booster_BreakIce";

    void Init(const CellValue& cellValue, Int2 idx, Vector3 position, bool effect) override;
    void SetFrozenValue(int value);
    // "CharacterDone": any finished Vorn counts.
    void CharacterDone(const EventPayload& data);
    void DecreaseFrozen();
    void Unfrozen();
    // Shows or hides the ice; hiding it thaws the hole's cell.
    void SetState(bool state) override;
    void OnDestroy() override;

  private:
    void PlayIceSound();
    void PlayUnderRoot(ParticleSystem* particle);
};

}  // namespace vorn
