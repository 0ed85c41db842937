/*
 * Keeps the climb's menu button in step with the climb state held by UserManager. The
 * "UpdateAncientClimb" event, sent by the climb's pages after they change that state, leads to
 * Refresh, while SetTimer chooses between the label and the countdown.
 */
#include "meta/climb/AncientClimbButton.h"

#include "meta/menu/MenuController.h"
#include "userdata/UserManager.h"

namespace vorn {

void AncientClimbButton::Awake() {
    EventManager::Instance().RegisterGlobalEvent("UpdateAncientClimb", *this, &AncientClimbButton::UpdateAncientClimb);
}

// The arguments match those of the registration in Awake, so that same handler is gone before the
// base class tears down.
void AncientClimbButton::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateAncientClimb", *this, &AncientClimbButton::UpdateAncientClimb);
    EventButton::OnDestroy();
}

void AncientClimbButton::UpdateAncientClimb(const EventPayload&) {
    Refresh();
}

EventButton::Access AncientClimbButton::EventAccess() {
    UserManager& user = UserManager::Instance();
    return {user.GetLevel() >= user.GetAncientClimbUnlockLevel(), user.IsAncientClimbUnlocked()};
}

void AncientClimbButton::SetTimer() {
    const Access access = EventAccess();
    if (!access.unlocked || !access.reached) return;
    UserManager& user = UserManager::Instance();
    if (user.GetAncientClimbStartedStage() == AncientStage::None) {
        ShowLabel();
        return;
    }
    // The callback holds a Weak pointer because the button can be gone when the time runs out: the
    // climb is reset either way, and the button is refreshed only if it still exists.
    Weak<AncientClimbButton> self(this);
    ShowCountdown(user.GetAncientClimbEndTime(), [self] {
        UserManager::Instance().ResetAncientClimbState();
        if (AncientClimbButton* button = self.Get()) button->Refresh();
    });
}

Object& AncientClimbButtonView(Object& slot) {
    EventButtonParts parts = EventButtonView(slot, "AncientClimb", "mountain", "ANCIENT_CLIMB_SHORT",
                                             "ANCIENT_CLIMB_TUTORIAL", &MenuController::AncientClimb);
    AncientClimbButton& button = parts.cell.Add<AncientClimbButton>();
    Attach(button, parts);
    return parts.cell;
}

}  // namespace vorn
