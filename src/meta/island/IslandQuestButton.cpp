/*
 * Gives the shared EventButton the island quest's access conditions and its timer. Both an
 * "UpdateIslandQuest" event and the end of a countdown lead to Refresh, so the button follows the
 * state kept in UserManager and stores none of its own here.
 */
#include "meta/island/IslandQuestButton.h"

#include "meta/menu/MenuController.h"
#include "userdata/UserManager.h"

namespace vorn {

void IslandQuestButton::Awake() {
    EventManager::Instance().RegisterGlobalEvent("UpdateIslandQuest", *this, &IslandQuestButton::UpdateIslandQuest);
}

void IslandQuestButton::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateIslandQuest", *this, &IslandQuestButton::UpdateIslandQuest);
    // The override replaces the base's clean-up, so it has to be called explicitly.
    EventButton::OnDestroy();
}

void IslandQuestButton::UpdateIslandQuest(const EventPayload&) {
    Refresh();
}

EventButton::Access IslandQuestButton::EventAccess() {
    UserManager& user = UserManager::Instance();
    return {user.GetLevel() >= user.GetIslandQuestUnlockLevel(), user.IsIslandQuestUnlocked()};
}

void IslandQuestButton::SetTimer() {
    const Access access = EventAccess();
    if (!access.unlocked || !access.reached) return;
    UserManager& user = UserManager::Instance();
    if (!user.IsIslandQuestStarted()) {
        ShowLabel();
        return;
    }
    // A cool-down after a loss or a win counts to the reload time, a running quest to its end
    // time.
    const bool coolingDown = user.IsIslandQuestLoseReloaded() || user.IsIslandQuestWinReloaded();
    Weak<IslandQuestButton> self(this);
    ShowCountdown(coolingDown ? user.GetIslandQuestReloadTime() : user.GetIslandQuestEndTime(), [self] {
        // The reset comes first and does not need the button, so it happens even if the button is
        // gone; Refresh then reads the state after the reset.
        UserManager::Instance().ResetIslandStreakState();
        if (IslandQuestButton* button = self.Get()) button->Refresh();
    });
}

Object& IslandQuestButtonView(Object& slot) {
    EventButtonParts parts = EventButtonView(slot, "IslandQuest", "island-flag", "ISLAND_QUEST_SHORT",
                                             "ISLAND_QUEST_TUTORIAL", &MenuController::IslandQuest);
    IslandQuestButton& button = parts.cell.Add<IslandQuestButton>();
    Attach(button, parts);
    return parts.cell;
}

}  // namespace vorn
