/*
 * Runs the three heart pop-ups and builds their views. Buying with coins and watching an ad end
 * the same way: save the currency, send "UpdateCurrency" so that listeners refresh, then close the
 * page. The pages test the heart state when shown, and those with a countdown test it again when
 * that ends, closing through PageManager once they no longer apply. The view functions create the
 * widgets and hand them to the pages' pointer fields, which the handlers check for null.
 */
#include "meta/currency/HeartPages.h"

#include "core/EventManager.h"
#include "core/LocalizeSetting.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAd.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

void Open(const std::string& name) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(name, true, {}, nullptr, false);
}

void CloseTop() {
    if (PageManager* pages = PageManager::Instance) pages->BackToLastPage({}, true);
}

bool Unlimited() {
    return UserManager::Instance().IsHeartInfinity().first;
}

std::string Number(int value) {
    return LocalizeSetting::GetLocalizationNumber(std::to_string(value));
}

// A timer text under a caption, as the heart pages show it.
TimerManager& TimerLine(Object& body, const std::string& captionKey) {
    Object& row = kit::Row(body, "Timer", {700, 80}, 16);
    kit::Key(row, captionKey, 44, kit::palette::Muted, {420, 70});
    Label& time = kit::Plain(row, "", 48, kit::palette::Ink, {240, 70});
    // Keeps the digits of the time in left-to-right order in right-to-left languages too.
    time.direction = text::Direction::LeftToRight;
    TimerManager& timer = time.GetObject().Add<TimerManager>();
    timer.timer = &time;
    return timer;
}

}  // namespace

// --- Buying hearts -----------------------------------------------------------------------------------------

void BuyHeartController::Close() {
    CloseTop();
}

// Starts the countdown without testing whether the page still applies; that test is in
// SetHeartTimer, which the countdown's end calls.
void BuyHeartController::SetPageProperty() {
    Weak<BuyHeartController> self(this);
    if (heartTimer)
        heartTimer->Show(UserManager::Instance().GetHeartTime().ToWallTime(), TimerType::MS, [self] {
            if (auto* page = self.Get()) page->SetHeartTimer();
        });
}

void BuyHeartController::ShowPage(const PageData&) {
    // Emptied first, so that a missing shop configuration or a missing "heart_currency" entry
    // leaves no old offer behind. BuyHeart then does nothing.
    shopData.reset();
    if (auto shop = UserManager::Instance().GetShopConfigs())
        for (const ShopData& entry : shop->shopData)
            if (entry.key == "heart_currency") {
                // A copy, so the offer stays valid after the configuration handle goes out of
                // scope at the end of the loop.
                shopData = entry;
                break;
            }
    if (shopData) {
        if (requireCoinCount) requireCoinCount->SetText(Number(shopData->requireCoin));
        if (receiveHeartCount) receiveHeartCount->SetText("X" + Number(shopData->receiveData.rewardValue.amount));
    }
    // This may already close the page, when hearts are full or unlimited; the ad request below is
    // made either way.
    SetHeartTimer();
    if (AdsManager* ads = AdsManager::Instance())
        if (BaseAds* current = ads->GetCurrentAds()) current->RewardedAdRequest(nullptr, nullptr);
}

// Calls itself again through each countdown's end. IsHeartMax grants the refills that are due,
// then the page either closes or shows the new count and starts on the next heart. Going from 3
// hearts to 4 below the maximum, it shows 4 and counts down anew.
void BuyHeartController::SetHeartTimer() {
    UserManager& user = UserManager::Instance();
    if (Unlimited() || user.IsHeartMax()) {
        Close();
        return;
    }
    if (heartCount) heartCount->SetText(Number(user.GetCurrencyAmount(CurrencyType::Heart)));
    Weak<BuyHeartController> self(this);
    if (heartTimer)
        heartTimer->Show(user.GetHeartTime().ToWallTime(), TimerType::MS, [self] {
            if (auto* page = self.Get()) page->SetHeartTimer();
        });
}

void BuyHeartController::BuyHeart() {
    if (!shopData) return;
    UserManager& user = UserManager::Instance();
    // Having exactly the price is enough: at a price of 200, 200 coins buy the hearts and 199 open
    // the shop instead, leaving this page's currency untouched.
    if (user.GetCurrencyAmount(CurrencyType::Coin) < shopData->requireCoin) {
        Open("Shop");
        return;
    }
    int amount = shopData->receiveData.rewardValue.amount;
    // Spending is saved as a negative amount. The event goes out after both saves, so listeners
    // read the final coins and hearts together.
    user.SaveCurrency(CurrencyType::Coin, -shopData->requireCoin);
    user.SaveCurrency(CurrencyType::Heart, amount);
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("Heart", "Buy", std::to_string(amount) + "Heart");
    Close();
}

// Hands over one handler for each outcome. Only GetAdsReward changes the currency; the other two
// just open a page that tells the player what happened.
void BuyHeartController::ViewAds() {
    ShowRewardedAd(*this, &BuyHeartController::GetAdsReward, &BuyHeartController::ShowCancelAds,
                   &BuyHeartController::ShowNoAds);
}

void BuyHeartController::GetAdsReward() {
    // The single heart here must match the "+1" that BuyHeartView writes on the ad button.
    UserManager::Instance().SaveCurrency(CurrencyType::Heart, 1);
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("Heart", "Buy", "1Heart");
    Close();
}

void BuyHeartController::ShowNoAds() {
    Open("NoAds");
}
void BuyHeartController::ShowCancelAds() {
    Open("CancelAds");
}

// --- Full and unlimited ----------------------------------------------------------------------------------

void FullHeartController::ShowPage(const PageData&) {
    // Unlimited hearts close this page too, even if the count is at its maximum.
    if (Unlimited() || !UserManager::Instance().IsHeartMax()) CloseTop();
}

void InfinityHeartController::SetPageProperty() {
    if (!Unlimited() || !infinityHeartTimer) return;
    Weak<InfinityHeartController> self(this);
    infinityHeartTimer->Show(UserManager::Instance().IsHeartInfinity().second.ToWallTime(), TimerType::Auto, [self] {
        if (auto* page = self.Get()) page->SetInfinityHeart();
    });
}

void InfinityHeartController::ShowPage(const PageData&) {
    SetInfinityHeart();
}

// Serves both the showing of the page and the end of its countdown. If unlimited time is still
// running, for instance because more was added meanwhile, the countdown starts again towards the
// new end; otherwise the page closes.
void InfinityHeartController::SetInfinityHeart() {
    if (Unlimited()) {
        SetPageProperty();
        return;
    }
    UserManager::Instance().IsHeartMax();  // grants the refills that are due
    CloseTop();
}

// --- Views -------------------------------------------------------------------------------------------------

Object& BuyHeartView(Object& parent) {
    auto [page, body] = kit::PopUp<BuyHeartController>(parent, "BuyHeart", "BUY_HEART_TITLE");
    Object& top = kit::Element(body, "Hearts", {300, 260});
    kit::Picture(top, "rewards/heart-pack", {260, 260});
    page.heartCount = &kit::Plain(top, "0", 72, colors::White, {200, 100});
    kit::Outlined(*page.heartCount, 8);
    page.heartTimer = &TimerLine(body, "BUY_HEART_NEXT");
    Object& offer = kit::Card(body, "Offer", {760, 180});
    Object& row = kit::Row(offer, "Row", {700, 150}, 24);
    kit::Picture(row, "icons/heart", {110, 110});
    // "X5" here and "200" on the button below are only starting texts. ShowPage replaces them with
    // the shop entry's amount and price, and they stay visible if there is no such entry.
    page.receiveHeartCount = &kit::Plain(row, "X5", 64, kit::palette::Ink, {180, 100});
    page.receiveHeartCount->direction = text::Direction::LeftToRight;
    kit::ButtonRef buy = kit::IconTextButton(row, "BuyHeart", kit::Tone::Green, "icons/coin", "200", {320, 130});
    buy.OnClick(page, &BuyHeartController::BuyHeart);
    // The button's own label doubles as the price field, so ShowPage updates the price on the
    // button itself.
    page.requireCoinCount = buy.label;
    kit::IconTextButton(body, "ViewAds", kit::Tone::Purple, "icons/video-ad", "+" + Number(1), {440, 150})
        .OnClick(page, &BuyHeartController::ViewAds);
    return kit::Finish(page);
}

Object& FullHeartView(Object& parent) {
    auto [page, body] = kit::PopUp<FullHeartController>(parent, "FullHeart", "FULL_HEART_TITLE");
    kit::Picture(body, "rewards/heart-pack", {300, 300});
    kit::Paragraph(body, "FULL_HEART_DESCRIPTION");
    kit::WideButton(body, "Done", kit::Tone::Green, "OK").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

Object& InfinityHeartView(Object& parent) {
    auto [page, body] = kit::PopUp<InfinityHeartController>(parent, "InfinityHeart", "INFINITY_HEART_TITLE");
    kit::Picture(body, "rewards/infinite-heart", {300, 300});
    kit::Paragraph(body, "INFINITY_HEART_DESCRIPTION");
    page.infinityHeartTimer = &TimerLine(body, "INFINITY_HEART_LEFT");
    kit::WideButton(body, "Done", kit::Tone::Green, "OK").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

}  // namespace vorn
