/*
 * Ties the infinity mode's menu button to its page through the "UpdateInfinity" event. Once the
 * player's level is high enough and the mode is still locked, the button raises an introduction
 * overlay and moves its own disk into it. The page's first showing unlocks the mode and sends the
 * event; the button then runs SetInfinity again, which takes the overlay down and puts the disk
 * back.
 */
#include "meta/infinity/InfinityGame.h"

#include <cmath>

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "meta/battle_pass/BattlePassButton.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"
#include "userdata/configs/InfinityGameConfigs.h"

namespace vorn {
namespace {
constexpr float infoButtonSize = 120;  // the smallest touch target
}  // namespace

int InfinityRequireCoin() {
    auto configs = UserManager::Instance().GetInfinityGameConfigs();
    // Without a loaded configuration the fee comes from a default-constructed value, so the texts
    // have a number to show either way.
    return configs ? configs->infinityGameValue.requireCoin : InfinityGameValue{}.requireCoin;
}

void InfinityGameButton::Awake() {
    EventManager::Instance().RegisterGlobalEvent("UpdateInfinity", *this, &InfinityGameButton::UpdateInfinity);
}

void InfinityGameButton::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateInfinity", *this, &InfinityGameButton::UpdateInfinity);
}

void InfinityGameButton::Init() {
    // Makes repeated menu set-ups harmless. SetInfinity clears the flag while the introduction is
    // still due, and UpdateInfinity goes round this check altogether.
    if (isInitialized) return;
    isInitialized = true;
    StartCoroutine(SetInfinity(this));
}

void InfinityGameButton::UpdateInfinity(const EventPayload&) {
    StartCoroutine(SetInfinity(this));
}

void InfinityGameButton::ShowInfo() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("InfinityGame", true);
}

Task InfinityGameButton::SetInfinity(InfinityGameButton* self) {
    UserManager& user = UserManager::Instance();
    const bool reached = user.GetLevel() >= user.GetInfinityUnlockLevel();
    const bool unlocked = user.IsInfinityGameUnlocked();
    // With an unlock level of 30, a player at 29 sees no button, one at 30 sees it with the
    // introduction, and after unlocking it appears without. Visibility hangs on the level alone,
    // not on the unlock.
    const bool tutorial = !unlocked && reached;
    if (tutorial) self->isInitialized = false;  // every menu set-up looks again until the mode is unlocked
    if (self->count) self->count->SetText(std::to_string(InfinityRequireCoin()));
    if (self->infinityObject) self->infinityObject->SetActive(reached);
    if (self->infinityParent) self->infinityParent->SetActive(reached);
    co_await Seconds(0.1);
    self->ShowInfinityTutorial(tutorial);
}

void InfinityGameButton::ShowInfinityTutorial(bool state) {
    if (state) {
        // One introduction at a time: this one comes on a later menu set-up.
        if (isTutorial || AnotherIntroductionUp(infinityTutorial)) return;
        // While this is set, another call with true returns early, so the saved position cannot be
        // overwritten with one taken inside the overlay.
        isTutorial = true;
        if (infinityTutorial) infinityTutorial->SetActive(true);
        if (infinityTutorialHand) infinityTutorialHand->SetActive(true);
        if (infinityObject && infinityTutorial) {
            // Taken before the disk changes parent, since this is the place it has to return to.
            objectPosition = infinityObject->Position();
            infinityObject->SetParent(infinityTutorial, true);
            // Done after the disk has moved in, so that the hand is last among its siblings and is
            // not covered by them.
            if (infinityTutorialHand) infinityTutorialHand->SetAsLastSibling();
        }
        return;
    }
    // Without a raised overlay there is nothing to undo, and objectPosition may never have been
    // filled; applying it would move the disk to the origin.
    if (!isTutorial) return;
    isTutorial = false;
    if (infinityTutorial) infinityTutorial->SetActive(false);
    if (infinityTutorialHand) infinityTutorialHand->SetActive(false);
    if (infinityObject && infinityParent) {
        infinityObject->SetParent(infinityParent, true);
        infinityObject->SetPosition(objectPosition);
        infinityObject->SetAsFirstSibling();  // back beneath its caption and its information button
    }
}

void InfinityGameController::ShowPage(const PageData&) {
    UserManager& user = UserManager::Instance();
    if (description)
        description->SetText(LocalizeSetting::GetLocalizationString(
            "UI", "INFINITY_GAME_DESCRIPTION", {{"{value}", std::to_string(InfinityRequireCoin())}}));
    // Remembered before the unlock changes the answer. The event must follow the unlock, because
    // the button reads the unlocked state when it arrives.
    isTutorial = !user.IsInfinityGameUnlocked();
    if (isTutorial) {
        user.UnlockInfinityGame();
        EventManager::Instance().SendGlobalEvent("UpdateInfinity");
    }
}

void InfinityInfoButton(Object& cell, InfinityGameButton& button) {
    kit::ButtonRef info = kit::RoundButton(cell, "ShowInfo", kit::Tone::Blue, "info", infoButtonSize);
    // Beside the disk on the side facing the island, a little above its middle: it touches the disk without
    // covering any of it, and stays clear of the fee's badge and of the cell above.
    constexpr float gap = 4;
    constexpr float degreesFromRight = 160;
    Object* disk = button.infinityObject;
    // Without a disk the button is placed around the cell's middle: half the cell's height down
    // from the top centre, which is the anchor chosen below.
    const Vector2 diskCentre = disk ? disk->Layout().anchoredPosition : Vector2{0, -cell.Size().y / 2};
    // The two radii plus the gap. For a disk 200 wide that is 100 + 60 + 4 = 164, and at 160
    // degrees the button sits about 154 to the left of the disk's centre and 56 above it.
    const float reach = (disk ? disk->Size().x / 2 : 0) + infoButtonSize / 2 + gap;
    const float angle = glm::radians(degreesFromRight);
    // Uses the disk's own anchor, so that the disk's centre and this button's position are
    // measured from the same point.
    info.object.Layout().anchorMin = info.object.Layout().anchorMax =
        disk ? disk->Layout().anchorMin : Vector2{0.5f, 1};
    info.object.Layout().anchoredPosition = diskCentre + reach * Vector2{std::cos(angle), std::sin(angle)};
    info.OnClick(button, &InfinityGameButton::ShowInfo);
}

Object& InfinityGameView(Object& parent) {
    auto [page, body] = kit::PopUp<InfinityGameController>(parent, "InfinityGame", "INFINITY_GAME");
    kit::Picture(body, "icons/infinity", {260, 260});
    Label& text = kit::Plain(body, "", 46, kit::palette::Muted, {780, 60});
    // The text keeps its size and wraps; the fitter below lets the height grow with the number of
    // lines, so a long translation is not squeezed into the 60 given here.
    text.autoSize = false;
    text.wrap = true;
    text.GetObject().Add<ContentSizeFitter>().fitHeight = true;
    page.description = &text;
    Object& fee = kit::Row(body, "Fee", {600, 110}, 16);
    // Keeps the coin before the number in right-to-left languages as well.
    fee.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(fee, "icons/coin", {90, 90});
    Label& price = kit::Plain(fee, std::to_string(InfinityRequireCoin()), 60, kit::palette::Ink, {160, 90});
    price.direction = text::Direction::LeftToRight;
    kit::WideButton(body, "Done", kit::Tone::Green, "OK").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

}  // namespace vorn
