/*
 * Carries a power-up charge from the button press to its use or refund, and redraws the button
 * from the user's saved data. The first OnEnable registers the listeners and calls Init. After
 * that, Select and CancelPowerUp save the new stock first and then send "UpdatePowerUp", which
 * brings the listening buttons back to Init. The isSelected flag links the steps: Select sets it,
 * and PowerUpUsed or CancelPowerUp clears it.
 */
#include "game/powerups/BasePowerUp.h"

#include "engine/tween/Shortcuts.h"
#include "game/GameManager.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"

namespace vorn {

// The table is static, so the returned reference stays valid. A power-up with no row gets an empty
// record with null select and cancel events, so callers need no null check on the result.
const PowerUpKind& PowerUpKind::Of(PowerUp powerUp) {
    static const PowerUpKind kinds[] = {
        {PowerUp::TimeFreezer, "TimeFreezerPowerUpUsed", nullptr, nullptr, "FreezingTime", "snowflake"},
        {PowerUp::Hammer, "HammerPowerUpUsed", "HammerPowerUpSelect", "HammerPowerUpCancel", "Hammer", "hammer"},
        {PowerUp::CharacterPicker, "CharacterPickerPowerUpUsed", "CharacterPickerPowerUpSelect",
         "CharacterPickerPowerUpCancel", "VornPicker", "magnet"},
    };
    static const PowerUpKind none{};
    for (const PowerUpKind& kind : kinds)
        if (kind.powerUp == powerUp) return kind;
    return none;
}

void OpenPowerUpPage(PowerUp powerUp) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("PowerUp", true, powerUp, nullptr, false);
}

void OpenPowerUpPage(Booster booster) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("PowerUp", true, booster, nullptr, false);
}

namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void BasePowerUp::OnEnable() {
    if (!setUp) SetUp();
}

void BasePowerUp::SetUp() {
    setUp = true;
    defaultScale = GetObject().localScale;
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("UpdatePowerUp", *this, &BasePowerUp::UpdatePowerUp);
    events.RegisterGlobalEvent("UnlockPowerUpDone", *this, &BasePowerUp::UnlockPowerUpDone);
    // The event name comes from the kind, so powerUp must be set before the first enable; the
    // subclasses set it in their constructors.
    events.RegisterGlobalEvent(Kind().usedEvent, *this, &BasePowerUp::PowerUpUsed);
    Init();
}

void BasePowerUp::OnDisable() {
    // Leaving the level view never loses an armed charge.
    CancelPowerUp();
}

void BasePowerUp::OnDestroy() {
    pulse.Kill();
}

void BasePowerUp::Init() {
    UserManager& user = UserManager::Instance();
    const int run = user.GetRuntimeLevel();
    const bool infinity = user.IsRuntimeInfinityLevel();
    const int unlock = user.GetPowerUpUnlockLevel(powerUp);
    // With the default of 5, runs 1 to 4 hide the button, while run 5, run 0 and infinity levels
    // go on to the lock logic.
    if (run > 0 && run < availablePowerUpLevel && !infinity) {
        GetObject().SetActive(false);
        return;
    }
    // The strict comparison leaves out the unlock level itself. With an unlock level of 8, run 7
    // draws the lock, run 8 follows the saved unlock flag, and run 9 unlocks here before that flag
    // is read.
    if (unlock < run || infinity) user.UnlockPowerUp(powerUp);
    if (run >= unlock || infinity) {
        const bool unlocked = user.IsPowerUpUnlocked(powerUp);
        const int stock = user.GetPowerUp(powerUp);
        if (powerUpButton) powerUpButton->interactable = unlocked;
        if (powerUpCountText) {
            powerUpCountText->SetText(std::to_string(stock));
            powerUpCountText->GetObject().SetActive(unlocked);
        }
        Show(powerUpCountBack, unlocked);
        Show(plusPowerUp, unlocked && stock == 0);
        Show(lockPowerUp, !unlocked);
    } else {
        if (powerUpButton) powerUpButton->interactable = false;
        Show(powerUpCountBack, false);
        if (powerUpCountText) powerUpCountText->GetObject().SetActive(false);
        Show(plusPowerUp, false);
        Show(lockPowerUp, true);
    }
    if (unlockPowerUpText)
        if (LocalizedText* text = unlockPowerUpText->Get<LocalizedText>())
            text->Set("LVL", {{"{value}", std::to_string(unlock)}});
}

void BasePowerUp::Select() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->IsGameAvailable() || isSelected) return;
    UserManager& user = UserManager::Instance();
    if (user.GetPowerUp(powerUp) == 0) {
        OpenPowerUpPage(powerUp);
        return;
    }
    const PowerUpKind& kind = Kind();
    isSelected = true;
    if (!kind.selectEvent) {
        // Applied at once; the level sends the used event when the freeze ends.
        game->SetTimeFreezerPowerUp(true);
        user.SavePowerUp(powerUp, -1);
        EventManager::Instance().SendGlobalEvent("UpdatePowerUp");
        ReportUse();
        return;
    }
    game->GameStart();
    SetInfoState(true);
    EventManager::Instance().SendGlobalEvent(kind.selectEvent);
    // The charge leaves the stock on arming, not on use: a stock of 3 becomes 2 while armed,
    // returns to 3 on cancel and stays 2 once used.
    user.SavePowerUp(powerUp, -1);
    EventManager::Instance().SendGlobalEvent("UpdatePowerUp");
}

void BasePowerUp::CancelPowerUp() {
    const PowerUpKind& kind = Kind();
    // The time freezer has no cancelEvent, so it returns here with isSelected still set; a running
    // freeze gets no refund and blocks a second press.
    if (!isSelected || !kind.cancelEvent) return;
    // Cleared before the refund, so a repeated call, such as OnDisable after the cancel button,
    // gives nothing more back.
    isSelected = false;
    SetInfoState(false);
    EventManager::Instance().SendGlobalEvent(kind.cancelEvent);
    UserManager::Instance().SavePowerUp(powerUp, 1);
    EventManager::Instance().SendGlobalEvent("UpdatePowerUp");
}

void BasePowerUp::SetInfoState(bool state) {
    Show(powerUpInfo, state);
}

void BasePowerUp::UpdatePowerUp(const EventPayload&) {
    Init();
}

void BasePowerUp::UnlockPowerUpDone(const EventPayload&) {
    GameManager* game = GameManager::Instance;
    if (!game || !game->runtimeLevel || game->runtimeLevel->unlockPowerUp != powerUp) return;
    Object& self = GetObject();
    const Vector3 rest = defaultScale;
    pulse.Kill();
    // Growth starts from the scale saved in SetUp, not the current one, so a pulse cut short
    // cannot leave the button larger. A scale of 1 goes to 1.3 in 0.2 seconds, then back in
    // another 0.2.
    pulse = DOScale(self, rest + Vector3(pulseGrowth), pulseSeconds).OnComplete([this, rest] {
        pulse = DOScale(GetObject(), rest, pulseSeconds);
    });
}

void BasePowerUp::PowerUpUsed(const EventPayload&) {
    if (!isSelected) return;
    isSelected = false;
    // The freeze was reported when it began; its end only frees the button.
    if (!Kind().selectEvent) return;
    SetInfoState(false);
    ReportUse();
}

void BasePowerUp::ReportUse() const {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("PowerUp", "Use", Kind().analyticsValue);
    UserManager& user = UserManager::Instance();
    if (!user.IsRuntimeInfinityLevel()) user.SaveUsePowerUpTaskPoint(powerUp);
}

}  // namespace vorn
