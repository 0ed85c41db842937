/*
 * Runs a race from its start to its reward, with UserManager holding the state that the pages
 * share. The start page may unlock the climb and open a window, the search page saves the next
 * stage as started, and the board reads that stage, moves the icons and, after a wait, settles the
 * result. Both results lead back to the start page through LeaveToStart. Each page reads the saved
 * state anew when shown, so a change has to be saved before the next page opens; only the tutorial
 * flag travels as page data.
 */
#include "meta/climb/AncientClimbPages.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "meta/profile/Profile.h"
#include "meta/rewards/PackInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "userdata/RewardGrant.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

constexpr double rollSeconds = 0.15;

// The enumerator's name in capitals serves as the localization key, so renaming a stage also
// changes the key that is looked up. The lambda takes an unsigned char because std::toupper is
// undefined for negative values.
std::string StageKey(AncientStage stage) {
    std::string name(records::EnumName(stage));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

std::string Text(const std::string& key, int value) {
    return LocalizeSetting::GetLocalizationString("UI", key, {{"{value}", std::to_string(value)}});
}

bool Past(const DateTime& time) {
    return time < DateTime::Now();
}

void Analytics(AncientStage stage, const char* value) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("AncientClimb", std::string(records::EnumName(stage)), value);
}

void Open(const std::string& page, bool saveLast, PageData data = {}) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(page, saveLast, std::move(data));
}

// The pointer form of any_cast gives null for empty data or another type, so both count as false
// and nothing is thrown.
bool BoxedTrue(const PageData& data) {
    const bool* value = std::any_cast<bool>(&data);
    return value && *value;
}

// Relies on the stages having consecutive values in the enum, and does not check for the last one.
AncientStage Next(AncientStage stage) {
    return static_cast<AncientStage>(static_cast<int>(stage) + 1);
}

}  // namespace

// The result is a bare name: callers put "art/" before it and ".svg" after it. PackType::None
// marks a single reward, whose own picture is used.
std::string StageRewardArt(AncientStage stage) {
    const Reward reward = UserManager::Instance().GetAncientConfigStageReward(stage);
    switch (reward.packType) {
        case PackType::None:
            return RewardArt(reward.rewardValue);
        case PackType::BasicPack:
            return "rewards/gift-box";
        case PackType::RarePack:
            return "rewards/chest";
        case PackType::EpicPack:
            return "rewards/chest-open";
    }
    // Reached only for a pack type that the switch does not name.
    return "rewards/gift-box";
}

std::string StageRewardText(AncientStage stage) {
    const Reward reward = UserManager::Instance().GetAncientConfigStageReward(stage);
    if (reward.packType == PackType::None) return RewardAmountText(reward.rewardValue);
    std::string pack(records::EnumName(reward.packType));
    std::transform(pack.begin(), pack.end(), pack.begin(), [](unsigned char c) { return std::toupper(c); });
    return LocalizeSetting::GetLocalizationString("UI", pack);
}

// --- Start page --------------------------------------------------------------------------------------------------

void AncientStageComponent::Init() {
    UserManager& user = UserManager::Instance();
    if (rewardText) rewardText->SetText(StageRewardText(stage));
    if (rewardPicture) rewardPicture->sprite = "art/" + StageRewardArt(stage) + ".svg";
    if (stageText) stageText->SetText(LocalizeSetting::GetLocalizationString("UI", StageKey(stage)));
    if (levelText) levelText->SetText(Text("WIN_LEVEL", user.GetAncientConfigRequireLevel(stage)));
    // Compares enum values as numbers. With completed at 1, the card of value 1 shows its tick and
    // hides its level text, the card of value 2 is open with neither mark, and the card of value 3
    // is locked because 1 + 1 < 3.
    const int completed = static_cast<int>(user.GetAncientClimbCompletedStage());
    const int own = static_cast<int>(stage);
    if (lockStage) lockStage->SetActive(completed + 1 < own);
    if (completeStage) completeStage->SetActive(completed >= own);
    if (levelText) levelText->GetObject().SetActive(completed < own);
}

void StartAncientClimbController::ShowPage(const PageData&) {
    UserManager& user = UserManager::Instance();
    for (AncientStageComponent* card : ancientStages)
        if (card) card->Init();
    // Both flags are taken from the saved state here and used by Done, so the page must have been
    // shown before its button can act correctly.
    isTutorial = !user.IsAncientClimbUnlocked();
    if (handTutorial) handTutorial->SetActive(isTutorial);
    isFirstStage = Past(user.GetAncientClimbEndTime());
    if (heartIcon) heartIcon->SetActive(isFirstStage);
    if (auto configs = user.GetAncientClimbConfigs(); configs && heartText)
        heartText->SetText(RewardAmountText(configs->ancientClimbValue.startReward.rewardValue));
}

void StartAncientClimbController::Done() {
    UserManager& user = UserManager::Instance();
    if (isTutorial) {
        user.UnlockAncientClimb();
        // Tells the menu's climb button, which listens for this event, that the climb is now
        // unlocked.
        EventManager::Instance().SendGlobalEvent("UpdateAncientClimb");
    }
    // Opens the window and grants its start reward in full; a window still open grants nothing again.
    if (isFirstStage) user.SaveAncientClimbStartReward();
    // Cleared so that another press during the same showing does not save the start reward again;
    // ShowPage works it out anew.
    isFirstStage = false;
    // The flag is sent even when false, because the search page does nothing when it gets empty
    // data.
    Open("FindAncientClimb", false, std::any(isTutorial));
}

// --- Search page -------------------------------------------------------------------------------------------------

void FindAncientClimbController::ShowPage(const PageData& data) {
    // Tests for the presence of data, not its value: a boxed false still starts the search, just
    // without the tutorial.
    if (!data.has_value()) return;
    isTutorial = BoxedTrue(data);
    UserManager::Instance().ResetAncientStageState();
    // Keeps a repeated showing from running a second search, whose Done would move the started
    // stage on once more.
    if (searching) return;
    searching = true;
    StartCoroutine(Search(this));
}

Task FindAncientClimbController::Search(FindAncientClimbController* self) {
    auto profiles = UserManager::Instance().GetProfileConfigs();
    // Without profile configs the count is 0, and the avatar test below then keeps the null
    // pointer and the modulo by zero from being reached.
    const int avatars = profiles ? static_cast<int>(profiles->avatars.size()) : 0;
    // The faces roll in their slots while the climbers are looked for; nothing here is the drawn rivals.
    // They turn in a fixed order, so the search draws nothing from the game's randomness.
    int turn = 0;
    // Steps of 0.15 from 0 to 1.95 make 14 turns, so Done comes after about 2.1 seconds. With 10
    // avatars, turn 2 gives slot 1 the avatar at index (10 + 3) % 10 = 3.
    for (double waited = 0; waited < searchSeconds; waited += rollSeconds, ++turn) {
        for (size_t i = 0; i < self->rivalSlots.size(); ++i)
            if (Image* slot = self->rivalSlots[i]; slot && avatars > 0)
                slot->sprite = AvatarSprite(profiles->avatars[(turn * 5 + static_cast<int>(i) * 3) % avatars].id);
        co_await Seconds(rollSeconds);
    }
    self->Done();
}

void FindAncientClimbController::Done() {
    UserManager& user = UserManager::Instance();
    const AncientStage next = Next(user.GetAncientClimbStartedStage());
    // Saved before the board opens, since the board sends the player back to the start page when
    // it finds no started climb.
    user.SaveAncientClimbStartedStage(next);
    Open("AncientClimb", false, std::any(isTutorial));
    Analytics(next, "Start");
}

// --- Race board --------------------------------------------------------------------------------------------------

void AncientClimbController::ShowPage(const PageData& data) {
    isTutorial = BoxedTrue(data);
    // Each showing takes a number of its own and its coroutine keeps it. Shown, hidden and shown
    // again gives 1, 2 and 3, so the first coroutine wakes with 1, sees 3 and stops.
    StartCoroutine(Init(this, ++visit));
}

void AncientClimbController::HidePage(const PageData&) {
    ++visit;
}

// Divides the way from foot to summit into equal steps, one per win. With the foot at -560, the
// summit at 380 and a goal of 5, a step is 188 and two wins stand at -184. A missing marker or a
// goal of 0 or less gives 0, which also avoids the division by zero.
float AncientClimbController::Height(int wins, int goal) const {
    if (!startLocation || !endLocation || goal <= 0) return 0;
    const float foot = startLocation->LocalPosition().y;
    const float step = (endLocation->LocalPosition().y - foot) / static_cast<float>(goal);
    return foot + step * static_cast<float>(wins);
}

// Child i is the ledge of win i + 1, so the order of the children matters. With a goal of 5, the
// first five are placed and the others switched off; they are switched on again when a later stage
// has a higher goal.
void AncientClimbController::PlaceLedges(int goal) {
    if (!ledges) return;
    for (size_t i = 0; i < ledges->ChildCount(); ++i) {
        Object& ledge = ledges->Child(i);
        const int wins = static_cast<int>(i) + 1;
        ledge.SetActive(wins <= goal);
        if (wins > goal) continue;
        Vector3 at = ledge.LocalPosition();
        ledge.SetLocalPosition({at.x, Height(wins, goal), 0});
    }
}

// Fills the board and starts the climbs at once, then waits for them to end before it settles the
// race. Everything after the wait has to allow for a board that was closed or shown again
// meanwhile.
Task AncientClimbController::Init(AncientClimbController* self, int visit) {
    UserManager& user = UserManager::Instance();
    if (!user.IsAncientClimbStarted()) {
        // No race to show (its window ended since): the climb starts over from its start page.
        user.SaveRuntimeAncientClimbWin(false);
        self->LeaveToStart();
        co_return;
    }
    if (self->isTutorial && self->infoPanel) self->infoPanel->SetActive(true);
    const AncientStage stage = user.GetAncientClimbStartedStage();
    const int goal = user.GetAncientConfigRequireLevel(stage);
    // A finished stage counts as lost even when the player's wins have reached the goal, so the
    // two results exclude each other. Neither being true means the race goes on and no panel
    // opens.
    const bool lost = user.IsAncientClimbStageFinished();
    const bool won = !lost && user.GetAncientClimbWinLevel() >= goal;
    if (self->prizeText) self->prizeText->SetText(StageRewardText(stage));
    if (self->prizePicture) self->prizePicture->sprite = "art/" + StageRewardArt(stage) + ".svg";
    if (self->stageText) self->stageText->SetText(LocalizeSetting::GetLocalizationString("UI", StageKey(stage)));
    if (self->levelText) self->levelText->SetText(Text("WIN_LEVEL", goal));
    if (self->timerManager) self->timerManager->Show(user.GetAncientClimbEndTime().ToWallTime(), TimerType::Auto, {});
    self->PlaceLedges(goal);

    const int racers = user.GetAncientConfigRequirePlayer(stage);
    for (AncientClimbUserValue& row : self->users)
        if (row.user) row.user->SetActive(false);
    const std::vector<AncientClimbPlayer> rivals = user.GetAncientClimbPlayers();
    const DateTime now = DateTime::Now();
    const bool runtimeWin = user.IsRuntimeAncientClimbWin();
    // Sets the icon at the height last seen and moves it only if the wins have changed. The x is
    // kept, so each racer stays in its lane.
    auto climb = [self, goal](AncientClimbUserValue& row, int from, int to) {
        if (!row.icon) return;
        Vector3 at = row.icon->LocalPosition();
        row.icon->SetLocalPosition({at.x, self->Height(from, goal), 0});
        if (to != from)
            DOLocalMove(*row.icon, {at.x, self->Height(to, goal), 0}, climbSeconds).SetEase(Ease::InOutSine);
    };
    for (int i = 0; i < racers && i < static_cast<int>(self->users.size()); ++i) {
        AncientClimbUserValue& row = self->users[i];
        if (row.user) row.user->SetActive(true);
        if (i == 0) {
            const int wins = user.GetAncientClimbWinLevel();
            if (row.userName) row.userName->SetText(user.GetUserName());
            if (row.winLevel) row.winLevel->SetText(std::to_string(wins) + "/" + std::to_string(goal));
            if (row.userIcon) row.userIcon->sprite = AvatarSprite(user.GetUserData()->publicData.avatarId);
            // After a fresh win the icon starts one win lower and climbs to the present one: with
            // 3 wins and a goal of 5 it goes from 2 to 3, while the text reads "3/5" from the
            // start.
            const int shown = runtimeWin ? std::max(0, wins - 1) : wins;
            climb(row, shown, runtimeWin ? std::min(goal, shown + 1) : shown);
            continue;
        }
        // The stage may ask for more racers than there are saved rivals; the surplus lanes are
        // hidden again.
        if (i - 1 >= static_cast<int>(rivals.size())) {
            if (row.user) row.user->SetActive(false);
            continue;
        }
        const AncientClimbPlayer& rival = rivals[i - 1];
        const int reached = static_cast<int>(std::count_if(rival.winLevelTimes.begin(), rival.winLevelTimes.end(),
                                                           [&](const DateTime& time) { return time <= now; }));
        if (row.userName) row.userName->SetText(rival.userName);
        if (row.userIcon) row.userIcon->sprite = AvatarSprite(rival.avatarId);
        // The saved winLevel is what the last showing reached. With 1 saved and 3 of the rival's
        // times past, the icon climbs from 1 to 3; the max keeps it from ever sliding down.
        climb(row, rival.winLevel, std::max(rival.winLevel, reached));
        // Saved so that the next showing starts this rival from here instead of repeating the
        // climb.
        user.SaveAncientClimbPlayerWinLevel(i - 1, reached);
        if (row.winLevel) row.winLevel->SetText(std::to_string(reached) + "/" + std::to_string(goal));
    }
    co_await Seconds(climbSeconds);
    if (visit != self->visit) co_return;  // closed, or shown again: that showing decides
    if (won)
        self->ShowCollect(stage);
    else if (lost)
        self->ShowTryAgain(stage);
    // Cleared only by a showing that lasted through the wait. A board closed earlier keeps the
    // flag, and the next showing plays the player's climb again.
    user.SaveRuntimeAncientClimbWin(false);
}

void AncientClimbController::ShowCollect(AncientStage stage) {
    UserManager& user = UserManager::Instance();
    const int goal = user.GetAncientConfigRequireLevel(stage);
    // Asked again instead of trusting the answer Init took before its wait, since the saved race
    // may have changed in those two seconds.
    const bool stillWon = user.IsAncientClimbStarted() && user.GetAncientClimbStartedStage() == stage &&
                          !user.IsAncientClimbStageFinished() && user.GetAncientClimbWinLevel() >= goal;
    if (!stillWon) return;
    Analytics(stage, "Win");
    if (collectPanel) collectPanel->SetActive(true);
    const Reward reward = user.GetAncientConfigStageReward(stage);
    // Kept in a local list, so the resets below cannot alter what is granted at the end.
    const std::vector<RewardValue> prize = FlattenReward(reward);
    if (collectValueText) collectValueText->SetText(StageRewardText(stage));
    // Cards without a prize are hidden. A prize beyond the last card has no picture, yet it is
    // still granted, because the grant takes the whole list.
    for (size_t i = 0; i < collectCards.size(); ++i) {
        CollectCard& card = collectCards[i];
        if (card.card) card.card->SetActive(i < prize.size());
        if (i >= prize.size()) continue;
        if (card.picture) card.picture->sprite = "art/" + RewardArt(prize[i]) + ".svg";
        if (card.amount) card.amount->SetText(RewardAmountText(prize[i]));
    }
    // The race is closed before the grant: a second decision finds no running race and pays nothing.
    user.SaveAncientClimbCompletedStage(stage);
    // The last stage ends the whole climb with the same reset that the menu button's countdown
    // runs; earlier stages clear only the race, so the next stage can follow.
    if (stage == AncientStage::Stage3)
        user.ResetAncientClimbState();
    else
        user.ResetAncientStageState();
    RewardGrant::ReceiveInFull(prize);
}

void AncientClimbController::ShowTryAgain(AncientStage stage) {
    UserManager& user = UserManager::Instance();
    if (!user.IsAncientClimbStarted() || !user.IsAncientClimbStageFinished()) return;
    Analytics(stage, "Lose");
    if (tryAgainPanel) tryAgainPanel->SetActive(true);
    user.ResetAncientStageState();
}

// Goes back from the board first, so the start page opens over the page before it and not over a
// settled race. The event between the two lets the menu button pick up the changed state.
void AncientClimbController::LeaveToStart() {
    if (PageManager* pages = PageManager::Instance) pages->BackToLastPage({}, false);
    EventManager::Instance().SendGlobalEvent("UpdateAncientClimb");
    Open("StartAncientClimb", true);
}

// Only closes the panel and leaves: the reward was already granted when ShowCollect opened it.
void AncientClimbController::HideCollect() {
    if (collectPanel) collectPanel->SetActive(false);
    LeaveToStart();
}

void AncientClimbController::HideTryAgain() {
    if (tryAgainPanel) tryAgainPanel->SetActive(false);
    LeaveToStart();
}

// The same panel that Init opens by itself during the tutorial.
void AncientClimbController::Info() {
    if (infoPanel) infoPanel->SetActive(true);
}

void AncientClimbController::HideInfo() {
    if (infoPanel) infoPanel->SetActive(false);
}

}  // namespace vorn
