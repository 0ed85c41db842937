#pragma once
// A rectangle of board cells that the player drags by hand, one cell at a time along the axes it allows, to clear
// a way for the Vorns. The level authors it as blocks of one box id; each block makes one of these under the
// board's root, and only the one on the box's top-left cell stays. Half a second after the board is built the
// box's blocks become paths marked Busy, so no Vorn enters them; while the box is held its cells are free paths
// for its own moves, and the roster lets no Vorn be touched.
#include <vector>

#include "creatures/PathNode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "level/Level.h"

namespace vorn {

class MapManager;

class MovableBoxBlock : public Component {
  public:
    Weak<MapManager> board;   // set before Init
    Weak<Object> movableBox;  // the whole look, at the centre of the box's cells
    Weak<Object> box;         // the body; its scale shows whether the box is held
    Weak<SpriteRenderer> movableSprite, movablePattern, movableFrame;
    Weak<Object> maskBox;  // scaled to the box's size in cells
    Weak<SpriteRenderer> directionalArrow, singleArrow;

    BlockCellValue blockCellValue;
    Vector3 worldPosition{0, 0, 0};  // the centre of the box's top-left cell
    bool isMovableBox = false;
    int movableBoxId = 0;
    MovableDirectionType movableBoxDirection = MovableDirectionType::None;
    Int2 index, movableBoxOrigin;
    bool movableState = false;      // this object stands on the box's top-left cell and represents it
    std::vector<Int2> movableList;  // column by column from the left, each column from the top
    bool dragging = false;
    Vector3 lastPointer{0, 0, 0};
    float moveSpeed = 0;
    bool initialize = false;  // the cells are converted: the box can be dragged
    int horizontalCount = 0, verticalCount = 0;
    std::vector<PathNode> flowPath;  // one node per box cell: that cell's new centre
    bool isMoving = false;
    Vector3 defaultScale{0.5f, 0.5f, 0.5f}, moveScale{0.47f, 0.47f, 0.47f};
    Int2 touchStartCell, touchOffset;

    // The squared pointer travel between two frames below which a held box does not follow.
    static constexpr float deadZone = 0.008f;
    static constexpr float conversionDelay = 0.5f;
    static constexpr const char* stepSound = "SFX_Move";  // the box lands in each cell with a soft knock

    void Init(const CellValue& cellValue, Vector3 position, Int2 idx);
    // The board's second build pass (through the block).
    void SetMovableBoxState();
    bool IsMovableBox(int x, int y) const;
    void SetBoxPosition();
    void SetMovableBoxPath();
    void HandleInput();
    void BeginDrag(Vector3 pointer);
    void UpdateDrag(Vector3 pointer);
    void EndDrag();
    void SetMovement(Vector3 targetOriginWorld, Int2 targetOrigin);
    void Move();
    bool IsValidMovableBoxOrigin(Int2 origin) const;

    void Update() override;

  private:
    void ConvertCells();
    float convertIn = -1;  // seconds until the cells are converted; negative when none is due
    Vector3 BoxCentre() const;
    // The box at rest: its cells Busy again and the Vorns free to be touched.
    void Settle();
};

}  // namespace vorn
