/*
 * Runs the shop's items: what they show, when they hide and what happens when they are bought.
 * Keyed items load their rewards from the catalogue in Init and write the amounts into labels made
 * with the card; the ads and battle pass items also listen for a global event that shows or hides
 * them. The free items skip the catalogue: their Buy saves straight to the user data and then
 * sends an event so that other displays refresh. Saving comes before sending, because listeners
 * read the stored values.
 */
#include "meta/shop/ShopItems.h"

#include "core/LocalizeSetting.h"
#include "userdata/UserManager.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

void Send(const char* name) {
    EventManager::Instance().SendGlobalEvent(name);
}

// The developer shop's count line, in the player's language.
std::string CountLine(int amount) {
    return LocalizeSetting::GetLocalizationString("DEVELOP", "DEV_COUNT", {{"{value}", std::to_string(amount)}});
}

std::string CountWord(const std::string& key) {
    return LocalizeSetting::GetLocalizationString("DEVELOP", key);
}

}  // namespace

// --- Labels of the bundle-like items ---------------------------------------------------------------------------

void BundleLabels::Set(const std::vector<BundleShopData>& values, RewardType type,
                       const std::vector<RewardValue>& rewards, const std::string& prefix, const std::string& suffix) {
    // Labels of the type without a text object are passed over; the first usable one ends the
    // search. If no reward has the type, that label keeps its text. A Heart reward of 2 with
    // suffix "h" becomes "2h", and a hammer reward of 3 with prefix "X" becomes "X3".
    for (const BundleShopData& label : values) {
        if (label.type != type || !label.countText) continue;
        for (const RewardValue& reward : rewards)
            if (reward.type == type) {
                label.countText->SetText(prefix + std::to_string(reward.amount) + suffix);
                break;
            }
        return;  // the first label of the type
    }
}

void BundleLabels::SetCoinValue(const std::vector<BundleShopData>& values, const std::vector<RewardValue>& rewards) {
    Set(values, RewardType::Coin, rewards, "", "");
}

void BundleLabels::SetInfinityHeartValue(const std::vector<BundleShopData>& values,
                                         const std::vector<RewardValue>& rewards) {
    Set(values, RewardType::Heart, rewards, "", "h");
}

void BundleLabels::SetPowerUpValue(const std::vector<BundleShopData>& values, const std::vector<RewardValue>& rewards) {
    // One pass per power-up type, so a pack with several of them fills a label for each.
    for (RewardType type :
         {RewardType::HammerPowerUp, RewardType::FreezingTimePowerUp, RewardType::CharacterPickerPowerUp})
        Set(values, type, rewards, "X", "");
}

// --- Keyed items -------------------------------------------------------------------------------------------

void CoinShopItem::Init() {
    receiveData = CatalogueRewards();
    SetState(true);
    if (const RewardValue* coin = First(RewardType::Coin); coin && countText)
        countText->SetText(std::to_string(coin->amount));
}

void BundleShopItem::Init() {
    receiveData = CatalogueRewards();
    SetState(true);
    BundleLabels::SetCoinValue(values, receiveData);
    BundleLabels::SetInfinityHeartValue(values, receiveData);
    BundleLabels::SetPowerUpValue(values, receiveData);
}

void RemoveAdsShopItem::Init() {
    receiveData = CatalogueRewards();
    // When the offer does not stand, Init stops before registering, so an item hidden from the
    // start does not listen for "UpdateAds".
    const bool shown = RemoveAdsOffered();
    SetState(shown);
    if (!shown) return;
    BundleLabels::SetCoinValue(values, receiveData);
    BundleLabels::SetPowerUpValue(values, receiveData);
    EventManager& events = EventManager::Instance();
    events.RemoveGlobalEvent("UpdateAds", *this, &RemoveAdsShopItem::UpdateAds);  // a second Init listens once
    events.RegisterGlobalEvent("UpdateAds", *this, &RemoveAdsShopItem::UpdateAds);
}

// The rewards are granted before the card hides; it does not wait for an "UpdateAds" event to
// disappear.
void RemoveAdsShopItem::BuyComplete() {
    ReceiveData();
    SetState(false);
}

void RemoveAdsShopItem::UpdateAds(const EventPayload&) {
    SetState(RemoveAdsOffered());
}

void RemoveAdsShopItem::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateAds", *this, &RemoveAdsShopItem::UpdateAds);
}

void BattlePassShopItem::Init() {
    receiveData = CatalogueRewards();
    UserManager& user = UserManager::Instance();
    // Both must hold: the pass is not owned, and the user's level has reached the unlock level. At
    // an unlock level of 10, level 9 hides the card and level 10 shows it.
    const bool shown = !user.IsBattlePassPremium() && user.GetLevel() >= user.GetBattlePassUnlockLevel();
    SetState(shown);
    if (!shown) return;
    SetHeartValue();
    EventManager& events = EventManager::Instance();
    // Removing first keeps a repeated Init from registering the same handler twice.
    events.RemoveGlobalEvent("UpdateBattlePass", *this, &BattlePassShopItem::UpdateBattlePass);
    events.RegisterGlobalEvent("UpdateBattlePass", *this, &BattlePassShopItem::UpdateBattlePass);
}

// The BattlePass reward's amount is the new maximum itself, not an increase: an amount of 6 shows
// as "6". The old maximum falls back to 5 while there are no user configs.
void BattlePassShopItem::SetHeartValue() {
    auto configs = UserManager::Instance().GetUserConfigs();
    if (lastHeartText) lastHeartText->SetText(std::to_string(configs ? configs->maxHeart : 5));
    if (const RewardValue* pass = First(RewardType::BattlePass); pass && newHeartText)
        newHeartText->SetText(std::to_string(pass->amount));
}

void BattlePassShopItem::BuyComplete() {
    ReceiveData();
    UserManager::Instance().UnlockAvatar(true);
    SetState(false);
}

void BattlePassShopItem::UpdateBattlePass(const EventPayload&) {
    // The level is not tested again: this handler is registered only after Init found the unlock
    // level reached.
    SetState(!UserManager::Instance().IsBattlePassPremium());
}

void BattlePassShopItem::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateBattlePass", *this, &BattlePassShopItem::UpdateBattlePass);
}

// --- Free items (developer panel) --------------------------------------------------------------------------

void BoosterShopItem::Init() {
    SetBoosterCount();
}

// Grants at once, with no purchase step. The item does not listen for "UpdateBooster", so it
// rewrites its own count after the save.
void BoosterShopItem::Buy() {
    AddBooster(boosterType);
    SetBoosterCount();
}

void BoosterShopItem::SetBoosterCount() {
    if (count) count->SetText(CountLine(UserManager::Instance().GetBooster(boosterType)));
}

void BoosterShopItem::AddBooster(Booster booster) {
    UserManager::Instance().SaveBooster(booster, 1);
    Send("UpdateBooster");
}

void PowerUpShopItem::Init() {
    SetPowerUpCount();
}

// Works like the booster item: save, send the event, then refresh this card's own count.
void PowerUpShopItem::Buy() {
    AddPowerUp(powerUpType);
    SetPowerUpCount();
}

void PowerUpShopItem::SetPowerUpCount() {
    if (count) count->SetText(CountLine(UserManager::Instance().GetPowerUp(powerUpType)));
}

void PowerUpShopItem::AddPowerUp(PowerUp powerUp) {
    UserManager::Instance().SavePowerUp(powerUp, 1);
    Send("UpdatePowerUp");
}

// Registered here rather than in Init, which runs at each showing of the page and would repeat the
// registration.
void CurrencyShopItem::Start() {
    EventManager::Instance().RegisterGlobalEvent("UpdateCurrency", *this, &CurrencyShopItem::UpdateCurrency);
}

void CurrencyShopItem::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateCurrency", *this, &CurrencyShopItem::UpdateCurrency);
}

void CurrencyShopItem::Init() {
    UserManager& user = UserManager::Instance();
    if (count) count->SetText(CountLine(user.GetCurrencyAmount(currencyType)));
    // Only hearts have a full or an unlimited state, so coin buttons need no enabling or
    // disabling.
    if (currencyType != CurrencyType::Heart) return;
    if (buyButon) buyButon->interactable = !user.IsHeartMax();
    if (buyInfinityButon) buyInfinityButon->interactable = !user.IsHeartInfinity().first;
}

// Does not touch the label: AddCurrency sends "UpdateCurrency", and this item's own handler
// rewrites the count.
void CurrencyShopItem::Buy() {
    AddCurrency(currencyType, value);
}

void CurrencyShopItem::BuyInfinity() {
    // The button's interactable flag is set only in Init, so a second tap during the same showing
    // is turned away here.
    if (UserManager::Instance().IsHeartInfinity().first) return;
    AddInfinityHeart(true, infinityHeartSeconds);
}

void CurrencyShopItem::UpdateCurrency(const EventPayload&) {
    if (!count) return;
    UserManager& user = UserManager::Instance();
    if (currencyType == CurrencyType::Coin) {
        count->SetText(CountLine(user.GetCurrencyAmount(CurrencyType::Coin)));
        return;
    }
    // The order decides the text: unlimited hearts win over a full count, and the number appears
    // only when neither applies.
    if (user.IsHeartInfinity().first)
        count->SetText(CountWord("DEV_COUNT_UNLIMITED"));
    else if (user.IsHeartMax())
        count->SetText(CountWord("DEV_COUNT_MAX"));
    else
        count->SetText(CountLine(user.GetCurrencyAmount(CurrencyType::Heart)));
}

void CurrencyShopItem::AddCurrency(CurrencyType type, int amount) {
    UserManager& user = UserManager::Instance();
    user.SaveCurrency(type, amount);
    // Coins are also passed to SaveRuntimeWinCoin; hearts go into the currency alone.
    if (type == CurrencyType::Coin) user.SaveRuntimeWinCoin(false, amount);
    Send("UpdateCurrency");
}

// Unlimited hearts share the "UpdateCurrency" event, which makes the heart card switch to its
// unlimited text.
void CurrencyShopItem::AddInfinityHeart(bool state, int seconds) {
    UserManager::Instance().SaveInfinityHeart(state, seconds);
    Send("UpdateCurrency");
}

}  // namespace vorn
