#pragma once
// A stone wall on a block: it counts finished Vorns of any colour down from `stoneValue` and, at 0, crumbles
// into a plain path. A count authored at 0 or below shows no number and never opens.
#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "level/Level.h"

namespace vorn {

class MapManager;

class StoneWallBlock : public Component {
  public:
    Weak<MapManager> board;  // set before Init
    Weak<Object> stoneObject;
    Weak<Label> stoneText;
    Weak<SpriteRenderer> stoneSprite;
    Weak<Object> stoneCrack;  // the cracks a hit leaves
    Weak<ParticleSystem> stoneHitParticle;
    Weak<ParticleSystem> stoneDestructParticle;
    int stoneValue = 0;
    BlockCellValue blockCellValue;
    Vector3 worldPosition{0, 0, 0};
    bool isStonWall = false;  // still closed

    static constexpr const char* stoneSound = "SFX_Booster_BreakBox";

    void Init(const CellValue& cellValue, Vector3 position);
    void SetStonWallValue(int value);
    void CharacterDone(const EventPayload& data);
    void DecreaseStone();
    void Unstone();
    void EditCellState();
    // false hides the stone and destroys this companion.
    void SetState(bool state);
    void OnDestroy() override;
};

}  // namespace vorn
