/*
 * Fills the two keep-playing offers and carries out what follows a purchase. Init copies the
 * offer's rewards into receiveData and takes the seconds from the KeepPlaying reward; BuyComplete
 * grants the rewards first and then hands those seconds to OfferKeepPlaying, which continues the
 * level and closes the popups. Init therefore has to run before BuyComplete, or the level would
 * continue with 0 extra seconds.
 */
#include "meta/shop/Offers.h"

#include "core/LocalizeSetting.h"
#include "game/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

// The level in play wins; without a game, or before it has a runtime level, the user's runtime
// level stands in.
int PlayedLevelNumber() {
    GameManager* game = GameManager::Instance;
    return game && game->runtimeLevel ? game->runtimeLevel->levelNumber : UserManager::Instance().GetRuntimeLevel();
}

// A type that is missing gives 0, so an entry without KeepPlaying rewards reads as no extra time.
int FirstAmount(const std::vector<RewardValue>& rewards, RewardType type) {
    for (const RewardValue& reward : rewards)
        if (reward.type == type) return reward.amount;
    return 0;
}

}  // namespace

std::string KeepPlayingSeconds(int seconds) {
    return LocalizeSetting::GetLocalizationString("UI", "SECONDS", {{"{value}", "+" + std::to_string(seconds)}});
}

void OfferKeepPlaying(int receiveTime) {
    UserManager& user = UserManager::Instance();
    user.SaveBuyKeepPlayingTaskPoint();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("Level", std::to_string(PlayedLevelNumber()), "KeepPlaying");
    // The new continue count is passed in, one above the current one: a first continue sends 1.
    if (GameManager* game = GameManager::Instance) game->KeepPlaying(game->keepPlaying + 1, receiveTime);
    if (PageManager* pages = PageManager::Instance) {
        pages->CloseAllCLosablePopUps();
        pages->BackToLastPage({}, true);
    }
}

void BattlePassOffer::Init() {
    UserManager& user = UserManager::Instance();
    if (user.IsBattlePassPremium() || PlayedLevelNumber() < user.GetBattlePassUnlockLevel()) {
        SetState(false);
        return;
    }
    auto shop = user.GetShopConfigs();
    // Without a catalogue entry the card keeps the state and texts it had; only the ownership and
    // level test above hides it.
    if (!shop || !shop->FindOffer(key)) return;
    SetState(true);
    receiveData = OfferRewards();
    receiveTime = FirstAmount(receiveData, RewardType::KeepPlaying);
    auto configs = user.GetUserConfigs();
    if (lastHeartText) lastHeartText->SetText(std::to_string(configs ? configs->maxHeart : 5));
    if (newHeartText) newHeartText->SetText(std::to_string(FirstAmount(receiveData, RewardType::BattlePass)));
    SetKeepPlayingValue();
}

void BattlePassOffer::SetKeepPlayingValue() {
    if (keepPlayingText) keepPlayingText->SetText(KeepPlayingSeconds(receiveTime));
}

void BattlePassOffer::BuyComplete() {
    ReceiveData();
    UserManager::Instance().UnlockAvatar(true);
    KeepPlaying();
}

void BattlePassOffer::KeepPlaying() {
    OfferKeepPlaying(receiveTime);
}

void FailOffer::Init() {
    auto shop = UserManager::Instance().GetShopConfigs();
    if (!shop || !shop->FindOffer(key)) return;
    receiveData = OfferRewards();
    receiveTime = FirstAmount(receiveData, RewardType::KeepPlaying);
    BundleLabels::SetCoinValue(values, receiveData);
    BundleLabels::SetInfinityHeartValue(values, receiveData);
    BundleLabels::SetPowerUpValue(values, receiveData);
    // BundleLabels has no setter for seconds, so the label that FailOfferCard appended is found
    // and filled here.
    for (const BundleShopData& label : values)
        if (label.type == RewardType::KeepPlaying && label.countText) {
            label.countText->SetText(KeepPlayingSeconds(receiveTime));
            break;
        }
}

void FailOffer::BuyComplete() {
    ReceiveData();
    KeepPlaying();
}

void FailOffer::KeepPlaying() {
    OfferKeepPlaying(receiveTime);
}

}  // namespace vorn
