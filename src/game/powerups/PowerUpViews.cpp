/*
 * Builds the object trees of the power-up bar and its two pages, and hands their parts to the
 * components that drive them. The components keep plain pointers to these labels, images and
 * buttons, and later change them by showing, hiding or rewriting. Texts and numbers given here are
 * mostly starting values, replaced when a button refreshes or a page is shown.
 */
#include "game/powerups/PowerUpViews.h"

#include "engine/records/Record.h"
#include "game/pages/GameUIController.h"
#include "game/powerups/BasePowerUp.h"
#include "game/powerups/PowerUpController.h"
#include "game/powerups/PowerUpTapTarget.h"
#include "game/powerups/UnlockPowerUpController.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

constexpr float buttonSize = 190;

// Equal minimum and maximum anchors pin the object to one point of its parent, and the position is
// an offset from there. Anchor (1, 0) with (-14, 14) sits slightly inward from the lower corner.
Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

// While armed, the bar gives way to a hint with a cancel button.
Object& Hint(Object& content, BasePowerUp& button, const std::string& textKey) {
    Object& hint = Place(kit::Card(content, std::string(records::EnumName(button.powerUp)) + "Info", {1000, 250}),
                         {0.5f, 0}, {0, 170});
    // It covers the bar and takes its presses: one power-up at a time.
    if (Image* card = hint.Get<Image>()) card->raycastTarget = true;
    Object& row = kit::Row(hint, "Row", {940, 220}, 24);
    kit::Picture(row, std::string("icons/") + button.Kind().icon, {130, 130});
    Label& text = kit::Key(row, textKey, 44, kit::palette::Ink, {600, 170});
    text.wrap = true;
    kit::RoundButton(row, "CancelPowerUp", kit::Tone::Red, "close", 130).OnClick(button, &BasePowerUp::CancelPowerUp);
    // Starts hidden; Select shows it through SetInfoState, and cancel or use hides it again.
    hint.SetActive(false);
    return hint;
}

template <class T>
T& PowerUpButton(Object& bar, Object& content, const char* hintKey) {
    // The name and icon are needed to build the button before a T can be attached to it, so a
    // temporary T supplies the power-up its constructor sets.
    T probe;
    const PowerUpKind& kind = PowerUpKind::Of(probe.powerUp);
    kit::ButtonRef ref =
        kit::SquareButton(bar, std::string(records::EnumName(kind.powerUp)), kit::Tone::Orange, kind.icon, buttonSize);
    T& button = ref.object.Add<T>();
    button.powerUpButton = &ref.button;
    ref.OnClick(button, &BasePowerUp::Select);

    ButtonMarks marks = AddButtonMarks(ref.object, buttonSize);
    button.powerUpCountBack = &marks.countBack;
    button.powerUpCountText = &marks.count;
    button.plusPowerUp = &marks.plus;
    button.lockPowerUp = &marks.lock;
    button.unlockPowerUpText = &marks.lockLevel;
    // The time freezer passes no key and keeps a null powerUpInfo, as it applies at once and has
    // nothing to cancel.
    if (hintKey) button.powerUpInfo = &Hint(content, button, hintKey);
    return button;
}

}  // namespace

ButtonMarks AddButtonMarks(Object& button, float size) {
    // The stock in a red badge at the lower corner, or a green plus when it is empty.
    Label& count = kit::Badge(button, "0");
    Object& badge = *count.GetObject().Parent();
    Place(badge, {1, 0}, {-14, 14});
    badge.Layout().sizeDelta = {76, 76};
    // Shares the badge's place and size because BasePowerUp::Init leaves the badge on at stock 0
    // and adds the plus. Moving one without the other would show both side by side.
    Image& plus = kit::Picture(button, "icons/plus-green", {76, 76});
    Place(plus.GetObject(), {1, 0}, {-14, 14});

    // Locked: the face dims under a lock and the level that opens it.
    Object& lock = kit::Element(button, "Lock", {size, size});
    Image& shade = lock.Add<Image>();
    shade.sprite = "art/ui/square-button-white.svg";
    shade.style.preserveAspect = true;
    shade.color = kit::palette::Dim.WithAlpha(0.6f);
    shade.raycastTarget = false;
    // The lock's parts scale with the button: at size 190 the picture is 95 wide and sits 22.8
    // above the centre, leaving room for the level text below.
    Place(kit::Picture(lock, "icons/lock", {size * 0.5f, size * 0.5f}).GetObject(), {0.5f, 0.5f}, {0, size * 0.12f});
    Label& level = kit::Key(lock, "LVL", size * 0.19f, colors::White, {size * 0.9f, size * 0.27f});
    kit::Outlined(level, 5);
    Place(level.GetObject(), {0.5f, 0}, {0, size * 0.22f});
    // The result holds references to objects owned by the button's tree, so it must not be used
    // after the button is gone.
    return {badge, count, plus.GetObject(), lock, level};
}

// These paths carry the "icons/" folder, unlike PowerUpKind::icon, which holds the bare name. A
// new power-up needs an entry in both, or it shows the gift here.
const char* PowerUpArt(PowerUp powerUp) {
    switch (powerUp) {
        case PowerUp::TimeFreezer:
            return "icons/snowflake";
        case PowerUp::Hammer:
            return "icons/hammer";
        case PowerUp::CharacterPicker:
            return "icons/magnet";
        default:
            return "icons/gift";
    }
}

const char* BoosterArt(Booster booster) {
    // Every value other than Scissor, None included, gets the stopwatch.
    return booster == Booster::Scissor ? "icons/scissors" : "icons/stopwatch";
}

void PowerUpBar(GameUIController& page, Object& content) {
    Object& bar = *page.powerUpBar;
    page.powerUps = {
        &PowerUpButton<TimeFreezerPowerUp>(bar, content, nullptr),
        &PowerUpButton<HammerPowerUp>(bar, content, "HAMMER_INFO"),
        &PowerUpButton<CharacterPickerPowerUp>(bar, content, "CHARACTERPICKER_INFO"),
    };
    // One tap target serves both the hammer and the picker, since it learns from their events
    // which one is armed.
    bar.Add<PowerUpTapTarget>();
}

Object& PowerUpView(Object& parent) {
    auto [page, body] = kit::PopUp<PowerUpController>(parent, "PowerUp", "POWER_UP_TITLE");
    // One picture per item; the page shows the one on sale.
    Object& pictures = kit::Element(body, "Pictures", {300, 300});
    kit::Picture(pictures, "backdrop/rays", {300, 300});
    // Each picture is paired with its enum value, which ShowPage uses to hide them all and then
    // show the match. An item left out of these lists would be sold without a picture.
    for (PowerUp p : {PowerUp::TimeFreezer, PowerUp::Hammer, PowerUp::CharacterPicker})
        page.powerUpTypes.push_back({p, &kit::Picture(pictures, PowerUpArt(p), {220, 220}).GetObject()});
    for (Booster b : {Booster::Timer, Booster::Scissor})
        page.boosterTypes.push_back({b, &kit::Picture(pictures, BoosterArt(b), {220, 220}).GetObject()});
    page.title = &kit::Key(body, "", 64, kit::palette::Wood, {760, 90});
    page.description = &kit::Paragraph(body, "", 720);

    Object& offer = kit::Card(body, "Offer", {760, 180});
    Object& row = kit::Row(offer, "Row", {700, 150}, 30);
    // The sample amount and the price of 300 below stay only until ShowItem finds the shop entry.
    page.receivedValue = &kit::Plain(row, "X3", 72, kit::palette::Ink, {200, 110});
    // Keeps the "X" in front of the number in right-to-left languages too.
    page.receivedValue->direction = text::Direction::LeftToRight;
    kit::ButtonRef buy = kit::IconTextButton(row, "Buy", kit::Tone::Green, "icons/coin", "300", {360, 140});
    buy.OnClick(page, &PowerUpController::Buy);
    // The price is the buy button's own label, so ShowItem updates the button by writing to
    // requiredValue.
    page.requiredValue = buy.label;
    return kit::Finish(page);
}

Object& UnlockPowerUpView(Object& parent) {
    Object& root = parent.AddChild("UnlockPowerUp");
    root.SetActive(false);
    auto& page = root.Add<UnlockPowerUpController>();
    kit::PopUpParts parts = kit::PopUpFrame(page, "UnlockPowerUp", "NEW_POWER_UP_TITLE", false);
    Object& body = parts.body;
    Object& pictures = kit::Element(body, "Pictures", {360, 360});
    kit::Picture(pictures, "backdrop/rays", {360, 360});
    for (PowerUp p : {PowerUp::TimeFreezer, PowerUp::Hammer, PowerUp::CharacterPicker}) {
        // Built from the same kit button and icon as the in-level bar, so the player meets the
        // look that will appear there.
        kit::ButtonRef look = kit::SquareButton(pictures, "Picture", kit::Tone::Orange, PowerUpKind::Of(p).icon, 240);
        look.button.interactable = false;  // a picture of the button, not a control
        page.powerUpTutorials.push_back({p, &look.object});
    }
    page.titleText = &kit::Key(body, "", 60, kit::palette::Wood, {760, 90});
    page.descriptionText = &kit::Paragraph(body, "", 720);
    kit::WideButton(body, "Done", kit::Tone::Green, "OK", {460, 150}).OnClick(page, &UnlockPowerUpController::Done);
    return kit::Finish(page);
}

}  // namespace vorn
