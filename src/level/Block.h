#pragma once
// A cell no Vorn enters. A plain block picks its picture by which neighbours are plain blocks or the board's
// edge, so that neighbouring blocks join into one mass; the hammer power-up breaks it into a path. Stone walls,
// coloured stones and movable boxes are companions made from the catalogue (their Create...State hooks).
#include <utility>

#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BaseCell.h"
#include "level/Cell.h"

namespace vorn {

class ColoredStoneBlock;
class MovableBoxBlock;
class StoneWallBlock;

class Block : public BaseCell {
  public:
    Weak<Object> block;                // the plain block's look
    Weak<SpriteRenderer> blockSprite;  // the auto-tiled picture
    Weak<Object> hammer;               // the hammer target mark
    Weak<ParticleSystem> destroyParticle;
    bool isHammer = false;
    Weak<StoneWallBlock> stoneWallBlock;
    Weak<ColoredStoneBlock> coloredStoneBlock;
    Weak<MovableBoxBlock> movableBoxBlock;  // made under the board's root: it outlives the block

    void Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) override;
    void SetCellValue() override;
    void OnDestroy() override;

    // Companions of special blocks; each acts only when its flag is set.
    void CreateStoneWallState();
    void CreateColoredStoneState();
    void CreateMovableBoxState();

    void SetBlockEvents();
    void ResetBlockEvents();
    void HammerPowerUpSelect(const EventPayload& data);
    void HammerPowerUpCancel(const EventPayload& data);
    void HammerPowerUpUsed(const EventPayload& data);
    // The player tapped the hammer mark.
    void SelectHammer();
    void EditCellState();
    void UpdateNeighborBlocks();
    void SetBlockSprite();
    // Whether the neighbour at (x, y) counts as joined, and the side it names: an edge of the board, or Noun
    // for a cell inside it. `isCorner` does not change the result.
    std::pair<bool, SideType> IsBusySide(int x, int y, bool isCorner) const;

    // A block without a stone wall, coloured stone or movable box.
    static bool IsPlain(const BlockCellValue& value) {
        return !value.isStoneWall && !value.isColoredStone && !value.isMovableBox;
    }
    bool IsPlain() const { return !cellValue.blockCellValue || IsPlain(*cellValue.blockCellValue); }
};

}  // namespace vorn
