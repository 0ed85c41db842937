// Templates of the pages that end or interrupt a level.
#include "game/boosters/BoosterViews.h"
#include "game/pages/CurrencyCounters.h"
#include "game/pages/GamePages.h"
#include "game/pages/LevelEndPages.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

// A close control for a page whose close is an operation of its own (to the menu), not the page's Back.
template <class C>
void CloseCorner(C& page, Object& frame) {
    // Works for any page class that has a Close method; a page without one fails to compile here.
    kit::ButtonRef close = kit::RoundButton(frame, "Close", kit::Tone::Red, "close", 120);
    // Takes the button out of the body's layout; otherwise it would be stacked among the captions
    // and pictures as one more row.
    close.object.Add<LayoutElement>().ignoreLayout = true;
    // Pinned to the frame's top right corner, with a shift of 20 units inwards.
    close.object.Layout().anchorMin = close.object.Layout().anchorMax = {1, 1};
    close.object.Layout().anchoredPosition = {-20, 0};
    close.OnClick(page, &C::Close);
}

Label& LevelCaption(Object& body) {
    // A keyed label, because SetLevelTitle looks for the LocalizedText on it; the key given here
    // stands only until the page's ShowPage sets the title.
    return kit::Key(body, "CURRENT_LEVEL", 56, kit::palette::Wood, {700, 80});
}

// The heart about to be spent: the counter above a broken heart.
void HeartAtStake(Object& body, HeartController*& counter) {
    Object& row = kit::Row(body, "Hearts", {700, 110}, 20);
    // `counter` is a reference to the page's own pointer, so this assignment is what lets ShowPage
    // refresh the hearts through `heartController`.
    counter = &HeartCounter(row);
    kit::Picture(body, "icons/broken-heart", {260, 260});
}

Object& InfoView(Object& parent, const std::string& name, const std::string& art) {
    // The name picks the texts as well as naming the page: "NoAds" gets its own title and
    // description, and every other name gets those of "CancelAds". A third page of this kind would
    // need its own case here and in the paragraph below.
    auto [page, body] =
        kit::PopUp<NoAdsController>(parent, name, name == "NoAds" ? "NO_ADS_TITLE" : "CANCEL_ADS_TITLE");
    kit::Picture(body, art, {260, 260});
    kit::Paragraph(body, name == "NoAds" ? "NO_ADS_DESCRIPTION" : "CANCEL_ADS_DESCRIPTION");
    kit::WideButton(body, "Done", kit::Tone::Green, "OK").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

}  // namespace

Object& LevelFailedView(Object& parent) {
    auto [page, body] = kit::PopUp<LevelFailedController>(parent, "LevelFailed", "LEVEL_FAILED_TITLE", false);
    // The corner button runs the page's Close, which goes to the menu: the level is over, so there
    // is no game to go back to.
    CloseCorner(page, body);
    page.levelText = &LevelCaption(body);
    kit::Picture(body, "icons/broken-heart", {220, 220});
    kit::Paragraph(body, "LEVEL_FAILED_BOOSTERS");
    // The booster buttons take their place in this row.
    page.boosterBar = &kit::Row(body, "Boosters", {700, 320}, 80);
    // Needs `boosterBar` set, so it follows the row's creation; the buttons in `boosters` are then
    // set up by ShowPage each time the page opens.
    LevelFailedBoosters(page);
    kit::WideButton(body, "Replay", kit::Tone::Green, "REPLAY", {520, 160})
        .OnClick(page, &LevelFailedController::Replay);
    return kit::Finish(page);
}

Object& LockBoosterLevelFailedView(Object& parent) {
    auto [page, body] =
        kit::PopUp<LockBoosterLevelFailedController>(parent, "LockBoosterLevelFailed", "LEVEL_FAILED_TITLE", false);
    CloseCorner(page, body);
    page.levelText = &LevelCaption(body);
    // This page shows the heart counter where the other lost page shows its boosters, and its
    // ShowPage refreshes it.
    HeartAtStake(body, page.heartController);
    kit::Paragraph(body, "LEVEL_FAILED_DESCRIPTION");
    kit::WideButton(body, "Replay", kit::Tone::Green, "REPLAY", {520, 160})
        .OnClick(page, &LockBoosterLevelFailedController::Replay);
    return kit::Finish(page);
}

Object& ReloadView(Object& parent) {
    // Closing this pop-up without pressing the button resumes the level, as HidePage starts the
    // clock again; the button loses the level instead.
    auto [page, body] = kit::PopUp<ReloadController>(parent, "Reload", "RELOAD_TITLE");
    HeartAtStake(body, page.heartController);
    kit::Paragraph(body, "RELOAD_DESCRIPTION");
    kit::WideButton(body, "Reload", kit::Tone::Red, "RELOAD", {520, 160}).OnClick(page, &ReloadController::Reload);
    return kit::Finish(page);
}

Object& LeaveView(Object& parent) {
    auto [page, body] = kit::PopUp<LeaveController>(parent, "Leave", "LEAVE_TITLE");
    HeartAtStake(body, page.heartController);
    kit::Paragraph(body, "LEAVE_DESCRIPTION");
    // Only this button gives up the level; closing the pop-up does not call Leave.
    kit::WideButton(body, "Leave", kit::Tone::Red, "LEAVE", {520, 160}).OnClick(page, &LeaveController::Leave);
    return kit::Finish(page);
}

Object& NoAdsView(Object& parent) {
    return InfoView(parent, "NoAds", "icons/video-ad");
}

Object& CancelAdsView(Object& parent) {
    // The same class and layout as the page above; only the name, texts and picture differ.
    return InfoView(parent, "CancelAds", "rewards/coin-bag");
}

}  // namespace vorn
