// The climb's templates: the start page's stage cards, the search with its rolling faces, and the race board,
// a mountain at dusk with a ledge for every win and a lane for every racer.
#include <algorithm>

#include "meta/climb/AncientClimbPages.h"
#include "meta/climb/EventKit.h"
#include "meta/profile/Profile.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

constexpr float laneSpacing = 196;
// Shared by the racers' element, the lanes and the ledges' container. With equal heights and
// centres, a y means the same in all of them, so a height taken from the foot and summit markers
// fits icons and ledges directly.
constexpr float laneHeight = 1500;
// From here to summitY is 940 units, which the goal divides: a goal of 5 gives 188 per win.
constexpr float footY = -560;   // the icons' centre at no win
constexpr float summitY = 380;  // and at the goal
constexpr float plateY = -690;  // the name plates under the foot
constexpr float iconSize = 128;
// At this goal the ledges stand 940 / 12, about 78 units, apart, still more than their height of
// 60. Wins above it would have no ledge, as PlaceLedges only places those made here.
constexpr int mostLedges = 12;  // a stage's goal is at most this on the board
constexpr int mostPrizeCards = 6;

// The default also takes in any value that is neither Stage1 nor Stage2, not just the last stage.
const char* StageMedal(AncientStage stage) {
    switch (stage) {
        case AncientStage::Stage1:
            return "rewards/medal-bronze";
        case AncientStage::Stage2:
            return "rewards/medal-silver";
        default:
            return "rewards/trophy-gold";
    }
}

// The most racers any stage has: the board and the search hold that many lanes.
int MostRacers() {
    // Read while the template is being built, and no lanes are added afterwards. If the configs
    // are absent then, the board gets the player's lane alone.
    auto configs = UserManager::Instance().GetAncientClimbConfigs();
    int most = 1;
    if (configs)
        for (const AncientStageValue& stage : configs->ancientClimbValue.ancientStages)
            most = std::max(most, stage.requirePlayer);
    // Five lanes of 196 take 980 of the scene's 1080 units. A configured 7 becomes 5, and the
    // board's Init stops at the lanes that exist.
    return std::clamp(most, 1, 5);
}

AncientStageComponent& StageCard(Object& parent, AncientStage stage) {
    Object& card = kit::Card(parent, std::string(records::EnumName(stage)), {800, 190});
    AncientStageComponent& component = card.Add<AncientStageComponent>();
    // The card's texts and marks stay unset until the start page is shown and calls Init, which
    // looks everything up by this stage.
    component.stage = stage;
    Object& row = kit::Row(card, "Row", {750, 170}, 18);
    kit::Picture(row, StageMedal(stage), {140, 140});
    Object& texts = kit::Column(row, "Texts", 360, 4);
    component.stageText = &kit::Plain(texts, "", 50, kit::palette::Ink, {360, 70});
    component.levelText = &kit::Plain(texts, "", 38, kit::palette::Muted, {360, 56});
    Object& prize = kit::Element(row, "Prize", {200, 170});
    component.rewardPicture = &kit::Picture(prize, "rewards/coin-pile", {120, 120});
    component.rewardPicture->GetObject().Layout().anchoredPosition = {0, 22};
    component.rewardText = &kit::Plain(prize, "", 36, colors::White, {200, 50});
    kit::Outlined(*component.rewardText, 4);
    component.rewardText->GetObject().Layout().anchoredPosition = {0, -56};
    // The marks stand over the prize: a lock for a stage still out of reach, a tick for one won.
    Image& lock = kit::Picture(prize, "icons/lock", {96, 96});
    kit::Place(lock.GetObject(), {1, 1}, {-20, -24});
    component.lockStage = &lock.GetObject();
    Image& done = kit::Picture(prize, "icons/check-green", {104, 104});
    // The lock and the tick share one place. They never show together: the lock needs completed +
    // 1 < own, the tick completed >= own.
    kit::Place(done.GetObject(), {1, 1}, {-20, -24});
    component.completeStage = &done.GetObject();
    return component;
}

// A racer's lane: the climbing avatar, and beneath the foot a plate with the name and the wins.
AncientClimbUserValue Lane(Object& racers, int index, float x) {
    Object& lane = kit::Element(racers, "Racer" + std::to_string(index), {laneSpacing, laneHeight});
    // Only x sets a lane apart; y stays 0 so that the icon's heights match those of the markers.
    lane.Layout().anchoredPosition = {x, 0};
    AncientClimbUserValue row;
    row.user = &lane;
    // The shadow, avatar and crown are children of this element, so moving it carries them all up.
    // The plate belongs to the lane instead and stays below the foot.
    Object& icon = kit::Element(lane, "Climber", {iconSize, iconSize + 30});
    icon.Layout().anchoredPosition = {0, footY};
    Image& shadow = kit::Picture(icon, "illustrations/climber-shadow", {iconSize, 40});
    shadow.GetObject().Layout().anchoredPosition = {0, -iconSize * 0.5f};
    row.userIcon = &kit::Picture(icon, "avatars/avatar-01", {iconSize, iconSize});
    // Index 0 is the player, here and in the board's Init, and gets the crown and the light plate.
    if (index == 0) {
        Image& crown = kit::Picture(icon, "icons/crown", {78, 78});
        crown.GetObject().Layout().anchoredPosition = {0, iconSize * 0.55f};
    }
    row.icon = &icon;
    Object& plate = kit::Element(lane, "Plate", {laneSpacing - 12, 120});
    plate.Layout().anchoredPosition = {0, plateY};
    Image& back = plate.Add<Image>();
    back.sprite = index == 0 ? "art/ui/card.svg" : "art/ui/panel-dark.svg";
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = 0.5f;
    back.raycastTarget = false;
    row.userName = &kit::Plain(plate, "", 30, index == 0 ? kit::palette::Ink : kit::palette::Cream, {170, 44});
    TypedName(*row.userName);
    row.userName->GetObject().Layout().anchoredPosition = {0, 26};
    row.winLevel = &kit::Plain(plate, "", 44, colors::White, {170, 56});
    kit::Outlined(*row.winLevel, 4);
    // Keeps "3/5" in that order in languages that read from right to left.
    row.winLevel->direction = text::Direction::LeftToRight;
    row.winLevel->GetObject().Layout().anchoredPosition = {0, -22};
    return row;
}

void Ledges(AncientClimbController& page, Object& racers, float width) {
    Object& ledges = kit::Element(racers, "Ledges", {width, laneHeight});
    // Made in order of wins and with nothing else in the container, because PlaceLedges takes a
    // ledge's win from its child index.
    for (int k = 1; k <= mostLedges; ++k) {
        Object& ledge = kit::Element(ledges, "Ledge" + std::to_string(k), {width, 60});
        kit::Picture(ledge, "illustrations/climb-ledge", {width, 60});
        Object& disc = kit::Element(ledge, "Number", {64, 64});
        kit::Place(disc, {0, 0.5f}, {10, 0});
        Image& stone = disc.Add<Image>();
        stone.sprite = "art/board/count-disc.svg";
        stone.raycastTarget = false;
        Label& number = kit::Plain(disc, std::to_string(k), 34, colors::White, {56, 50});
        kit::Outlined(number, 4);
        // All the ledges start at one height, since the goal is not known yet; PlaceLedges spreads
        // them out when the board is shown.
        ledge.Layout().anchoredPosition = {0, footY - iconSize * 0.42f};
    }
    page.ledges = &ledges;
}

void BoardTop(AncientClimbController& page, Object& content) {
    // The title is left empty here and filled with the stage's name by the board's Init.
    auto [top, stage] = kit::BoardTop(content, "Stage", "");
    page.stageText = &stage;
    Object& line = kit::Place(kit::Row(top, "Goal", {900, 100}, 24), {0.5f, 1}, {0, -260});
    page.timerManager = &kit::TimerPill(line, {330, 90});
    Object& goal = kit::Element(line, "GoalText", {480, 90});
    Image& back = goal.Add<Image>();
    back.sprite = "art/ui/panel-dark.svg";
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = 0.6f;
    back.raycastTarget = false;
    page.levelText = &kit::Plain(goal, "", 40, kit::palette::Cream, {440, 70});
    kit::CornerButtons(page, top, &AncientClimbController::Info);
}

void Panels(AncientClimbController& page, Object& content) {
    page.infoPanel = &kit::InfoPanel(page, content, "ANCIENT_CLIMB", "icons/mountain", "ANCIENT_CLIMB_INFO",
                                     &AncientClimbController::HideInfo);

    Object& won = kit::OverPanel(content, "CollectPanel", "ANCIENT_CLIMB_WON");
    Object& cards = kit::Row(kit::PrizeGlow(won, {740, 300}, 420), "Cards", {740, 260}, 14);
    // The cards are made once for the largest prize shown, and ShowCollect turns off those it does
    // not need: a prize of two entries leaves four hidden.
    for (int i = 0; i < mostPrizeCards; ++i) {
        kit::RewardCardRef card = kit::RewardCard(cards, "rewards/coin-pile", "", 150);
        page.collectCards.push_back({&card.object, &card.picture, &card.amount});
    }
    page.collectValueText = &kit::Plain(won, "", 50, kit::palette::Ink, {740, 70});
    kit::Paragraph(won, "ANCIENT_CLIMB_WON_DESCRIPTION", 740);
    kit::WideButton(won, "HideCollect", kit::Tone::Green, "COLLECT")
        .OnClick(page, &AncientClimbController::HideCollect);
    // The controller switches what PanelOf returns, not the inner element that the contents were
    // added to.
    page.collectPanel = &kit::PanelOf(won);

    Object& lost = kit::OverPanel(content, "TryAgainPanel", "ANCIENT_CLIMB_LOST");
    kit::Picture(lost, "icons/flame", {200, 200});
    kit::Paragraph(lost, "ANCIENT_CLIMB_LOST_DESCRIPTION", 740);
    kit::WideButton(lost, "HideTryAgain", kit::Tone::Orange, "TRY_AGAIN")
        .OnClick(page, &AncientClimbController::HideTryAgain);
    page.tryAgainPanel = &kit::PanelOf(lost);
}

}  // namespace

Object& StartAncientClimbView(Object& parent) {
    auto [page, body] =
        kit::PopUp<StartAncientClimbController>(parent, "StartAncientClimb", "ANCIENT_CLIMB", true, 940);
    kit::Paragraph(body, "ANCIENT_CLIMB_DESCRIPTION", 800);
    // The order here is the order of the cards on the page. ShowPage goes through the same list to
    // fill them.
    for (AncientStage stage : {AncientStage::Stage1, AncientStage::Stage2, AncientStage::Stage3})
        page.ancientStages.push_back(&StageCard(body, stage));
    kit::ButtonRef start = kit::WideButton(body, "Done", kit::Tone::Green, "ANCIENT_CLIMB_START", {520, 150});
    start.OnClick(page, &StartAncientClimbController::Done);
    // The start reward that comes with a new window, on the button's corner, low enough to clear the card above.
    Object& chip = kit::Place(kit::Element(start.object, "StartReward", {170, 80}), {1, 1}, {-10, -16});
    Image& chipBack = chip.Add<Image>();
    chipBack.sprite = "art/ui/panel-dark.svg";
    chipBack.style.mode = DrawMode::Sliced;
    chipBack.style.unitScale = 0.5f;
    // The chip lies over the start button, so its background is kept from taking presses meant for
    // the button.
    chipBack.raycastTarget = false;
    Object& chipRow = kit::Row(chip, "Row", {160, 70}, 4);
    // Keeps the coin to the left of the amount whatever the reading direction; the amount's own
    // text is fixed in the same way below.
    chipRow.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(chipRow, "icons/coin", {56, 56});
    page.heartText = &kit::Plain(chipRow, "", 34, colors::White, {96, 56});
    page.heartText->direction = text::Direction::LeftToRight;
    // Points at the whole chip, so hiding it when the window is still open takes the coin and the
    // amount away together.
    page.heartIcon = &chip;
    Image& hand = kit::Picture(start.object, "icons/hand", {140, 140});
    kit::Place(hand.GetObject(), {0, 0.5f}, {-60, -40});
    page.handTutorial = &hand.GetObject();
    return kit::Finish(page);
}

Object& FindAncientClimbView(Object& parent) {
    auto [page, body] =
        kit::PopUp<FindAncientClimbController>(parent, "FindAncientClimb", "ANCIENT_CLIMB_SEARCH", false, 900);
    kit::Picture(body, "icons/mountain", {200, 200});
    Object& faces = kit::Row(body, "Rivals", {780, 170}, 18);
    // Starts at 1 because the count includes the player: five racers give four rolling faces.
    for (int i = 1; i < MostRacers(); ++i) {
        Object& slot = kit::Element(faces, "Rival" + std::to_string(i), {150, 150});
        page.rivalSlots.push_back(&kit::Picture(slot, "avatars/avatar-01", {150, 150}));
    }
    kit::Paragraph(body, "ANCIENT_CLIMB_SEARCHING", 760);
    return kit::Finish(page);
}

Object& AncientClimbView(Object& parent) {
    auto [page, content] = kit::ScenePage<AncientClimbController>(parent, "AncientClimb");
    Image& sky = content.Add<Image>();
    sky.sprite = "art/backdrop/dusk.svg";
    Object& scene = kit::Element(content, "Scene", {1080, 1920});
    // The face runs on below the screen's foot, so taller screens still stand on rock.
    Image& mountain = kit::Picture(scene, "illustrations/climb-face", {1080, 1900});
    mountain.GetObject().Layout().anchoredPosition = {0, -290};
    const int lanes = MostRacers();
    const float width = laneSpacing * static_cast<float>(lanes);
    Object& racers = kit::Element(scene, "Racers", {width, laneHeight});
    // Added before the lanes, so the ledges are drawn behind the climbers. They reach 30 past the
    // lanes on each side, up to 1020 in all: three lanes give 648, while five would give 1040 and
    // are held to 1020.
    Ledges(page, racers, std::min(1020.0f, width + 60));
    // The foot and the summit are empty markers. The controller reads only their positions, so
    // moving them changes every height on the board.
    page.startLocation = &kit::Element(racers, "Foot", {4, 4});
    page.startLocation->Layout().anchoredPosition = {0, footY};
    page.endLocation = &kit::Element(racers, "Summit", {4, 4});
    page.endLocation->Layout().anchoredPosition = {0, summitY};
    Object& prize = kit::Element(scene, "Prize", {240, 200});
    prize.Layout().anchoredPosition = {0, summitY + 150};
    Image& rays = kit::Picture(prize, "backdrop/rays", {300, 300});
    rays.color = colors::White.WithAlpha(0.55f);
    page.prizePicture = &kit::Picture(prize, "rewards/chest", {150, 150});
    page.prizeText = &kit::Plain(prize, "", 40, colors::White, {260, 56});
    kit::Outlined(*page.prizeText, 5);
    page.prizeText->GetObject().Layout().anchoredPosition = {0, -70};
    // The player climbs in the middle, the rivals on either side of it, then further out.
    for (int i = 0; i < lanes; ++i) {
        // The integer division gives 0, -1, 1, -2, 2 for i from 0 to 4, which puts five lanes at
        // 0, -196, 196, -392 and 392.
        const float slot = static_cast<float>((i + 1) / 2) * (i % 2 ? -1.0f : 1.0f);
        // An even number of lanes has no middle one, so all move half a lane to the right to stay
        // centred: four lanes stand at 98, -98, 294 and -294.
        const float centre = (lanes % 2) ? 0.0f : 0.5f;
        page.users.push_back(Lane(racers, i, (slot + centre) * laneSpacing));
    }
    // The player's lane is drawn last, over the rivals'.
    if (!page.users.empty() && page.users[0].user) page.users[0].user->SetAsLastSibling();
    // Added after the scene, so the top bar and then the panels are drawn over the mountain and
    // the racers.
    BoardTop(page, content);
    Panels(page, content);
    return kit::Finish(page);
}

}  // namespace vorn
