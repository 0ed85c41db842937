/*
 * Shows the player's coins and, on the menu, counts freshly won ones in while particles fly. The
 * won amount is already part of the stored balance, so it is subtracted until it has been
 * presented. Init and the "UpdateCurrency" event both set the text and start CollectParticle,
 * which hands a positive win to Arrive; the collector's callbacks then run the count and settle
 * the final number.
 */
#include "meta/currency/CoinController.h"

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "platform/Vibration.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {

void CoinController::Show(int amount) {
    if (coinText) coinText->SetText(LocalizeSetting::GetLocalizationNumber(std::to_string(amount)));
}

void CoinController::Init() {
    initialized = true;
    SetCoin();
    StartCoroutine(CollectParticle(this));
}

// With a balance of 500, 40 of them just won, this shows 460.
void CoinController::SetCoin() {
    UserManager& user = UserManager::Instance();
    Show(user.GetCurrencyAmount(CurrencyType::Coin) - user.GetRuntimeWinCoin());
}

// Ends the effect on the full stored balance, which also takes in changes made while the particles
// flew.
void CoinController::UpdateCoin() {
    Show(UserManager::Instance().GetCurrencyAmount(CurrencyType::Coin));
}

void CoinController::UpdateValue(const EventPayload&) {
    SetCoin();
    StartCoroutine(CollectParticle(this));
}

void CoinController::Plus() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("Shop", true, {}, nullptr, false);
}

void CoinController::Start() {
    // A counter set up before its first frame (the menu's) may be counting won coins in already.
    if (!initialized) SetCoin();
    EventManager::Instance().RegisterGlobalEvent("UpdateCurrency", *this, &CoinController::UpdateValue);
}

void CoinController::OnDestroy() {
    // Names the same event, object and method as Start did, so that the event manager doesn't call
    // a destroyed counter.
    EventManager::Instance().RemoveGlobalEvent("UpdateCurrency", *this, &CoinController::UpdateValue);
}

// Gets the amount as an argument, since CollectParticle clears the stored one without waiting for
// this coroutine.
Task CoinController::Arrive(CoinController* self, int winValue) {
    co_await Seconds(0.1);
    // The collector's callbacks may come after this counter is gone; they hold it weakly.
    Weak<CoinController> coins(self);
    self->particleCollector->CollectParticle(
        CollectRewardUI{winValue},
        [coins](float duration) {
            CoinController* c = coins.Get();
            if (!c) return;
            c->counter = c->lastValue;
            TweenInt(c->Life(), c->lastValue, c->newValue, duration, [coins](int value) {
                if (CoinController* shown = coins.Get()) {
                    shown->counter = value;
                    Vibration::Peek();
                    shown->Show(value);
                }
            });
        },
        [coins] {
            if (CoinController* c = coins.Get()) c->UpdateCoin();
        });
}

Task CoinController::CollectParticle(CoinController* self) {
    PageManager* pages = PageManager::Instance;
    Page* active = pages ? pages->GetActivePage() : nullptr;
    // Leaving here keeps the won amount stored, so a win that arrives on another page is still
    // counted in by a later call on the menu.
    if (!self->isMenu || !self->particleCollector || !active || active->pageName != "Menu") co_return;
    UserManager& user = UserManager::Instance();
    int winValue = user.GetRuntimeWinCoin();
    // For a balance of 500 and a win of 40 the count runs from 460 to 500.
    self->lastValue = user.GetCurrencyAmount(CurrencyType::Coin) - winValue;
    self->newValue = self->lastValue + winValue;
    self->Show(self->lastValue);
    // The won coins count as shown from here on, also while the effect still flies.
    if (winValue <= 0) {
        user.SaveRuntimeWinCoin(true, 0);
        co_return;
    }
    self->StartCoroutine(Arrive(self, winValue));
    // Cleared at once, so another "UpdateCurrency" during the flight finds 0 and doesn't send the
    // same coins again.
    user.SaveRuntimeWinCoin(true, 0);
}

}  // namespace vorn
