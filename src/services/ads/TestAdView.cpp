/*
 * Puts a placeholder advertisement on the screen and reports how it ended. TestAdView keeps no
 * state of its own: each Show builds a new object tree, and the TestAdController on its root holds
 * the countdown and the end callback. Update runs secondsLeft down to zero, and that value alone
 * decides whether the ad counts as watched. The end comes from the close button or from the
 * destruction of the object, and the closed flag lets only the first of the two report it.
 */
#include "services/ads/TestAdView.h"

#include <fmt/format.h>

#include <cmath>

#include "core/LocalizeSetting.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace vorn {
namespace {
// Above every page, pop-up and loading screen.
constexpr int testAdSortingOrder = 30000;
constexpr Color backdropColor{0.08f, 0.06f, 0.12f, 0.96f};

Label& Text(Object& parent, const std::string& name, const std::string& text, Vector2 size, float fontSize, float y) {
    Object& object = MakeRect(parent, name, size);
    object.Layout().anchoredPosition = {0, y};
    Label& label = object.Add<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = colors::Cream;
    // The label lets the pointer through, so a tap on the button's caption reaches the button
    // beneath it.
    label.raycastTarget = false;
    return label;
}

// The kind of ad in the player's language ("rewarded").
std::string KindName(const std::string& kind) {
    std::string key = "TEST_AD_KIND_";
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold. "rewarded" gives the key "TEST_AD_KIND_REWARDED".
    for (char c : kind) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return LocalizeSetting::GetLocalizationString("UI", key);
}
}  // namespace

void TestAdController::Update() {
    if (secondsLeft <= 0) return;
    // Clamped so that the end is exactly 0: with 0.01 left, a frame of 0.016 gives 0, not -0.006.
    // The next Update then returns early and the final text stays.
    secondsLeft = std::max(0.0, secondsLeft - Time::unscaledDeltaTime);
    ShowCountdown();
}

void TestAdController::ShowCountdown() {
    if (!countdown) return;
    // Rounded up, so 4.2 seconds left reads 5, and 0.3 still reads 1; the closing text appears
    // only at 0.
    countdown->SetText(secondsLeft > 0 ? LocalizeSetting::GetLocalizationString(
                                             "UI", "TEST_AD_WAIT",
                                             {{"{value}", std::to_string(static_cast<int>(std::ceil(secondsLeft)))}})
                                       : LocalizeSetting::GetLocalizationString("UI", "TEST_AD_DONE"));
}

void TestAdController::Close() {
    if (closed) return;
    // Set before Destroy, so that OnDestroy finds the flag and does not report the same end a
    // second time.
    closed = true;
    bool watched = secondsLeft <= 0;
    vorn::Destroy(GetObject());
    if (onClosed) onClosed(watched);
}

void TestAdController::OnDestroy() {
    if (closed) return;
    closed = true;
    if (onClosed) onClosed(secondsLeft <= 0);
}

TestAdView& TestAdView::Shared() {
    static TestAdView view;
    return view;
}

void TestAdView::Show(const std::string& kind, std::function<void()> onShown,
                      std::function<void(bool watched)> onClosed) {
    Object& root = SceneManager::Instance().Kept().CreateObject("TestAd");
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingLayer = "Top";  // the last layer: over the pages, the pop-ups and the loading screen
    canvas.sortingOrder = testAdSortingOrder;
    canvas.overrideSorting = true;
    root.Add<CanvasGroup>();

    Object& backdrop = MakeRect(root, "Backdrop");
    backdrop.Stretch();
    backdrop.Add<Image>().color = backdropColor;  // takes the pointer: nothing under the ad can be tapped

    Text(root, "Title", LocalizeSetting::GetLocalizationString("UI", "TEST_AD_TITLE"), {960, 160}, 72, 360);
    Text(root, "Note", LocalizeSetting::GetLocalizationString("UI", "TEST_AD_NOTE", {{"{value}", KindName(kind)}}),
         {900, 260}, 40, 160);
    auto& controller = root.Add<TestAdController>();
    controller.countdown = &Text(root, "Countdown", "", {900, 120}, 56, -80);
    controller.onClosed = std::move(onClosed);

    Object& close = MakeRect(root, "CloseAd", {360, 140});
    close.Layout().anchoredPosition = {0, -420};
    close.Add<Image>().color = colors::Cream;
    Label& closeText = Text(close, "Text", LocalizeSetting::GetLocalizationString("UI", "CLOSE"), {340, 120}, 52, 0);
    closeText.color = colors::Ink;
    // The handler holds the controller weakly, so a click that arrives after the controller is
    // gone does nothing.
    close.Add<Button>().onClick.Connect(controller, [target = Weak<TestAdController>(controller)] {
        if (target) target->Close();
    });
    controller.secondsLeft = watchSeconds;
    // Fills the empty countdown label at once instead of leaving it blank until the next frame.
    controller.Update();
    // Runs last, when the screen is complete and onClosed is already stored in the controller.
    if (onShown) onShown();
}

}  // namespace vorn
