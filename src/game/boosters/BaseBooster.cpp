/*
 * Shows one booster's stock, lock and choice, and turns presses into changes of the run's flag.
 * The flag in UserManager is the only record of the choice: Select writes it and sends
 * "BoosterSelect", and each button's handler then redraws from the flag. "UpdateBooster" reruns
 * Init after stock changes.
 */
#include "game/boosters/BaseBooster.h"

#include "game/powerups/BasePowerUp.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

bool BaseBooster::IsChosen() const {
    UserManager& user = UserManager::Instance();
    // Every value other than Scissor uses the timer's flag, so a third booster would need its own
    // branch here and in SetChosen.
    return booster == Booster::Scissor ? user.GetRuntimeScissorBooster() : user.GetRuntimeTimerBooster();
}

void BaseBooster::SetChosen(bool state) const {
    UserManager& user = UserManager::Instance();
    if (booster == Booster::Scissor)
        user.SaveRuntimeScissorBooster(state);
    else
        user.SaveRuntimeTimerBooster(state);
}

void BaseBooster::OnEnable() {
    // The component can be enabled many times; this keeps the handlers registered once.
    if (setUp) return;
    setUp = true;
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("UpdateBooster", *this, &BaseBooster::UpdateBooster);
    events.RegisterGlobalEvent("BoosterSelect", *this, &BaseBooster::BoosterSelect);
}

void BaseBooster::Init() {
    UserManager& user = UserManager::Instance();
    const int unlock = user.GetBoosterUnlockLevel(booster);
    const int run = user.GetRuntimeLevel();
    const bool infinity = user.IsRuntimeInfinityLevel();
    Show(boosterTik, false);
    Show(boosterSelected, false);
    // Strictly past the unlock level: with 10, run 11 unlocks here but run 10 does not, which
    // leaves that level to the page's introduction. The test below includes 10, so the button then
    // shows whatever state is stored.
    if (unlock < run || infinity) user.UnlockBooster(booster);
    // Read after the unlock, which hands out the first stock.
    const int stock = user.GetBooster(booster);
    if (boosterCountText) boosterCountText->SetText(std::to_string(stock));
    if (run >= unlock || infinity) {
        const bool unlocked = user.IsBoosterUnlocked(booster);
        Show(boosterCount, unlocked);
        Show(lockBooster, !unlocked);
        if (boosterButton) boosterButton->interactable = unlocked;
        Show(plus, unlocked && stock == 0);
    } else {
        Show(boosterCount, false);
        Show(lockBooster, true);
        if (boosterButton) boosterButton->interactable = false;
    }
    if (unlockBoosterText)
        if (LocalizedText* text = unlockBoosterText->Get<LocalizedText>())
            text->Set("LVL", {{"{value}", std::to_string(unlock)}});
}

void BaseBooster::Select() {
    if (UserManager::Instance().GetBooster(booster) == 0) {
        // An empty stock leaves the choice as it was and sends no event.
        OpenPowerUpPage(booster);
        return;
    }
    // The flag must change before the event, because the handlers read it and not the payload.
    SetChosen(!IsChosen());
    EventManager::Instance().SendGlobalEvent("BoosterSelect", booster);
}

void BaseBooster::BoosterSelect(const EventPayload&) {
    const bool chosen = IsChosen();
    Show(boosterTik, chosen);
    Show(boosterSelected, chosen);
    // The tick takes the place of the count, so exactly one of them is shown after a selection.
    Show(boosterCount, !chosen);
}

void BaseBooster::UpdateBooster(const EventPayload&) {
    Init();
}

}  // namespace vorn
