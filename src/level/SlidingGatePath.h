#pragma once
// A sliding gate: a straight line of path cells, the gate at one end and its bar over the others. Each finished
// Vorn pulls every piece of the bar one cell into the gate and opens the bar cell farthest from it; once the whole
// bar is in, the gate's own cell opens too. The same component serves the gate and each piece of the bar; a piece
// moves from cell to cell as it slides.
#include <memory>

#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "level/BaseCell.h"
#include "level/CellConfig.h"

namespace vorn {

class SlidingGatePath : public CellCompanion {
  public:
    Weak<Object> slidingGateObject;
    Weak<SpriteRenderer> slidingSprite;     // a middle piece of the bar; symmetric
    Weak<SpriteRenderer> slidingEndSprite;  // the bar's far end, its cap towards +x at 0 degrees
    Weak<SpriteRenderer> gateSprite;
    Weak<Object> gateCount;             // the plate and the number, shown on the gate only
    Weak<Label> gateText;               // on the gate: the bar cells still closed
    Weak<ParticleSystem> openParticle;  // the gate opens
    CellValue cellValue;
    Vector3 worldPosition{0, 0, 0};
    Int2 index;  // where the component stands now
    bool isSlidingGate = false;
    bool isGate = false;
    bool gateState = false;
    int slidingValue = 0;
    // A piece: the side of the gate, which it slides towards. The gate: the end of the line it stands at
    // (isLeft: the bar lies to its right).
    bool isLeft = false, isRight = false, isUp = false, isDown = false;
    float slidingAnimateTime = 0.3f;
    float gateAnimateTime = 0.4f;

    void Init(const CellValue& value, Int2 idx, Vector3 position) override;
    void SetSlidingGate();
    bool IsSlidingGate(int x, int y) const;
    bool IsGate(int x, int y) const;
    void CharacterDone(const EventPayload& data);
    void DecreaseSliding();
    void SetSlidingState();
    void ChangeCellType();
    void ChangeToPath(Int2 freeIndex);
    void Animate();
    void UnGate();
    void SetState(bool state);
    void OnDestroy() override;

  private:
    // The step towards the gate for a piece, or from the gate along the bar for the gate; (0, 0) without one.
    Int2 Direction() const;
    void ShowValue();
    static Task OpenLater(Weak<MapManager> map, Int2 freeIndex, std::weak_ptr<CellConfig> record, float wait);
    static Task HideLater(Weak<SlidingGatePath> self, float wait);
};

}  // namespace vorn
