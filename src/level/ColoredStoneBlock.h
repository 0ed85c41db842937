#pragma once
// A coloured stone on a block: it opens into a plain path once as many Vorns of its colour have finished as the
// board has holes of that colour. On a board without such a hole it never opens.
#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "level/Level.h"

namespace vorn {

class MapManager;

class ColoredStoneBlock : public Component {
  public:
    Weak<MapManager> board;  // set before Init
    Weak<Object> stoneObject;
    Weak<SpriteRenderer> stoneSprite;      // main tint
    Weak<SpriteRenderer> stoneExitSprite;  // second tint
    Weak<Label> coloredText;               // the Vorns of its colour still needed
    Weak<ParticleSystem> stoneDestructParticle;
    int coloredValue = 0;
    BlockCellValue blockCellValue;
    Vector3 worldPosition{0, 0, 0};
    bool isColoredStone = false;  // still closed

    void Init(const CellValue& cellValue, Vector3 position);
    // The second pass of the board build: the count is the number of holes of the stone's colour.
    void SetColoredValue();
    // "CharacterDraggingDone": the head of a finished Vorn.
    void CharacterDraggingDone(const EventPayload& data);
    void DecreaseStone();
    void Unstone();
    // Hides the stone and destroys this companion, whatever `state` is.
    void SetState(bool state);
    void OnDestroy() override;

  private:
    void ShowValue();
};

}  // namespace vorn
