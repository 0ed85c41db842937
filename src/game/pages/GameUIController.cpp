/*
 * Drives the in-level page: level caption, clock, freeze effect, banner and the pop-ups opened
 * from the level. Init resets the look and ShowPage fits the upper bar to the notch, while the
 * Task methods play the opening steps, each lasting as long as it should hold up a caller that
 * awaits it. StartGame sets the clock's icon ticking; StopTimer and StartTimer pause and resume
 * the effects. The time itself lives in GameManager, and Update copies it to the label each frame,
 * so this page displays the clock and doesn't count it.
 */
#include "game/pages/GameUIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "audio/AudioManager.h"
#include "core/LocalizeSetting.h"
#include "creatures/CharacterController.h"
#include "engine/async/Awaiters.h"
#include "engine/records/Record.h"
#include "engine/render/Screen.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Canvas.h"
#include "game/GameManager.h"
#include "game/powerups/BasePowerUp.h"
#include "game/tutorials/TutorialManager.h"
#include "meta/currency/CoinController.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/LoadingController.h"
#include "ui/PageManager.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void PlaySound(const std::string& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::SFX, sound);
}

void StopSound(const std::string& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::SFX, sound);
}

// The clock's running look: a small tick of the icon. Off, the icon rests.
void SetRunning(Animator* animator, bool running) {
    if (!animator) return;
    if (running) {
        animator->SetEnabled(true);
        animator->Play("Run");
    } else {
        // Idle is played before the animator is disabled, or the icon would stop in the middle of
        // a tick.
        animator->Play("Idle");
        animator->SetEnabled(false);
    }
}

constexpr const char* freezeAmbience = "SFX_Booster_FreezeTime_Ambience";

}  // namespace

// 125 gives "02:05", a negative time "00:00". Minutes aren't turned into hours: 6000 gives
// "100:00".
std::string GameUIController::ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Upper-cases the enumerator's name as it stands, with no underscore put between words: a name
// FooBar would give FOOBAR_DESCRIPTION_UNLOCKED. The texts must hold that exact key, so renaming
// an enumerator means renaming its key.
std::string GameUIController::FeatureBannerKey(Feature feature) {
    std::string key(records::EnumName(feature));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key + "_DESCRIPTION_UNLOCKED";
}

void GameUIController::ShowPage(const PageData&) {
    if (coinController) coinController->Init();
    if (LoadingController* loading = LoadingController::Instance()) loading->HideWhenReady(true);
    if (upperObject) {
        // The notch is in screen pixels; the bar moves in canvas units.
        Canvas* canvas = GetObject().GetInParent<Canvas>();
        // A notch of 90 pixels at a scale factor of 1.5 lowers the bar by 60 units. Without a
        // canvas, pixels and units count as equal.
        float scale = canvas ? canvas->ScaleFactor() : 1;
        Vector2 at = upperObject->Layout().anchoredPosition;
        upperObject->Layout().anchoredPosition = {at.x, at.y - GetNotchValue() / scale};
    }
}

// Height in pixels cut off at the top. The safe area is measured from the bottom: one that ends at
// 2250 on a screen of 2340 gives 90, one that reaches the top gives 0.
float GameUIController::GetNotchValue() const {
    Rect safe = Screen::SafeArea();
    float top = safe.y + safe.height;
    return top < Screen::height ? Screen::height - top : 0;
}

void GameUIController::SetLevelText(int levelNumber) {
    LocalizedText* text = levelText ? levelText->Get<LocalizedText>() : nullptr;
    if (!text) return;
    if (UserManager::Instance().IsRuntimeInfinityLevel())
        text->Set("INFINITY_GAME");
    else
        text->Set("CURRENT_LEVEL", {{"{value}", std::to_string(levelNumber)}});
}

// Puts the page in its state before play: calm clock, resting icon, no difficulty badge, reload
// off. StartGame later starts the icon and decides on the reload button; SetLevelDifficultyState
// brings back the level's badge.
void GameUIController::Init(const Level& level) {
    SetTimerSprite(timerNormalSprite);
    SetRunning(timerAnimator, false);
    for (DifficultyData& entry : difficultyData) Show(entry.levelDetails, false);
    // The caption is a localised text: it follows the language by itself from here on.
    SetLevelText(level.levelNumber);
    if (timerText) timerText->SetText(ClockText(level.levelTime));  // from the first frame, not one later
    if (reloadButton) reloadButton->interactable = false;
    for (BasePowerUp* powerUp : powerUps)
        if (powerUp) powerUp->Init();
}

const TutorialData* GameUIController::TutorialOf(const Level& level) {
    auto configs = UserManager::Instance().GetTutorialConfigs();
    return configs ? configs->Find(level.levelNumber) : nullptr;
}

// The check for an empty list matters to SetUnlockedTutorialState, which reads descriptionKey[0]
// on the strength of this answer.
bool GameUIController::TutorialHasWords(const TutorialData& tutorial) {
    return !tutorial.descriptionKey.empty() && (tutorial.isCostumeTutorial || tutorial.isDescription);
}

// Foretells from the level's data alone whether an unlock or tutorial text is due, so BoardRise
// can leave room before the banner is visible. Keep it in step with SetUnlockedFeatureState and
// SetUnlockedTutorialState.
bool GameUIController::ShowsBanner(const Level& level) {
    if (level.unlockFeature != Feature::None) return true;
    const TutorialData* tutorial = TutorialOf(level);
    return tutorial && TutorialHasWords(*tutorial);
}

// How far the middle of the free room lies above the middle of the screen, in pixels; negative
// means below. With the room from 500 to 1700 on a screen of 1920, the result is 1100 - 960 = 140.
// A matching difficulty badge replaces the upper bar as the top limit, and 0 comes back when
// either limit is missing.
float GameUIController::BoardRise(const Level& level) const {
    Object* above = upperObject;
    for (const DifficultyData& entry : difficultyData)
        if (entry.difficulty == level.levelDifficulty && entry.levelDetails) above = entry.levelDetails;
    Object* below = ShowsBanner(level) && unlockedFeature ? unlockedFeature : powerUpBar;
    if (!above || !below) return 0;
    const Rect bar = below->WorldRect();
    const float roomBottom = bar.y + bar.height;
    const float roomTop = above->WorldRect().y;
    return (roomTop + roomBottom) / 2 - static_cast<float>(Screen::height) / 2;
}

void GameUIController::Update() {
    if (GameManager* game = GameManager::Instance; game && timerText) timerText->SetText(ClockText(game->gameTime));
}

void GameUIController::OnDestroy() {
    freezeTween.Kill();
    Page::OnDestroy();
}

void GameUIController::SetTimerSprite(const std::string& sprite) {
    if (timerImage && !sprite.empty()) timerImage->sprite = "art/" + sprite + ".svg";
}

// --- Opening chain -------------------------------------------------------------------------------------------

Task GameUIController::SetLevelDifficultyState(Level level) {
    auto entry = std::find_if(difficultyData.begin(), difficultyData.end(),
                              [&](const DifficultyData& e) { return e.difficulty == level.levelDifficulty; });
    if (entry == difficultyData.end()) co_return;
    // A copy, because the coroutine sleeps below and a reference into difficultyData could go
    // stale meanwhile. The level is taken by value for the same reason.
    DifficultyData shown = *entry;
    Show(shown.levelDetails, true);
    if (!shown.isPanel) co_return;
    Show(shown.startPanel, true);
    co_await Seconds(difficultyPanelSeconds);
    Show(shown.startPanel, false);
}

Task GameUIController::SetUnlockedFeatureState(Level level) {
    if (level.unlockFeature != Feature::None) SetUnlockedDescription(true, FeatureBannerKey(level.unlockFeature));
    co_return;
}

Task GameUIController::SetUnlockedTutorialState(Level level) {
    const TutorialData* tutorial = TutorialOf(level);
    if (!tutorial) co_return;
    // A costume tutorial goes to TutorialManager even when it has no words; the others use the
    // banner, with just their first key.
    if (tutorial->isCostumeTutorial) {
        if (TutorialManager* tutorials = TutorialManager::Instance) tutorials->ShowTutorial(*tutorial);
    } else if (TutorialHasWords(*tutorial)) {
        SetUnlockedDescription(true, tutorial->descriptionKey[0]);
    }
}

void GameUIController::SetUnlockedPowerUpState(Level level) {
    StartCoroutine(OpenUnlockPowerUp(this, level.unlockPowerUp));
}

Task GameUIController::OpenUnlockPowerUp(GameUIController* self, PowerUp powerUp) {
    // The opening chain can get here before this page has opened, and a full page that opens closes the
    // pop-ups over it: wait until this page is the one shown.
    for (;;) {
        // Fetched anew on each pass, since the manager may be gone after a frame's wait. The
        // pointer `self` is compared and not followed, so the loop doesn't touch the page itself.
        PageManager* pages = PageManager::Instance;
        if (!pages) co_return;
        if (pages->GetActivePage() == self && !pages->adjustingPage) break;
        co_await NextFrame();
    }
    PageManager::Instance->ShowPageByName("UnlockPowerUp", true, powerUp, nullptr, false);
}

// Reports a gift of the streak as "Adventurer" and a chosen booster as "Use". Both earn the task
// point, except in an endless game.
void GameUIController::SendBoosterUse(Booster booster, bool isAdventurer) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("Booster", isAdventurer ? "Adventurer" : "Use",
                                     std::string(records::EnumName(booster)));
    UserManager& user = UserManager::Instance();
    if (!user.IsRuntimeInfinityLevel()) user.SaveUseBoosterTaskPoint(booster);
}

// Every icon starts at the gift panel, so without that panel there is no flight, even for a chosen
// booster.
void GameUIController::FlyIcon(const std::string& art, Vector3 target) {
    if (!adventurerGift) return;
    Object& icon = MakeRect(GetObject(), "FlyingBooster", {150, 150});
    Image& image = icon.Add<Image>();
    image.sprite = "art/" + art + ".svg";
    image.style.preserveAspect = true;
    image.raycastTarget = false;
    icon.SetPosition(adventurerGift->Position());
    // The icon may be destroyed with the page during the flight; the weak handle then yields null.
    // The vorn:: qualifier picks the free function over the page's own Destroy.
    Weak<Object> flying(&icon);
    DOMove(icon, target, boosterFlySeconds).SetEase(Ease::InSine).OnComplete([flying] {
        if (Object* o = flying.Get()) vorn::Destroy(*o);
    });
}

Task GameUIController::SetTimerBoosterState(Level, int, bool isAdventurer) {
    if (timeIcon) FlyIcon(timerBoosterIcon, timeIcon->Position());
    StopSound("SFX_Booster_AddTime");
    PlaySound("SFX_Booster_AddTime");
    SendBoosterUse(Booster::Timer, isAdventurer);
    co_await Seconds(boosterStepSeconds);
}

Task GameUIController::SetScissorBoosterState(Level, CharacterController* character, bool isAdventurer) {
    // The tail stands on the board; the icon flies on the interface, so the point goes through the screen.
    GameManager* game = GameManager::Instance;
    // A missing character, tail or camera costs the flight alone; the use is still reported and
    // the step still takes its time.
    Segment* tail = character ? character->GetTail() : nullptr;
    if (tail && game && game->mainCamera) {
        Vector2 screen = game->mainCamera->WorldToScreen(tail->GetObject().Position());
        FlyIcon(scissorBoosterIcon, {screen.x, screen.y, 0});
    }
    SendBoosterUse(Booster::Scissor, isAdventurer);
    co_await Seconds(boosterStepSeconds);
}

Task GameUIController::SetAdventurerGift(std::optional<AdventurerGiftValue>, bool state) {
    Object* panel = adventurerGift;
    if (!panel) co_return;
    if (!state) {
        panel->SetActive(false);
        co_return;
    }
    // The scale goes to zero before the panel is activated, or it could flash at full size.
    panel->localScale = Vector3(0.0f);
    panel->SetActive(true);
    DOScale(*panel, 1.0f, 0.3).SetEase(Ease::OutBack);
    if (adventurerWinStreakTimerText) adventurerWinStreakTimerText->SetText("");
    if (adventurerWinStreakScissorText) adventurerWinStreakScissorText->SetText("");
    // The panel shows the gift of the streak as it stands now, whatever the caller passed.
    if (auto gift = UserManager::Instance().GetAdventurerGift()) {
        // Text for the first gift of that kind, a count of 2 giving "X2"; a kind not in the gift
        // leaves its label empty.
        auto first = [&](Booster kind) {
            for (const AdventurerGift& g : gift->adventurerGifts)
                if (g.booster == kind) return "X" + std::to_string(g.count);
            return std::string();
        };
        if (adventurerWinStreakTimerText) adventurerWinStreakTimerText->SetText(first(Booster::Timer));
        if (adventurerWinStreakScissorText) adventurerWinStreakScissorText->SetText(first(Booster::Scissor));
    }
    // The wait covers 0.3 s of growing and 0.2 s at full size. The shrinking isn't awaited: the
    // caller goes on at 0.5 s, and the panel is switched off at about 0.8 s.
    co_await Seconds(0.5);
    Weak<Object> shrinking(panel);
    DOScale(*panel, 0.0f, 0.3).SetEase(Ease::Linear).OnComplete([shrinking] {
        if (Object* o = shrinking.Get()) o->SetActive(false);
    });
}

// --- Clock ---------------------------------------------------------------------------------------------------

void GameUIController::StartGame() {
    // Reload needs at least one heart, counted at this moment.
    if (reloadButton) reloadButton->interactable = UserManager::Instance().GetCurrencyAmount(CurrencyType::Heart) > 0;
    SetRunning(timerAnimator, true);
}

void GameUIController::StartFreezeBar(float from) {
    GameManager* game = GameManager::Instance;
    if (!timeFreezingProgress || !game) return;
    freezeTween.Kill();
    Slider* bar = timeFreezingProgress;
    bar->SetValue(from, false);
    Weak<Slider> weakBar(bar);
    // The bar runs out together with the freeze: from 0.4 with 4 s left it reaches 0 in 4 s. The
    // old tween is killed above, or two would write to the same bar.
    freezeTween = TweenFloat(bar->Life(), from, 0, std::max(game->freezingTime, 0), [weakBar](float value) {
        if (Slider* b = weakBar.Get()) b->SetValue(value, false);
    });
}

// Also the way back from StopTimer. During a freeze the bar goes on from the value it stopped at
// and the icon stays at rest; otherwise the icon ticks.
void GameUIController::StartTimer() {
    GameManager* game = GameManager::Instance;
    if (game && game->isTimeFreezing) {
        StartFreezeBar(timeFreezingProgress ? timeFreezingProgress->Value() : 1);
        if (timeFreezingParticle) timeFreezingParticle->Play();
        PlaySound(freezeAmbience);
        SetRunning(timerAnimator, false);
    } else {
        SetRunning(timerAnimator, true);
    }
}

void GameUIController::StopTimer() {
    GameManager* game = GameManager::Instance;
    if (game && game->isTimeFreezing) {
        freezeTween.Kill();  // the bar stays where it is and resumes from there
        if (timeFreezingParticle) timeFreezingParticle->Stop();
        StopSound(freezeAmbience);
        StopSound("SFX_Timer");
    }
    SetRunning(timerAnimator, false);
}

void GameUIController::PlayTikTok() {
    PlaySound("SFX_Timer");
    SetTimerSprite(timerTikTokSprite);
}

void GameUIController::StopTikTok() {
    StopSound("SFX_Timer");
    // At 0 s the warning look stays; only time above the limit (a bonus, bought time) brings the calm look back.
    GameManager* game = GameManager::Instance;
    // With a limit of 10, time raised from 8 to 38 restores the calm sprite, while exactly 10
    // keeps the warning.
    if (game && game->gameTime > game->tikTokLimit) SetTimerSprite(timerNormalSprite);
}

void GameUIController::SetTimeFreezerPowerUpState(bool state) {
    Show(timeFreezing, state);
    Show(timeFreezingSplash, state);
    if (timeFreezingParticle) timeFreezingParticle->GetObject().SetActive(state);
    if (state) {
        if (timeFreezingParticle) timeFreezingParticle->Play();
        PlaySound("SFX_Booster_FreezeTime_Init");
        PlaySound(freezeAmbience);
        // A new freeze starts with a full bar. GameManager's freezingTime must already hold the
        // new length, because StartFreezeBar reads it for the duration.
        StartFreezeBar(1);
        SetRunning(timerAnimator, false);
    } else {
        if (timeFreezingParticle) timeFreezingParticle->Stop();
        freezeTween.Kill();
        StopSound(freezeAmbience);
        PlaySound("SFX_Booster_FreezeTime_End");
        SetRunning(timerAnimator, true);
    }
}

// --- Banner, end of the level, buttons -----------------------------------------------------------------------

void GameUIController::SetUnlockedDescription(bool state, std::string description) {
    // The description is a localisation key, not finished text, and it is set even when the banner
    // is being hidden.
    unlockedFeatureDescription = description;
    Show(unlockedFeature, state);
    if (LocalizedText* text = unlockedFeatureText ? unlockedFeatureText->Get<LocalizedText>() : nullptr)
        text->Set(description);
}

void GameUIController::ShowResult(bool isWinner) {
    PageManager* pages = PageManager::Instance;
    if (!pages) return;
    // Already open as the loser view (the last Vorn finished after the clock ran out): it shows the win instead.
    if (Page* result = pages->GetPageByName("Result"); result && result->isActivated) {
        // The open page is switched to the new outcome in place instead of being opened a second
        // time.
        result->ChangePageState(true, isWinner, false);
        return;
    }
    pages->ShowPageByName("Result", false, isWinner, nullptr, true);
}

void GameUIController::Winer() {
    ShowResult(true);
    PlaySound("SFX_Win");
}

void GameUIController::Loser() {
    ShowResult(false);
    PlaySound("SFX_Lose");
}

// Without a PageManager the press does nothing; Pause works the same way with the "Setting" page.
void GameUIController::Reload() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("Reload", false, {}, nullptr, true);
}

void GameUIController::Pause() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("Setting", false, {}, nullptr, true);
}

}  // namespace vorn
