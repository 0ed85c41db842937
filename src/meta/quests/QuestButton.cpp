/*
 * Shows or hides the menu's quest button by the player's level and runs its first-time pointer.
 * Awake subscribes to the UpdateQuest event and OnDestroy unsubscribes; the event and Init both
 * start the SetQuest coroutine, which works out the state, switches the objects and, after a short
 * wait, turns the pointer on or off. The quest page sends that event when it unlocks the quests,
 * which ends the pointer.
 */
#include "meta/quests/QuestButton.h"

#include "engine/async/Awaiters.h"
#include "meta/battle_pass/BattlePassButton.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void QuestButton::Awake() {
    EventManager::Instance().RegisterGlobalEvent("UpdateQuest", *this, &QuestButton::UpdateQuest);
}

void QuestButton::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateQuest", *this, &QuestButton::UpdateQuest);
}

void QuestButton::Init() {
    // The badge follows the tasks on every menu set-up, not only the first.
    if (badge) Show(badge, UserManager::Instance().IsClaimTaskAvailable());
    if (isInitialized) return;
    isInitialized = true;
    StartCoroutine(SetQuest(this));
}

void QuestButton::UpdateQuest(const EventPayload&) {
    StartCoroutine(SetQuest(this));
}

Task QuestButton::SetQuest(QuestButton* self) {
    UserManager& user = UserManager::Instance();
    const bool reached = user.GetLevel() >= user.GetQuestUnlockLevel();
    const bool open = user.IsQuestUnlocked() && reached;
    const bool tutorial = !user.IsQuestUnlocked() && reached;
    // Clearing the flag lets the next Init run SetQuest again, for as long as the quests are still
    // locked.
    if (tutorial) self->isInitialized = false;
    Show(self->questObject, open || tutorial);
    Show(self->questParent, open || tutorial);
    co_await Seconds(settleDelay);
    self->ShowQuestTutorial(tutorial);
}

void QuestButton::ShowQuestTutorial(bool state) {
    if (state) {
        if (isTutorial || AnotherIntroductionUp(questTutorial)) return;
        isTutorial = true;
        Show(questTutorial, true);
        Show(questTutorialHand, true);
        if (questObject && questTutorial) {
            questTutorial->SetAsLastSibling();
            // Read after the overlay has moved to the end: if both share a parent, that move can
            // shift this index, and the button would return to the wrong place.
            siblingIndex = questObject->GetSiblingIndex();
            objectPosition = questObject->Position();
            questObject->SetParent(questTutorial, true);
            if (questTutorialHand) questTutorialHand->SetAsLastSibling();
        }
        return;
    }
    if (!isTutorial) return;
    isTutorial = false;
    Show(questTutorial, false);
    Show(questTutorialHand, false);
    if (questObject && questParent) {
        questObject->SetParent(questParent, true);
        questObject->SetSiblingIndex(siblingIndex);
        questObject->SetPosition(objectPosition);
    }
}

}  // namespace vorn
