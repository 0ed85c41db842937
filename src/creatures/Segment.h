#pragma once
// One cell of a Vorn: the head, a body or the tail. The controller drives its segments through these operations at
// fixed moments (built, each frame of a step, a bump, the hole, done, stacked, washed, cut); Head, Body and Tail
// draw them. The feature looks (frozen, hidden, key, lock, dirty, stacked, straight, time bonus, scissor) are
// components a segment makes from the `Character` asset's templates; until a feature has a look its field stays
// empty and every call on it is skipped.
#include <array>
#include <string>

#include "creatures/CharacterConfig.h"
#include "creatures/FeatureComponent.h"
#include "creatures/SegmentState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "level/BoardSegment.h"
#include "level/Level.h"
#include "level/MapManager.h"

namespace vorn {

class CharacterController;
struct ColorData;

// The pictures of a segment standing in a hole, by the way it travelled in.
struct HoleSprites {
    std::string left, leftOutline, right, rightOutline, up, upOutline, down, downOutline;
    // The fill and outline for that way; both empty for None.
    std::pair<std::string, std::string> For(DirectionType way) const;
};

// The unit vector of a board direction in the world (y up); zero for None.
Vector3 DirectionVector(DirectionType direction);
const char* DirectionName(DirectionType direction);
// "LeftToUp" for a turn an end can take (not a reversal, no None); "" otherwise.
std::string TurnName(DirectionType one, DirectionType two);

class Segment : public Component, public BoardSegment {
  public:
    Weak<Object> segment;
    SegmentType type = SegmentType::Head;
    HoleSprites holeSprites;

    // Sorting orders in the board's layer, between the floor (0) and a hole's rim, so that a Vorn slides under the
    // rim into its hole. Every outline lies below every fill: that is what joins the pieces without a seam.
    static constexpr const char* layer = "Board";
    static constexpr int outlineOrder = 1;
    static constexpr int fillOrder = 2;
    static constexpr int faceOrder = 3;
    // A stacked segment's pictures are raised by this much for every layer under its Vorn.
    static constexpr int stackRaise = 3;

    virtual void Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected,
                      SegmentState state, int id);
    // Turns a segment between two others after a step (body, inner ends of a chain).
    virtual void Rotate(Vector3 direction, DirectionType one, DirectionType two) = 0;
    // The end's step animation name; isReverse for the trailing end ("_Reverse" is appended, also to "").
    virtual std::string Rotate(DirectionType one, DirectionType two, bool isReverse);
    virtual void Disconnect() = 0;
    // count: nodes left on the route. An end with count < 2 returns its hole animation's name.
    virtual std::string SetToHole(int count) = 0;
    virtual void SetToDone();
    virtual std::string BlockMovement(DirectionType one, DirectionType two);
    virtual void UnFeatures() = 0;
    virtual void UnLinkFeatures() = 0;
    // step may be null (nothing happens).
    virtual void SetMovementStep(const MovementStep* step, const std::string& stateName, bool isComplete) = 0;
    virtual void SetMovementParticle(bool state);
    virtual void SetUnderStack(bool state) = 0;
    virtual void SetOverStack(bool state) = 0;
    // The bucket's sponge has passed: the mud goes and the segment shows its colour (grey while hidden).
    void SetUnDirtyState() override;
    virtual const MovementStep* GetMovementStep() const;
    virtual void SetScissor();

    Component& SegmentComponent() override { return *this; }
    const CharacterValue& GetCharacterValue() const override { return characterValue; }
    CharacterController* GetCharacterController() const { return character; }
    int GetStackedCount() const { return stackedCount; }
    bool IsStacked() const { return isStacked; }
    int GetLockCount() const { return lockCount; }
    bool IsLock() const { return isLock; }
    bool IsKey() const { return isKey; }
    bool IsScissor() const override { return isScissor; }
    bool IsTimeBonus() const { return isTimeBonus; }
    bool IsStraight() const { return isStraight; }
    int GetFrozenCount() const { return frozenCount; }
    bool IsFrozen() const { return isFrozen; }
    int GetHiddenCount() const { return hiddenCount; }
    bool IsHidden() const { return isHidden; }
    bool IsDirty() const { return isDirty; }
    bool IsConnected() const { return isConnected; }
    SegmentState GetSegmentState() const { return segmentState; }
    ColorType GetColorType() const { return colorType; }
    bool IsHole() const { return isHole; }
    bool IsIntoHole() const { return isIntoHole; }
    DirectionType GetDirectionType() const { return directionType; }
    int GetIndex() const { return index; }

    void SetStackedState(bool state) { isStacked = state; }
    void SetKeyState(bool state) { isKey = state; }
    void SetScissorState(bool state) { isScissor = state; }
    void SetTimeBonusState(bool state) { isTimeBonus = state; }
    void SetStraightState(bool state) { isStraight = state; }
    void SetFrozenState(bool state, int count) { isFrozen = state, frozenCount = count; }
    void SetHiddenState(bool state, int count) { isHidden = state, hiddenCount = count; }
    void SetLockState(bool state, int count) { isLock = state, lockCount = count; }
    // A bucket washes the segment; a clean segment lets the controller take the drag again.
    void SetDirtyState(bool state) override;
    int GetStackIndex() const;
    // Hides the whole segment: it has sunk out of sight.
    void UnHole();

    // The feature component of that kind, or null when the segment lacks the feature.
    template <class T>
    T* Feature(VornFeature feature) const {
        return dynamic_cast<T*>(features[static_cast<int>(feature)].Get());
    }
    // The colour the segment shows: Dirty over Gray (hidden) over its own.
    ColorType LookColor() const;
    // Draws the segment in the colour it shows now.
    void RefreshLook();
    // The hidden count has run out: the segment takes its colours back.
    void SetUnHiddenState();
    void PlayScissorAnimation(Vector3 position) override;

  protected:
    // Makes the feature components the value asks for, in the order of `Feature`, from the asset's templates.
    void CreateFeatures();
    // Tints the segment's own pictures with a palette entry.
    virtual void ShowLook(const ColorData& colour) = 0;
    // Every feature component, for the calls all of them take.
    template <class F>
    void ForFeatures(F call) {
        for (auto& f : features)
            if (f) call(*f);
    }
    std::array<Weak<FeatureComponent>, featureCount> features;

    // The palette entry of a colour (the board's palette), or null.
    const ColorData* Palette(ColorType colorType) const;
    static void Tint(SpriteRenderer* sprite, Color color) {
        if (sprite) sprite->color = color;
    }

    CharacterController* character = nullptr;
    CharacterValue characterValue;
    ColorType colorType = ColorType::Cream;
    int stackedCount = 0;
    bool isStacked = false, isLock = false;
    int lockCount = 0;
    bool isKey = false, isFrozen = false;
    int frozenCount = 0;
    bool isHidden = false;
    int hiddenCount = 0;
    bool isConnected = false;
    SegmentState segmentState = SegmentState::Free;
    bool isScissor = false, isTimeBonus = false, isStraight = false, isDirty = false;
    int index = 0;
    DirectionType directionType = DirectionType::None;
    bool isHole = false;
    bool isIntoHole = false;
};

}  // namespace vorn
