/*
 * Leads the player through the island quest: the start page unlocks it, the search page counts up
 * a crowd and marks the quest as started, and the island page plays out the latest result. The
 * start and search pages pass on one boxed bool, telling whether this is the first time. The
 * island page compares the crowd size saved earlier with the present one, animates the difference,
 * then resets the saved values and offers any coins won. The cool-down page only waits for the
 * reload time.
 */
#include "meta/island/IslandQuestPages.h"

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// The crowd's walk and the drop of those who fall out.
constexpr double standSeconds = 0.3;
constexpr double dropSeconds = 1;
constexpr double fadeSeconds = 0.3;
// The fade starts at 0.7 and lasts 0.3, so it ends at 1.0 together with the drop; change the three
// times together.
constexpr double fadeDelay = 0.7;
constexpr double walkSeconds = 0.7;
constexpr double collectDelay = 1;
constexpr float dropX = 400;
constexpr float dropY = -70;
// The crowd animates only within this range, whatever the quest's crowd size.
constexpr int animatedMin = 1;
constexpr int animatedMax = 99;

bool BoxedTrue(const PageData& data) {
    // The pointer form of any_cast gives null instead of throwing, so empty data or any type other
    // than bool counts as false.
    const bool* value = std::any_cast<bool>(&data);
    return value && *value;
}

void Open(const std::string& page, PageData data) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(page, false, std::move(data));
}

void GoBack() {
    if (PageManager* pages = PageManager::Instance) pages->BackToLastPage({}, true);
}

int RequireWinStreak() {
    auto configs = UserManager::Instance().GetIslandQuestConfigs();
    return (configs ? configs->islandQuestValue : IslandQuestValue{}).requireWinStreak;
}

}  // namespace

// --- Start and search --------------------------------------------------------------------------------------------

void StartIslandQuestController::ShowPage(const PageData&) {
    isTutorial = !UserManager::Instance().IsIslandQuestUnlocked();
    if (handTutorial) handTutorial->SetActive(isTutorial);
}

// The flag was read when the page was shown and stays true after the unlock, so the next page
// still learns that this is the first time.
void StartIslandQuestController::Done() {
    if (isTutorial) {
        UserManager::Instance().UnlockIslandQuest();
        EventManager::Instance().SendGlobalEvent("UpdateIslandQuest");
    }
    Open("FindIslandQuest", std::any(isTutorial));
}

void FindIslandQuestController::ShowPage(const PageData& data) {
    // Shown without data, the page keeps its flag and its count as they are instead of gathering
    // the crowd again.
    if (!data.has_value()) return;
    isTutorial = BoxedTrue(data);
    const int require = UserManager::Instance().GetIslandQuestRequirePlayerCount();
    Label* text = countText;
    const std::string goal = "/" + std::to_string(require);
    if (text) text->SetText("0" + goal);
    // Ends an earlier count first, so that two of them never write to the same label in turn.
    gathering.Kill();
    gathering = TweenInt(Life(), 0, require, gatherSeconds, [text, goal](int value) {
                    if (text) text->SetText(std::to_string(value) + goal);
                }).SetEase(TweenManager::defaultEase);
}

void FindIslandQuestController::Done() {
    // Saved before the island page opens, because its Init reads whether the quest has started.
    UserManager::Instance().SaveIslandQuestStarted();
    Open("IslandQuest", std::any(isTutorial));
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("IslandQuest", "Start",
                                     std::string("FirstTime ") + (isTutorial ? "True" : "False"));
}

// --- Island ------------------------------------------------------------------------------------------------------

int IslandQuestController::IconsFor(int players) {
    if (players <= 0) return 0;
    // Rounds up, so a partly filled icon still shows. With 5 players to an icon, 11 players give
    // (11 + 4) / 5 = 3 icons.
    return (players + playersPerIcon - 1) / playersPerIcon;
}

void IslandQuestController::ShowPage(const PageData& data) {
    isTutorial = BoxedTrue(data);
    StartCoroutine(Init(this));
}

void IslandQuestController::ShowIcons(int players) {
    const int shown = IconsFor(players);
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->GetObject().SetActive(static_cast<int>(i) < shown);
}

void IslandQuestController::StandOn(int marker) {
    // The empty list must be ruled out before the clamp, whose upper bound would otherwise be -1,
    // below its lower one.
    if (!iconsObject || iconsParent.empty()) return;
    // A streak beyond the last marker leaves the crowd on the last one.
    marker = std::clamp(marker, 0, static_cast<int>(iconsParent.size()) - 1);
    iconsObject->SetParent(iconsParent[marker], true);
    iconsObject->localScale = {1, 1, 1};
    iconsObject->SetLocalPosition({0, 0, 0});
}

Task IslandQuestController::Init(IslandQuestController* self) {
    UserManager& user = UserManager::Instance();
    if (self->isTutorial && self->infoPanel) self->infoPanel->SetActive(true);
    const bool started = user.IsIslandQuestStarted();
    const bool finished = user.IsRuntimeIslandQuestFinished();
    // A running quest and a won one in its cool-down show the active top, a lost one in its
    // cool-down the fail top. A quest that has not started shows neither.
    const bool active = started && (!finished || user.IsIslandQuestWinReloaded());
    const bool fail = started && finished && user.IsIslandQuestLoseReloaded();
    if (self->activeTop) self->activeTop->SetActive(active);
    if (self->failTop) self->failTop->SetActive(fail);
    const int require = user.GetIslandQuestRequirePlayerCount();
    const int streak = user.GetIslandQuestWinStreak();
    // A function rather than a stored number, so the count is read afresh after each wait.
    auto count = [&user] { return user.GetIslandQuestPlayerCount(); };
    if (self->levelText) self->levelText->SetText(std::to_string(streak) + "/" + std::to_string(RequireWinStreak()));
    if (self->playerText) self->playerText->SetText(std::to_string(count()) + "/" + std::to_string(require));
    const int last = user.GetRuntimeIslandQuestPlayerCount();
    // The streak must be at least 1 because the walk starts one marker back: at a streak of 3 the
    // crowd stands on marker 2 and walks to marker 3.
    if (last <= require && count() >= animatedMin && count() <= animatedMax && streak >= 1) {
        self->StandOn(streak - 1);
        co_await Seconds(standSeconds);
        self->ShowIcons(last);
        // Those who fall out slide off the stone into the sea and fade.
        for (int i = IconsFor(count()); i < IconsFor(last) && i < static_cast<int>(self->icons.size()); ++i) {
            // If the earlier crowd needed 8 icons and the present one needs 5, icons 5, 6 and 7
            // fall.
            Image* icon = self->icons[i];
            Object& object = icon->GetObject();
            Vector3 at = object.LocalPosition();
            DOLocalMove(object, {at.x + dropX, at.y + dropY, at.z}, dropSeconds).SetEase(Ease::InOutQuint);
            TweenTo<float>(
                icon->Life(), [icon] { return icon->color.a; }, [icon](float a) { icon->color.a = a; }, 0.0f,
                fadeSeconds)
                .SetDelay(fadeDelay);
        }
        // Waits for the slide and the fade to finish before ShowIcons switches the fallen icons
        // off.
        co_await Seconds(dropSeconds);
        self->ShowIcons(count());
        // There may be no marker left to walk to: with 7 markers and a streak of 7 the crowd
        // stands on index 6 and stays there.
        if (self->iconsObject && streak < static_cast<int>(self->iconsParent.size())) {
            self->iconsObject->SetParent(self->iconsParent[streak], true);
            DOScale(*self->iconsObject, 1.0f, walkSeconds);
            DOLocalMove(*self->iconsObject, {0, 0, 0}, walkSeconds).SetEase(Ease::InOutSine);
        }
        co_await Seconds(walkSeconds);
    } else {
        self->ShowIcons(count());
        self->StandOn(streak);
    }
    // Shown after a loss or while won coins are waiting; in the second case the collect panel
    // follows by itself a moment later.
    if (self->tapToContinue) self->tapToContinue->SetActive(fail || user.GetRuntimeIslandQuestCoinCount() > 0);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        if (fail) analytics->SendAnalyticEvent("IslandQuest", "Lose", static_cast<std::int32_t>(streak));
        if (user.IsIslandQuestWinReloaded())
            analytics->SendAnalyticEvent("IslandQuest", "Win", static_cast<std::int32_t>(streak));
    }
    // The callback captures nothing of the page, so the reset at the quest's end does not depend
    // on the page still being there.
    if (active && self->timerManager)
        self->timerManager->Show(user.GetIslandQuestEndTime().ToWallTime(), TimerType::Auto,
                                 [] { UserManager::Instance().ResetIslandStreakState(); });
    // The outcome is shown once: later visits show the crowd standing still.
    user.SaveRuntimeIslandQuestFinished(false);
    // These resets come after the animation, which needs the earlier player count. The coin count
    // is left alone, since ShowCollect still has to show it.
    user.SaveRuntimeIslandQuestPlayed(false);
    user.SaveRuntimeIslandQuestPlayerCount(true);
    if (user.GetRuntimeIslandQuestCoinCount() >= 1) {
        co_await Seconds(collectDelay);
        self->ShowCollect();
    }
}

void IslandQuestController::ShowCollect() {
    UserManager& user = UserManager::Instance();
    if (collectPanel) collectPanel->SetActive(true);
    if (collectValueText) collectValueText->SetText("+" + std::to_string(user.GetRuntimeIslandQuestCoinCount()));
    // One less than the present count, which leaves the player out: with 12 remaining, the text
    // says 11.
    if (shareDescriptionText)
        shareDescriptionText->SetText(LocalizeSetting::GetLocalizationString(
            "UI", "SHARE_ISLAND_QUEST_PRIZE", {{"{value}", std::to_string(user.GetIslandQuestPlayerCount() - 1)}}));
    // Cleared only after the text above has read it, so that a later visit does not offer the same
    // coins again.
    user.SaveRuntimeIslandQuestCoinCount(true, 0);
}

void IslandQuestController::Continue() {
    GoBack();
}

void IslandQuestController::HideCollect() {
    // Closed before leaving, so that the panel is not still open when the page is next shown.
    if (collectPanel) collectPanel->SetActive(false);
    GoBack();
}

void IslandQuestController::Info() {
    if (infoPanel) infoPanel->SetActive(true);
}

void IslandQuestController::HideInfo() {
    if (infoPanel) infoPanel->SetActive(false);
}

// --- Cool-downs --------------------------------------------------------------------------------------------------

void ReloadIslandQuestController::ShowPage(const PageData&) {
    if (!timerManager) return;
    // The state is reset before the page goes back, so whatever is shown next finds the cool-down
    // already over.
    timerManager->Show(UserManager::Instance().GetIslandQuestReloadTime().ToWallTime(), TimerType::Auto, [] {
        UserManager::Instance().ResetIslandStreakState();
        GoBack();
    });
}

}  // namespace vorn
