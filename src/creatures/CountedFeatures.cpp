/*
 * Runs a countdown for the frozen, hidden and lock features. An event from the EventManager
 * reaches Handle, the subclass's Counts decides whether it matters, and Decrease lowers the count,
 * refreshes the label, lets OnStep play the effects and has Write copy the result to the segment.
 * Each component keeps its own count, so the segments of one Vorn agree because they start from
 * the same value and hear the same events.
 */
#include "creatures/CountedFeatures.h"

#include "creatures/CharacterController.h"
#include "creatures/Head.h"
#include "creatures/MarkerFeatures.h"
#include "engine/async/Awaiters.h"
#include "level/CellEffects.h"

namespace vorn {

void CountedFeatureComponent::Init(Segment& owner, const CharacterValue& value) {
    FeatureComponent::Init(owner, value);
    // The flag and the count are set before the handler is registered, so the first event finds
    // them ready. InitialCount reads characterValue, which the base Init has just stored.
    isActive = true;
    count = InitialCount();
    EventManager::Instance().RegisterGlobalEvent(EventName(), *this, &CountedFeatureComponent::Handle);
    ShowCount();
}

void CountedFeatureComponent::Handle(const EventPayload& data) {
    if (isActive && !IsDestroyed() && Counts(data)) Decrease(data);
}

void CountedFeatureComponent::Decrease(const EventPayload& data) {
    --count;
    const bool ended = count == 0;
    // Cleared before the calls below, so an event raised from inside them cannot take the count
    // past 0.
    if (ended) isActive = false;
    ShowCount();
    OnStep(data, ended);
    Write();
}

std::string CountedFeatureComponent::CountLabel() const {
    return count > 0 ? std::to_string(count) : "";
}

void CountedFeatureComponent::ShowCount() {
    if (countText) countText->SetText(CountLabel());
}

// Frozen.

void FrozenComponent::Init(Segment& owner, const CharacterValue& value) {
    CountedFeatureComponent::Init(owner, value);
    // The ice is drawn upright whatever the segment's turn.
    KeepUpright(GetObject());
}

void FrozenComponent::SetRotate(bool, float) {
    KeepUpright(GetObject());
}

bool FrozenComponent::Counts(const EventPayload& data) const {
    // A finished Vorn of any colour counts; a payload that yields no BoardVorn leaves the count
    // alone.
    return BoardVorn::FromPayload(data) != nullptr;
}

void FrozenComponent::OnStep(const EventPayload&, bool ended) {
    MapManager* board = segment->GetCharacterController() ? segment->GetCharacterController()->Board() : nullptr;
    // Only the head plays the sound, once per step for the whole Vorn.
    if (kind == SegmentType::Head) PlayCellSound(iceSound);
    // A start value of 3 gives two hit bursts and then the destruct burst. That burst is started
    // before SetState switches the marker off.
    if (!ended) {
        PlayUnderRoot(board, hitParticle.Get());
        return;
    }
    PlayUnderRoot(board, destructParticle.Get());
    SetState(false);
}

void FrozenComponent::Write() {
    if (Head* head = dynamic_cast<Head*>(segment))
        head->SetFrozen(count > 0, count);
    else
        segment->SetFrozenState(count > 0, count);
}

// Hidden.

bool HiddenComponent::Counts(const EventPayload& data) const {
    return BoardVorn::FromPayload(data) != nullptr;
}

void HiddenComponent::OnStep(const EventPayload&, bool ended) {
    if (!ended) return;
    // The flag is cleared here although Write clears it again afterwards, so SetUnHiddenState
    // already finds the segment uncovered.
    segment->SetHiddenState(false, 0);
    segment->SetUnHiddenState();
    SetState(false);
}

void HiddenComponent::Write() {
    segment->SetHiddenState(count > 0, count);
}

std::string HiddenComponent::CountLabel() const {
    // The tail shows the count down to 0 before the grey cover goes.
    return std::to_string(count);
}

void HiddenComponent::Disconnect() {
    // Brings the marker back only while the count is still running; a cover that has ended stays
    // off.
    if (featureObject) featureObject->SetActive(isActive);
}

// Lock.

void LockComponent::Init(Segment& owner, const CharacterValue& value) {
    // The colour is set ahead of the base Init because that registers the handler, and Counts
    // compares keys with lockColor.
    lockColor = value.lockCharacterValue.colorType;
    isGold = lockColor == ColorType::Yellow;
    CountedFeatureComponent::Init(owner, value);
    // The padlock sits on the body next to the head; a Vorn without a body carries it on its head.
    showsIcon =
        owner.type == SegmentType::Head ? CellCount() <= 2 : owner.type == SegmentType::Body && owner.GetIndex() == 1;
    // With 2 cells the head carries the padlock, with 4 cells the body of index 1 does. The other
    // segments hide their marker but go on counting.
    SetState(showsIcon);
    if (goldIcon) goldIcon->SetActive(isGold);
    if (silverIcon) silverIcon->SetActive(!isGold);
    KeepUpright(GetObject());
}

void LockComponent::SetRotate(bool, float) {
    KeepUpright(GetObject());
}

Vector3 LockComponent::IconPosition() const {
    return GetObject().Position();
}

std::string LockComponent::CountLabel() const {
    // A lock that opens at the first key needs no number.
    return count > 1 ? std::to_string(count) : "";
}

bool LockComponent::Counts(const EventPayload& data) const {
    const BoardSegment* carrier = BoardSegment::FromPayload(data);
    const auto* head = dynamic_cast<const Segment*>(carrier);
    return head && head->IsKey() && head->GetCharacterValue().keyCharacterValue.colorType == lockColor;
}

void LockComponent::OnStep(const EventPayload& data, bool ended) {
    // Limited to the carrier of the padlock, so one key starts one flight and not one for each
    // segment of the Vorn.
    if (showsIcon)
        if (auto* head = dynamic_cast<Head*>(BoardSegment::FromPayload(data)))
            if (KeyComponent* key = head->Feature<KeyComponent>(VornFeature::Key)) key->PlayAnimation(IconPosition());
    if (!ended) return;
    if (showsIcon && featureObject)
        StartCoroutine(OpenLater(Weak<LockComponent>(this)));
    else
        SetState(false);
}

Task LockComponent::OpenLater(Weak<LockComponent> self) {
    // The padlock stays until the key has landed on it.
    co_await Seconds(keyFlightSeconds);
    // The segment may have gone during the wait, taking this component with it; the weak reference
    // shows that.
    if (!self) co_return;
    MapManager* board =
        self->segment->GetCharacterController() ? self->segment->GetCharacterController()->Board() : nullptr;
    PlayUnderRoot(board, (self->isGold ? self->goldParticle : self->silverParticle).Get());
    self->SetState(false);
}

void LockComponent::Write() {
    if (Head* head = dynamic_cast<Head*>(segment))
        head->SetLock(count > 0, count);
    else
        segment->SetLockState(count > 0, count);
}

}  // namespace vorn
