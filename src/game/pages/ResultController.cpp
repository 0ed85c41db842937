/*
 * Drives the page that closes a level: ShowPage hides the three panels and opens the winner or the
 * loser view. The winner side fills a progress bar toward the next feature, whose end may bring up
 * the feature panel, and leaves through CollectCoin or a rewarded ad. The loser side either buys
 * more time in KeepPlaying or walks through the warnings of Exit, one per press, until the level
 * is lost. Both read the running level from GameManager and the player's balance and progress from
 * UserManager. The static rules take their input as arguments, so they hold no state of their own.
 */
#include "game/pages/ResultController.h"

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/tween/Shortcuts.h"
#include "game/GameManager.h"
#include "game/pages/LevelEndPages.h"
#include "game/pages/OfferScrollSnap.h"
#include "meta/currency/CoinController.h"
#include "meta/currency/HeartController.h"
#include "meta/shop/BaseShopItem.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAd.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/MarketplaceManager.h"
#include "ui/PageManager.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

constexpr float progressSeconds = 0.5f;
constexpr float featureInSeconds = 0.5f;

// Tolerates null, so a template may leave out a part of the page and the code that shows or hides
// it still runs.
void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetNumber(Label* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

void Open(const std::string& name) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(name, true, {}, nullptr, false);
}

void Analytics(const std::string& name, const std::string& parameter, const std::string& value) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent(name, parameter, value);
}

// While no user config is loaded, the threshold is the default written in a fresh UserConfigs, so
// there is a usable level at any time.
int WinDoublerLevel() {
    auto configs = UserManager::Instance().GetUserConfigs();
    return configs ? configs->showWinDoublerUnlockLevel : UserConfigs{}.showWinDoublerUnlockLevel;
}

int ForceAdsLevel() {
    MarketplaceManager* store = MarketplaceManager::Instance();
    const MarketplaceData* data = store ? store->GetCurrentMarketPlaceData() : nullptr;
    return data ? data->storeConfig.showForceAdsUnlockLevel : StoreConfigs{}.showForceAdsUnlockLevel;
}

KeepPlayingData KeepPlayingConfig() {
    auto shop = UserManager::Instance().GetShopConfigs();
    return shop ? shop->keepPlayingData : KeepPlayingData{};
}

// Returns a copy, so the caller does not depend on how long the config object lives. Empty when
// the catalogue is absent or has no entry for the feature.
std::optional<FeatureConfigData> FeatureEntry(Feature feature) {
    auto configs = UserManager::Instance().GetFeatureConfigs();
    const FeatureConfigData* entry = configs ? configs->Find(feature) : nullptr;
    return entry ? std::optional(*entry) : std::nullopt;
}

// Takes the first gift of the given kind: with a Timer entry of count 2 the text is "X2". Later
// entries of the same kind are not added up, and no match gives an empty text.
std::string FirstGiftText(const AdventurerGiftValue& gift, Booster kind) {
    for (const AdventurerGift& each : gift.adventurerGifts)
        if (each.booster == kind) return "X" + std::to_string(each.count);
    return "";
}

}  // namespace

// --- Rules that stand alone ----------------------------------------------------------------------------------

int ResultController::KeepPlayingPrice(const KeepPlayingData& data, int purchases) {
    // Rises by a fixed step: with a base of 100 and an increase of 50, the first purchase costs
    // 100, the second 150 and the third 200.
    return data.baseRequireCoin + purchases * data.increaseRequireCoin;
}

ResultController::ExitStage ResultController::NextExitStage(const ExitFacts& facts, bool adventurerShown,
                                                            bool islandQuestShown) {
    // The adventurer warning comes before the island quest one, and a streak of 0 skips it because
    // there is nothing to lose. The shown flags make each warning appear once, so repeated presses
    // end at Lose; infinity levels go there directly.
    if (!facts.infinity && facts.adventurerUnlocked && facts.adventurerWinStreak >= 1 && !adventurerShown)
        return ExitStage::Adventurer;
    if (!facts.infinity && facts.islandQuestUnlocked && facts.islandQuestStarted && !facts.islandQuestLoseReloaded &&
        !facts.islandQuestWinReloaded && !islandQuestShown)
        return ExitStage::IslandQuest;
    return ExitStage::Lose;
}

std::optional<ResultController::FeatureSpan> ResultController::NextFeatureSpan(const Levels& levels, int current) {
    const LevelData* before = nullptr;
    const LevelData* first = nullptr;
    const LevelData* next = nullptr;
    // Relies on the levels being listed in ascending order: before keeps the last match and next
    // keeps the first. With features at levels 5 and 9, current 7 gives the span 5 to 9, and so
    // does current 9, because the current level counts as lying ahead.
    for (const LevelData& entry : levels.levels) {
        if (!entry.level) continue;
        int number = entry.level->levelNumber;
        bool unlocks = entry.level->unlockFeature != Feature::None;
        if (number == 1 && !first) first = &entry;
        if (unlocks && number >= 1 && number < current) before = &entry;
        if (unlocks && number >= current && !next) next = &entry;
    }
    // Below the first feature level there is no earlier one, so the way is measured from level 1.
    if (!before) before = first;
    if (!before || !next) return std::nullopt;
    return FeatureSpan{before->levelNumber, next->levelNumber, next->level->unlockFeature};
}

// --- Opening -------------------------------------------------------------------------------------------------

int ResultController::WinerCoin() const {
    // Without a running level the reward is 0, so the labels and payments built on it stay at
    // zero.
    GameManager* game = GameManager::Instance;
    return game && game->runtimeLevel ? game->runtimeLevel->winerCoin : 0;
}

int ResultController::LevelNumber() const {
    GameManager* game = GameManager::Instance;
    return game && game->runtimeLevel ? game->runtimeLevel->levelNumber : UserManager::Instance().GetRuntimeLevel();
}

void ResultController::SetTitle(const std::string& key) {
    if (title) title->Set(key);
}

void ResultController::ShowPage(const PageData& data) {
    // The pointer form of any_cast yields null instead of throwing when the data holds no bool;
    // the page is then left as it was.
    const bool* isWinner = std::any_cast<bool>(&data);
    if (!isWinner) return;
    Show(winnerUI, false);
    Show(loserUI, false);
    Show(newFeatureUI, false);
    if (*isWinner)
        ShowWinner();
    else
        ShowLoser();
}

// --- Winner view ---------------------------------------------------------------------------------------------

void ResultController::LoadAds() {
    // Requested as the winner view opens, to give the ads time to load before a button needs them.
    // CollectCoin later shows an interstitial only if it reports ready.
    if (BaseAds* ads = CurrentAds()) {
        ads->RewardedAdRequest(nullptr, nullptr);
        ads->InterstitialAdRequest(nullptr, nullptr);
    }
}

void ResultController::ShowWinner() {
    LoadAds();
    SetTitle("RESULT_WIN_TITLE");
    Show(winnerUI, true);
    Show(adsObject, LevelNumber() >= WinDoublerLevel());
    SetNumber(adsCoinText, WinerCoin() * 2);
    if (coinText) coinText->SetText("+" + std::to_string(WinerCoin()));
    UserManager& user = UserManager::Instance();
    // Infinity levels are no step on the way to a feature, so the progress card is hidden and the
    // feature panel cannot follow.
    if (user.IsRuntimeInfinityLevel()) {
        Show(newFeature, false);
        return;
    }
    int current = user.GetLevel();
    auto levels = user.GetLevels();
    std::optional<FeatureSpan> span = levels ? NextFeatureSpan(*levels, current) : std::nullopt;
    if (span)
        SetNewFeatureState(*span, current);
    else
        Show(newFeature, false);
}

void ResultController::SetNewFeatureState(const FeatureSpan& span, int current) {
    // A feature without a catalogue entry leaves the picture as it is, while the progress below is
    // still shown.
    if (auto feature = FeatureEntry(span.feature); feature && newFeatureSprite)
        newFeatureSprite->sprite = feature->icon + ".svg";
    // The bar moves by the one level just gained. For a span of 5 to 9 and current 7, currentValue
    // is 2 and maxValue 4, so it runs from 0.25 to 0.5 and the text reads "50%". The cast cuts off
    // fractions: two of three levels read "66%".
    int currentValue = current - span.before;
    int maxValue = span.next - span.before;
    float from = static_cast<float>(currentValue - 1) / static_cast<float>(maxValue);
    float to = static_cast<float>(currentValue) / static_cast<float>(maxValue);
    if (newFeaturePercentText) newFeaturePercentText->SetText(std::to_string(static_cast<int>(to * 100)) + "%");
    // The feature panel is opened by the end of the slider's animation, so without a slider the
    // winner view simply stays.
    if (!newFeatureSlider) return;
    newFeatureSlider->SetValue(from, false);
    Weak<Slider> slider(newFeatureSlider);
    Weak<ResultController> self(this);
    // True when current is itself the feature level: with a span of 5 to 9 and current 9, both
    // values are 4 and the bar ends full.
    bool reached = currentValue == maxValue;
    TweenFloat(newFeatureSlider->Life(), from, to, progressSeconds, [slider](float value) {
        if (Slider* s = slider.Get()) s->SetValue(value, false);
    }).OnComplete([self, reached, current] {
        if (ResultController* page = self.Get(); page && reached) page->ShowNewFeature(current);
    });
}

// The level to play next unlocks the feature: its panel takes the winner view's place.
void ResultController::ShowNewFeature(int current) {
    // The lookups come before any change to the page, so a failed one leaves the winner view
    // complete.
    auto entry = UserManager::Instance().GetLevel(current);
    if (!entry || !entry->level || entry->level->unlockFeature == Feature::None) return;
    std::optional<FeatureConfigData> feature = FeatureEntry(entry->level->unlockFeature);
    if (!feature) return;  // a feature the catalogue lacks keeps the winner view
    Show(newFeatureAdsObject, LevelNumber() >= WinDoublerLevel());
    SetNumber(newFeatureAdsCoinText, WinerCoin() * 2);
    if (newFeatureCoinText) newFeatureCoinText->SetText("+" + std::to_string(WinerCoin()));
    // The text is set by key through the LocalizedText on the same object, not on the label
    // itself; a label without that component keeps its text.
    if (newFeatureTitle)
        if (auto* text = newFeatureTitle->Get<LocalizedText>()) text->Set(feature->titleKey);
    if (newFeatureDescription)
        if (auto* text = newFeatureDescription->Get<LocalizedText>()) text->Set(feature->descriptionKey);
    if (featureImage) featureImage->sprite = feature->icon + ".svg";
    SetTitle("RESULT_NEW_FEATURE_TITLE");
    // Transparency and scale are zeroed before the panel is activated, otherwise it could appear
    // at full size before the animation begins.
    if (newFeatureCanvasGroup) newFeatureCanvasGroup->alpha = 0;
    if (featureTransform) featureTransform->localScale = Vector3(0.0f);
    Show(newFeatureUI, true);
    if (featureTransform) DOScale(*featureTransform, 1.0f, featureInSeconds);
    // With no group there is no fade whose end could hide the winner view, so it is hidden right
    // here.
    if (!newFeatureCanvasGroup) {
        Show(winnerUI, false);
        return;
    }
    Weak<CanvasGroup> group(newFeatureCanvasGroup);
    Weak<ResultController> self(this);
    // The winner view stays active beneath the panel until the fade has finished, so there is no
    // empty page in between.
    TweenFloat(newFeatureCanvasGroup->Life(), 0, 1, featureInSeconds, [group](float alpha) {
        if (CanvasGroup* g = group.Get()) g->alpha = alpha;
    }).OnComplete([self] {
        if (ResultController* page = self.Get()) Show(page->winnerUI, false);
    });
}

void ResultController::ViewAds() {
    // Nothing is paid here: the extra coins are granted in GetAdsReward, while the other two
    // handlers just open a notice and leave the page as it is.
    ShowRewardedAd(*this, &ResultController::GetAdsReward, &ResultController::ShowCancelAds,
                   &ResultController::ShowNoAds);
}

void ResultController::ShowNoAds() {
    Open("NoAds");
}

void ResultController::ShowCancelAds() {
    Open("CancelAds");
}

void ResultController::GetAdsReward() {
    UserManager& user = UserManager::Instance();
    // With a win of 40 coins, 40 more go to the balance and to the coin task, while analytics and
    // the runtime win amount get the full 80.
    int coins = WinerCoin();
    Analytics("Winner", user.IsRuntimeInfinityLevel() ? "Infinity" : "Collect", std::to_string(coins * 2) + "Coin");
    // The win already paid once; the ad pays the same again.
    user.SaveCurrency(CurrencyType::Coin, coins);
    // Sent after the balance is saved, so that listeners reading it see the new amount.
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    user.SaveCollectCoinTaskPoint(coins);
    user.SaveRuntimeWinCoin(false, coins * 2);
    ChangeScene("Menu");
}

void ResultController::CollectCoin() {
    UserManager& user = UserManager::Instance();
    // The balance is not touched here, as the win has already been paid; only the amount won is
    // recorded.
    int coins = WinerCoin();
    Analytics("Winner", user.IsRuntimeInfinityLevel() ? "Infinity" : "Collect", std::to_string(coins) + "Coin");
    user.SaveRuntimeWinCoin(false, coins);
    // With full hearts and the menu state off, the player goes straight on to the next level, and
    // the ad check below is not reached.
    if (!user.GetMenuState() && user.IsHeartMax()) {
        ShowNextLevel();
        return;
    }
    // In this order: the forced-ad window is asked last, so its daily reset only runs when an ad may show.
    BaseAds* ads = CurrentAds();
    if (LevelNumber() >= ForceAdsLevel() && !user.IsRemoveAds() && ads && ads->IsInterstitialAdReady() &&
        user.GetForceAdsState()) {
        ShowInterstitialAd(*ads);
        return;
    }
    ShowMenu();
}

void ResultController::ShowNextLevel() {
    UserManager& user = UserManager::Instance();
    int next = user.GetRuntimeLevel() + 1;
    GameManager* game = GameManager::Instance;
    // Both the level and the game must exist. After the last level the lookup finds nothing, and
    // the player is sent to the menu instead.
    if (user.GetLevel(next) && game) {
        // The won coins fly in only on the menu; straight into the next level they are simply in the balance,
        // or its counter would show them missing until the menu is next seen.
        user.SaveRuntimeWinCoin(true, 0);
        game->PlayGame(next);
        ChangeScene("Game");
        return;
    }
    if (game) game->SetMenuState(true);
    ShowMenu();
}

void ResultController::ShowMenu() {
    ChangeScene("Menu");
}

void ResultController::ShowInterstitialAd(BaseAds& ads) {
    // The ad may outlast the page, so the callbacks hold it weakly and do nothing once it is gone.
    Weak<ResultController> self(this);
    ads.InterstitialAdShow(
        nullptr, nullptr,
        [self](ShowAdsState) {
            // The reported state is ignored: whatever it says, the ad is recorded as shown. The
            // other callback leads to the menu without recording anything.
            if (auto* page = self.Get()) page->WatchedInterstitialAd();
        },
        [self] {
            if (auto* page = self.Get()) page->ShowMenu();
        });
}

void ResultController::WatchedInterstitialAd() {
    UserManager::Instance().SaveForceAds();
    ShowMenu();
}

// --- Loser view ----------------------------------------------------------------------------------------------

void ResultController::ShowLoser() {
    // Reset on each opening, so a player who bought time and ran out again gets the warnings once
    // more.
    showAdventurerLoseState = false;
    showIslandQuestLoseState = false;
    SetTitle("RESULT_LOSE_TITLE");
    Show(loserUI, true);
    GameManager* game = GameManager::Instance;
    // Uses the same formula and counter as KeepPlaying, so the label matches what will be charged.
    // Without a game the count is 0 and the base price shows.
    SetNumber(requireKeepPlayingText, KeepPlayingPrice(KeepPlayingConfig(), game ? game->keepPlaying : 0));
    // The view starts on the time-up panel; Exit later swaps it for a warning, so the two warnings
    // must start hidden.
    Show(timeUp, true);
    Show(adventurerLose, false);
    Show(islandQuestLose, false);
    if (coinController) coinController->Init();
    if (heartController) heartController->Init();
    SetOffers();
}

void ResultController::SetOffers() {
    UserManager& user = UserManager::Instance();
    // With no offer items the slot stays hidden rather than showing an empty carousel.
    Show(offers, !offerList.empty());
    if (offerScrollSnap) {
        // The carousel runs only for players who have reached the battle pass level and do not own
        // the premium pass. For the rest Disable stops it and puts the view back at its start.
        if (!user.IsBattlePassPremium() && LevelNumber() >= user.GetBattlePassUnlockLevel())
            offerScrollSnap->Init();
        else
            offerScrollSnap->Disable();
    }
    GetOfferPrice();
}

void ResultController::GetOfferPrice() {
    // Each offer sets itself up (contents and seconds) in its Init, in list order.
    for (BaseShopItem* offer : offerList)
        if (offer) offer->Init();
}

void ResultController::KeepPlaying() {
    GameManager* game = GameManager::Instance;
    // A win that landed after the clock ran out turns this view into the winner's; nothing is bought or lost.
    if (!game || game->IsLevelWon()) return;
    UserManager& user = UserManager::Instance();
    KeepPlayingData data = KeepPlayingConfig();
    int price = KeepPlayingPrice(data, game->keepPlaying);
    // Having exactly the price is enough. When coins are short the shop opens and this method
    // changes nothing, so the player can press again afterwards.
    if (user.GetCurrencyAmount(CurrencyType::Coin) < price) {
        Open("Shop");
        return;
    }
    bool infinity = user.IsRuntimeInfinityLevel();
    if (!infinity) user.SaveBuyKeepPlayingTaskPoint();
    Analytics(infinity ? "Infinity" : "Level", std::to_string(LevelNumber()), "KeepPlaying");
    user.SaveCurrency(CurrencyType::Coin, -price);
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    // The raised count makes the next purchase dearer, which is why the price was worked out from
    // the old count above. With a base of 100 and a step of 50, this purchase takes 100 at count 0
    // and the next takes 150.
    game->KeepPlaying(game->keepPlaying + 1, data.receiveTime);
    if (PageManager* pages = PageManager::Instance) {
        // Pop-ups are closed before the page steps back, so none is left lying over the resumed
        // level.
        pages->CloseAllCLosablePopUps();
        pages->BackToLastPage({}, true);
    }
}

void ResultController::Exit() {
    // A level already won cannot be given up, even if this view is still on screen.
    if (GameManager* game = GameManager::Instance; game && game->IsLevelWon()) return;
    UserManager& user = UserManager::Instance();
    ExitFacts facts;
    facts.infinity = user.IsRuntimeInfinityLevel();
    facts.adventurerUnlocked = user.IsAdventurerUnlocked();
    facts.adventurerWinStreak = user.GetAdventurerWinStreak();
    facts.islandQuestUnlocked = user.IsIslandQuestUnlocked();
    facts.islandQuestStarted = user.IsIslandQuestStarted();
    facts.islandQuestLoseReloaded = user.IsIslandQuestLoseReloaded();
    facts.islandQuestWinReloaded = user.IsIslandQuestWinReloaded();
    // One press runs one stage. With both a streak and a quest running, the first press warns of
    // the streak, the second of the quest, and the third loses the level.
    switch (NextExitStage(facts, showAdventurerLoseState, showIslandQuestLoseState)) {
        case ExitStage::Adventurer: {
            // Remembered before returning; without it the next press would show the same warning
            // again and the player could not leave.
            showAdventurerLoseState = true;
            Show(timeUp, false);
            Show(islandQuestLose, false);
            Show(adventurerLose, true);
            // An icon's index is the streak it stands for: at streak 3 the fourth icon shows and
            // the others are hidden. A streak with no icon at its index shows none.
            for (size_t i = 0; i < adventurerWinStreakIcons.size(); ++i)
                Show(adventurerWinStreakIcons[i], static_cast<int>(i) == facts.adventurerWinStreak);
            // Emptied first, so that a player without a gift does not see amounts left from the
            // template or an earlier opening.
            if (adventurerWinStreakTimerText) adventurerWinStreakTimerText->SetText("");
            if (adventurerWinStreakScissorText) adventurerWinStreakScissorText->SetText("");
            if (auto gift = user.GetAdventurerGift()) {
                if (adventurerWinStreakTimerText)
                    adventurerWinStreakTimerText->SetText(FirstGiftText(*gift, Booster::Timer));
                if (adventurerWinStreakScissorText)
                    adventurerWinStreakScissorText->SetText(FirstGiftText(*gift, Booster::Scissor));
            }
            return;
        }
        case ExitStage::IslandQuest:
            showIslandQuestLoseState = true;
            Show(timeUp, false);
            Show(adventurerLose, false);
            Show(islandQuestLose, true);
            return;
        case ExitStage::Lose:
            if (GameManager* game = GameManager::Instance) game->LoseGame();
            ShowLevelFailed();
            return;
    }
}

void ResultController::OnApplicationQuit() {
    // The same call as in ShowNextLevel: the coins are already in the balance, so no amount is
    // left waiting to fly in on the menu.
    UserManager::Instance().SaveRuntimeWinCoin(true, 0);
}

}  // namespace vorn
