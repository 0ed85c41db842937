/*
 * Runs the face, knot and picker arrows of a Vorn's leading segment. Init subscribes to the picker
 * events, sets the look and starts the blinking, which goes on as a coroutine that holds the head
 * only weakly. isBlinking lets that loop continue, while isInBlinking keeps a second one from
 * starting beside it. The knot's colour is chosen in one place, from the dirty flag, the hidden
 * countdown and the stored neighbour colour.
 */
#include "creatures/Head.h"

#include "creatures/CharacterController.h"
#include "creatures/MarkerFeatures.h"
#include "engine/async/Awaiters.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vorn {

void Head::Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
                int id) {
    Segment::Init(baseCharacter, value, connected, state, id);
    type = SegmentType::Head;
    GetObject().name = "Head";
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("CharacterPickerPowerUpSelect", *this, &Head::CharacterPickerPowerUpSelect);
    events.RegisterGlobalEvent("CharacterPickerPowerUpCancel", *this, &Head::CharacterPickerPowerUpCancel);
    events.RegisterGlobalEvent("CharacterPickerPowerUpUsed", *this, &Head::CharacterPickerPowerUpUsed);
    // A connected head whose state is neither Free nor Link shows neither of the two objects.
    if (normalSegment) normalSegment->SetActive(!connected || state == SegmentState::Free);
    if (linkSegment) linkSegment->SetActive(connected && state == SegmentState::Link);
    CreateFeatures();
    RefreshLook();
    Blinking();
}

void Head::ShowFace(int frame) {
    // Out-of-range frames are clamped: with five pictures, frame 7 shows index 4.
    if (faceSprite && !face.empty()) faceSprite->sprite = face[std::clamp(frame, 0, static_cast<int>(face.size()) - 1)];
}

void Head::PlaceFace(Vector3 position, Vector3 rotation) {
    EndSegment::PlaceFace(position, rotation);
    if (!sleepFace) return;
    Object& sleeping = sleepFace->GetObject();
    sleeping.SetLocalPosition(position);
    sleeping.localRotation = EulerDegrees(rotation.x, rotation.y, rotation.z);
}

void Head::SetSleepingState(bool state) {
    if (sleepFace) sleepFace->GetObject().SetActive(state);
    if (faceSprite) faceSprite->GetObject().SetActive(!state);
}

void Head::Blinking() {
    if (IsDestroyed() || !isBlinking || (isConnected && segmentState == SegmentState::Link)) return;
    if (isFrozen || isLock) {
        // A head that starts asleep skips the random first wait of up to 9 seconds, so it opens
        // its face as soon as it wakes.
        isFirstBlink = false;
        SetSleepingState(true);
        return;
    }
    if (isInBlinking) return;
    isInBlinking = true;
    StartCoroutine(BlinkLoop(Weak<Head>(this)));
}

Task Head::BlinkLoop(Weak<Head> self) {
    try {
        // The head can be destroyed during any wait, so self is tested again after each co_await
        // before it is used.
        while (self && self->isBlinking) {
            const int firstWait = self->isFirstBlink ? GameRandom().IntInclusive(0, firstBlinkMaxWait) : 0;
            self->isFirstBlink = false;
            co_await Seconds(firstWait);
            if (!self || !self->isBlinking) co_return;
            self->SetSleepingState(false);
            co_await Seconds(GameRandom().IntInclusive(4, 5));
            if (!self || !self->isBlinking) co_return;
            Head* head = self.Get();
            head->blinkTween.Kill();
            // The counter is shared because the update callback keeps its own copy of the pointer
            // and advances the same number. Frame 0 shows at once, then frames 1 to 4 fall due at
            // t = 0.25, 0.5, 0.75 and 1. An update shows one frame at most, so after a long tick
            // OnComplete still makes sure the open face comes last.
            auto step = std::make_shared<int>(0);
            head->ShowFace((*step)++);
            head->blinkTween = TweenFloat(head->Life(), 0, 1, blinkTime,
                                          [self, step](float t) {
                                              if (!self) return;
                                              if (*step > blinkFrames) return;
                                              if (t >= static_cast<float>(*step) / blinkFrames)
                                                  self->ShowFace((*step)++);
                                          })
                                   .SetEase(Ease::Linear)
                                   .OnComplete([self] {
                                       if (self) self->ShowFace(static_cast<int>(self->face.size()) - 1);
                                   });
            co_await Seconds(blinkTime);
            if (!self) co_return;
            self->isInBlinking = false;
            if (!self->isBlinking) co_return;
            self->isInBlinking = true;
        }
    } catch (const std::exception& error) {
        log::Error("Head - Blinking - Exception: {}", error.what());
    }
}

// The bonus is granted before the base class handles the hole. Grant disarms the marker through
// PlayAnimation, so a further call adds no time.
std::string Head::SetToHole(int count) {
    // Whether the head leads or trails into the hole, the clock gains the bonus once.
    if (!isHole && isTimeBonus)
        if (auto* bonus = Feature<TimeBonusComponent>(VornFeature::TimeBonus)) bonus->Grant();
    return EndSegment::SetToHole(count);
}

void Head::SetFrozen(bool state, int count) {
    SetFrozenState(state, count);
    // Blinking tests isFrozen and isLock together, so a head that thaws while still locked keeps
    // its sleeping face.
    if (!state && count <= 0) Blinking();
}

void Head::SetLock(bool state, int count) {
    SetLockState(state, count);
    if (!state && count <= 0) Blinking();
}

void Head::SetToDone() {
    // The pointer is cast because the payload keeps its exact type: a listener must read it as
    // BoardSegment*, not as Head*.
    EventManager::Instance().SendGlobalEvent("CharacterDraggingDone", static_cast<BoardSegment*>(this));
    Segment::SetToDone();
}

void Head::UnFeatures() {
    // The loop sees this flag only when its current wait ends; a blink already being drawn is not
    // cut short here.
    isBlinking = false;
    EndSegment::UnFeatures();
    if (sleepFace) sleepFace->GetObject().SetActive(false);
}

void Head::UnLinkFeatures() {
    isBlinking = false;
    EndSegment::UnLinkFeatures();
}

void Head::Disconnect() {
    EndSegment::Disconnect();
}

void Head::SetCatchingColor(const ColorData* colorData, int hidden, bool dirtyState) {
    // A null colour keeps the one stored earlier.
    if (colorData) catchingColor = *colorData;
    isDirtyState = dirtyState;
    if (hidden > 0) {
        hiddenValue = hidden;
        EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &Head::CharacterDone);
    }
    ShowCatchingColor();
}

void Head::ShowCatchingColor() {
    if (!linkKnotSprite) return;
    const ColorData* shown = isDirtyState      ? Palette(ColorType::Dirty)
                             : hiddenValue > 0 ? Palette(ColorType::Gray)
                             : catchingColor   ? &*catchingColor
                                               : nullptr;
    // Without a palette entry for the neighbour there is nothing to tie: the knot stays away.
    linkKnotSprite->GetObject().SetActive(shown != nullptr);
    if (shown) Tint(linkKnotSprite.Get(), shown->color);
}

void Head::SetUnDirtyState() {
    // The flag must fall before ShowCatchingColor runs, since Dirty outranks the other colours
    // there.
    isDirtyState = false;
    Segment::SetUnDirtyState();
    if (isConnected) ShowCatchingColor();
}

void Head::CharacterDone(const EventPayload&) {
    if (hiddenValue <= 0) return;
    // With hiddenValue 2, the first event leaves 1 and the knot unchanged; the second reaches 0,
    // drops the listener and repaints the knot.
    if (--hiddenValue == 0) {
        EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &Head::CharacterDone);
        ShowCatchingColor();
    }
}

void Head::CharacterPickerPowerUpSelect(const EventPayload&) {
    if (isConnected && segmentState == SegmentState::Link) return;
    // Offered only when the pick can finish: the Vorn rests, can leave from here and has an open hole to use up.
    if (!character || !character->CanBePicked(this)) return;
    isCharacterPicker = true;
    if (arrowObject) arrowObject->SetActive(true);
}

void Head::CharacterPickerPowerUpCancel(const EventPayload&) {
    isCharacterPicker = false;
    if (arrowObject) arrowObject->SetActive(false);
}

// Every marked head hears this event and compares the sent position with its own. The limit is on
// the squared distance, so a match lies within 0.00001 units; the matching head goes on with the
// pick and the others withdraw their arrows. A payload that is not a Vector3 is ignored.
void Head::CharacterPickerPowerUpUsed(const EventPayload& data) {
    const Vector3* at = std::any_cast<Vector3>(&data);
    if (!at || !isCharacterPicker) return;
    const Vector3 offset = *at - GetObject().Position();
    if (glm::dot(offset, offset) < 1e-10f) {
        if (character) character->SetCharacterPicker(this);
    } else {
        CharacterPickerPowerUpCancel(data);
    }
}

// The head is identified by its position alone, so it must not move between the sending and the
// comparison in CharacterPickerPowerUpUsed.
void Head::SelectCharacterPicker() {
    if (isCharacterPicker)
        EventManager::Instance().SendGlobalEvent("CharacterPickerPowerUpUsed", GetObject().Position());
}

void Head::OnDestroy() {
    // The listeners end with the component; nothing else holds the head.
    blinkTween.Kill();
}

}  // namespace vorn
