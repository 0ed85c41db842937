#include "creatures/MarkerFeatures.h"

#include <algorithm>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/Segment.h"
#include "engine/tween/Shortcuts.h"
#include "game/GameManager.h"
#include "game/pages/GameUIController.h"
#include "level/CellEffects.h"
#include "level/ColorTypes.h"

namespace vorn {

// Flight markers.

void FlightMarkerComponent::Init(Segment& owner, const CharacterValue& value) {
    FeatureComponent::Init(owner, value);
    isArmed = kind == SegmentType::Head;
    // Only the head shows the marker.
    SetState(isArmed);
}

void FlightMarkerComponent::PlayAnimation(Vector3 position) {
    if (!isArmed) return;
    isArmed = false;
    // The head ends right after it announces its Vorn's end: the marker goes on under the head's parent.
    Object& marker = GetObject();
    marker.SetParent(segment->GetObject().Parent());
    KeepUpright(marker);
    Weak<FlightMarkerComponent> self(this);
    flight = DOMove(marker, position, flightSeconds).SetEase(Ease::InSine).OnComplete([self] {
        if (self) Destroy(self->GetObject());
    });
}

void FlightMarkerComponent::SetRotate(const MovementStep& step) {
    if (!isArmed || !step.isNecklace) return;
    GetObject().SetLocalPosition(step.necklacePosition);
    GetObject().localRotation = EulerDegrees(step.necklaceRotation.x, step.necklaceRotation.y, step.necklaceRotation.z);
}

void KeyComponent::Init(Segment& owner, const CharacterValue& value) {
    FlightMarkerComponent::Init(owner, value);
    const bool gold = value.keyCharacterValue.colorType == ColorType::Yellow;
    if (keyGold) keyGold->SetActive(gold);
    if (keySilver) keySilver->SetActive(!gold);
}

void TimeBonusComponent::Grant() {
    if (!isArmed) return;
    GameManager* game = GameManager::Instance;
    CharacterManager* roster = game ? game->characterManager : nullptr;
    if (game)
        game->AddBonusTime(roster && roster->character ? roster->character->timeBonusCharacterData.timeBonus : 20);
    PlayCellSound(addTimeSound);
    // The clock's icon is on the interface: its point comes through the screen.
    Vector3 target = GetObject().Position() + Vector3{0, 4, 0};
    if (game && game->mainCamera && game->gameUIController && game->gameUIController->timeIcon) {
        const Vector3 icon = game->gameUIController->timeIcon->Position();
        target = game->mainCamera->ScreenToWorld(Vector2{icon.x, icon.y});
        target.z = 0;
    }
    PlayAnimation(target);
}

// Straight.

void StraightComponent::Init(Segment& owner, const CharacterValue& value) {
    FeatureComponent::Init(owner, value);
    const int n = CellCount();
    // The body next to the head draws the arrow; a straight Vorn without a body shows none.
    const bool drawsArrow = kind == SegmentType::Body && owner.GetIndex() == 1;
    SetState(drawsArrow);
    if (!drawsArrow || !straightArrow) return;
    // One picture per length: the loader fits a picture to its size rather than stretching it.
    const int cells = std::clamp(n - 1, 1, maxArrowCells);
    straightArrow->sprite = "art/vorn/straight-arrow-" + std::to_string(cells) + ".svg";
    straightArrow->size = {static_cast<float>(cells), straightArrow->size.y};
}

void StraightComponent::SetRotate(bool, float) {
    if (kind != SegmentType::Body || segment->GetIndex() != 1) return;
    // The body's own turn points from it towards the head: the middle of the Vorn lies (n - 3) / 2 cells back.
    GetObject().SetLocalPosition({-0.5f * static_cast<float>(CellCount() - 3), 0, 0});
    GetObject().localRotation = Quaternion{1, 0, 0, 0};
}

void StraightComponent::UnStraight() {
    SetState(false);
    segment->SetStraightState(false);
}

// Stacked.

void StackedComponent::Init(Segment& owner, const CharacterValue& value) {
    FeatureComponent::Init(owner, value);
    const int layer = owner.GetStackIndex();
    const auto& layers = value.stackedCharacterValue;
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        SetState(false);
        return;
    }
    MapManager* board = owner.GetCharacterController() ? owner.GetCharacterController()->Board() : nullptr;
    if (const ColorData* colour = board ? board->FindColor(layers[layer].colorType) : nullptr)
        for (SpriteRenderer* s :
             {core.Get(), sprite1.Get(), sprite1Circle.Get(), sprite2.Get(), sprite2Circle.Get(), rotateSprite1.Get(),
              rotateSprite1Circle.Get(), rotateSprite2.Get(), rotateSprite2Circle.Get()})
            if (s) s->color = colour->color;
    // The dot marks a Vorn of two cells; a longer one shows the stripe of its bodies.
    if (core && kind != SegmentType::Body) core->GetObject().SetActive(CellCount() <= 2);
    if (kind == SegmentType::Body) {
        if (owner.GetIndex() == 1) RestingEnd(one, true);
        if (owner.GetIndex() == CellCount() - 2) {
            RestingEnd(two, false);
            ShowSecondLayer();
        }
        LayOut();
    }
    SetHidden(owner.IsHidden() || owner.IsDirty());
}

void StackedComponent::RestingEnd(Half& half, bool headSide) {
    half.capped = true;
    // A Vorn at rest shows the last frame of a straight step.
    const CharacterController* vorn = segment->GetCharacterController();
    const MovementData* rest = vorn ? vorn->Moves().Find("RightToRight") : nullptr;
    if (rest && !rest->movementStep.empty() && rest->movementStep.back().isStack) {
        SetMovementStep(rest->movementStep.back(), headSide);
        return;
    }
    half.straightEnd = 0.4f;
    half.straightCircle = {headSide ? 0.4f : -0.4f, 0, 0};
}

void StackedComponent::ShowSecondLayer() {
    const auto& layers = characterValue.stackedCharacterValue;
    const int s = segment->GetStackIndex();
    if (segment->GetStackedCount() < 2) return;
    const int t = s + 1 < static_cast<int>(layers.size()) ? s + 1 : s;
    MapManager* board = segment->GetCharacterController() ? segment->GetCharacterController()->Board() : nullptr;
    const ColorData* colour = board ? board->FindColor(layers[t].colorType) : nullptr;
    if (!colour) return;
    for (SpriteRenderer* piece : {sprite2.Get(), sprite2Circle.Get(), rotateSprite2.Get(), rotateSprite2Circle.Get()})
        if (piece) piece->color = colour->color;
}

void StackedComponent::SetMovementStep(const MovementStep& step, bool headSide) {
    if (!step.isStack || kind != SegmentType::Body) return;
    Half& half = headSide ? one : two;
    if (!half.capped) return;  // this side runs on into the next body
    if (headSide) {
        half.straightShown = step.isFirstStraightState;
        half.straightEnd = step.firstStraightPosition.x;
        half.straightCircle = step.firstStraightCirclePosition;
        half.bentShown = step.isFirstRotateState;
        half.bentSprite = step.firstRotateSprite;
        half.bentCircle = step.firstRotateCirclePosition;
        half.bentCircleRotation = step.firstRotateCircleRotation;
    } else {
        half.straightShown = step.isLastStraightTwoState;
        half.straightEnd = -step.lastStraightPosition.x;
        half.straightCircle = step.lastStraightTwoCirclePosition;
        half.bentShown = step.isLastRotateTwoState;
        half.bentSprite = step.lastRotateTwoSprite;
        half.bentCircle = step.lastRotateTwoCirclePosition;
        half.bentCircleRotation = step.lastRotateTwoCircleRotation;
    }
    LayOut();
}

void StackedComponent::LayOut() {
    // A straight half is one picture of the stripe from just past the middle to the picture's far side (a cell
    // from the middle), drawn only as far as the half reaches: to its end, or to the body's edge where the next
    // body's stripe takes over (beyond it that body may bend away).
    constexpr float edge = 0.54f;
    auto straight = [edge](SpriteRenderer* piece, SpriteRenderer* circle, const Half& half) {
        if (!piece) return;
        const float reach = half.capped ? half.straightEnd : edge;
        piece->GetObject().SetActive(!half.capped || half.straightShown);
        piece->style.mode = DrawMode::Filled;
        piece->style.fillMethod = FillMethod::Horizontal;
        piece->style.fillAmount = std::clamp((reach + 1) / 2, 0.0f, 1.0f);
        if (circle) {
            circle->GetObject().SetActive(half.capped);
            circle->GetObject().SetLocalPosition(half.straightCircle);
        }
    };
    straight(sprite1.Get(), sprite1Circle.Get(), one);
    if (sprite1) sprite1->style.fillOrigin = 0;
    straight(sprite2.Get(), sprite2Circle.Get(), two);
    if (sprite2) sprite2->style.fillOrigin = 1;
    auto bent = [](SpriteRenderer* piece, SpriteRenderer* circle, const Half& half, const std::string& whole) {
        if (!piece) return;
        piece->GetObject().SetActive(!half.capped || half.bentShown);
        piece->sprite = half.capped && !half.bentSprite.empty() ? half.bentSprite : whole;
        if (circle) {
            circle->GetObject().SetActive(half.capped);
            circle->GetObject().SetLocalPosition(half.bentCircle);
            circle->GetObject().localRotation =
                EulerDegrees(half.bentCircleRotation.x, half.bentCircleRotation.y, half.bentCircleRotation.z);
        }
    };
    bent(rotateSprite1.Get(), rotateSprite1Circle.Get(), one, wholeBentOne);
    bent(rotateSprite2.Get(), rotateSprite2Circle.Get(), two, wholeBentTwo);
}

void StackedComponent::SetRotate(bool bent, float) {
    if (straightObject) straightObject->SetActive(!bent);
    if (bentObject) bentObject->SetActive(bent);
}

void StackedComponent::SetHidden(bool state) {
    SetState(!state);
}

void StackedComponent::Disconnect() {
    SetHidden(segment->IsHidden() || segment->IsDirty());
}

void StackedComponent::SetScissor() {
    if (kind != SegmentType::Body || !segment->IsStacked()) return;
    if (!two.capped) RestingEnd(two, false);
    ShowSecondLayer();
    LayOut();
}

// Dirty.

void DirtyComponent::Init(Segment& owner, const CharacterValue& value) {
    FeatureComponent::Init(owner, value);
    SetState(value.isDirty);
}

void DirtyComponent::UnDirty() {
    SetState(false);
}

}  // namespace vorn
