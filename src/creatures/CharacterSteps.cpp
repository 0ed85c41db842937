// The step motion: a Vorn walks its planned cells one step at a time, each step a short animation of its two ends
// with one jump of every segment into the cell ahead.
#include "audio/AudioManager.h"
#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/Segment.h"
#include "engine/async/Time.h"
#include "level/BaseCell.h"
#include "level/Path.h"
#include "platform/Log.h"
#include "platform/Vibration.h"

namespace vorn {

namespace {

const MovementStep* FrameOf(const MovementData* data, int step) {
    if (!data || step < 0 || step >= static_cast<int>(data->movementStep.size())) return nullptr;
    return &data->movementStep[step];
}

int LastFrame(const MovementData* data) {
    return data ? static_cast<int>(data->movementStep.size()) - 1 : 0;
}

DirectionType Towards(Int2 from, Int2 to) {
    if (from.y != to.y) return to.y > from.y ? DirectionType::Down : DirectionType::Up;
    if (from.x != to.x) return to.x > from.x ? DirectionType::Right : DirectionType::Left;
    return DirectionType::None;
}

}  // namespace

void CharacterController::SetCharacterMovement(bool fast) {
    const bool aheadPlanned = flowPath.size() > segments.size();
    if (!fast && !aheadPlanned && pathState != PathState::Hole) {
        SetBusyStates(false);
        return;
    }
    for (const PathNode& node : flowPath)
        if (node.lastPassedIndex < 0) {
            SwitchToNormalCharacter(node);
            CharacterMovement(0, segments, fast);
            return;
        }
    if (!fast && pathState != PathState::Hole) return;
    if (isCharacterPickerPowerUp && !flowPath.empty()) SwitchToNormalCharacter(flowPath.back());
    CharacterMovement(0, segments, fast);
}

void CharacterController::CharacterMovement(int, std::vector<Segment*> list, bool fast) {
    // The list is always `segments`; it is copied because a jump may change `segments`.
    if ((isHoleMovement && flowPath.size() < 2) || isMovement || isBlockMovement || list.size() < 2) return;
    isMovement = true;
    const int last = static_cast<int>(list.size()) - 1;
    auto [o, t] = GetMoveDirection(last, list, fast);
    const std::string tailState = list[last]->Rotate(o, t, true);
    list[last]->SetMovementParticle(true);
    headSegment = nullptr;
    tailSegment = list[last];
    std::string headState;
    if (!isHoleMovement) {
        headSegment = list[0];
        auto [ho, ht] = GetMoveDirection(0, list, fast);
        headState = list[0]->Rotate(ho, ht, false);
        list[0]->SetMovementParticle(false);
    }
    const Movement& moves = Moves();
    tailMovement = moves.Find(tailState);
    headMovement = moves.Find(headState);
    if (fast) {
        FastCharacterMovement(list);
        return;
    }
    auto k = std::make_shared<int>(GetTouchMovementStep(moves, 1));
    isMovementFree = false;
    freeMovementTween.Kill();
    movementTween.Kill();
    stepJumped = false;
    const int count = moves.stepCount, jump = moves.movementStepIndex;
    // The tween runs from the next tween update on and ends in the first frame at or past its time: a walk that
    // went on from frame to frame would lose the rest of every step's last frame, and take longer the lower the
    // frame rate. The step after one that ended in the last frame makes up for it.
    double seconds = movementTime / 100.0;
    if (Time::frameCount == stepEndFrame + 1) seconds = std::max(seconds - stepOvershoot, 1e-6);
    stepOvershoot = 0;
    auto spent = std::make_shared<double>(0);
    Weak<CharacterController> self(this);
    // The callbacks read `segments` at the time they run: a split or the end of the Vorn may have changed it.
    movementTween = TweenFloat(Life(), 0, 100, seconds,
                               [self, k, count, jump, spent](float value) {
                                   *spent += Time::deltaTime;
                                   if (!self) return;
                                   if (*k > count) {
                                       self->CharacterMovementComplete(self->segments);
                                   } else if (value / 100 >= static_cast<float>(*k) / count) {
                                       if (*k == jump) self->Jump();
                                       if (self) self->SetCharacterMovementStep(self->segments, nullptr, (*k)++);
                                   }
                               })
                        .SetEase(Ease::Linear)
                        .OnStart([self, k] {
                            if (!self) return;
                            self->SetToBucketState();
                            self->SetCharacterMovementStep(self->segments, nullptr, (*k)++);
                        })
                        .OnComplete([self, spent, seconds] {
                            if (!self) return;
                            self->stepOvershoot = std::max(0.0, *spent - seconds);
                            self->stepEndFrame = Time::frameCount;
                            // A short step can end before its jump frame comes up; the Vorn must still advance.
                            self->Jump();
                            // Unless the jump began the trailing end's hole entry, which now runs the animation.
                            if (self && !self->holeMovementTween.IsActive())
                                self->CharacterMovementComplete(self->segments);
                        });
}

void CharacterController::Jump() {
    if (stepJumped) return;
    stepJumped = true;
    MoveSegments();
}

int CharacterController::GetTouchMovementStep(const Movement& movement, int step) {
    if (!isTouchMovement || !touchHeadMovement || !touchTailMovement) return step;
    if (headMovement && tailMovement && touchHeadMovement->movementName == headMovement->movementName &&
        touchTailMovement->movementName == tailMovement->movementName) {
        isTouchMovement = false;
        touchHeadMovement = touchTailMovement = nullptr;
        touchMovementTween.Kill();
        return movement.touchStepCount;
    }
    ResetTouchMovement();
    return step;
}

void CharacterController::SetCharacterMovementStep(const std::vector<Segment*>& list, const Movement* movement,
                                                   int step) {
    movementStep = step;
    (void)movement;
    auto show = [step](Segment* segment, const MovementData* data) {
        if (!segment || segment->IsDestroyed()) return;
        segment->SetMovementStep(FrameOf(data, step), data ? data->movementName : std::string(),
                                 data && step == LastFrame(data));
    };
    show(tailSegment, tailMovement);
    show(headSegment, headMovement);
    // The neck of each end shows its end's frame (a stacked body follows it). In a Vorn of two segments the necks
    // are the other ends, which keep their own frames.
    if (list.size() > 2) {
        show(list[1], headMovement);
        show(list[list.size() - 2], tailMovement);
    }
}

void CharacterController::MoveSegments() {
    MapManager* board = Board();
    if (!board) return;
    bool moved = false;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        Segment* s = segments[i];
        PathNode* node = nullptr;
        for (PathNode& n : flowPath)
            if (n.lastPassedIndex < i) {
                node = &n;
                break;
            }
        if (!node) continue;
        SetPathStateBusy(node->position, true);
        if (!moved) {
            Vibration::Vibrate(vibrationMilliseconds);
            if (AudioManager* audio = AudioManager::Instance()) {
                if (isHoleMovement) {
                    audio->Stop(AudioType::SFX, "SFX_Move");
                    const float pitch = std::clamp(
                        (static_cast<float>(segments.size()) - static_cast<float>(flowPath.size())) * 0.5f + 1, 0.5f,
                        3.0f);
                    audio->Stop(AudioType::SFX, "SFX_Vorn_Hole");
                    audio->Play(AudioType::SFX, "SFX_Vorn_Hole", false, 0, pitch);
                } else {
                    audio->Stop(AudioType::SFX, "SFX_Vorn_Hole");
                    audio->Stop(AudioType::SFX, "SFX_Move");
                    audio->Play(AudioType::SFX, "SFX_Move", false, 0, 0);
                }
            }
        }
        const int lastIndex = static_cast<int>(segments.size()) - 1;
        // The leading end is in the hole (a picked end stands on its own hole and never takes a hole look).
        const bool leadIn = segments[0]->IsHole() || (isCharacterPickerPowerUp && segments[0] == characterPickerNode);
        if (i == lastIndex && flowPath.size() <= 2 && leadIn) {
            const std::string name = s->SetToHole(1);
            const MovementData* hole = Moves().Find(name);
            SetHoleMovementStep(Moves(), hole, i, 0);
            HoleMovement(name, i);
        }
        // The next stack layer waits hidden under this Vorn: it shows in the cell the Vorn's last segment leaves,
        // once that segment has left it (never under a segment still standing there, nor two cells at a jump).
        Segment* layerUnderLast = nullptr;
        if (stackedCharacter && !stackedCharacter->IsDone()) {
            const Int2 cell = CellOf(segments.back());
            for (Segment* layer : stackedCharacter->GetSegments())
                if (board->WorldToCellIndex(PositionOf(layer), false) == cell) {
                    layerUnderLast = layer;
                    break;
                }
        }
        if (layerUnderLast) layerUnderLast->SetOverStack(true);
        s->GetObject().SetPosition(board->SnapToCell(node->position));
        node->lastPassedIndex = i;
        if (layerUnderLast && i == lastIndex) layerUnderLast->SetUnderStack(false);
        moved = true;
    }
    for (int i = 1; i + 1 < static_cast<int>(segments.size()); ++i) {
        auto [one, two] = GetBodyDirection(CellOf(segments[i - 1]), CellOf(segments[i]), CellOf(segments[i + 1]));
        Vector3 direction = PositionOf(segments[i - 1]) - PositionOf(segments[i]);
        if (!draggingHead) direction = -direction;
        segments[i]->Rotate(direction, one, two);
    }
    if (!flowPath.empty() && flowPath.front().lastPassedIndex >= static_cast<int>(segments.size()) - 1) {
        SetPathStateFree(flowPath.front().position);
        flowPath.erase(flowPath.begin());
        SetToHoleState();
    }
}

void CharacterController::CharacterMovementComplete(const std::vector<Segment*>& list) {
    try {
        movementTween.Kill();
        SetCharacterMovementStep(list, nullptr, LastFrame(tailMovement));
        isMovement = false;
        freeMovementTween.Kill();
        Weak<CharacterController> self(this);
        freeMovementTween =
            TweenFloat(Life(), 0, 100, freeMovementSeconds, [](float) {}).SetEase(Ease::Linear).OnComplete([self] {
                if (self) self->isMovementFree = true;
            });
    } catch (const std::exception& error) {
        log::Error("CharacterMovementComplete - Exception: {}", error.what());
    }
}

void CharacterController::FastCharacterMovement(const std::vector<Segment*>& list) {
    isMovement = false;
    for (int i = 1; i + 1 < static_cast<int>(list.size()); ++i) {
        if (list[i]->IsStacked() && flowPath.size() <= list.size() && pathState == PathState::Hole) continue;
        auto [one, two] = GetBodyDirection(CellOf(list[i - 1]), CellOf(list[i]), CellOf(list[i + 1]));
        Vector3 direction = PositionOf(list[i - 1]) - PositionOf(list[i]);
        if (!draggingHead) direction = -direction;
        list[i]->Rotate(direction, one, two);
    }
    SetCharacterMovementStep(list, nullptr, LastFrame(tailMovement));
}

std::pair<DirectionType, DirectionType> CharacterController::GetBodyDirection(Int2 next, Int2 current,
                                                                              Int2 before) const {
    DirectionType one = Towards(current, next);
    DirectionType two = Towards(current, before);
    if (next == current)
        one = Opposite(two);
    else if (before == current)
        two = Opposite(one);
    return {one, two};
}

void CharacterController::SetToBucketState() {
    MapManager* board = Board();
    if (!isBucket || !board || flowPath.size() != segments.size() + 1) return;
    const Int2 cell = CellOf(flowPath.back().position);
    const PathCellConfig* config = board->GetPathConfig(cell);
    if (!config || !config->cellValue.isBucket) return;
    Path* path = dynamic_cast<Path*>(board->GetCell(cell));
    if (!path) return;
    std::vector<BoardSegment*> washed(segments.begin(), segments.end());
    path->UnBucket(washed);
}

}  // namespace vorn
