/*
 * Runs the main menu: it opens a start-up page when one is due and otherwise sets up the menu's
 * own buttons. ShowPage and FocusOnPage start InitializeByOrders, which waits for the store's
 * answer, takes the first fitting entry of StartUpRows and opens it, or goes on to Init when none
 * fits. The start-up tests and the button handlers for timed events first run the matching update
 * method, so both decide on state whose expired parts are already reset. UserManager holds the
 * state they share, and the play methods store the chosen level there before they hand over to the
 * next page.
 */
#include "meta/menu/MenuController.h"

#include <algorithm>
#include <memory>

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "level/ColorTypes.h"
#include "meta/battle_pass/BattlePassController.h"
#include "meta/currency/CoinController.h"
#include "meta/currency/HeartController.h"
#include "meta/infinity/InfinityDraw.h"
#include "meta/infinity/InfinityGame.h"
#include "meta/profile/Profile.h"
#include "meta/shop/AdsController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/store/MarketplaceManager.h"
#include "ui/LoadingController.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

constexpr double popUpDelay = 0.1;

bool Past(const DateTime& time) {
    return time < DateTime::Now();
}

// Works byte by byte for plain ASCII words. The unsigned char matters, since std::toupper is
// undefined for negative char values.
std::string Upper(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word;
}

std::string LevelLine(const std::string& key, int level) {
    return LocalizeSetting::GetLocalizationString("UI", key, {{"{value}", std::to_string(level)}});
}

// Endless hearts count too, so a player with 0 hearts may still play while they last.
bool HasHearts() {
    UserManager& user = UserManager::Instance();
    return user.GetCurrencyAmount(CurrencyType::Heart) > 0 || user.IsHeartInfinity().first;
}

// Null without a manager, so callers test the result before they use it.
Marketplace* Store() {
    return MarketplaceManager::Exists() ? MarketplaceManager::Instance()->GetCurrentMarketplace() : nullptr;
}

}  // namespace

// --- Page life -------------------------------------------------------------------------------------------------

void MenuController::SetPageEvents() {
    // The listener holds the menu weakly, so a language change that arrives after the menu is gone
    // does nothing.
    Weak<MenuController> self(this);
    localeListener = LocalizeSetting::Service().AddLocaleChangedListener([self](const std::string&) {
        if (MenuController* menu = self.Get()) menu->SetDynamicTexts();
    });
}

void MenuController::Destroy() {
    // Zero stands for no listener. Clearing the id makes a second call harmless.
    if (localeListener) LocalizeSetting::Service().RemoveLocaleChangedListener(localeListener);
    localeListener = 0;
}

void MenuController::ShowPage(const PageData&) {
    StartCoroutine(InitializeByOrders(this));
}

void MenuController::FocusOnPage(const PageData&) {
    // isInitialize is set by the first pass, so gaining focus before the page was ever shown
    // starts nothing.
    if (isInitialize) StartCoroutine(InitializeByOrders(this));
}

int MenuController::ChooseStartUpRow(const std::vector<StartUpRow>& rows) {
    // The order of the rows is their priority. The flag is read before the test, because several
    // tests also reset or renew expired events; a row already used up must not run its test again.
    // The result is -1 when no row fits.
    for (size_t i = 0; i < rows.size(); ++i)
        if (*rows[i].flag && rows[i].test()) return static_cast<int>(i);
    return -1;
}

std::vector<MenuController::StartUpRow> MenuController::StartUpRows(bool updateAvailable) {
    // The rows point at this menu's flags and most of their functions capture the menu itself, so
    // they must not outlive it. Each test also asks whether the page has a template, so a row
    // without one is passed over and does not block those after it.
    return {
        {&isCheckUpdateFirstTime,
         [updateAvailable] {
             return updateAvailable && UserManager::Instance().IsRuntimeFirstTimeLoaded() && Available("Update");
         },
         [] { Open("Update"); }},
        {&isQuestFirstTime, [this] { return IsQuestRequired() && Available("Quest"); }, [this] { Quest(); }},
        {&isIslandQuestFirstTime, [this] { return IsIslandQuestRequired() && Available("IslandQuest"); },
         [this] { IslandQuest(); }},
        {&isAncientClimbFirstTime, [this] { return IsAncientClimbRequired() && Available("AncientClimb"); },
         [this] { AncientClimb(); }},
        {&isRateUsFirstTime, [this] { return IsRateUsRequired() && Available("RateUs"); }, [this] { RateUs(); }},
    };
}

Task MenuController::InitializeByOrders(MenuController* self) {
    // One pass at a time: a second showing while a pass waits for the store would open a second pop-up over
    // the first, and the player would never see the first one.
    if (self->passRunning) co_return;
    self->passRunning = true;
    // Clears the flag on each way out, including the early return after a pop-up. A flag left set
    // would turn away every later pass.
    struct PassEnd {
        MenuController* menu;
        ~PassEnd() { menu->passRunning = false; }
    } passEnd{self};
    self->isInitialize = true;
    // Done before the wait, so the level line is already right while the store has not answered.
    self->SetLevel();
    // The store's answer; none at once without a store. The pass waits for it with no time-out of its own.
    auto answer = std::make_shared<std::optional<bool>>();
    // The answer is shared with the callback, so it stays valid even if the callback outlives this
    // coroutine. An empty optional means no answer yet, while an empty result from the store
    // counts as no update.
    if (Marketplace* store = Store())
        store->CheckForUpdate(
            [answer](const std::optional<MarketUpdateResult>& result) { *answer = result && result->updateAvailable; });
    else
        *answer = false;
    auto answered = [answer] { return answer->has_value(); };
    // Skips the wait when the answer is already there, as it is without a store or when the store
    // calls back at once.
    if (!answered()) co_await Until(answered);
    std::vector<StartUpRow> rows = self->StartUpRows(**answer);
    const int chosen = ChooseStartUpRow(rows);
    // Uses up only the chosen row and leaves the others for later passes. If both the quest and
    // the island quest are due, the first pass opens Quest, the next one IslandQuest, and a pass
    // that finds nothing more goes on to Init.
    if (chosen >= 0) {
        *rows[chosen].flag = false;
        // The pass page is brought up to date first, as the menu's own set-up would have done.
        if (UserManager::Instance().IsBattlePassUnlocked())
            if (PageManager* pages = PageManager::Instance)
                if (auto* pass = dynamic_cast<BattlePassController*>(pages->GetPageByName(BattlePassController::name)))
                    pass->InitBattlePass(false);
        // The rows live in the coroutine's frame, so the chosen one is still there after the wait.
        co_await Seconds(popUpDelay);
        if (LoadingController* loading = LoadingController::Instance()) loading->HideWhenReady();
        rows[chosen].open();
        co_return;
    }
    // Nothing was due, so the remaining flags are spent as well. Later passes then go straight to
    // Init, unless something sets a flag again.
    for (StartUpRow& row : rows) *row.flag = false;
    self->Init();
    if (LoadingController* loading = LoadingController::Instance()) loading->HideWhenReady();
    // Comes last and only on this path. The update, quest, island and climb tests all read this
    // mark, so clearing it when the first pop-up opens would cancel the rows still waiting for
    // their turn.
    UserManager::Instance().SaveRuntimeFirstTimeLoaded(false);
}

void MenuController::Init() {
    if (coinController) coinController->Init();
    if (heartController) heartController->Init();
    if (profileButton) profileButton->Init();
    // The buttons may be missing, but each entry of featureInits must hold a function, since
    // calling an empty std::function throws.
    for (const std::function<void()>& init : featureInits) init();
    if (noAdsButton) noAdsButton->Init();
    if (infinityButton) infinityButton->Init();
    SetLevel();
}

// --- Start-up tests --------------------------------------------------------------------------------------------

void MenuController::UpdateQuest() {
    UserManager& user = UserManager::Instance();
    // The level must be above the unlock level: with an unlock level of 10, quests begin at 11.
    if (user.GetLevel() <= user.GetQuestUnlockLevel() || !user.IsQuestUnlocked()) return;
    // Daily and weekly quests run out separately, so one can be renewed while the other goes on.
    if (Past(user.GetQuestEndTime(QuestType::Daily))) user.SaveDailyQuest();
    if (Past(user.GetQuestEndTime(QuestType::Weekly))) user.SaveWeeklyQuest();
}

void MenuController::UpdateIslandQuest() {
    UserManager& user = UserManager::Instance();
    // Three ways for the state to run out: the quest's own time, the cool-down after a loss and
    // the cool-down after a win. Each check reads the state anew, after a reset by the one before
    // it.
    if (user.IsIslandQuestStarted() && Past(user.GetIslandQuestEndTime())) user.ResetIslandStreakState();
    if (user.IsIslandQuestLoseReloaded() && Past(user.GetIslandQuestReloadTime())) user.ResetIslandStreakState();
    if (user.IsIslandQuestWinReloaded() && Past(user.GetIslandQuestReloadTime())) user.ResetIslandStreakState();
}

void MenuController::UpdateAncientClimb() {
    UserManager& user = UserManager::Instance();
    // Tests the stage instead of IsAncientClimbStarted, because between two races of a window no
    // race runs, yet the window can still end.
    if (user.GetAncientClimbStartedStage() != AncientStage::None && Past(user.GetAncientClimbEndTime()))
        user.ResetAncientClimbState();
}

bool MenuController::IsQuestRequired() {
    // Has to come first, so that the claim test below sees quests whose time has not run out.
    UpdateQuest();
    UserManager& user = UserManager::Instance();
    return user.GetLevel() > user.GetQuestUnlockLevel() && user.IsQuestUnlocked() &&
           (user.IsRuntimeFirstTimeLoaded() || user.IsClaimTaskAvailable());
}

bool MenuController::IsIslandQuestRequired() {
    UpdateIslandQuest();
    UserManager& user = UserManager::Instance();
    if (user.GetLevel() <= user.GetIslandQuestUnlockLevel() || !user.IsIslandQuestUnlocked()) return false;
    // An idle quest is offered only on the first load. A quest finished or played in this run
    // opens its page regardless of that, so the player sees the outcome after coming back from a
    // level.
    return (!user.IsIslandQuestStarted() && user.IsRuntimeFirstTimeLoaded()) || user.IsRuntimeIslandQuestFinished() ||
           user.IsRuntimeIslandQuestPlayed();
}

bool MenuController::IsAncientClimbRequired() {
    UpdateAncientClimb();
    UserManager& user = UserManager::Instance();
    if (user.GetLevel() <= user.GetAncientClimbUnlockLevel() || !user.IsAncientClimbUnlocked()) return false;
    // Between two races of a window no race runs: the start page is what the player needs.
    return user.IsAncientClimbStarted() ? user.IsAncientClimbStageFinished() || user.IsRuntimeAncientClimbWin()
                                        : user.IsRuntimeFirstTimeLoaded();
}

bool MenuController::IsRateUsRequired() {
    UserManager& user = UserManager::Instance();
    // Unlike the event tests this one includes the level itself: with a value of 10 it already
    // holds at level 10.
    return user.GetLevel() >= user.GetRateUsLevel() && !user.GetRateUsState();
}

// --- Buttons ---------------------------------------------------------------------------------------------------

void MenuController::Open(const std::string& pageName) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(pageName, true, {}, nullptr, false);
}

bool MenuController::Available(const std::string& pageName) {
    // Says only that a template of that name is registered as a pop-up or a page; whether the
    // player has unlocked the feature is tested elsewhere.
    return templates::Has("PopUps/" + pageName) || templates::Has("Pages/" + pageName);
}

void MenuController::Play() {
    if (HasHearts())
        PlayGame(UserManager::Instance().GetLevel());
    else
        Open("BuyHeart");
}

// Checks the lock, then hearts, then coins, and opens the page that deals with the first obstacle.
// A balance equal to the fee is enough. The coins are only compared here, not taken.
void MenuController::InfinityGame() {
    UserManager& user = UserManager::Instance();
    if (!user.IsInfinityGameUnlocked()) {
        Open("InfinityGame");
    } else if (!HasHearts()) {
        Open("BuyHeart");
    } else if (user.GetCurrencyAmount(CurrencyType::Coin) < InfinityRequireCoin()) {
        Open("Shop");
    } else {
        auto levels = user.GetLevels();
        // Missing level data gives 0 and so ends in the same refusal as a draw without a result.
        const int drawn =
            levels ? InfinityDraw::Draw(*levels, user.GetPlayedInfinityLevel(), user.GetLevel(), GameRandom()) : 0;
        // With no passed level to replay (a mode opened at level 1 by its config) nothing starts: level 0 is a
        // developer level, not a replay.
        if (drawn < 1) {
            log::Warning("MenuController - InfinityGame - No passed level to replay");
            return;
        }
        PlayInfinityGame(drawn);
    }
}

void MenuController::Setting() {
    Open("Setting");
}
void MenuController::Shop() {
    Open("Shop");
}
void MenuController::Ads() {
    Open("Ads");
}
void MenuController::BattlePass() {
    Open("BattlePass");
}
void MenuController::Profile() {
    Open("Profile");
}
void MenuController::RateUs() {
    Open("RateUs");
}

void MenuController::Quest() {
    // Renews expired quests before the page opens, because a tap can come long after the last
    // start-up pass.
    UpdateQuest();
    Open("Quest");
}

void MenuController::IslandQuest() {
    UpdateIslandQuest();
    UserManager& user = UserManager::Instance();
    // A quest finished or played in this run goes first, even if its cool-down has already begun.
    // Were the cool-down tests placed above it, the player would get the waiting page in place of
    // the result.
    if (user.IsRuntimeIslandQuestFinished() || user.IsRuntimeIslandQuestPlayed())
        Open("IslandQuest");
    else if (user.IsIslandQuestLoseReloaded())
        Open("LoseReloadIslandQuest");
    else if (user.IsIslandQuestWinReloaded())
        Open("WinReloadIslandQuest");
    else if (user.IsIslandQuestStarted())
        Open("IslandQuest");
    else
        Open("StartIslandQuest");
}

void MenuController::AncientClimb() {
    UpdateAncientClimb();
    UserManager& user = UserManager::Instance();
    if (user.IsAncientClimbStageFinished() || user.IsRuntimeAncientClimbWin() || user.IsAncientClimbStarted())
        Open("AncientClimb");
    else
        Open("StartAncientClimb");
}

void MenuController::PlayGame(int level) {
    UserManager& user = UserManager::Instance();
    // Set back explicitly, since an earlier endless game leaves this mark at true.
    user.SaveRuntimeInfinityLevel(false);
    user.SaveRuntimeLevel(level);
    if (Available("Booster")) {
        Open("Booster");
        return;
    }
    // Without the pre-level page the level starts at once.
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{SceneManager::Instance().ActiveName(), "Game"}));
}

// Relies on its caller for the check that the player can pay; InfinityGame does that before
// drawing a level.
void MenuController::PlayInfinityGame(int level) {
    UserManager& user = UserManager::Instance();
    user.SaveRuntimeInfinityLevel(true);
    user.SaveRuntimeLevel(level);
    if (Available("Booster")) {
        Open("Booster");
        return;
    }
    // The pre-level page takes the fee when it starts the level; without it the fee is taken here.
    user.SaveCurrency(CurrencyType::Coin, -InfinityRequireCoin());
    // Sent after the fee is booked, so a listener that reads the balance finds the new amount.
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{SceneManager::Instance().ActiveName(), "Game"}));
}

// --- Level line --------------------------------------------------------------------------------------------

void MenuController::ShowDifficulty() {
    UserManager& user = UserManager::Instance();
    auto data = user.GetLevel(user.GetLevel());
    if (!difficultyText) return;
    // No record for the current level means the player has passed the last one there is, so the
    // line announces more to come.
    if (!data || !data->level) {
        difficultyText->SetText(LocalizeSetting::GetLocalizationString("UI", "COMING_SOON"));
        return;
    }
    const LevelDifficulty difficulty = data->level->levelDifficulty;
    // Easy levels simply say PLAY. The other difficulties use their enum name in capitals as the
    // text key, so a new difficulty also needs a UI text under that key.
    const std::string word = difficulty == LevelDifficulty::Easy ? "Play" : std::string(records::EnumName(difficulty));
    difficultyText->SetText(LocalizeSetting::GetLocalizationString("UI", Upper(word)));
}

// The play button's resting and pressed pictures (its kit look redraws the image every frame from these).
void MenuController::ShowPlayArt(const std::string& resting, const std::string& pressed) {
    if (playButtonImage) playButtonImage->sprite = resting + ".svg";
    if (playButton) kit::SetButtonArt(playButton->GetObject(), resting + ".svg", pressed + ".svg");
}

void MenuController::SetLevel() {
    UserManager& user = UserManager::Instance();
    const int current = user.GetLevel();
    if (levelText) levelText->SetText(LevelLine("CURRENT_LEVEL", current));
    ShowDifficulty();
    auto data = user.GetLevel(current);
    auto palette = user.GetColorTypes();
    // Returns a pointer into the palette's own list, valid only while palette is held. It is null
    // without a palette or without an entry for the difficulty, and the callers then leave the
    // button's pictures as they are.
    auto colorsOf = [&](LevelDifficulty difficulty) -> const DifficultyColorData* {
        if (palette)
            for (const DifficultyColorData& colors : palette->difficultyColorData)
                if (colors.levelDifficulty == difficulty) return &colors;
        return nullptr;
    };
    if (!data || !data->level) {
        if (playButton) playButton->interactable = false;
        // The disabled look is the sunk sprite of the last level's difficulty.
        auto last = user.GetLevel(current - 1);
        // Falls back to Easy when the level before has no record either. The sunk picture is then
        // passed for both states, so pressing changes nothing.
        const DifficultyColorData* colors =
            colorsOf(last && last->level ? last->level->levelDifficulty : LevelDifficulty::Easy);
        if (colors) ShowPlayArt(colors->playOutButton, colors->playOutButton);
        return;
    }
    if (const DifficultyColorData* colors = colorsOf(data->level->levelDifficulty)) {
        ShowPlayArt(colors->playButton, colors->playOutButton);
        if (levelText) levelText->color = colors->levelTextColor;
    }
    // Needed because the branch above may have switched the button off in an earlier call.
    if (playButton) playButton->interactable = true;
}

// A language change touches only words, so the button's pictures and its enabled state are left
// alone.
void MenuController::SetDynamicTexts() {
    if (levelText) levelText->SetText(LevelLine("LEVEL", UserManager::Instance().GetLevel()));
    ShowDifficulty();
}

// --- Update pop-up -------------------------------------------------------------------------------------------

void UpdateController::UpdateNow() {
    // Without a store the tap has no effect.
    if (Marketplace* store = Store()) store->AppPage();
}

}  // namespace vorn
