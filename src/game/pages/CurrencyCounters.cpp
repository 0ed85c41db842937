#include "game/pages/CurrencyCounters.h"

#include "meta/currency/CoinController.h"
#include "meta/currency/HeartController.h"
#include "ui/kit/Kit.h"

namespace vorn {

CoinController& CoinCounter(Object& parent, Vector2 size) {
    kit::CounterRef coins = kit::Counter(parent, "Coins", "coin", "Shop", size);
    CoinController& controller = coins.object.Add<CoinController>();
    controller.coinText = &coins.value;
    if (coins.plus) coins.plus->onClick.Connect(controller, [c = &controller] { c->Plus(); });
    return controller;
}

HeartController& HeartCounter(Object& parent, Vector2 size) {
    kit::CounterRef hearts = kit::Counter(parent, "Hearts", "heart", "BuyHeart", size);
    hearts.object.SetActive(false);  // wakes wired, so that its first showing is complete
    HeartController& controller = hearts.object.Add<HeartController>();
    Object& icon = hearts.icon.GetObject();
    Label& count = kit::Plain(icon, "5", size.y * 0.4f, colors::White, {size.y * 0.8f, size.y * 0.6f});
    kit::Outlined(count, 4);
    controller.heartText = &count;
    Image& infinite = kit::Picture(icon, "icons/heart-infinite", {size.y * 1.1f, size.y * 1.1f});
    controller.infinityHeartObject = &infinite.GetObject();
    // The pill's own text is the timer; "Full" takes its place while the hearts are full. Unlimited hearts count
    // down in minutes and seconds ("359m 54s"), the pill's longest text: it may shrink further than a count.
    hearts.value.minFontSize = size.y * 0.17f;
    Object& value = hearts.value.GetObject();
    value.SetSize(value.Size() + Vector2{14, 0});
    TimerManager& timer = hearts.value.GetObject().Add<TimerManager>();
    timer.timer = &hearts.value;
    controller.heartTimer = &timer;
    Label& full = kit::Key(hearts.object, "HEARTS_FULL", size.y * 0.42f, colors::White, value.Size());
    full.GetObject().Layout().anchoredPosition = value.Layout().anchoredPosition;
    kit::Outlined(full, 5);
    controller.maxHeartObject = &full.GetObject();
    if (hearts.plus) hearts.plus->onClick.Connect(controller, [c = &controller] { c->Plus(); });
    hearts.object.SetActive(true);
    return controller;
}

}  // namespace vorn
