/*
 * Builds the booster page and its parts as trees of kit widgets, then hands each controller plain
 * pointers to the pieces it later shows, hides or writes to. BoosterView adds the parts from top
 * to bottom: streak panel, two named buttons, climb panel, play button, and last the overlays that
 * cover the page. BoosterButton is the shared core, reached through NamedBooster by this page and
 * by the lost page. Only wiring and starting visibility are set here; counts, locks and choices
 * are left to the controllers.
 */
#include "game/boosters/BoosterViews.h"

#include "engine/records/Record.h"
#include "engine/render/ParticleSystem.h"
#include "game/boosters/AdventurerController.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterController.h"
#include "game/pages/LevelEndPages.h"
#include "game/powerups/PowerUpViews.h"
#include "meta/climb/AncientClimbInBooster.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

// Edge of the square button, from which the sizes around it derive. A column on the booster page
// needs 220 for the button, 8 for the gap and 60 for the name, 288 in all, within the row's height
// of 220 + 80 = 300.
constexpr float boosterSize = 220;
constexpr int streakSteps = 5;
constexpr float climbPanelHeight = 300;
// The layout reserves 300 * 0.88 = 264 units of height, while the panel inside keeps its own size
// and is shrunk by its scale.
constexpr float climbPanelScale = 0.88f;

// Pins both anchors to one point of the parent, so the position is an offset from that point. With
// y pointing up, {0.5, 1} and {0, -56} mean 56 units below the middle of the top edge.
Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

// Draws on the object itself instead of adding a child, and lets the pointer through, so a glow or
// a star can't swallow a press meant for a button.
Image& Fill(Object& o, const std::string& art, Color color) {
    Image& image = o.Add<Image>();
    image.sprite = "art/" + art + ".svg";
    image.style.preserveAspect = true;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Stem of the text keys: SCISSOR leads to SCISSOR_TITLE_UNLOCKED and SCISSOR_DESCRIPTION_UNLOCKED.
// Every booster but Scissor falls to TIMER, so a third booster needs its own case here and in
// BoosterButton.
const char* TitleKey(Booster booster) {
    return booster == Booster::Scissor ? "SCISSOR" : "TIMER";
}

// A booster with its name below it.
BaseBooster& NamedBooster(Object& row, Booster booster) {
    Object& column = kit::Column(row, std::string(records::EnumName(booster)) + "Column", boosterSize + 60, 8);
    BaseBooster& button = BoosterButton(column, booster);
    kit::Key(column, TitleKey(booster), 42, kit::palette::Wood, {boosterSize + 60, 60});
    return button;
}

// A full-screen dim with the booster's introduction; the copy of its button and the hand join it when shown.
BoosterController::UnlockBoosterData Introduction(Object& content, Booster booster) {
    Object& overlay = kit::Element(content, std::string(records::EnumName(booster)) + "Unlocked", {1080, 1920});
    overlay.Stretch();
    Image& dim = overlay.Add<Image>();
    dim.sprite = "art/ui/dim.svg";  // takes the pointer: only the copied button can be pressed
    Object& card = Place(kit::Card(overlay, "Card", {900, 330}), {0.5f, 1}, {0, -420});
    Object& column = kit::Column(card, "Column", 840, 10);
    column.Layout().pivot = {0.5f, 1};
    column.Layout().anchoredPosition = {0, 140};
    Label& title =
        kit::Key(column, std::string(TitleKey(booster)) + "_TITLE_UNLOCKED", 60, kit::palette::Wood, {820, 90});
    (void)title;
    kit::Paragraph(column, std::string(TitleKey(booster)) + "_DESCRIPTION_UNLOCKED", 800);
    Image& hand = kit::Picture(overlay, "icons/hand", {150, 150});
    hand.GetObject().Layout().pivot = {0.3f, 1};  // the fingertip at the button's lower edge
    Animator& bob = hand.GetObject().Add<Animator>();
    Animator::State point;
    point.wiggleDegrees = 8;
    point.wiggleScale = 0.08f;
    point.wiggleHz = 1.5f;
    bob.AddState("Point", point);
    bob.Play("Point");
    // Hand and overlay are switched off separately, so whoever shows the introduction has to
    // switch on both.
    hand.GetObject().SetActive(false);
    overlay.SetActive(false);
    return {booster, &overlay, &hand.GetObject()};
}

// The pips and the picture of the streak, "3/5", and the gift the streak gives now.
void StreakPanel(AdventurerController& panel, Object& body) {
    Object& card = kit::Card(body, "Adventurer", {820, 360});
    Object& header = Place(kit::Row(card, "Header", {760, 80}, 16), {0.5f, 1}, {0, -56});
    kit::Key(header, "ADVENTURER_TITLE", 48, kit::palette::Wood, {560, 70});
    kit::RoundButton(header, "OpenInfoPanel", kit::Tone::Blue, "info", 90)
        .OnClick(panel, &AdventurerController::OpenInfoPanel);

    // The unlocked and locked contents share one spot on the card, and neither is switched off
    // here; the panel gets a pointer to each so that it can show one and hide the other.
    Object& open = kit::Element(card, "Unlocked", {820, 260});
    Place(open, {0.5f, 0}, {0, 140});
    Object& row = kit::Row(open, "Row", {780, 250}, 24);
    Object& pictures = kit::Element(row, "Streak", {200, 200});
    // The bound is inclusive, so index and streak agree: winStreakIcons[0] is the ember and [5]
    // the largest flame, 110 + 18 * 5 = 200 units, which just fills the holder.
    for (int streak = 0; streak <= streakSteps; ++streak) {
        // A flame that grows with the streak; none lit yet is a grey ember.
        const float size = 110 + 18 * streak;
        Image& flame = kit::Picture(pictures, "icons/flame", {size, size});
        if (streak == 0) flame.color = Color::Rgb(0x9A8FA8);
        panel.winStreakIcons.push_back(&flame.GetObject());
    }
    Object& column = kit::Column(row, "Progress", 520, 14);
    Object& pips = kit::Row(column, "Pips", {500, 70}, 14);
    for (int i = 0; i < streakSteps; ++i) {
        Object& pip = kit::Element(pips, "Pip", {70, 70});
        Fill(pip, "icons/star-empty", colors::White);
        // The lit star covers the empty one, and just the lit one is stored: hiding it uncovers
        // the empty star, with no sprite to swap.
        Object& lit = kit::Element(pip, "Lit", {70, 70});
        Fill(lit, "icons/star", colors::White);
        panel.winStreakCounts.push_back(&lit);
    }
    Object& gifts = kit::Row(column, "Gifts", {500, 110}, 24);
    // Keeps count, stopwatch and scissors in this order in right-to-left languages too; the texts
    // are fixed left to right for the same reason, or "3/5" could read as "5/3".
    gifts.Get<RowLayout>()->followReadingDirection = false;
    panel.winStreakText = &kit::Plain(gifts, "0/5", 50, kit::palette::Ink, {130, 80});
    panel.winStreakText->direction = text::Direction::LeftToRight;
    for (auto [art, text] : {std::pair{"icons/stopwatch", &panel.winStreakTimerText},
                             std::pair{"icons/scissors", &panel.winStreakScissorText}}) {
        Object& gift = kit::Row(gifts, "Gift", {160, 100}, 4);
        gift.Get<RowLayout>()->followReadingDirection = false;
        kit::Picture(gift, art, {80, 80});
        Label& amount = kit::Plain(gift, "X1", 44, kit::palette::Ink, {80, 70});
        amount.direction = text::Direction::LeftToRight;
        *text = &amount;
    }
    panel.unlockObject = &open;

    Object& locked = kit::Element(card, "Locked", {820, 240});
    Place(locked, {0.5f, 0}, {0, 140});
    Object& lockRow = kit::Row(locked, "Row", {760, 200}, 20);
    kit::Picture(lockRow, "icons/lock", {120, 120});
    Label& note = kit::Key(lockRow, "ADVENTURER_LOCKED", 42, kit::palette::Muted, {440, 150});
    note.wrap = true;
    panel.unlockText = &kit::Plain(lockRow, "80", 64, kit::palette::Wood, {130, 100});
    panel.lockObject = &locked;
}

// An explanation over the page, with one button; the first-time introduction and the info panel share it.
Object& StreakNote(Object& content, AdventurerController& panel, const std::string& name, const std::string& titleKey,
                   const std::string& textKey, const std::string& buttonKey, void (AdventurerController::*onClick)()) {
    Object& overlay = kit::Element(content, name, {1080, 1920});
    overlay.Stretch();
    Image& dim = overlay.Add<Image>();
    dim.sprite = "art/ui/dim.svg";
    Object& card = kit::Card(overlay, "Card", {880, 860});
    Object& column = kit::Column(card, "Column", 800, 30);
    column.Layout().pivot = {0.5f, 1};
    column.Layout().anchoredPosition = {0, 390};
    kit::Key(column, titleKey, 60, kit::palette::Wood, {780, 90});
    Object& gifts = kit::Row(column, "Pictures", {700, 200}, 30);
    gifts.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(gifts, "icons/flame", {170, 170});
    kit::Picture(gifts, "icons/stopwatch", {150, 150});
    kit::Picture(gifts, "icons/scissors", {150, 150});
    kit::Paragraph(column, textKey, 760);
    // The button's object name hangs on the overlay's name: renaming "AdventurerUnlock" would name
    // its button "CloseInfoPanel", though a click would still run onClick.
    kit::WideButton(column, name == "AdventurerUnlock" ? "OpenInfoPanel" : "CloseInfoPanel", kit::Tone::Green,
                    buttonKey, {420, 140})
        .OnClick(panel, onClick);
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

BaseBooster& BoosterButton(Object& parent, Booster booster) {
    // Chosen: a golden glow behind the button, which therefore stands in a holder of its own.
    const std::string name(records::EnumName(booster));
    Object& holder = kit::Element(parent, name + "Holder", {boosterSize, boosterSize});
    // 44 units larger than the button, so 22 show on each side. It is added before the button and
    // therefore drawn behind it.
    Object& glow = kit::Element(holder, "Selected", {boosterSize + 44, boosterSize + 44});
    Fill(glow, "ui/square-button-white", kit::palette::Gold);
    glow.SetActive(false);
    kit::ButtonRef ref = kit::SquareButton(holder, name, kit::Tone::Blue,
                                           booster == Booster::Scissor ? "scissors" : "stopwatch", boosterSize);
    // The cast gives both branches one type, as the conditional operator can't join two sibling
    // classes. From here on the button is handled through BaseBooster alone.
    BaseBooster& button = booster == Booster::Scissor ? static_cast<BaseBooster&>(ref.object.Add<ScissorBooster>())
                                                      : ref.object.Add<TimerBooster>();
    button.boosterButton = &ref.button;
    ref.OnClick(button, &BaseBooster::Select);
    button.boosterSelected = &glow;
    ButtonMarks marks = AddButtonMarks(ref.object, boosterSize);
    button.boosterCount = &marks.countBack;
    button.boosterCountText = &marks.count;
    button.plus = &marks.plus;
    button.lockBooster = &marks.lock;
    button.unlockBoosterText = &marks.lockLevel;
    Image& tick = kit::Picture(ref.object, "icons/check-green", {84, 84});
    Place(tick.GetObject(), {1, 0}, {-14, 14});
    tick.GetObject().SetActive(false);
    button.boosterTik = &tick.GetObject();
    return button;
}

// Does nothing on a page without a booster bar. Each call appends, so it belongs once in the
// building of a page.
void LevelFailedBoosters(LevelFailedController& page) {
    if (!page.boosterBar) return;
    for (Booster booster : {Booster::Timer, Booster::Scissor})
        page.boosters.push_back(&NamedBooster(*page.boosterBar, booster));
}

Object& BoosterView(Object& parent) {
    Object& root = parent.AddChild(BoosterController::name);
    // Inactive while it is built, so that the components don't wake before their pointers are set.
    root.SetActive(false);
    BoosterController& page = root.Add<BoosterController>();
    kit::PopUpParts parts = kit::PopUpFrame(page, BoosterController::name, "CURRENT_LEVEL", true, 940);
    page.levelText = parts.title;
    Object& body = parts.body;

    AdventurerController& adventurer = body.Add<AdventurerController>();
    StreakPanel(adventurer, body);
    page.adventurerController = &adventurer;

    kit::Paragraph(body, "BOOSTER_DESCRIPTION", 760);
    Object& row = kit::Row(body, "Boosters", {760, boosterSize + 80}, 80);
    for (Booster booster : {Booster::Timer, Booster::Scissor})
        page.boosters.push_back({booster, &NamedBooster(row, booster)});

    // The ancient climb's panel, out of the layout while it has nothing to show.
    Object& climb = kit::Element(body, "ClimbPanel", {800, climbPanelHeight * climbPanelScale});
    AncientClimbInBoosterController& race = AncientClimbInBoosterView(climb);
    race.GetObject().localScale = Vector3(climbPanelScale);  // drawn for a wider page
    climb.SetActive(false);
    page.climbPanel = &climb;
    // Init runs first because the test after it reads which climb parts it left switched on. The
    // test asks for each part's own flag, since the surrounding panel may itself still be
    // inactive. The captured references hold as long as the page's object tree, which contains
    // both.
    page.ancientClimbInBoosterInit = [&race, &climb](BoosterController& shown) {
        race.Init(&shown);
        const auto showing = [](Object* o) { return o && o->ActiveSelf(); };
        climb.SetActive(showing(race.startAncientClimb) || showing(race.playAncientClimb));
    };

    kit::WideButton(body, "Play", kit::Tone::Green, "PLAY", {520, 170}).OnClick(page, &BoosterController::Play);

    // The overlays go into the content rather than the body, and the order of adding is the order
    // of drawing: the unlock note, the info panel it opens, then the introductions on top.
    Object& content = *page.Content();
    adventurer.unlockPanel =
        &StreakNote(content, adventurer, "AdventurerUnlock", "ADVENTURER_UNLOCKED_TITLE",
                    "ADVENTURER_UNLOCKED_DESCRIPTION", "ADVENTURER_MORE", &AdventurerController::OpenInfoPanel);
    adventurer.adventurerInfoPanel =
        &StreakNote(content, adventurer, "AdventurerInfo", "ADVENTURER_TITLE", "ADVENTURER_INFO_DESCRIPTION", "OK",
                    &AdventurerController::CloseInfoPanel);
    // A booster's introduction comes first, over the adventurer's.
    for (Booster booster : {Booster::Timer, Booster::Scissor})
        page.unlockBoosterData.push_back(Introduction(content, booster));
    return kit::Finish(page);
}

}  // namespace vorn
