// The in-level page's template: the top bar (coins, level caption with the clock, reload and pause), the
// difficulty looks, the banner, the gift panel, the freeze effects and the power-up bar at the bottom.
#include "engine/widgets/Canvas.h"
#include "game/pages/GamePages.h"
#include "game/pages/GameUIController.h"
#include "game/pages/HoldButtonDisableObject.h"
#include "game/powerups/PowerUpViews.h"
#include "meta/currency/CoinController.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

// Sets both anchors to one point of the parent, so the object keeps its own size and `position` is
// an offset from that point, with y growing upwards. For example {0.5, 1} with {0, -130} lies 130
// units below the middle of the parent's top edge. The same object is returned, so the call can
// wrap its creation.
Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

// The backdrop does not take the pointer, so a press on it is left for whatever lies beneath.
Image& Panel(Object& o, const std::string& art, float unitScale = 1) {
    Image& image = o.Add<Image>();
    image.sprite = "art/" + art + ".svg";
    image.style.mode = DrawMode::Sliced;
    image.style.unitScale = unitScale;
    image.raycastTarget = false;
    return image;
}

// The caption panel: the level above, the clock below with its icon; it also carries the freeze bar.
void CaptionPanel(GameUIController& page, Object& top) {
    Object& panel = Place(kit::Element(top, "Caption", {340, 190}), {0.5f, 0.5f}, {0, 0});
    Panel(panel, "ui/panel-dark", 1.1f);
    Label& level = kit::Key(panel, "CURRENT_LEVEL", 46, kit::palette::Cream, {300, 64});
    level.GetObject().Layout().anchoredPosition = {0, 44};
    page.levelText = &level;

    Object& clock = kit::Row(panel, "Clock", {300, 96}, 10);
    // The icon stays left of the digits in languages read from right to left too.
    clock.Get<RowLayout>()->followReadingDirection = false;
    clock.Layout().anchoredPosition = {0, -34};
    Image& icon = kit::Picture(clock, "icons/stopwatch", {84, 84});
    page.timerImage = &icon;
    page.timeIcon = &icon.GetObject();
    // The same picture the icon starts with, so going back from the alarm sprite restores the
    // first look.
    page.timerNormalSprite = "icons/stopwatch";
    page.timerTikTokSprite = "icons/stopwatch-alarm";
    Animator& animator = icon.GetObject().Add<Animator>();
    animator.AddState("Idle", {});
    Animator::State run;
    // A swing of 6 degrees, once a second; the "Idle" state above has no motion at all.
    run.wiggleDegrees = 6;
    run.wiggleHz = 1;
    animator.AddState("Run", run);
    page.timerAnimator = &animator;
    Label& time = kit::Plain(clock, "00:00", 84, colors::White, {200, 96});
    kit::Outlined(time, 6);
    // Keeps minutes before seconds: in a right-to-left layout "05:30" could otherwise have its
    // parts swapped.
    time.direction = text::Direction::LeftToRight;
    page.timerText = &time;

    // The freeze bar hangs under the panel while the clock is frozen.
    kit::BarRef bar = kit::Bar(panel, "FreezeBar", {300, 44}, "blue");
    bar.object.Layout().anchoredPosition = {0, -124};
    Slider& slider = kit::BarSlider(bar);
    slider.SetValue(1, false);
    page.timeFreezingProgress = &slider;
    Image& flake = kit::Picture(bar.object, "icons/snowflake", {70, 70});
    // The flake sits on the bar's left end, shifted 10 units outwards.
    Place(flake.GetObject(), {0, 0.5f}, {-10, 0});
    // The whole bar is stored, not the flake alone, so one switch shows or hides slider and flake
    // together.
    page.timeFreezingSplash = &bar.object;
}

void TopBar(GameUIController& page, Object& content) {
    Object& top = Place(kit::Element(content, "Top", {1040, 200}), {0.5f, 1}, {0, -130});
    page.upperObject = &top;

    kit::CounterRef coins = kit::Counter(top, "Coins", "coin", "Shop", {300, 100});
    // The counter is 300 wide and centred 150 from the left edge, so it fills 0 to 300 of the
    // bar's 1040. The caption, 340 wide in the middle, takes 350 to 690, and the button row takes
    // 750 to 1040. Widening one of them means checking these gaps.
    Place(coins.object, {0, 0.5f}, {150, 10});
    CoinController& coinController = coins.object.Add<CoinController>();
    coinController.coinText = &coins.value;
    // The counter can come without a plus button, so the pointer is tested before it is connected.
    if (coins.plus) coins.plus->onClick.Connect(coinController, [c = &coinController] { c->Plus(); });
    page.coinController = &coinController;

    CaptionPanel(page, top);

    Object& buttons = Place(kit::Row(top, "Buttons", {290, 140}, 20), {1, 0.5f}, {-145, 10});
    // Reload stays left of pause whatever the reading direction. Two buttons of 130 and the gap of
    // 20 need 280 of the row's 290 units.
    buttons.Get<RowLayout>()->followReadingDirection = false;
    kit::ButtonRef reload = kit::SquareButton(buttons, "Reload", kit::Tone::Blue, "reload", 130);
    reload.OnClick(page, &GameUIController::Reload);
    page.reloadButton = &reload.button;
    kit::SquareButton(buttons, "Pause", kit::Tone::Blue, "pause", 130).OnClick(page, &GameUIController::Pause);
}

// A difficulty's start panel: a ribbon over the board for a moment; and its mark under the caption.
DifficultyData Difficulty(Object& content, LevelDifficulty difficulty, const std::string& key, int flames) {
    // `isPanel` follows from the flame count. With no flames (Easy and Medium) the entry is
    // returned with both object pointers null, so code that walks `difficultyData` must test them
    // before use.
    DifficultyData data{difficulty, flames > 0, nullptr, nullptr};
    if (flames == 0) return data;
    // The top bar is centred at -130 and 200 high, so it ends at -230; this mark, 70 high around
    // -300, begins at -265.
    Object& details = Place(kit::Element(content, key + "Details", {300, 70}), {0.5f, 1}, {0, -300});
    Panel(details, "ui/counter-pill", 70.0f / 72);
    Object& row = kit::Row(details, "Row", {280, 64}, 6);
    for (int i = 0; i < flames; ++i) kit::Picture(row, "icons/flame", {52, 52});
    Label& label = kit::Key(row, key, 36, colors::White, {180, 56});
    kit::Outlined(label, 4);
    // Mark and start panel are both built switched off; the page shows them when a level of this
    // difficulty opens.
    details.SetActive(false);
    data.levelDetails = &details;

    Object& panel = Place(kit::Element(content, key + "Panel", {1080, 420}), {0.5f, 0.5f}, {0, 60});
    Object& ribbon = kit::Element(panel, "Ribbon", {980, 200});
    Panel(ribbon, "ui/ribbon", 200.0f / 130);
    // The text keys are built from the prefix: "HARD" gives HARD_LEVEL_TITLE and
    // HARD_LEVEL_DESCRIPTION, so a new difficulty needs both in the language tables.
    Label& title = kit::Key(ribbon, key + "_LEVEL_TITLE", 80, colors::White, {760, 120});
    title.GetObject().Layout().anchoredPosition = {0, 8};
    kit::Outlined(title, 8);
    Object& marks = kit::Row(panel, "Flames", {400, 150}, 10);
    marks.Layout().anchoredPosition = {0, 170};
    for (int i = 0; i < flames; ++i) kit::Picture(marks, "icons/flame", {150, 150});
    Label& note = kit::Key(panel, key + "_LEVEL_DESCRIPTION", 46, colors::White, {900, 80});
    note.GetObject().Layout().anchoredPosition = {0, -150};
    kit::Outlined(note, 5);
    // Held, the panel fades away so that the board beneath can be seen; it comes back when the finger lets go.
    Image& catcher = panel.Add<Image>();
    // Invisible, but unlike the backdrops it still takes the pointer, so the hold works anywhere
    // in the panel's 1080 by 420 units and not just on the ribbon or the letters.
    catcher.color = colors::Clear;
    Button& hold = panel.Add<Button>();
    // No shrinking on press, as the whole panel is the button.
    hold.pressedScale = 1;
    HoldButtonDisableObject& peek = panel.Add<HoldButtonDisableObject>();
    // The panel is faded through its group rather than listed in `targetUI`: it carries the button
    // and the peek component themselves, which must keep running to notice that the finger has
    // lifted.
    peek.canvasGroup = {&panel.Add<CanvasGroup>()};
    panel.SetActive(false);
    data.startPanel = &panel;
    return data;
}

void Banner(GameUIController& page, Object& content) {
    // Slim, just above the power-up bar: it stays for the whole level, so it must hide neither the bar nor the
    // board (on a level that shows it, the board's room ends above it).
    Object& banner = Place(kit::Card(content, "Banner", {960, 124}), {0.5f, 0}, {0, 336});
    // The disc of 88, the gap of 20 and the text of 790 add up to 898, which just fits the row's
    // 910; longer sentences wrap instead of widening it.
    Object& row = kit::Row(banner, "Row", {910, 110}, 20);
    Image& disc = kit::Picture(row, "ui/round-button-blue", {88, 88});
    kit::Picture(disc.GetObject(), "icons/info", {52, 52}).GetObject().Layout().anchoredPosition = {0, 3};
    Label& text = kit::Key(row, "", 38, kit::palette::Ink, {790, 104});
    text.wrap = true;
    page.unlockedFeatureText = &text;
    banner.SetActive(false);
    page.unlockedFeature = &banner;
}

void GiftPanel(GameUIController& page, Object& content) {
    Object& gift = Place(kit::Card(content, "AdventurerGift", {620, 330}), {0.5f, 0.5f}, {0, 200});
    Object& column = kit::Column(gift, "Column", 580, 10);
    column.Layout().anchoredPosition = {0, 130};
    // With the pivot at its top edge the column hangs from a point 130 above the card's middle, 35
    // below the card's upper edge, and grows downwards as rows are added.
    column.Layout().pivot = {0.5f, 1};
    kit::Key(column, "ADVENTURER_GIFT_TITLE", 48, kit::palette::Ink, {560, 70});
    Object& row = kit::Row(column, "Gifts", {560, 190}, 40);
    row.Get<RowLayout>()->followReadingDirection = false;
    // "X1" is only the text the card is built with; the amount labels are kept on the page so that
    // the real counts can be written later.
    page.adventurerWinStreakTimerText = &kit::RewardCard(row, "icons/stopwatch", "X1", 150).amount;
    page.adventurerWinStreakScissorText = &kit::RewardCard(row, "icons/scissors", "X1", 150).amount;
    gift.SetActive(false);
    page.adventurerGift = &gift;
}

void FreezeEffects(GameUIController& page, Object& content) {
    Object& frost = kit::Element(content, "TimeFreezing", {1080, 1920});
    // Fills the parent whatever the screen's proportions; the size given above is only the
    // starting one.
    frost.Stretch();
    Image& tint = frost.Add<Image>();
    tint.color = Color::Rgb(0x9BE3FF).WithAlpha(0.18f);  // a cold cast over the board, below the buttons
    tint.raycastTarget = false;
    frost.SetActive(false);
    // The first sibling is drawn first, so the tint stays behind the rest of the page's content.
    frost.SetAsFirstSibling();
    page.timeFreezing = &frost;

    Object& snow = Place(kit::Element(content, "Snow", {1080, 10}), {0.5f, 1}, {0, 0});
    ParticleSystem& particles = snow.Add<ParticleSystem>();
    particles.sprites = {"art/icons/snowflake.svg"};
    particles.loop = true;
    particles.burst = 0;
    // Five flakes a second, each living 5 to 7 seconds, keep about 25 to 35 in the air once the
    // snow has settled in. A flake falls between 900 units (180 for 5 s) and 2240 (320 for 7 s).
    particles.rate = 5;
    particles.duration = 1;
    particles.lifetime = {5, 7};
    particles.speed = {180, 320};
    particles.size = {36, 64};
    particles.spin = {-60, 60};
    particles.directionDegrees = -90;
    particles.spreadDegrees = 30;
    // Half the page's width of 1080, so flakes start along the whole top edge.
    particles.radius = 540;
    particles.endScale = 0.8f;
    particles.fadeStart = 0.7f;
    snow.SetActive(false);
    page.timeFreezingParticle = &particles;
}

}  // namespace

// Builds the page's parts in drawing order, later ones lying over earlier ones. The order also
// matters for the pointers: each helper stores its objects in the page, and the last steps here
// use what was stored.
Object& GameUIView(Object& parent) {
    auto [page, content] = kit::FullPage<GameUIController>(parent, GameUIController::name);
    FreezeEffects(page, content);
    TopBar(page, content);
    page.difficultyData = {Difficulty(content, LevelDifficulty::Easy, "EASY", 0),
                           Difficulty(content, LevelDifficulty::Medium, "MEDIUM", 0),
                           Difficulty(content, LevelDifficulty::Hard, "HARD", 1),
                           Difficulty(content, LevelDifficulty::VeryHard, "VERYHARD", 2)};
    Banner(page, content);
    GiftPanel(page, content);
    Object& bar = Place(kit::Row(content, "PowerUps", {760, 200}, 50), {0.5f, 0}, {0, 170});
    // Stored before PowerUpBar runs, because the buttons it makes go into this bar.
    page.powerUpBar = &bar;
    PowerUpBar(page, content);
    // The pointer is set while TopBar builds the caption, so this line has to come after that
    // call.
    page.timeFreezingSplash->SetActive(false);
    return kit::Finish(page);
}

}  // namespace vorn
