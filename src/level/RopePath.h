#pragma once
// A rope over a path cell: nobody may enter until a Vorn that carries a scissor finishes, which cuts every rope
// of the board. Ropes are authored as straight runs; the first cell of a run draws the whole rope, and each end
// of a run shows a hook.
#include <vector>

#include "core/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BaseCell.h"

namespace vorn {

class BoardSegment;

class RopePath : public CellCompanion {
  public:
    Weak<Object> ropeObject;
    Weak<SpriteRenderer> rope;  // vertical at 0 degrees; one cell long per unit of its height
    Weak<SpriteRenderer> hook;
    Weak<ParticleSystem> ropeParticle;  // frayed fibres where the cell's rope falls away
    CellValue cellValue;
    Vector3 worldPosition{0, 0, 0};
    Int2 index;
    bool isRope = false;  // uncut
    std::vector<Int2> ropeList;
    bool ropeState = false;  // this cell draws its run's rope

    static constexpr const char* cutSound = "SFX_Booster_CutRope";
    static constexpr double fallTime = 0.7;  // from the cut until the rope is gone
    // Sorting orders of the rope and of the hooks in front of and behind it.
    static constexpr int hookBackOrder = 0, ropeOrder = 1, hookFrontOrder = 2;

    void Init(const CellValue& value, Int2 idx, Vector3 position) override;
    void SetRopeRotation();
    bool IsRope(int x, int y) const;
    // "CharacterDraggingDone": the head of a finished Vorn; only a scissor cuts.
    void CharacterDraggingDone(const EventPayload& data);
    void UnRope(BoardSegment* segment);
    void SetState(bool state);
    void OnDestroy() override;

    // The base of the board's sorting orders for ropes; the three orders above are added to it.
    int orderBase = 0;
};

}  // namespace vorn
