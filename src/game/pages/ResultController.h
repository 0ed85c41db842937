#pragma once
// The "Result" page that closes every level, opened with a boxed bool: true after a win, false when the time
// ran out. The winner view pays the level's coins (doubled by a rewarded ad), shows the way to the next level
// that unlocks a board feature and leads on to the next level, an interstitial or the menu. The loser view
// sells extra time for coins at a price that rises with each purchase in the level, shows two offers, and on
// exit first warns of a running adventurer streak and island quest before the level is lost for good.
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/Level.h"
#include "ui/Page.h"
#include "userdata/configs/ShopConfigs.h"

namespace vorn {

class CoinController;
class HeartController;
class OfferScrollSnap;
class BaseShopItem;
class BaseAds;
class LocalizedText;

class ResultController : public Page {
  public:
    // Loser view.
    Object* loserUI = nullptr;
    Label* requireKeepPlayingText = nullptr;
    CoinController* coinController = nullptr;
    HeartController* heartController = nullptr;
    OfferScrollSnap* offerScrollSnap = nullptr;
    std::vector<BaseShopItem*> offerList;
    Object* offers = nullptr;  // the carousel's slot; hidden while there are no offers to show
    Object* timeUp = nullptr;
    Object* adventurerLose = nullptr;
    Object* islandQuestLose = nullptr;
    std::vector<Object*> adventurerWinStreakIcons;
    Label* adventurerWinStreakTimerText = nullptr;
    Label* adventurerWinStreakScissorText = nullptr;
    bool showAdventurerLoseState = false;
    bool showIslandQuestLoseState = false;
    // Winner view.
    Object* winnerUI = nullptr;
    Object* newFeature = nullptr;
    Slider* newFeatureSlider = nullptr;
    Image* newFeatureSprite = nullptr;
    Object* adsObject = nullptr;
    Label* adsCoinText = nullptr;
    Label* coinText = nullptr;
    Label* newFeaturePercentText = nullptr;
    Object* newFeatureUI = nullptr;
    Object* featureTransform = nullptr;
    CanvasGroup* newFeatureCanvasGroup = nullptr;
    Image* featureImage = nullptr;
    Label* newFeatureTitle = nullptr;
    Label* newFeatureDescription = nullptr;
    Object* newFeatureAdsObject = nullptr;
    Label* newFeatureAdsCoinText = nullptr;
    Label* newFeatureCoinText = nullptr;
    // The ribbon's title, one per view.
    LocalizedText* title = nullptr;

    void ShowPage(const PageData& data) override;

    // Bound to the controls.
    void ViewAds();
    void CollectCoin();
    void KeepPlaying();
    void Exit();

    // The price of the next keep-playing purchase after `purchases` in this level.
    static int KeepPlayingPrice(const KeepPlayingData& data, int purchases);

    // What the next press of Exit does, given what the player has running and what was already shown.
    enum class ExitStage { Adventurer, IslandQuest, Lose };
    struct ExitFacts {
        bool infinity = false;
        bool adventurerUnlocked = false;
        int adventurerWinStreak = 0;
        bool islandQuestUnlocked = false, islandQuestStarted = false;
        bool islandQuestLoseReloaded = false, islandQuestWinReloaded = false;
    };
    static ExitStage NextExitStage(const ExitFacts& facts, bool adventurerShown, bool islandQuestShown);

    // The way to the next feature: the last feature level below `current` (else level 1) and the first at or
    // after it; none when no feature level lies ahead.
    struct FeatureSpan {
        int before = 0, next = 0;
        Feature feature = Feature::None;
    };
    static std::optional<FeatureSpan> NextFeatureSpan(const Levels& levels, int current);

    void OnApplicationQuit() override;

  private:
    void ShowWinner();
    void ShowLoser();
    void LoadAds();
    void SetNewFeatureState(const FeatureSpan& span, int current);
    void ShowNewFeature(int current);
    void ShowNoAds();
    void ShowCancelAds();
    void GetAdsReward();
    void ShowNextLevel();
    void ShowMenu();
    void ShowInterstitialAd(BaseAds& ads);
    void WatchedInterstitialAd();
    void SetOffers();
    void GetOfferPrice();
    void SetTitle(const std::string& key);
    int WinerCoin() const;
    int LevelNumber() const;
};

}  // namespace vorn
