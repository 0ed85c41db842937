/*
 * Decides where a lost, restarted or abandoned level leads. A replay passes CanReplay, pays for
 * chosen boosters where the page offers them, and reloads the game scene; a reload loses the level
 * and opens one of two lost pages; leaving loses it and goes to the menu. The pages read the run's
 * level and the hearts from UserManager at each call. GameManager, PageManager and the loading
 * screen may be absent, and the step that needs them is then skipped.
 */
#include "game/pages/LevelEndPages.h"

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "game/boosters/BaseBooster.h"
#include "meta/currency/HeartController.h"
#include "ui/LoadingController.h"
#include "ui/PageManager.h"
#include "ui/kit/LocalizedText.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// False also when no scene is active.
bool InGameScene() {
    Scene* scene = SceneManager::Instance().Active();
    return scene && scene->Name() == "Game";
}

// A replay charges each booster chosen for it; the flags stay set for the next level start to apply.
void ChargeChosenBoosters() {
    UserManager& user = UserManager::Instance();
    // Each booster is handled by itself: with both chosen, one of each is taken and
    // "UpdateBooster" is sent twice; with none chosen, nothing is saved or sent.
    for (auto [chosen, booster] : {std::pair{user.GetRuntimeTimerBooster(), Booster::Timer},
                                   std::pair{user.GetRuntimeScissorBooster(), Booster::Scissor}}) {
        if (!chosen) continue;
        user.SaveBooster(booster, -1);
        EventManager::Instance().SendGlobalEvent("UpdateBooster");
    }
}

void OpenBuyHeart() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("BuyHeart", true, {}, nullptr, false);
}

}  // namespace

bool CanReplay() {
    UserManager& user = UserManager::Instance();
    // Unlimited hearts count even when the amount is 0. This only asks; it takes no heart.
    return user.GetCurrencyAmount(CurrencyType::Heart) > 0 || user.IsHeartInfinity().first;
}

void ChangeScene(const std::string& toScene) {
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{"Game", toScene}));
}

void SetLevelTitle(Label* label) {
    // A null label, or one without a LocalizedText, is left as it is.
    LocalizedText* text = label ? label->Get<LocalizedText>() : nullptr;
    if (!text) return;
    UserManager& user = UserManager::Instance();
    if (user.IsRuntimeInfinityLevel())
        text->Set("INFINITY_GAME");
    else
        text->Set("CURRENT_LEVEL", {{"{value}", std::to_string(user.GetRuntimeLevel())}});
}

std::string LevelFailedPageName(const LevelData* entry, int scissorUnlockLevel, int timerUnlockLevel) {
    // With unlock levels 5 and 8, level 4 gives the page without boosters, while level 5 already
    // gives "LevelFailed", since one unlocked booster is enough. A level equal to an unlock level
    // counts as unlocked.
    bool belowBoth = !entry || (entry->levelNumber < scissorUnlockLevel && entry->levelNumber < timerUnlockLevel);
    return belowBoth ? "LockBoosterLevelFailed" : "LevelFailed";
}

void ShowLevelFailed() {
    UserManager& user = UserManager::Instance();
    auto entry = user.GetLevel(user.GetRuntimeLevel());
    std::string page = LevelFailedPageName(entry.get(), user.GetBoosterUnlockLevel(Booster::Scissor),
                                           user.GetBoosterUnlockLevel(Booster::Timer));
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(page, false, {}, nullptr, true);
}

// --- Lost -----------------------------------------------------------------------------------------------------

void LevelFailedController::ShowPage(const PageData&) {
    SetLevelTitle(levelText);
    // The booster buttons are set up anew at every showing, so they follow the current stock.
    for (BaseBooster* booster : boosters)
        if (booster) booster->Init();
}

void LevelFailedController::Replay() {
    if (!CanReplay()) {
        OpenBuyHeart();
        return;
    }
    // Charged only after the heart check, and before the scene change, so the new level starts
    // with the boosters already paid for.
    ChargeChosenBoosters();
    ChangeScene("Game");
}

void LevelFailedController::Close() {
    ChangeScene("Menu");
}

void LockBoosterLevelFailedController::ShowPage(const PageData&) {
    if (heartController) heartController->Init();
    SetLevelTitle(levelText);
}

void LockBoosterLevelFailedController::Replay() {
    if (!CanReplay()) {
        OpenBuyHeart();
        return;
    }
    // Nothing is charged first, as this page has no boosters to choose.
    ChangeScene("Game");
}

void LockBoosterLevelFailedController::Close() {
    ChangeScene("Menu");
}

// --- Reload and leave ------------------------------------------------------------------------------------------

void ReloadController::ShowPage(const PageData&) {
    // The clock stands still while the player decides; HidePage starts it again.
    if (InGameScene())
        if (GameManager* game = GameManager::Instance) game->StopTimer();
    if (heartController) heartController->Init();
}

void ReloadController::HidePage(const PageData&) {
    // Only a paused level resumes: after Reload the level is lost and the clock stays stopped.
    if (InGameScene())
        if (GameManager* game = GameManager::Instance) game->StartTimer();
}

void ReloadController::Reload() {
    // The level must be lost before the next page opens: HidePage calls StartTimer, and counts on
    // the loss to keep the clock stopped.
    if (GameManager* game = GameManager::Instance) game->LoseGame();
    ShowLevelFailed();
}

void LeaveController::ShowPage(const PageData&) {
    if (heartController) heartController->Init();
}

void LeaveController::Leave() {
    // Without a running game there is nothing to lose, and the change to the menu still happens.
    if (GameManager* game = GameManager::Instance) game->LoseGame();
    ChangeScene("Menu");
}

}  // namespace vorn
