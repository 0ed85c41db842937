#pragma once
// The page over the board while a level is played: level caption, clock, last-seconds warning, time-freezer
// effects, coins and power-up buttons; the visual half of the level's opening chain; reload and pause; and the
// result page at the end. GameManager drives it; it keeps no state of the level beyond what it shows.
//
// The opening-chain steps are coroutines that GameManager awaits; each ends when its panel or fly-in is done.
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/Level.h"
#include "ui/Page.h"
#include "userdata/configs/AdventurerConfigs.h"

namespace vorn {

class CharacterController;
class CoinController;
class BasePowerUp;
struct TutorialData;

// One difficulty's looks: an optional start panel shown for a moment, and the decoration kept for the level.
struct DifficultyData {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    bool isPanel = false;
    Object* startPanel = nullptr;
    Object* levelDetails = nullptr;
};

class GameUIController : public Page {
  public:
    // The page's name in the page manager; also what the driver's `page` reports during play.
    static constexpr const char* name = "GameUI";
    static constexpr float difficultyPanelSeconds = 3.5f;
    static constexpr float boosterFlySeconds = 0.5f;
    static constexpr float boosterStepSeconds = 0.3f;

    // Set by the template.
    Label* timerText = nullptr;
    Object* timeFreezing = nullptr;
    Object* timeFreezingSplash = nullptr;
    ParticleSystem* timeFreezingParticle = nullptr;
    Slider* timeFreezingProgress = nullptr;
    Image* timerImage = nullptr;
    std::string timerNormalSprite, timerTikTokSprite;
    Animator* timerAnimator = nullptr;
    Label* levelText = nullptr;
    CoinController* coinController = nullptr;
    Button* reloadButton = nullptr;
    Object* unlockedFeature = nullptr;
    Label* unlockedFeatureText = nullptr;
    // The power-up buttons go into this bar; the list is theirs to fill.
    Object* powerUpBar = nullptr;
    std::vector<BasePowerUp*> powerUps;
    std::vector<DifficultyData> difficultyData;
    Object* adventurerGift = nullptr;
    Label* adventurerWinStreakTimerText = nullptr;
    Label* adventurerWinStreakScissorText = nullptr;
    Object* upperObject = nullptr;
    Object* timeIcon = nullptr;
    // Pictures of the booster icons that fly in at the start.
    std::string timerBoosterIcon = "icons/stopwatch", scissorBoosterIcon = "icons/scissors";
    std::string unlockedFeatureDescription;

    void ShowPage(const PageData& data) override;

    virtual void Init(const Level& level);
    // Whether the level shows the banner: a feature it brings in, or a tutorial with words.
    static bool ShowsBanner(const Level& level);
    // How far the middle of the room the page leaves the board lies above the screen's middle, in screen pixels:
    // the room runs from the top bar (or the difficulty's mark under it) down to the power-up bar (or the banner).
    float BoardRise(const Level& level) const;

    // Opening chain.
    virtual Task SetLevelDifficultyState(Level level);
    virtual Task SetUnlockedFeatureState(Level level);
    virtual Task SetUnlockedTutorialState(Level level);
    virtual void SetUnlockedPowerUpState(Level level);
    virtual Task SetTimerBoosterState(Level runtimeLevel, int count, bool isAdventurer);
    virtual Task SetScissorBoosterState(Level runtimeLevel, CharacterController* character, bool isAdventurer);
    virtual Task SetAdventurerGift(std::optional<AdventurerGiftValue> adventurerGiftValue, bool state);

    // Clock and end of the level.
    virtual void StartGame();
    virtual void StartTimer();
    virtual void StopTimer();
    virtual void PlayTikTok();
    virtual void StopTikTok();
    virtual void SetTimeFreezerPowerUpState(bool state);
    virtual void Winer();
    virtual void Loser();

    // Tutorials.
    virtual void SetUnlockedDescription(bool state, std::string description);
    virtual float GetNotchValue() const;

    // Bound to the buttons.
    void Reload();
    void Pause();

    // "mm:ss": minutes and seconds with at least two digits each (6000 s is "100:00").
    static std::string ClockText(int seconds);
    // The banner key of a newly unlocked feature: FROZENHOLE_DESCRIPTION_UNLOCKED for FrozenHole.
    static std::string FeatureBannerKey(Feature feature);

    void Update() override;
    void OnDestroy() override;

  private:
    // The level's tutorial, if it has one.
    static const TutorialData* TutorialOf(const Level& level);
    // Whether a tutorial puts words on the banner as the level opens (the guided kind its first of several).
    static bool TutorialHasWords(const TutorialData& tutorial);
    void ShowResult(bool isWinner);
    static Task OpenUnlockPowerUp(GameUIController* self, PowerUp powerUp);
    void SetLevelText(int levelNumber);
    void SetTimerSprite(const std::string& sprite);
    void StartFreezeBar(float from);
    // A copy of a booster icon that flies from the gift panel to `target` and is gone on arrival.
    void FlyIcon(const std::string& art, Vector3 target);
    static void SendBoosterUse(Booster booster, bool isAdventurer);
    Tween freezeTween;
};

}  // namespace vorn
