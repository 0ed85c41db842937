/*
 * Builds a panel holding two alternative rows, an invitation and a race, and fills them from
 * UserManager's climb state. The view makes both rows once and hands their pointers to the
 * controller; Init then shows one of them, or neither, and must run again for changed wins to
 * appear. Rivals' wins are worked out from the clock on each call, and nothing is written back.
 */
#include "meta/climb/AncientClimbInBooster.h"

#include <algorithm>

#include "meta/climb/EventKit.h"
#include "meta/profile/Profile.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

constexpr int rows = 5;
constexpr Vector2 panelSize{900, 300};

}  // namespace

void AncientClimbInBoosterController::Init(Page* booster) {
    boosterController = booster;
    UserManager& user = UserManager::Instance();
    // An infinity level skips the unlock and level test altogether, so GetRuntimeLevel is compared
    // with the unlock level only on ordinary levels.
    const bool infinity = user.IsRuntimeInfinityLevel();
    if (!infinity && (!user.IsAncientClimbUnlocked() || user.GetRuntimeLevel() < user.GetAncientClimbUnlockLevel())) {
        if (startAncientClimb) startAncientClimb->SetActive(false);
        if (playAncientClimb) playAncientClimb->SetActive(false);
        return;
    }
    if (!user.IsAncientClimbStarted()) {
        if (startAncientClimb) startAncientClimb->SetActive(true);
        if (playAncientClimb) playAncientClimb->SetActive(false);
        // The coin shows only when the last window's end has passed, the same test by which the
        // start page decides to grant the start reward.
        if (heartInStart) heartInStart->SetActive(user.GetAncientClimbEndTime() < DateTime::Now());
        return;
    }
    if (startAncientClimb) startAncientClimb->SetActive(false);
    if (playAncientClimb) playAncientClimb->SetActive(true);
    const AncientStage stage = user.GetAncientClimbStartedStage();
    const std::string goal = "/" + std::to_string(user.GetAncientConfigRequireLevel(stage));
    const int racers = user.GetAncientConfigRequirePlayer(stage);
    const std::vector<AncientClimbPlayer> rivals = user.GetAncientClimbPlayers();
    const DateTime now = DateTime::Now();
    // Every row is hidden first, since an earlier call may have filled more rows than this stage
    // has racers.
    for (UserValue& row : userValues)
        if (row.user) row.user->SetActive(false);
    for (int i = 0; i < racers && i < static_cast<int>(userValues.size()); ++i) {
        UserValue& row = userValues[i];
        // Row i needs rival i - 1, so i may equal the number of rivals but not exceed it. With 2
        // rivals and 5 racers, rows 0 to 2 are filled and the loop stops at 3, leaving the rest
        // hidden.
        if (i > static_cast<int>(rivals.size())) break;
        if (row.user) row.user->SetActive(true);
        if (i == 0) {
            if (row.userName) row.userName->SetText(user.GetUserName());
            if (row.winLevel) row.winLevel->SetText(std::to_string(user.GetAncientClimbWinLevel()) + goal);
            if (row.userIcon) row.userIcon->sprite = AvatarSprite(user.GetUserData()->publicData.avatarId);
            continue;
        }
        const AncientClimbPlayer& rival = rivals[i - 1];
        // A rival's wins are the entries of winLevelTimes that have come by now: with three times
        // of which two are past, and a goal of 5, the row reads "2/5".
        const long reached = std::count_if(rival.winLevelTimes.begin(), rival.winLevelTimes.end(),
                                           [&](const DateTime& time) { return time <= now; });
        if (row.userName) row.userName->SetText(rival.userName);
        if (row.winLevel) row.winLevel->SetText(std::to_string(reached) + goal);
        if (row.userIcon) row.userIcon->sprite = AvatarSprite(rival.avatarId);
    }
}

void AncientClimbInBoosterController::StartAncientClimb() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("StartAncientClimb", false);
}

AncientClimbInBoosterController& AncientClimbInBoosterView(Object& parent) {
    Object& panel = kit::Card(parent, "AncientClimbPanel", panelSize);
    AncientClimbInBoosterController& controller = panel.Add<AncientClimbInBoosterController>();

    Object& start = kit::Row(panel, "StartAncientClimbPanel", {panelSize.x - 60, panelSize.y - 40}, 20);
    kit::Picture(start, "icons/mountain", {170, 170});
    Object& words = kit::Column(start, "Words", 360, 6);
    kit::Key(words, "ANCIENT_CLIMB", 46, kit::palette::Ink, {360, 64});
    Label& invite = kit::Key(words, "ANCIENT_CLIMB_BOOSTER", 34, kit::palette::Muted, {360, 100});
    invite.wrap = true;
    kit::ButtonRef go = kit::WideButton(start, "StartAncientClimb", kit::Tone::Green, "ANCIENT_CLIMB_JOIN", {260, 130});
    go.OnClick(controller, &AncientClimbInBoosterController::StartAncientClimb);
    Image& coin = kit::Picture(go.object, "icons/coin", {64, 64});
    kit::Place(coin.GetObject(), {1, 1}, {-10, -6});
    controller.heartInStart = &coin.GetObject();
    controller.startAncientClimb = &start;

    Object& race = kit::Row(panel, "PlayAncientClimbPanel", {panelSize.x - 50, panelSize.y - 40}, 8);
    // The number of cells is fixed here, before any stage is known; Init shows as many as the
    // stage and its rivals need, so a stage with more than five racers shows five.
    for (int i = 0; i < rows; ++i) {
        Object& cell = kit::Column(race, "Racer" + std::to_string(i), 160, 2);
        AncientClimbInBoosterController::UserValue row;
        row.user = &cell;
        Object& face = kit::Element(cell, "Face", {110, 120});
        row.userIcon = &kit::Picture(face, "avatars/avatar-01", {110, 110});
        if (i == 0) kit::Place(kit::Picture(face, "icons/crown", {56, 56}).GetObject(), {0.5f, 1}, {0, 4});
        row.userName = &kit::Plain(cell, "", 28, kit::palette::Ink, {160, 42});
        TypedName(*row.userName);
        row.winLevel = &kit::Plain(cell, "", 38, colors::White, {160, 50});
        kit::Outlined(*row.winLevel, 4);
        // Keeps the wins before the goal, as in "2/5", when the language reads from right to left.
        row.winLevel->direction = text::Direction::LeftToRight;
        controller.userValues.push_back(row);
    }
    controller.playAncientClimb = &race;
    // The race stays hidden until Init finds one running.
    race.SetActive(false);
    return controller;
}

}  // namespace vorn
