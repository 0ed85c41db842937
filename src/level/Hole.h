#pragma once
// The cell through which a Vorn leaves the board. It takes Vorns of its colour; the frozen, multi and
// permanent states are companions it makes from the catalogue. What a used hole becomes is decided by the
// Vorn's exit, through the board's cell change.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BaseCell.h"

namespace vorn {

class FrozenHole;
class MultiHole;
class PermanentHole;
struct ColorData;

class Hole : public BaseCell {
  public:
    Weak<SpriteRenderer> holeSprite;      // the body, main tint
    Weak<SpriteRenderer> holeExitSprite;  // the rim, second tint
    Weak<Animator> animator;              // off while frozen
    Weak<ParticleSystem> holeParticle;
    Weak<ParticleSystem> characterPickerParticle;
    std::vector<Weak<ParticleSystem>> holeParticles;  // start colour = main tint
    Weak<Object> holeEntire;                          // the whole visible hole
    Weak<Object> holeBlack;                           // the dark inside; may be unset
    Weak<FrozenHole> frozenHole;
    Weak<MultiHole> multiHole;
    Weak<PermanentHole> permanentHole;
    bool isAnimation = false;

    static constexpr double appearTime = 0.3;
    static constexpr double swellTime = 0.1;
    static constexpr double removeTime = 0.4;  // the swell back, then the shrink

    void Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) override;
    void EffectCell() override;
    Task DestroyCell() override;

    // A segment of a Vorn was set into this hole.
    void PlayHole();
    void AnimateHole();
    // The picker power-up opened or chose this hole.
    void PlayCharacterPicker();
    void UnFrozen();

    const HoleCellValue& Value() const;

  private:
    static Task Remove(Weak<Hole> self);
    void MoveUnderRoot(ParticleSystem& particle);
};

}  // namespace vorn
