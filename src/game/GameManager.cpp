/*
 * Drives one level from loading to its saved result, as a state machine on gameState. Init picks
 * the level and builds the scene; a chain of coroutines then shows introductions, boosters and
 * gifts while the state stays None. The last step sets Available, and GameStart leads on to
 * Playing, where the one-second tick runs. Pauses pass through Pausing, or UnFocusing when focus
 * is lost. A win is saved once, after a short delay or earlier if the scene ends; a loss stays
 * open to rescue until LoseGame saves it.
 */
#include "game/GameManager.h"

#include <cmath>
#include <string>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "engine/async/Awaiters.h"
#include "engine/render/Screen.h"
#include "game/pages/GameUIController.h"
#include "level/MapManager.h"
#include "platform/Log.h"
#include "platform/Vibration.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"
#include "userdata/configs/TutorialConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

GameManager* GameManager::Instance = nullptr;

namespace {

constexpr float designAspect = 0.5625f;  // 9:16, the screen the board was laid out for
constexpr double winDelay = 0.5;
constexpr double lossDelay = 0.5;
constexpr double scissorGap = 1.0;
constexpr int lossPulseMilliseconds = 5;

void Analytics(const std::string& name, int level, const char* outcome) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent(name, std::to_string(level), outcome);
}

}  // namespace

void GameManager::Awake() {
    Instance = this;
}

void GameManager::Init() {
    Instance = this;
    // Registered before the level is looked up, so the removals in OnDestroy have their match even
    // when Init returns early.
    EventManager::Instance().RegisterGlobalEvent("UpdatePowerUp", *this, &GameManager::UpdatePowerUp);
    EventManager::Instance().RegisterGlobalEvent("UnlockPowerUpDone", *this, &GameManager::UnlockPowerUpDone);

    UserManager& user = UserManager::Instance();
    const int number = user.GetRuntimeLevel();
    // A development level with this number goes before the regular one. When neither exists the
    // last entry of the list is played: with a list ending at 200, number 205 plays level 200, so
    // runtimeLevel->levelNumber can differ from the number asked for.
    std::shared_ptr<const Level> level;
    if (auto develop = user.GetDevelopLevel(number); develop && develop->level) level = develop->level;
    if (!level)
        if (auto entry = user.GetLevel(number); entry && entry->level) level = entry->level;
    if (!level)
        if (auto levels = user.GetLevels(); levels && !levels->levels.empty())
            if (auto last = user.GetLevel(levels->levels.back().levelNumber)) level = last->level;
    // runtimeLevel stays null on this path, which is why quitting and destroying test it before
    // they save a result.
    if (!level) {
        log::Error("GameManager: no level to play for number {}", number);
        return;
    }

    runtimeLevel = level;
    isTimeFreezing = false;
    gameState = GameState::None;
    // Only the starting value: the timer booster and the adventurer's gift add to it later in the
    // opening chain.
    gameTime = runtimeLevel->levelTime;
    keepPlaying = 0;
    StopTimer();
    // The map comes before the camera, whose size is worked out from the map's.
    InitMap();
    InitCharacters();
    InitGameUI();
    // gameState is still None, so GameStart and StartTimer have no effect until the chain reaches
    // SetGameAvailable. A step that fails to launch the next one leaves the level unplayable.
    StartCoroutine(DifficultyLevel(this));
    SetCameraOrthographicSize();
}

void GameManager::InitMap() {
    if (mapManager) mapManager->InitMap(runtimeLevel);
}

void GameManager::InitCharacters() {
    if (characterManager) characterManager->Init(*runtimeLevel);
}

void GameManager::InitGameUI() {
    if (gameUIController) gameUIController->Init(*runtimeLevel);
}

// The size grows with the distance from 9:16 on either side, since ratio is the smaller shape over
// the larger and never exceeds 1 for a positive aspect. A board 10 wide gets 10 at 0.5625 and, at
// 0.45, ratio 0.8 and size 12. A board taller than 1.25 times its width adds a quarter of the
// difference: 10 by 16 at 9:16 gives 10 + 6 / 4 = 11.5.
float GameManager::CameraSizeFor(float aspect, Int2 mapSize) {
    const float ratio = aspect > designAspect ? designAspect / aspect : aspect / designAspect;
    const float width = static_cast<float>(mapSize.x);
    float size = (1 + std::fabs(1 - ratio)) * width;
    if (1.25f * width < static_cast<float>(mapSize.y)) size += static_cast<float>(mapSize.y - mapSize.x) / 4.0f;
    return size;
}

void GameManager::SetCameraOrthographicSize() {
    if (!mainCamera || !mapManager || Screen::height <= 0) return;
    // The shape of the picture the board is drawn in: the screen's, or 9:16 on a letterboxed camera.
    mainCamera->orthographicSize = CameraSizeFor(mainCamera->Aspect(), mapManager->GetMapSize());
    // The board stands in the middle of the room the level page leaves it, not of the screen: the camera goes
    // down by the page's rise, in world units.
    const float rise = gameUIController && runtimeLevel ? gameUIController->BoardRise(*runtimeLevel) : 0;
    Object& camera = mainCamera->GetObject();
    const Vector3 at = camera.LocalPosition();
    // Only y changes. A rise of 120 pixels at 60 pixels per unit puts the camera at y = -2, which
    // moves the board up in the picture.
    camera.SetLocalPosition({at.x, -rise / mainCamera->PixelsPerUnit(), at.z});
}

// Opening chain: each step launches the next; the level becomes playable at the last.

Task GameManager::DifficultyLevel(GameManager* self) {
    if (self->gameUIController) co_await self->gameUIController->SetLevelDifficultyState(*self->runtimeLevel);
    self->UnlockPowerUp();
}

void GameManager::UnlockPowerUp() {
    const PowerUp powerUp = runtimeLevel->unlockPowerUp;
    // Without an interface there is no page to answer, so the chain goes straight on and the
    // power-up is not unlocked here.
    if (powerUp != PowerUp::None && !UserManager::Instance().IsPowerUpUnlocked(powerUp) && gameUIController) {
        // The chain waits on the unlock page for "UnlockPowerUpDone".
        gameUIController->SetUnlockedPowerUpState(*runtimeLevel);
        return;
    }
    StartCoroutine(UnlockedFeature(this));
}

void GameManager::UnlockPowerUpDone(const EventPayload&) {
    if (!runtimeLevel) return;
    // The unlock is stored before the event goes out, so listeners that read it find the new
    // state. This class listens to "UpdatePowerUp" too, but its StartTimer does nothing while the
    // state is None.
    UserManager::Instance().UnlockPowerUp(runtimeLevel->unlockPowerUp);
    EventManager::Instance().SendGlobalEvent("UpdatePowerUp");
    StartCoroutine(UnlockedFeature(this));
}

Task GameManager::UnlockedFeature(GameManager* self) {
    if (self->runtimeLevel->unlockFeature != Feature::None) {
        // Stored before the page is awaited, so the unlock does not depend on the page being seen
        // to its end.
        UserManager::Instance().UnlockFeature(self->runtimeLevel->unlockFeature);
        if (self->gameUIController) co_await self->gameUIController->SetUnlockedFeatureState(*self->runtimeLevel);
    }
    self->StartCoroutine(UnlockedTutorial(self));
}

Task GameManager::UnlockedTutorial(GameManager* self) {
    auto tutorials = UserManager::Instance().GetTutorialConfigs();
    if (tutorials && tutorials->Find(self->runtimeLevel->levelNumber) && self->gameUIController)
        co_await self->gameUIController->SetUnlockedTutorialState(*self->runtimeLevel);
    self->StartCoroutine(SetBoosters(self));
}

Task GameManager::SetBoosters(GameManager* self) {
    UserManager& user = UserManager::Instance();
    CharacterManager* roster = self->characterManager;
    // The "Booster" page took one scissor from the stock when Play was pressed. If no Vorn can
    // take it, the choice is cleared and that one is given back, and the cleared flag makes the
    // scissor step below skip itself.
    if (user.GetRuntimeScissorBooster() && !(roster && roster->GetScissorState())) {
        user.SaveRuntimeScissorBooster(false);
        user.SaveBooster(Booster::Scissor, 1);
    }
    if (user.GetRuntimeTimerBooster()) {
        if (self->gameUIController)
            co_await self->gameUIController->SetTimerBoosterState(*self->runtimeLevel, 1, false);
        // Added once the page's timer step has finished. With a booster value of 10, a level of
        // 120 seconds starts at 130.
        self->gameTime += user.GetBoosterValue(Booster::Timer);
    }
    if (user.GetRuntimeScissorBooster() && roster) {
        CharacterController* vorn = roster->SelectScissor();
        vorn->SetScissor();
        // Started rather than awaited: the chain moves on after scissorGap, whether or not the
        // interface has finished showing the scissor.
        if (self->gameUIController)
            self->StartCoroutine(self->gameUIController->SetScissorBoosterState(*self->runtimeLevel, vorn, false));
        co_await Seconds(scissorGap);
    }
    // The choices hold for one level. Left set, they would be applied again on the next load
    // without a new charge.
    user.SaveRuntimeScissorBooster(false);
    user.SaveRuntimeTimerBooster(false);
    self->StartCoroutine(SetAdventurerGift(self));
}

Task GameManager::SetAdventurerGift(GameManager* self) {
    UserManager& user = UserManager::Instance();
    std::optional<AdventurerGiftValue> gift = user.GetAdventurerGift();
    // Infinity levels give no gift even when a streak has earned one. This exit must still make
    // the level available, or play could never start.
    if (!user.IsAdventurerUnlocked() || !gift || user.IsRuntimeInfinityLevel()) {
        self->SetGameAvailable();
        co_return;
    }
    if (self->gameUIController) co_await self->gameUIController->SetAdventurerGift(gift, true);
    // gift lives in the coroutine's frame, so the reference to each entry stays valid across the
    // waits inside the loop.
    for (const AdventurerGift& each : gift->adventurerGifts) {
        if (each.booster == Booster::Timer) {
            if (self->gameUIController)
                co_await self->gameUIController->SetTimerBoosterState(*self->runtimeLevel, each.count, true);
            // The count multiplies the booster's value: 2 timers worth 10 seconds add 20.
            self->gameTime += user.GetBoosterValue(Booster::Timer) * each.count;
        } else if (each.booster == Booster::Scissor && self->characterManager) {
            // GetScissorState is asked again before each scissor because the previous one may have
            // used up the last Vorn able to take it. What is left of the count is then dropped,
            // with no refund to the stock, since a gift was never charged.
            for (int i = 0; i < each.count && self->characterManager->GetScissorState(); ++i) {
                CharacterController* vorn = self->characterManager->SelectScissor();
                vorn->SetScissor();
                if (self->gameUIController)
                    self->StartCoroutine(
                        self->gameUIController->SetScissorBoosterState(*self->runtimeLevel, vorn, true));
                co_await Seconds(scissorGap);
            }
        }
    }
    self->SetGameAvailable();
}

void GameManager::SetGameAvailable() {
    gameState = GameState::Available;
}

// Clock.

void GameManager::GameStart() {
    if (gameState != GameState::Available) return;
    // StartTimer accepts only Pausing, so the state passes through it. Later calls find another
    // state and return, which lets GameStart be called repeatedly.
    gameState = GameState::Pausing;
    StartTimer();
    if (gameUIController) gameUIController->StartGame();
}

void GameManager::StartTimer() {
    // Once the last Vorn is done the clock stays stopped: a page that closes during the win must not restart it.
    if (gameState != GameState::Pausing || levelWon) return;
    gameState = GameState::Playing;
    // Clears the pending invokes first, so two ticks can never run side by side and drain the
    // clock at double speed.
    CancelInvokes();
    InvokeRepeating(0, 1, [this] { TimerCounter(); });
    if (gameUIController) gameUIController->StartTimer();
}

void GameManager::StopTimer() {
    // Acts only from Playing and leaves Pausing behind. Callers that want another state must
    // therefore set it after this call, not before.
    if (gameState != GameState::Playing) return;
    gameState = GameState::Pausing;
    CancelInvokes();
    if (gameUIController) gameUIController->StopTimer();
}

void GameManager::TimerCounter() {
    // A freeze spends ticks of its own and returns before gameTime is touched. With freezingTime 3
    // the third tick ends the freeze, and the level clock goes down again from the tick after.
    if (isTimeFreezing) {
        freezingTime -= 1;
        if (freezingTime <= 0) SetTimeFreezerPowerUp(false);
        return;
    }
    // Tested before the subtraction, so the clock shows 0 for one tick before the loss: 1 becomes
    // 0 on one tick, and the next calls Loser.
    if (gameTime <= 0) {
        Loser();
        return;
    }
    gameTime -= 1;
    if (!gameUIController) return;
    // With the limit at 30 the sound is asked for from 30 down to 1 and stopped at 0. Time added
    // past the limit stops it at the next tick.
    if (gameTime >= 1 && gameTime <= tikTokLimit)
        gameUIController->PlayTikTok();
    else
        gameUIController->StopTikTok();
}

void GameManager::SetTimeFreezerPowerUp(bool state) {
    if (state) {
        // The freeze is counted by the level's ticks, so using it on a level not yet begun starts
        // the clock first.
        GameStart();
        // Sets the time rather than adding to it: a second use with 4 seconds left and a value of
        // 10 leaves 10, not 14.
        freezingTime = UserManager::Instance().GetPowerUpValue(PowerUp::TimeFreezer);
        isTimeFreezing = true;
        if (gameUIController) gameUIController->SetTimeFreezerPowerUpState(true);
        return;
    }
    if (gameUIController) gameUIController->SetTimeFreezerPowerUpState(false);
    EventManager::Instance().SendGlobalEvent("TimeFreezerPowerUpUsed");
    isTimeFreezing = false;
}

void GameManager::UpdatePowerUp(const EventPayload&) {
    // Every reward grant sends this; a grant made in the shop over the level must not start the clock under it.
    if (IsLevelUncovered()) StartTimer();
}

bool GameManager::IsLevelUncovered() const {
    PageManager* pages = PageManager::Instance;
    // With no page manager nothing can cover the level. IsGameAvailable takes the opposite view
    // and answers false then.
    if (!pages) return true;
    Page* active = pages->GetActivePage();
    return !pages->activePopUp && active && active->pageName == GameUIController::name;
}

// Looks at the active page only, so a pop-up over the level does not make this false;
// IsLevelUncovered is the stricter test.
bool GameManager::IsGameAvailable() const {
    if (gameState != GameState::Available && gameState != GameState::Playing) return false;
    PageManager* pages = PageManager::Instance;
    Page* active = pages ? pages->GetActivePage() : nullptr;
    return active && active->pageName == GameUIController::name;
}

bool GameManager::IsGameStart() const {
    return gameState == GameState::Playing || gameState == GameState::Pausing || gameState == GameState::UnFocusing ||
           gameState == GameState::Losing;
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus && gameState == GameState::Playing) {
        StopTimer();
        // Marks this pause as one made by losing focus. A level that a page had already paused is
        // in Pausing, matches neither branch, and so stays paused when focus returns.
        gameState = GameState::UnFocusing;
    } else if (focus && gameState == GameState::UnFocusing) {
        gameState = GameState::Pausing;
        StartTimer();
    }
}

// End of the level. A level ends once: from the moment the last Vorn is done, nothing turns it into a loss.

void GameManager::Winer() {
    // A pour that ends after the tick that ran the clock out still wins: the loss is not final before the player
    // gives the level up, and the result page, if it came up as "Time's up", turns into the win.
    if (levelWon) return;
    // Set before anything else: from here StartTimer, Loser and LoseGame all refuse to act.
    levelWon = true;
    StopTimer();
    StartCoroutine(WinSequence(this));
}

Task GameManager::WinSequence(GameManager* self) {
    if (UserManager::Instance().GetVibrationState()) Vibration::VibrateDefault();
    co_await Seconds(winDelay);
    // Quitting or leaving the scene during the delay may have saved the win already. Winning is
    // set afterwards because WinGame itself leaves the state at None.
    if (!self->winSaved) self->WinGame();
    self->gameState = GameState::Winning;
    if (self->gameUIController) self->gameUIController->Winer();
}

void GameManager::WinGame() {
    // Raised first, so the checks in WinSequence, OnApplicationQuit and OnDestroy see the win as
    // saved and do not pay it twice.
    winSaved = true;
    StopTimer();
    gameState = GameState::None;
    UserManager& user = UserManager::Instance();
    const Level& level = *runtimeLevel;
    const int n = level.levelNumber;
    const bool infinity = user.IsRuntimeInfinityLevel();
    // Pays progress only at the frontier: with the saved level at 12, winning 12 saves 13 and
    // gives the coins, while winning 8 again gives neither.
    if (n >= user.GetLevel() && !infinity) {
        user.SaveLevel(n + 1);
        user.SaveCurrency(CurrencyType::Coin, level.winerCoin);
        EventManager::Instance().SendGlobalEvent("UpdateCurrency");
        user.SaveWinStats(true);
        user.SaveAdventurerWinStreak(true);
        if (user.IsBattlePassRequireKey()) {
            const int keys = user.GetWinLevelKey(level.levelDifficulty, gameTime >= tikTokLimit);
            user.SaveBattlePassTotalKey(false, keys);
            user.SaveRuntimeWinKey(false, keys);
        }
        user.SaveRuntimeIslandQuestPlayerCount(false);
        user.SaveIslandQuestWinStreak();
        user.SaveAncientClimbWinLevel();
        user.SaveRuntimeAncientClimbWin(true);
        user.SaveBeatLevelTaskPoint();
        user.SaveBeatLevelLeftTimeTaskPoint(gameTime);
        user.SaveBeatLevelDifficultyTaskPoint(level.levelDifficulty);
        user.SaveReachLevelTaskPoint();
        user.SaveCollectCoinTaskPoint(level.winerCoin);
    }
    auto configs = user.GetUserConfigs();
    if (configs && user.GetRuntimeLevel() >= configs->menuUnlockLevel && !infinity) SetMenuState(true);
    // LostGame stores the number of a lost level, so a win counts as a first try only above it:
    // after losing 11, winning 12 counts; after losing 12, it does not.
    if (user.GetLastTriedLevel() < n && !infinity) {
        user.SaveBeatLevelFirstTryTaskPoint();
        user.SaveFirstTryWin(n);
    }
    if (!infinity) {
        user.SavePlayLevelForTimeTaskPoint(level.levelTime);
        Analytics("Level", n, "Win");
    } else {
        // Infinity levels stand outside the saved progress, so coins and statistics are given here
        // on every win.
        user.SavePlayedInfinityLevel(n);
        user.SaveCurrency(CurrencyType::Coin, level.winerCoin);
        EventManager::Instance().SendGlobalEvent("UpdateCurrency");
        user.SaveWinStats(true);
        user.SaveCollectCoinTaskPoint(level.winerCoin);
        Analytics("Infinity", n, "Win");
    }
}

void GameManager::Loser() {
    if (levelWon) return;
    Vibration::Vibrate(lossPulseMilliseconds);
    // Stops the clock before the state changes, since StopTimer acts only from Playing. Nothing is
    // saved yet: the heart is taken in LostGame, when the level is given up.
    StopTimer();
    gameState = GameState::Losing;
    StartCoroutine(LoseSequence(this));
}

Task GameManager::LoseSequence(GameManager* self) {
    co_await Seconds(lossDelay);
    if (self->levelWon) co_return;  // the last Vorn finished during the pause
    // Bonus time or a bought extension may have put the level back in play during the delay; the
    // page must then stay away.
    if (self->gameUIController && self->gameState == GameState::Losing) self->gameUIController->Loser();
}

void GameManager::KeepPlaying(int index, int time) {
    // Each index works once in a row, so a repeated call cannot refill the clock. Init leaves
    // keepPlaying at 0, which means the first extension needs another index.
    if (gameState != GameState::Losing || index == keepPlaying) return;
    // Replaces the clock instead of adding to it.
    gameTime = time;
    keepPlaying = index;
    gameState = GameState::Pausing;
    StartTimer();
    if (gameUIController) gameUIController->StartGame();
}

void GameManager::AddBonusTime(int seconds) {
    gameTime += seconds;
    // As a late pour that finishes the board wins, a late pour that brings time brings it to play: the clock shows
    // it, so the result page must not say the time is up.
    if (gameState != GameState::Losing || levelWon || gameTime <= 0) return;
    gameState = GameState::Pausing;
    StartTimer();
    if (gameUIController) gameUIController->StartGame();
    // The loss's page, when it has come up already, goes as after a bought extension; before, it does not come.
    if (PageManager* pages = PageManager::Instance; pages && !IsLevelUncovered()) {
        pages->CloseAllCLosablePopUps();
        pages->BackToLastPage({}, true);
    }
}

void GameManager::LoseGame() {
    // A level not yet started, already won or already closed costs nothing. Playing, Pausing,
    // UnFocusing and Losing all count as a loss, and the None set below makes a second call
    // harmless.
    if (levelWon || gameState == GameState::None || gameState == GameState::Available ||
        gameState == GameState::Winning)
        return;
    StopTimer();
    gameState = GameState::None;
    LostGame();
}

void GameManager::LostGame() {
    UserManager& user = UserManager::Instance();
    const int n = runtimeLevel->levelNumber;
    // The heart is taken in both modes; the streak and the last tried level change only outside
    // infinity.
    user.SaveCurrency(CurrencyType::Heart, -1);
    user.SaveHeartTime(false);
    user.SaveWinStats(false);
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    if (!user.IsRuntimeInfinityLevel()) {
        user.SaveAdventurerWinStreak(false);
        user.SaveLastTriedLevel(n);
        user.SaveRuntimeIslandQuestPlayerCount(false);
        user.SaveIslandQuestLoseReloaded();
        user.SavePlayLevelForTimeTaskPoint(runtimeLevel->levelTime);
        SetMenuState(true);
        Analytics("Level", n, "Lose");
    } else {
        user.SavePlayedInfinityLevel(n);
        Analytics("Infinity", n, "Lose");
    }
}

// Ends play without saving a result. A later LoseGame finds None and returns.
void GameManager::StopGame() {
    StopTimer();
    gameState = GameState::None;
}

void GameManager::PlayGame(int level) {
    // Only records the number; the level is loaded when Init next reads it.
    UserManager::Instance().SaveRuntimeLevel(level);
}

void GameManager::SetMenuState(bool state) {
    UserManager::Instance().SaveMenuState(state);
}

// Quitting in the middle of a level counts as a loss, unless the last Vorn is done and its win is
// still unsaved. LoseGame itself filters out the states with nothing to lose.
void GameManager::OnApplicationQuit() {
    if (!runtimeLevel) return;
    if (levelWon && !winSaved)
        WinGame();
    else
        LoseGame();
}

void GameManager::OnDestroy() {
    // A scene change during the short pause after the last Vorn (a reload, say) keeps the win.
    if (runtimeLevel && levelWon && !winSaved) WinGame();
    EventManager::Instance().RemoveGlobalEvent("UpdatePowerUp", *this, &GameManager::UpdatePowerUp);
    EventManager::Instance().RemoveGlobalEvent("UnlockPowerUpDone", *this, &GameManager::UnlockPowerUpDone);
    // The next scene's manager may have taken Instance already; clearing it unconditionally would
    // erase that one.
    if (Instance == this) Instance = nullptr;
}

}  // namespace vorn
