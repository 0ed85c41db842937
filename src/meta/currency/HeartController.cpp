/*
 * Picks one of three looks for the heart counter: unlimited, full, or counting towards the next
 * heart. Init does the work and is entered on enabling, on an "UpdateCurrency" event and shortly
 * after its own countdown ends. Each branch sets all four shared objects, shown or hidden, so the
 * looks can follow one another in any order.
 */
#include "meta/currency/HeartController.h"

#include "core/LocalizeSetting.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {
void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void HeartController::Init() {
    UserManager& user = UserManager::Instance();
    // Both the countdown and the delayed call can outlast this component, so each looks it up
    // again through the weak handle before touching it.
    Weak<HeartController> self(this);
    // The next look comes a moment after a countdown ends, never from inside it: a refill time that is already
    // past (no saved game yet) would otherwise start the countdown again and again within one call.
    auto again = [self] {
        if (HeartController* hearts = self.Get())
            hearts->Invoke(0.25, [self] {
                if (HeartController* later = self.Get()) later->Init();
            });
    };
    Object* timerObject = heartTimer ? &heartTimer->GetObject() : nullptr;
    auto [unlimited, end] = user.IsHeartInfinity();
    if (unlimited) {
        Show(maxHeartObject, false);
        Show(timerObject, true);
        if (heartText) heartText->GetObject().SetActive(false);
        Show(infinityHeartObject, true);
        if (heartTimer) heartTimer->Show(end.ToWallTime(), TimerType::MS, again);
        return;
    }
    bool full = user.IsHeartMax();  // grants every refill already due
    // Read after IsHeartMax, because the refills granted there change the count that is shown.
    int hearts = user.GetCurrencyAmount(CurrencyType::Heart);
    if (full) {
        Show(maxHeartObject, true);
        Show(infinityHeartObject, false);
        Show(timerObject, false);
        if (heartText) {
            heartText->GetObject().SetActive(true);
            heartText->SetText(LocalizeSetting::GetLocalizationNumber(std::to_string(hearts)));
        }
        return;
    }
    Show(maxHeartObject, false);
    Show(infinityHeartObject, false);
    Show(timerObject, true);
    if (heartTimer) heartTimer->Show(user.GetHeartTime().ToWallTime(), TimerType::Auto, again);
    if (heartText) {
        heartText->GetObject().SetActive(true);
        heartText->SetText(LocalizeSetting::GetLocalizationNumber(std::to_string(hearts)));
    }
    // Reached only when hearts are neither unlimited nor full, and repeated on each refresh that
    // still finds none left.
    if (hearts == 0) user.SaveSpentAllHeartTaskPoint();
}

void HeartController::Plus() {
    PageManager* pages = PageManager::Instance;
    if (!pages) return;
    UserManager& user = UserManager::Instance();
    // Unlimited is tested first, so it wins even when the count is full as well.
    std::string page = user.IsHeartInfinity().first ? "InfinityHeart" : user.IsHeartMax() ? "FullHeart" : "BuyHeart";
    pages->ShowPageByName(page, true, {}, nullptr, false);
}

void HeartController::Start() {
    EventManager::Instance().RegisterGlobalEvent("UpdateCurrency", *this, &HeartController::OnCurrency);
}

void HeartController::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateCurrency", *this, &HeartController::OnCurrency);
}

}  // namespace vorn
