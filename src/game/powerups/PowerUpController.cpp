/*
 * Turns the item passed to ShowPage into a picture, texts, an amount and a price, then trades
 * coins for it. ShowPage records the item in powerUp or booster, and ShowItem fills received and
 * required from the shop entry found by the item's shopKey. Buy reads those four fields and
 * nothing from the labels, so they must be set before the button is pressed.
 */
#include "game/powerups/PowerUpController.h"

#include "core/EventManager.h"
#include "engine/records/Record.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/ShopConfigs.h"

namespace vorn {
namespace {

// ShowPage and HidePage share this test, so a page opened outside the "Game" scene touches no
// clock. It also guarantees the GameManager that both then dereference.
bool InGame() {
    return SceneManager::Instance().ActiveName() == "Game" && GameManager::Instance;
}

void SetKey(Label* label, const std::string& key) {
    if (!label) return;
    if (LocalizedText* text = label->Get<LocalizedText>()) text->Set(key);
}

// Shows the icon of the first entry of that type.
template <class List, class T, class Member>
void ShowIcon(List& list, T type, Member member) {
    for (auto& entry : list)
        if (entry.*member == type && entry.icon) {
            entry.icon->SetActive(true);
            return;
        }
}

}  // namespace

void PowerUpController::ShowPage(const PageData& data) {
    if (InGame()) GameManager::Instance->StopTimer();
    // A show without data still stops the clock but keeps the item, picture and price already set.
    if (!data.has_value()) return;
    for (auto& entry : powerUpTypes)
        if (entry.icon) entry.icon->SetActive(false);
    for (auto& entry : boosterTypes)
        if (entry.icon) entry.icon->SetActive(false);
    auto catalogue = UserManager::Instance().GetFeatureConfigs();
    // The pointer form of any_cast gives null on another type instead of throwing, which lets the
    // two item types be tried in turn.
    if (const PowerUp* p = std::any_cast<PowerUp>(&data)) {
        powerUp = *p;
        // Buy tests powerUp first, so a stale value in either field would sell the wrong item;
        // each branch resets the other one.
        booster = Booster::None;
        const PowerUpConfigData* entry = catalogue ? catalogue->Find(powerUp) : nullptr;
        if (!entry) return;
        ShowIcon(powerUpTypes, powerUp, &PowerUpTypes::powerUp);
        ShowItem(entry->titleKey, entry->descriptionKey, entry->shopKey);
    } else if (const Booster* b = std::any_cast<Booster>(&data)) {
        booster = *b;
        powerUp = PowerUp::None;
        const BoosterConfigData* entry = catalogue ? catalogue->Find(booster) : nullptr;
        if (!entry) return;
        ShowIcon(boosterTypes, booster, &BoosterTypes::booster);
        ShowItem(entry->titleKey, entry->descriptionKey, entry->shopKey);
    }
}

void PowerUpController::ShowItem(const std::string& titleKey, const std::string& descriptionKey,
                                 const std::string& shopKey) {
    SetKey(title, titleKey);
    SetKey(description, descriptionKey);
    auto shop = UserManager::Instance().GetShopConfigs();
    const ShopData* entry = shop ? shop->FindShopData(shopKey) : nullptr;
    if (!entry) return;
    received = entry->receiveData.rewardValue.amount;
    required = entry->requireCoin;
    if (receivedValue) receivedValue->SetText("X" + std::to_string(received));
    if (requiredValue) requiredValue->SetText(std::to_string(required));
}

void PowerUpController::HidePage(const PageData&) {
    // Resumes only a level this page paused.
    if (InGame()) GameManager::Instance->StartTimer();
}

void PowerUpController::Buy() {
    UserManager& user = UserManager::Instance();
    // A balance equal to the price is enough: at a price of 300, 300 coins buy the item and 299
    // open the shop. Returning here leaves this page's item and price unchanged.
    if (user.GetCurrencyAmount(CurrencyType::Coin) < required) {
        if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("Shop", true, {}, nullptr, false);
        return;
    }
    user.SaveCurrency(CurrencyType::Coin, -required);
    EventManager& events = EventManager::Instance();
    events.SendGlobalEvent("UpdateCurrency");
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // The stock is saved before its event goes out, because the power-up buttons read the saved
    // amount when they hear it.
    if (powerUp != PowerUp::None) {
        user.SavePowerUp(powerUp, received);
        events.SendGlobalEvent("UpdatePowerUp");
        if (analytics) analytics->SendAnalyticEvent("PowerUp", "Buy", std::string(records::EnumName(powerUp)));
    } else if (booster != Booster::None) {
        user.SaveBooster(booster, received);
        events.SendGlobalEvent("UpdateBooster");
        if (analytics) analytics->SendAnalyticEvent("Booster", "Buy", std::string(records::EnumName(booster)));
    }
    Back();
}

}  // namespace vorn
