/*
 * Drives the season page: builds its header, tier rows and bonus bank from the user's data, and
 * starts the next season when a countdown runs out. Showing the page unlocks, builds, starts the
 * tutorial and scrolls in that order, because the last two work on rows that the build creates.
 * `id` remembers the season the page was built for, and a forced build ignores it. Claims come
 * back as the "UpdateBattlePass" event, on which the page refreshes its own parts while the cells
 * refresh themselves.
 */
#include "meta/battle_pass/BattlePassController.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/Templates.h"
#include "meta/battle_pass/BattlePassClaims.h"
#include "meta/rewards/CollectPackRewardComponent.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

bool Reached() {
    UserManager& user = UserManager::Instance();
    return user.GetLevel() >= user.GetBattlePassUnlockLevel();
}

}  // namespace

void BattlePassController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("UpdateBattlePass", *this, &BattlePassController::UpdateBattlePass);
}

void BattlePassController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateBattlePass", *this, &BattlePassController::UpdateBattlePass);
}

// The bank has no listener of its own, so the page refreshes it here by calling Init again with
// the number it already holds.
void BattlePassController::UpdateBattlePass(const EventPayload&) {
    Show(activate, !UserManager::Instance().IsBattlePassPremium());
    if (bonusBank) bonusBank->Init(bonusBank->tier);
}

void BattlePassController::ShowPage(const PageData&) {
    UserManager& user = UserManager::Instance();
    // True only for the showing that unlocks the pass, which therefore both forces a full build
    // and starts the tutorial.
    isTutorial = false;
    if (!user.IsBattlePassUnlocked() && Reached()) {
        user.UnlockBattlePass();
        isTutorial = true;
    }
    StartSeasonTimer();
    InitBattlePass(isTutorial);
    ShowTutorial(isTutorial);
    MoveToTarget();
}

void BattlePassController::StartSeasonTimer() {
    if (!battlePassTimer) return;
    // The callback may fire after the page is gone, so it holds a weak handle and tests it instead
    // of capturing `this`.
    Weak<BattlePassController> self(this);
    battlePassTimer->Show(UserManager::Instance().GetBattlePassEndDate().ToWallTime(), TimerType::Auto, [self] {
        if (BattlePassController* page = self.Get()) page->SeasonEnded();
    });
}

// The roll-over comes first, so that the forced build reads the new season's tiers and SetHeader
// restarts the countdown with the new end date.
void BattlePassController::SeasonEnded() {
    BattlePassClaims::StartNextSeason();
    InitBattlePass(true);
}

void BattlePassController::InitBattlePass(bool forceState) {
    // An `id` of -1 means nothing has been built yet. The same season is not built twice unless
    // forced.
    if (id != -1 && id == UserManager::Instance().GetBattlePassId() && !forceState) return;
    SetHeader(forceState);
    SetRows(forceState);
}

void BattlePassController::SetHeader(bool forceState) {
    UserManager& user = UserManager::Instance();
    if (!user.IsBattlePassUnlocked() && !forceState) return;
    // Set only past the lock check: a page shown while the pass is locked keeps -1, and so still
    // builds on a later showing.
    id = user.GetBattlePassId();
    StartSeasonTimer();
    const int current = user.GetBattlePassCurrentTier();
    if (tierText) tierText->SetText(std::to_string(current));
    const int required = user.GetTierRequireKey(current);
    const int keys = user.GetBattlePassCurrentKey();
    // With 3 keys of 8 the label reads "3/8" and the bar stands at 0.375. A requirement of 0 hides
    // the label and fills the bar, which also avoids dividing by zero.
    if (keyText) {
        keyText->GetObject().SetActive(required != 0);
        keyText->SetText(std::to_string(keys) + "/" + std::to_string(required));
    }
    if (keySlider) keySlider->SetValue(required == 0 ? 1.0f : static_cast<float>(keys) / required, false);
    Show(keyObject, user.GetBattlePassTier(current) != nullptr);
    Show(activate, !user.IsBattlePassPremium());
}

void BattlePassController::SetRows(bool forceState) {
    UserManager& user = UserManager::Instance();
    if (!user.IsBattlePassUnlocked() && !forceState) return;
    if (!content) return;
    // The qualified name is needed: inside this class a plain Destroy would find the page's own
    // Destroy().
    for (BattlePassStep* step : battlePassSteps)
        if (step) vorn::Destroy(step->GetObject());
    battlePassSteps.clear();
    if (bonusBank) vorn::Destroy(bonusBank->GetObject());
    bonusBank = nullptr;
    // It pointed at one of the rows just destroyed; Move looks it up again.
    target = nullptr;
    auto configs = user.GetBattlePassConfigs();
    if (!configs) return;
    for (const TierValue& tier : configs->battlePassValue.tiers) {
        Object* row = templates::Instantiate(battlePassStep, content);
        BattlePassStep* step = row ? row->Get<BattlePassStep>() : nullptr;
        if (!step) continue;
        step->Init(tier);
        battlePassSteps.push_back(step);
    }
    // Created after the rows so that it follows them in `content`. Its number is one past the last
    // tier, so 30 tiers give 31.
    if (Object* bank = templates::Instantiate(bonusBankBattlePassItem, content)) {
        bonusBank = bank->Get<BonusBankBattlePassItem>();
        if (bonusBank) bonusBank->Init(BattlePassClaims::BonusBankTier());
    }
}

// --- Tutorial --------------------------------------------------------------------------------------------------

void BattlePassController::ShowTutorial(bool state) {
    // Cells call this with false after each claim, so outside the first visit, or once the
    // tutorial is done, it must do nothing.
    if (!isTutorial || tutorialIsDone) return;
    StartCoroutine(Tutorial(this, state));
}

Task BattlePassController::Tutorial(BattlePassController* self, bool state) {
    // Closing marks the tutorial done before anything else, which also stops an opening coroutine
    // still in its delay. The lifted cell then goes back under the first row's free root, at
    // offset zero. The weak handle covers a cell destroyed in the meantime.
    if (!state) {
        self->tutorialIsDone = true;
        Show(self->tutorial, false);
        BattlePassStep* first = self->battlePassSteps.empty() ? nullptr : self->battlePassSteps.front();
        if (Object* cell = self->liftedCell.Get(); cell && first && first->freeRewardRoot) {
            cell->SetParent(first->freeRewardRoot, false);
            cell->Layout().anchoredPosition = {0, 0};
        }
        self->liftedCell = {};
        co_return;
    }
    Show(self->tutorial, true);
    if (self->tutorial) self->tutorial->SetAsLastSibling();
    co_await Seconds(tutorialDelay);
    // The tutorial may have been closed during the wait; lifting the cell now would leave it in a
    // hidden overlay with nothing to bring it back.
    if (self->tutorialIsDone) co_return;
    BattlePassStep* first = self->battlePassSteps.empty() ? nullptr : self->battlePassSteps.front();
    if (first && first->freeReward && self->tutorialSpot) {
        Object& cell = first->freeReward->GetObject();
        cell.SetParent(self->tutorialSpot, true);
        self->liftedCell = Weak<Object>(&cell);
    }
}

// --- Scroll ----------------------------------------------------------------------------------------------------

void BattlePassController::MoveToTarget() {
    StartCoroutine(Move(this));
}

// Scrolls the list to the last complete row. At tier 1 no row is complete, so the list stays where
// it is. The bottom area is made transparent during the wait and restored on both branches below.
Task BattlePassController::Move(BattlePassController* self) {
    UserManager& user = UserManager::Instance();
    const int current = user.GetBattlePassCurrentTier();
    if (current <= 1) co_return;
    if (self->downGroup) self->downGroup->alpha = 0;
    co_await Seconds(moveDelay);
    if (user.GetBattlePassTier(current) && self->scrollRect) {
        self->target = nullptr;
        // With current tier 5 this picks row 4.
        for (BattlePassStep* step : self->battlePassSteps)
            if (step && step->tier + 1 == current) self->target = step;
        // The last complete row comes to the top of the view, less half the bottom area, never past the list.
        if (self->target && self->content) {
            // Positions count downwards as negative y, measured at the row's centre. A row at y
            // -450, 100 high, has its top at 400; with a bottom area 120 high, `half` is 60 and
            // the content moves to 340. The first row, at -50, has its top at 0, which is below
            // `half`, so the content stays at 0.
            const float rowTop =
                -self->target->GetObject().LocalPosition().y - self->target->GetObject().Size().y * 0.5f;
            const float half = self->down ? self->down->Size().y * 0.5f : 0;
            const float dy = rowTop;
            const float y = dy < half ? 0 : dy - half;
            Vector2 position = self->content->Layout().anchoredPosition;
            position.y = y;
            self->content->Layout().anchoredPosition = position;
            // Ends any scrolling still under way, which would carry the content off the position
            // just set.
            self->scrollRect->StopMovement();
        }
    } else if (self->scrollRect) {
        // Reached when the current tier has no entry, as after the last tier is completed.
        self->scrollRect->SetNormalizedPosition({0, 1});
    }
    if (self->downGroup) self->downGroup->alpha = 1;
}

// --- Panels ----------------------------------------------------------------------------------------------------

void BattlePassController::Activate() {
    Show(activatePanel, true);
    if (activateTimer) {
        Weak<BattlePassController> self(this);
        // Counts to the same end date as the header's timer. Its expiry does what SeasonEnded does
        // and also closes this panel, which belongs to the season that ended.
        activateTimer->Show(UserManager::Instance().GetBattlePassEndDate().ToWallTime(), TimerType::Auto, [self] {
            if (BattlePassController* page = self.Get()) {
                BattlePassClaims::StartNextSeason();
                page->InitBattlePass(true);
                page->HideActivate();
            }
        });
    }
}

void BattlePassController::HideActivate() {
    Show(activatePanel, false);
}

void BattlePassController::ReceiveData() {
    // When the shop entry is missing or empty nothing is granted, and the panel stays open.
    if (!BattlePassClaims::TakePremiumTrack()) return;
    HideActivate();
}

void BattlePassController::Info() {
    Show(infoPanel, true);
}

void BattlePassController::HideInfo() {
    Show(infoPanel, false);
}

// Callers pass what a claim has already paid out. An empty list opens nothing.
void BattlePassController::ShowCollected(const std::vector<RewardValue>& granted) {
    if (!collectPackRewardPanel || granted.empty()) return;
    Show(collectPanel, true);
    if (collectPanel) collectPanel->SetAsLastSibling();
    collectPackRewardPanel->Show(granted);
    // The panel's own list is what its Collect would grant; these are paid already.
    collectPackRewardPanel->rewards.clear();
}

void BattlePassController::CloseCollected() {
    if (collectPackRewardPanel) collectPackRewardPanel->rewards.clear();
    Show(collectPanel, false);
}

}  // namespace vorn
