#pragma once
// The page over the board while a level is played: level caption, clock, last-seconds warning, time-freezer
// effects, coins and power-up buttons; the visual half of the level's opening chain; reload and pause; and the
// result page at the end. GameManager drives it; it keeps no state of the level beyond what it shows.
//
// The opening-chain steps are coroutines that GameManager awaits; each ends when its panel or fly-in is done.
#include <optional>

#include "engine/async/Task.h"
#include "level/Level.h"
#include "ui/Page.h"
#include "userdata/configs/AdventurerConfigs.h"

namespace vorn {

class CharacterController;

class GameUIController : public Page {
  public:
    // The page's name in the page manager; also what the driver's `page` reports during play.
    static constexpr const char* name = "GameUI";

    virtual void Init(const Level& level);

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
};

}  // namespace vorn
