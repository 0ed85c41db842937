#pragma once
// One Vorn (or a chain of Vorns) on the board: built from its level record, it follows the finger from either end,
// plans routes over the board, walks them a step at a time and goes into a hole of its colour. The work is split by
// concern: CharacterController.cpp (build, segment list, cell marks), CharacterDrag.cpp (touches, routes, touch and
// bump animations), CharacterSteps.cpp (steps and the jump), CharacterHole.cpp (hole entry, splits, done).
//
// `segments` runs from the leading end to the trailing end. `flowPath` holds one node per segment in the reverse
// order (the trailing end's cell first), then the planned cells with lastPassedIndex -1.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "creatures/CharacterConfig.h"
#include "creatures/PathNode.h"
#include "creatures/Segment.h"
#include "creatures/SegmentState.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "level/BoardVorn.h"
#include "level/Level.h"
#include "level/MapManager.h"

namespace vorn {

class Segment;
class CharacterManager;

class CharacterController : public Component, public BoardVorn {
  public:
    std::string id;
    CharacterValue characterValue;
    std::vector<CharacterValue> connectedCharacterValue;
    CharacterConfigs characterConfigs;
    SegmentTemplates normalCharacterData;
    Segment* head = nullptr;
    Segment* tail = nullptr;
    std::vector<Segment*> body;
    bool dragging = false;
    bool touchHead = false;
    bool draggingHead = false;
    Vector3 lastPointer{0, 0, 0};
    bool reverseMovement = false;
    PathState pathState = PathState::Fail;
    bool isBucket = false;
    bool done = false;
    ColorType headColor = ColorType::Cream, tailColor = ColorType::Cream;
    bool draggingTailState = true, draggingHeadState = true;
    int straightPathFinderLimitation = 0;
    std::vector<Segment*> segments;
    std::vector<PathNode> flowPath;
    bool isConnected = false;
    bool isScissor = false;
    bool isCharacterPickerPowerUp = false;
    std::optional<PathNode> characterPickerHoleNode;
    Segment* characterPickerNode = nullptr;
    bool inPowerUpState = false;
    bool switchingStacked = false, switchingConnected = false;
    bool isHoleMovement = false;
    std::optional<PathNode> holeNode;
    bool isMovement = false;
    float movementTime = 100;
    bool isBlockMovement = false;
    bool isMovementFree = true;
    const MovementData* blockMovement = nullptr;
    Tween freeMovementTween, blockMovementTween, movementTween, holeMovementTween;
    bool isTouchMovement = false;
    Tween touchMovementTween;
    const MovementData* touchHeadMovement = nullptr;
    const MovementData* touchTailMovement = nullptr;
    bool isTouchReverse = false;
    Segment* headSegment = nullptr;
    Segment* tailSegment = nullptr;
    const MovementData* tailMovement = nullptr;
    const MovementData* headMovement = nullptr;
    int movementStep = 0;
    CharacterController* stackedCharacter = nullptr;
    Int2 lastCellTouched{-100, -100};
    // The hole cell the accepted route ends in: no other Vorn may plan into it until this one is done.
    std::optional<Int2> reservedHole;
    // The cells that cut the last route short: a hole another Vorn is bound for, or a cell being replaced. While the
    // finger is held the drag waits for them, and plans again towards the finger once one of them can be entered.
    std::vector<Int2> closedOnRoute;
    // The part of that route from the closed cell on, and the cell the Vorn was to stop at before it. A finger that
    // rests where the Vorn stopped (beside a hole the route turned into) points at no new route; this part is
    // taken on once it can be entered.
    PathData closedRest;
    Int2 closedStop{-100, -100};

    // The free timer: a step that ended less than this long ago holds back bumps and touch animations.
    static constexpr double freeMovementSeconds = 0.1;
    static constexpr int vibrationMilliseconds = 35;

    // Creation, by the roster right after adding the component.
    void Init(const CharacterValue& value);
    void Init(const std::vector<CharacterValue>& value);

    // Virtual operations, in slot order.
    virtual void CreateCharacter();
    virtual void SwitchToNormalCharacter(const PathNode& nextNode);
    virtual void SetScissor();
    virtual void SetCharacterPicker(Segment* pickerSegment);

    // Accessors.
    bool IsDone() const { return done; }
    const CharacterValue& GetCharacterValue() const { return characterValue; }
    const std::vector<CharacterValue>& GetConnectedCharacterValue() const { return connectedCharacterValue; }
    Segment* GetHead() const { return head; }
    Segment* GetTail() const { return tail; }
    const std::vector<Segment*>& GetBody() const { return body; }
    const std::vector<Segment*>& GetSegments() const { return segments; }
    bool IsDragging() const { return dragging; }
    bool IsDraggingHead() const { return draggingHead; }
    void SetDraggingHeadState(bool state) { draggingHeadState = state; }
    bool GetDraggingHeadState() const { return draggingHeadState; }
    void SetDraggingTailState(bool state) { draggingTailState = state; }
    bool GetDraggingTailState() const { return draggingTailState; }
    bool IsMovement() const { return isMovement; }
    bool IsBlockMovement() const { return isBlockMovement; }
    bool IsScissor() const { return isScissor; }
    bool IsCharacterPickerPowerUp() const { return isCharacterPickerPowerUp; }
    void SetBucketState(bool state) { isBucket = state; }
    bool IsBucket() const { return isBucket; }
    ColorType GetColorType() const override { return characterValue.normalCharacterValue.colorType; }

    // For the headless player and the level flow: the board indices of the segments, head first.
    virtual std::vector<Int2> GetCells() const;
    // A step, bump, touch animation, hole entry or planned cell is pending.
    bool IsAnyMoving() const;

    // Build (CharacterController.cpp).
    void SetConfigs();
    Segment* CreateSegment(const std::string& templateName, Int2 index, const CharacterValue& value, SegmentState state,
                           int segmentId);
    void CreateConnectedCharacter();
    void ImportSegments(bool fromHead, bool flowPathState);
    void SetPathStateBusy(Vector3 position, bool underCharacter);
    void SetPathStateFree(Vector3 position);
    void SetBusyStates(bool underCharacter);
    void RegisterEvents();
    void CharacterPickerPowerUpSelect(const EventPayload& data);
    void CharacterPickerPowerUpCancel(const EventPayload& data);
    void CharacterPickerPowerUpUsed(const EventPayload& data);

    // Drag (CharacterDrag.cpp).
    bool IsUnwalkable() const;
    void HandleInput();
    void BeginDrag(Vector3 pointer);
    void UpdateDrag(Vector3 pointer);
    void EndDrag();
    void SetStraightMovement(Vector3 snapped, Int2 snappedIndex, Vector3 delta);
    void SetReverseMovement(Vector3 snapped, Int2 snappedIndex, Vector3 delta);
    PathData GetPathData(Vector3 snapped, bool isReverse);
    // A cell no route may enter for now: a hole another Vorn is bound for, or a cell being replaced.
    bool IsClosedForNow(Int2 cell) const;
    // A straight Vorn's finger projects onto the Vorn's own cells (beside it, across its axis): it stays.
    bool ProjectsOntoItself(Int2 fingerCell) const;
    // Takes a found route on: its cells turn busy and join the path to follow; a route into a hole reserves it.
    void FollowRoute(const PathData& route);
    // The cut-off rest of the last route, when the Vorn now stands where it was cut and every cell of it can be
    // entered as it stood: taken on, true.
    bool FollowClosedRest();
    void UpdateMovementTime();
    void SetTouchMovement(Vector3 pointer);
    bool CheckTouchState(DirectionType one, DirectionType two);
    void TouchMovement(const std::string& touchState, const std::string& tailState);
    void SetTouchMovementStep(int step);
    void TouchMovementComplete();
    void ResetTouchMovement();
    void SetBlockMovement(Vector3 delta);
    void BlockMovement(const std::string& blockState);
    void SetBlockMovementStep(int step);
    void BlockMovementComplete(Segment* segment);
    std::pair<DirectionType, DirectionType> GetDirection(Vector3 next, Vector3 current, Vector3 before) const;
    std::pair<DirectionType, DirectionType> GetMoveDirection(int segmentIndex, const std::vector<Segment*>& list,
                                                             bool fast) const;

    // Steps (CharacterSteps.cpp).
    void SetCharacterMovement(bool fast);
    void CharacterMovement(int segmentIndex, std::vector<Segment*> segmentsData, bool fast);
    void SetCharacterMovementStep(const std::vector<Segment*>& segmentsData, const Movement* movement, int step);
    int GetTouchMovementStep(const Movement& movement, int step);
    void MoveSegments();
    void CharacterMovementComplete(const std::vector<Segment*>& segmentsData);
    void FastCharacterMovement(const std::vector<Segment*>& segmentsData);
    std::pair<DirectionType, DirectionType> GetBodyDirection(Int2 next, Int2 current, Int2 before) const;
    void SetToBucketState();

    // Hole entry and completion (CharacterHole.cpp).
    void SwitchConnectedCharacter(Segment* draggingSegment);
    void SwitchStackedCharacter(Segment* draggingSegment);
    void SetToHoleState();
    void HoleMovement(const std::string& holeState, int segmentIndex);
    void SetHoleMovementStep(const Movement& movement, const MovementData* holeMovement, int segmentIndex, int step);
    void HoleMovementComplete(const MovementData* holeMovement, int segmentIndex);
    void SetToDoneState();
    void DoneHoleType();
    bool IsPermanentDone(const BaseCell* cell) const;
    void DonePermanentHole(const BaseCell* cell);
    bool IsMultiHoleDone(const BaseCell* cell) const;
    void DoneMultiHole(const BaseCell* cell);
    void DoneHole(const BaseCell* cell);
    void DoneSegments();
    void DoneCharacter();

    void Update() override;
    void OnDestroy() override;

    // What the controller works with: the level's board and roster (null outside a level) and the asset's table.
    MapManager* Board() const;
    CharacterManager* Roster() const;
    const Movement& Moves() const;
    Int2 CellOf(Vector3 position) const;
    Int2 CellOf(const Segment* segment) const;
    static Vector3 PositionOf(const Segment* segment);

    // Boosters (CharacterBoosters.cpp). The picker's target: the last open hole of the colour, column by column.
    std::optional<Int2> PickerTarget(ColorType colour) const;
    // The segment next to an end (the other end in a Vorn of two cells); null for a segment that is no end.
    Segment* NeighbourOf(const Segment* end) const;
    // The picker may take this end: the Vorn rests, can be dragged from it and has an open hole to use up.
    bool CanBePicked(const Segment* end) const;
    // Some segment is still hidden under the Vorn on top of this stack layer.
    bool IsUnderStack() const;
    static Task ScissorCut(Weak<CharacterController> self, Weak<Segment> cut);

    // The jump of the running step or hole entry, made once whatever the frame rate.
    void Jump();

  private:
    bool stepJumped = false;  // the running step (or hole entry) has made its jump
    // A step ends in the first frame that reaches its time, most often past it; the next step of the same walk
    // starts in the frame after and is that much shorter, so that a walk of n steps takes n step times at any frame
    // rate. `stepOvershoot` is how far the last step ran past its time, in the frame `stepEndFrame`.
    double stepOvershoot = 0;
    long stepEndFrame = -10;
};

}  // namespace vorn
