// The result page's template: one frame holding the winner view, the new-feature panel and the loser view.
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/ScrollRect.h"
#include "game/pages/CurrencyCounters.h"
#include "game/pages/GamePages.h"
#include "game/pages/OfferScrollSnap.h"
#include "game/pages/ResultController.h"
#include "meta/shop/Offers.h"
#include "meta/shop/ShopItemViews.h"
#include "ui/kit/Kit.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {

// Shared by the columns and rows below, whose contents must fit in it: two 370 wide buttons with a
// gap of 30 take 770 of the 780.
constexpr float bodyWidth = 780;

// The coins of the win over a burst of rays, with their amount.
Label& CoinReward(Object& parent) {
    Object& reward = kit::Element(parent, "Reward", {bodyWidth, 400});
    Image& rays = kit::Picture(reward, "backdrop/rays", {520, 520});
    rays.color = colors::White.WithAlpha(0.8f);
    kit::Picture(reward, "rewards/coin-pile", {300, 300}).GetObject().Layout().anchoredPosition = {0, 40};
    Label& amount = kit::Plain(reward, "+40", 110, kit::palette::Gold, {400, 130});
    kit::Outlined(amount, 9);
    // Fixed direction keeps the plus sign in front of the number when the language reads from
    // right to left.
    amount.direction = text::Direction::LeftToRight;
    amount.GetObject().Layout().anchoredPosition = {0, -150};
    return amount;
}

// The doubler (an ad for twice the coins) beside the collect button.
void CollectButtons(ResultController& page, Object& parent, Object*& adsObject, Label*& adsCoinText) {
    // Used by both the winner view and the feature panel. The pointers come in by reference
    // because each view has its own ad button, which the page hides and fills separately.
    Object& row = kit::Row(parent, "Buttons", {bodyWidth, 170}, 30);
    kit::WideButton(row, "CollectCoin", kit::Tone::Green, "COLLECT", {370, 160})
        .OnClick(page, &ResultController::CollectCoin);
    kit::ButtonRef ads = kit::IconTextButton(row, "ViewAds", kit::Tone::Purple, "icons/video-ad", "80", {370, 160});
    ads.label->GetObject().SetSize({110, 110});
    if (Object* inner = ads.face.FindChild("Row")) kit::Picture(*inner, "icons/coin", {76, 76});
    ads.OnClick(page, &ResultController::ViewAds);
    // The whole button is handed over, not just its label, so hiding it below the unlock level
    // takes the icons and amount along.
    adsObject = &ads.object;
    adsCoinText = ads.label;
}

void WinnerView(ResultController& page, Object& body) {
    Object& winner = kit::Column(body, "Winner", bodyWidth, 24);
    // The pointers stored on the page here are what ShowWinner and SetNewFeatureState work with; a
    // part not stored would be skipped there without an error.
    page.winnerUI = &winner;
    page.coinText = &CoinReward(winner);

    Object& next = kit::Card(winner, "NewFeature", {bodyWidth, 200});
    page.newFeature = &next;
    // The tile, the gap and the progress column add up to 150 + 24 + 520 = 694, which fits the
    // row's 730.
    Object& row = kit::Row(next, "Row", {bodyWidth - 50, 180}, 24);
    row.Get<RowLayout>()->followReadingDirection = false;  // the picture leads in both languages
    Object& tile = kit::Card(row, "Icon", {150, 150});
    // An initial picture; SetNewFeatureState replaces it with the icon of the feature that comes
    // next.
    page.newFeatureSprite = &kit::Picture(tile, "features/frozen-hole", {130, 130});
    Object& column = kit::Column(row, "Progress", 520, 8);
    kit::Key(column, "RESULT_NEXT_FEATURE", 44, kit::palette::Muted, {520, 64});
    kit::BarRef bar = kit::Bar(column, "Bar", {520, 64}, "green");
    page.newFeatureSlider = &kit::BarSlider(bar);
    page.newFeaturePercentText = &bar.caption;
    // Keeps the percent sign after the digits in both reading directions.
    bar.caption.direction = text::Direction::LeftToRight;

    CollectButtons(page, winner, page.adsObject, page.adsCoinText);
}

void NewFeatureView(ResultController& page, Object& body) {
    Object& panel = kit::Column(body, "NewFeaturePanel", bodyWidth, 24);
    page.newFeatureUI = &panel;
    // Sits on the panel itself, so ShowNewFeature can fade the picture, texts and buttons together
    // through one alpha.
    page.newFeatureCanvasGroup = &panel.Add<CanvasGroup>();
    Object& feature = kit::Element(panel, "Feature", {bodyWidth, 380});
    // Only this part grows from zero during the entrance; the title, description and buttons below
    // it just fade in.
    page.featureTransform = &feature;
    kit::Picture(feature, "backdrop/rays", {480, 480}).color = colors::White.WithAlpha(0.8f);
    Object& tile = kit::Card(feature, "Tile", {280, 280});
    page.featureImage = &kit::Picture(tile, "features/frozen-hole", {250, 250});
    // Both keys are initial values, replaced by those of the unlocked feature before the panel is
    // shown.
    page.newFeatureTitle = &kit::Title(panel, "FROZENHOLE");
    page.newFeatureDescription = &kit::Paragraph(panel, "FROZENHOLE_DESCRIPTION");
    Object& coins = kit::Row(panel, "Coins", {bodyWidth, 100}, 12);
    coins.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(coins, "icons/coin", {90, 90});
    page.newFeatureCoinText = &kit::Plain(coins, "+40", 72, kit::palette::Gold, {200, 100});
    kit::Outlined(*page.newFeatureCoinText, 7);
    page.newFeatureCoinText->direction = text::Direction::LeftToRight;
    // The buttons call the same handlers as in the winner view, so collecting works alike from
    // either panel.
    CollectButtons(page, panel, page.newFeatureAdsObject, page.newFeatureAdsCoinText);
    panel.SetActive(false);
}

// A panel of the loser view: a picture over a paragraph.
Object& Stage(Object& parent, const std::string& name, const std::string& art, const std::string& key) {
    Object& stage = kit::Column(parent, name, bodyWidth, 16);
    kit::Picture(stage, art, {260, 260});
    kit::Paragraph(stage, key, bodyWidth - 20);
    return stage;
}

void AdventurerStage(ResultController& page, Object& parent) {
    Object& stage = kit::Column(parent, "AdventurerLose", bodyWidth, 16);
    page.adventurerLose = &stage;
    Object& icons = kit::Element(stage, "Streak", {260, 260});
    // One trophy per streak value, its number on the badge; the page shows the one of the current streak.
    for (int streak = 0; streak <= 6; ++streak) {
        Image& icon = kit::Picture(icons, "rewards/trophy-gold", {240, 240});
        icon.GetObject().name = "Streak" + std::to_string(streak);
        kit::Badge(icon.GetObject(), std::to_string(streak));
        icon.GetObject().SetActive(streak == 0);
        page.adventurerWinStreakIcons.push_back(&icon.GetObject());
    }
    kit::Paragraph(stage, "RESULT_ADVENTURER_LOSE", bodyWidth - 20);
    Object& gifts = kit::Row(stage, "Gifts", {bodyWidth, 200}, 40);
    gifts.Get<RowLayout>()->followReadingDirection = false;
    // The "X1" amounts are initial values; Exit clears them and writes the counts of the player's
    // gift.
    page.adventurerWinStreakTimerText = &kit::RewardCard(gifts, "icons/stopwatch", "X1", 150).amount;
    page.adventurerWinStreakScissorText = &kit::RewardCard(gifts, "icons/scissors", "X1", 150).amount;
    stage.SetActive(false);
}

// Two offers side by side in a view one offer wide; a bar under each counts down its time on screen.
void Offers(ResultController& page, Object& parent) {
    Object& slot = kit::Column(parent, "Offers", bodyWidth, 10);
    page.offers = &slot;
    Object& view = kit::Element(slot, "View", {bodyWidth, 300});
    // Clips the content, which is twice as wide as the view, so the offer outside the view is not
    // drawn.
    view.Add<RectMask>();
    Image& catcher = view.Add<Image>();
    catcher.color = colors::Clear;
    OfferScrollSnap& snap = view.Add<OfferScrollSnap>();  // before the scroll view: it takes the drags
    ScrollRect& scroll = view.Add<ScrollRect>();
    // Sideways only, matching the carousel, which animates x and carries y over unchanged.
    scroll.horizontal = true;
    scroll.vertical = false;
    // Two offers of 780 make 1560, which leaves 780 to scroll: position 0 shows the first offer
    // and position 1 the second.
    Object& content = kit::Row(view, "Content", {bodyWidth * 2, 300}, 0);
    content.Get<RowLayout>()->followReadingDirection = false;
    // From the start: when the first offer hides itself (no battle pass yet), the other stands in its place.
    content.Get<RowLayout>()->alignment = {0, 0.5f};
    // Pinned to the left edge and centred in height, so the content's start lines up with the
    // start of the view.
    content.Layout().anchorMin = content.Layout().anchorMax = content.Layout().pivot = {0, 0.5f};
    // The order of the two additions is also the order in which GetOfferPrice initialises them.
    // Because the list is not empty, SetOffers shows the slot.
    page.offerList.push_back(&BattlePassOfferCard(kit::Card(content, "Offer0", {bodyWidth, 300}), "battlepass_offer"));
    page.offerList.push_back(&FailOfferCard(kit::Card(content, "Offer1", {bodyWidth, 300}), "fail_offer"));
    scroll.content = &content;
    // Linked by hand once both exist, since the carousel was added before the scroll view it
    // moves.
    snap.scrollRect = &scroll;
    Object& fills = kit::Row(slot, "Fills", {bodyWidth, 30}, 20);
    fills.Get<RowLayout>()->followReadingDirection = false;
    for (int i = 0; i < 2; ++i) {
        // The carousel keeps two handles for each bar: the whole object, which Disable switches
        // off, and the fill, which its countdown animates. The left bar belongs to the first
        // offer.
        kit::BarRef bar = kit::Bar(fills, i == 0 ? "LeftFill" : "RightFill", {200, 24}, "gold");
        bar.fill.style.fillAmount = 0;
        (i == 0 ? snap.leftFill : snap.rightFill) = &bar.object;
        (i == 0 ? snap.leftOfferFill : snap.rightOfferFill) = &bar.fill;
    }
    page.offerScrollSnap = &snap;
    // Hidden until the loser view opens and SetOffers decides about it.
    slot.SetActive(false);
}

void LoserView(ResultController& page, Object& body) {
    Object& loser = kit::Column(body, "Loser", bodyWidth, 24);
    page.loserUI = &loser;
    Object& counters = kit::Row(loser, "Counters", {bodyWidth, 110}, 30);
    page.heartController = &HeartCounter(counters);
    page.coinController = &CoinCounter(counters);

    // Stays active, unlike the two warnings after it, because the loser view opens on this panel.
    // The three take turns in the same place above the offers.
    page.timeUp = &Stage(loser, "TimeUp", "rewards/keep-playing", "RESULT_TIME_UP");
    AdventurerStage(page, loser);
    page.islandQuestLose = &Stage(loser, "IslandQuestLose", "icons/island-flag", "RESULT_ISLAND_QUEST_LOSE");
    page.islandQuestLose->SetActive(false);
    Offers(page, loser);

    Object& row = kit::Row(loser, "Buttons", {bodyWidth, 170}, 30);
    kit::ButtonRef keep = kit::IconTextButton(row, "KeepPlaying", kit::Tone::Green, "icons/coin", "100", {400, 160});
    keep.OnClick(page, &ResultController::KeepPlaying);
    // Keeps the label so that ShowLoser can replace the initial "100" with the current price.
    page.requireKeepPlayingText = keep.label;
    kit::WideButton(row, "Exit", kit::Tone::Red, "GIVE_UP", {340, 160}).OnClick(page, &ResultController::Exit);
}

}  // namespace

Object& ResultView(Object& parent) {
    auto [page, body] = kit::PopUp<ResultController>(parent, "Result", "RESULT_WIN_TITLE", false);
    // The ribbon's text is found by an object name equal to the key passed to PopUp above. If one
    // changes without the other, title stays null and SetTitle has no effect.
    if (Object* title = body.Find("Ribbon/RESULT_WIN_TITLE")) page.title = title->Get<LocalizedText>();
    WinnerView(page, body);
    NewFeatureView(page, body);
    LoserView(page, body);
    // Must follow LoserView, which sets loserUI. The winner view is left active, and ShowPage
    // hides all three panels before it picks one.
    page.loserUI->SetActive(false);
    return kit::Finish(page);
}

}  // namespace vorn
