/*
 * Drives the battle pass button in the menu: its visibility, countdown, key bar, badge,
 * introduction and the flight of newly won keys. SetBattlePass is the main path, started by Init,
 * by the ReloadBattlePass event and by the timer when it runs out. It decides between an ended
 * season, an open one and the introduction, refreshes the display, and after a delay handles the
 * tutorial and the keys. UpdateBattlePass and OnEnable refresh only the numbers.
 */
#include "meta/battle_pass/BattlePassButton.h"

#include <memory>

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "engine/tween/Tween.h"
#include "meta/battle_pass/BattlePassClaims.h"
#include "meta/battle_pass/BattlePassController.h"
#include "meta/rewards/ParticleCollector.h"
#include "platform/Vibration.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

// Reaching the level is not enough: until the pass is also unlocked, the button is in its
// introduction and the timer and badge stay untouched.
bool IsOpen() {
    UserManager& user = UserManager::Instance();
    return user.IsBattlePassUnlocked() && user.GetLevel() >= user.GetBattlePassUnlockLevel();
}

}  // namespace

// Looks for an active sibling whose name ends in "Tutorial", so the check depends on how those
// objects are named: "ShopTutorial" would count, "TutorialHand" would not.
bool AnotherIntroductionUp(const Object* own) {
    const Object* parent = own ? own->Parent() : nullptr;
    if (!parent) return false;
    constexpr std::string_view suffix = "Tutorial";
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        const Object& child = parent->Child(i);
        // The length test must come before the comparison, since the unsigned subtraction there
        // would wrap for a shorter name.
        if (&child == own || !child.ActiveSelf() || child.name.size() < suffix.size()) continue;
        if (child.name.compare(child.name.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
    }
    return false;
}

void BattlePassButton::Awake() {
    Listen();
}

void BattlePassButton::Listen() {
    // Both Awake and SetBattlePass call this, and the flag keeps the handlers from being
    // registered twice.
    if (isAwake) return;
    isAwake = true;
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("UpdateBattlePass", *this, &BattlePassButton::UpdateBattlePass);
    events.RegisterGlobalEvent("ReloadBattlePass", *this, &BattlePassButton::ReloadBattlePass);
}

void BattlePassButton::OnDestroy() {
    EventManager& events = EventManager::Instance();
    events.RemoveGlobalEvent("UpdateBattlePass", *this, &BattlePassButton::UpdateBattlePass);
    events.RemoveGlobalEvent("ReloadBattlePass", *this, &BattlePassButton::ReloadBattlePass);
}

void BattlePassButton::OnEnable() {
    RefreshTimer();
    RefreshBadge();
}

void BattlePassButton::Init() {
    // Repeated menu set-ups do nothing, except during the introduction, when SetBattlePass clears
    // the flag again.
    if (isInitialized) return;
    isInitialized = true;
    StartCoroutine(SetBattlePass(this));
}

void BattlePassButton::UpdateBattlePass(const EventPayload&) {
    RefreshBadge();
    RefreshTimer();
}

void BattlePassButton::ReloadBattlePass(const EventPayload&) {
    StartCoroutine(SetBattlePass(this));
}

void BattlePassButton::RefreshTimer() {
    UserManager& user = UserManager::Instance();
    if (!IsOpen()) return;  // no countdown during the introduction, before the first visit
    if (timerManager) {
        Weak<BattlePassButton> self(this);
        // When the time is up the whole set-up runs again, and its check of the end date can then
        // open the end page.
        timerManager->Show(user.GetBattlePassEndDate().ToWallTime(), TimerType::Auto, [self] {
            if (BattlePassButton* button = self.Get()) button->StartCoroutine(SetBattlePass(button));
        });
    }
    const int current = user.GetBattlePassCurrentTier();
    int required = user.GetTierRequireKey(current);
    // Keeps the division for the slider from dividing by zero.
    if (required == 0) required = 1;
    const int keys = user.GetBattlePassCurrentKey();
    // No tier data for the current index means the player is past the last one. With 3 keys of 5
    // the bar shows 0.6 and "3/5"; at index 31 after a last tier of 30 it is full and the tier
    // text says 30.
    const bool complete = !user.GetBattlePassTier(current);
    if (keySlider) keySlider->SetValue(complete ? 1.0f : static_cast<float>(keys) / required, false);
    if (keyText) {
        // Past the last tier the bar says so in words; the fonts have no tick.
        keyText->direction = complete ? text::Direction::Auto : text::Direction::LeftToRight;
        keyText->SetText(complete ? LocalizeSetting::GetLocalizationString("UI", "PASS_BAR_COMPLETE")
                                  : std::to_string(keys) + "/" + std::to_string(required));
    }
    if (tierText) tierText->SetText(std::to_string(complete ? current - 1 : current));
}

void BattlePassButton::RefreshBadge() {
    if (!IsOpen()) return;
    const int unclaimed = BattlePassClaims::UnclaimedCount();
    Show(battlePassNotif, unclaimed > 0);
    if (battlePassNotifText) battlePassNotifText->SetText(std::to_string(unclaimed));
}

// Below the unlock level both states stay false, and the button is hidden but the rest still runs.
Task BattlePassButton::SetBattlePass(BattlePassButton* self) {
    UserManager& user = UserManager::Instance();
    Show(self->battlePassKey, true);
    Show(self->shakingKey, false);
    bool openSeason = false;
    bool tutorialState = false;
    if (IsOpen()) {
        if (user.GetBattlePassEndDate() < DateTime::Now()) {
            // Registers the handlers even if Awake has not run yet, so that a later
            // ReloadBattlePass can bring the button back after this early return.
            self->Listen();
            if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("EndBattlePass", true);
            co_return;
        }
        openSeason = true;
    }
    if (!user.IsBattlePassUnlocked() && user.GetLevel() >= user.GetBattlePassUnlockLevel()) {
        self->isInitialized = false;  // the next menu set-up looks again until the page has been visited
        // The level is reached but the pass is not unlocked yet: the button shows with its
        // introduction.
        tutorialState = true;
    }
    if (PageManager* pages = PageManager::Instance)
        if (auto* page = dynamic_cast<BattlePassController*>(pages->GetPageByName(BattlePassController::name)))
            page->InitBattlePass(tutorialState);
    self->RefreshTimer();
    Show(self->battlePassObject, tutorialState || openSeason);
    Show(self->battlePassParent, tutorialState || openSeason);
    self->RefreshBadge();
    co_await Seconds(settleDelay);
    // Also called with false, which takes down an introduction left from an earlier run.
    self->ShowBattlePassTutorial(tutorialState);
    // A season that ended while the pass was not open rolls over here, without a page.
    BattlePassClaims::StartNextSeason();
    self->CollectBattlePassParticle();
}

void BattlePassButton::ShowBattlePassTutorial(bool state) {
    if (state) {
        // If another introduction is up, isTutorial stays false. SetBattlePass has already cleared
        // isInitialized, so the next Init tries again.
        if (isTutorial || AnotherIntroductionUp(battlePassTutorial)) return;
        isTutorial = true;
        Show(battlePassTutorial, true);
        Show(battlePassTutorialHand, true);
        if (battlePassObject && battlePassTutorial) {
            battlePassTutorial->SetAsLastSibling();
            // The place among the siblings and the position are read before the move to the
            // tutorial object, because the closing branch needs them to put the button back.
            siblingIndex = battlePassObject->GetSiblingIndex();
            objectPosition = battlePassObject->Position();
            battlePassObject->SetParent(battlePassTutorial, true);
            // Moving the button made it the last child, so the hand is put after it again.
            if (battlePassTutorialHand) battlePassTutorialHand->SetAsLastSibling();
        }
        return;
    }
    if (!isTutorial) return;
    isTutorial = false;
    Show(battlePassTutorial, false);
    Show(battlePassTutorialHand, false);
    if (battlePassObject && battlePassParent) {
        battlePassObject->SetParent(battlePassParent, true);
        // The index refers to the children of battlePassParent, so it can be restored only after
        // the button is back under it.
        battlePassObject->SetSiblingIndex(siblingIndex);
        battlePassObject->SetPosition(objectPosition);
    }
}

void BattlePassButton::CollectBattlePassParticle() {
    UserManager& user = UserManager::Instance();
    const int keys = user.GetRuntimeWinKey();
    if (keys > 0 && battlePassParticleCollector) {
        // The still key gives way to the shaking one until the collector's last callback swaps
        // them back.
        Show(battlePassKey, false);
        Show(shakingKey, true);
        battlePassParticleCollector->collectParticleUI.count = keys;
        Weak<BattlePassButton> self(this);
        battlePassParticleCollector->CollectParticle(
            std::nullopt,
            [self, keys](float duration) {
                BattlePassButton* button = self.Get();
                if (!button) return;
                // One short pulse for every key counted in.
                auto last = std::make_shared<int>(0);
                // The tween may report one number several times, so a pulse comes only when it
                // changes: 3 keys give at most three pulses.
                TweenInt(button->Life(), 0, keys, duration, [last](int value) {
                    if (value == *last) return;
                    *last = value;
                    Vibration::Peek();
                });
            },
            [self] {
                if (BattlePassButton* button = self.Get()) {
                    Show(button->battlePassKey, true);
                    Show(button->shakingKey, false);
                }
            });
    }
    // Runs at once and also when there was nothing to show, without waiting for the particles. The
    // callbacks work on the captured `keys`, not on the stored count.
    user.SaveRuntimeWinKey(true, 0);
}

}  // namespace vorn
