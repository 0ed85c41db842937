/*
 * Grants a list of rewards by saving each kind to the user data and announcing it with global
 * events. ReceiveData stores the list in the shared receiveData, and each step looks up its own
 * entry there through First. Within a step the save comes before the event, so a listener that
 * reads the user data finds the new value.
 */
#include "meta/rewards/RewardReceiver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/EventManager.h"
#include "userdata/UserManager.h"

namespace vorn {

namespace {

// A copy: the list may be replaced while a step runs.
std::optional<RewardValue> First(RewardType type) {
    const auto& list = RewardReceiver::receiveData;
    // Stops at the first match: coin entries of 40 and 10 grant 40, so a caller that wants 50 must
    // add them up beforehand.
    auto it = std::find_if(list.begin(), list.end(), [&](const RewardValue& value) { return value.type == type; });
    if (it == list.end()) return std::nullopt;
    return *it;
}

// Hours or minutes of unlimited hearts in seconds, stopping at the int limit.
int Seconds(int amount, int unit) {
    // The product is formed in 64 bits, since 600000 hours would be 2160000000 seconds, beyond an
    // int; the result is then 2147483647. Only the upper end is limited.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{amount} * unit, std::numeric_limits<int>::max()));
}

void Send(const char* eventName) {
    EventManager::Instance().SendGlobalEvent(eventName);
}

}  // namespace

void RewardReceiver::ReceiveData(const std::vector<RewardValue>& rewards) {
    // Must come before the first step, because First searches this list and not the parameter.
    receiveData = rewards;
    UserManager& user = UserManager::Instance();

    if (std::optional<RewardValue> coin = First(RewardType::Coin)) {
        user.SaveCurrency(CurrencyType::Coin, coin->amount);
        user.SaveRuntimeWinCoin(false, coin->amount);
        Send("UpdateCurrency");
    }
    if (std::optional<RewardValue> heart = First(RewardType::Heart)) {
        constexpr int secondsPerHour = 3600;
        constexpr int secondsPerMinute = 60;
        // A count adds to the heart currency, while hours and minutes go to the unlimited-heart
        // time as seconds: 2 hours become 7200.
        switch (heart->heartRewardType) {
            case HeartRewardType::Count:
                user.SaveCurrency(CurrencyType::Heart, heart->amount);
                break;
            case HeartRewardType::Hour:
                user.SaveInfinityHeart(true, Seconds(heart->amount, secondsPerHour));
                break;
            case HeartRewardType::Minute:
                user.SaveInfinityHeart(true, Seconds(heart->amount, secondsPerMinute));
                break;
        }
        Send("UpdateCurrency");
    }

    // Pairs each reward kind with its user data counterpart. A power-up kind without a row here
    // would be skipped silently.
    constexpr std::pair<RewardType, PowerUp> powerUps[] = {
        {RewardType::HammerPowerUp, PowerUp::Hammer},
        {RewardType::FreezingTimePowerUp, PowerUp::TimeFreezer},
        {RewardType::CharacterPickerPowerUp, PowerUp::CharacterPicker}};
    for (auto [type, powerUp] : powerUps)
        if (std::optional<RewardValue> value = First(type)) user.SavePowerUp(powerUp, value->amount);
    Send("UpdatePowerUp");

    constexpr std::pair<RewardType, Booster> boosters[] = {{RewardType::TimerBooster, Booster::Timer},
                                                           {RewardType::ScissorBooster, Booster::Scissor}};
    for (auto [type, booster] : boosters)
        if (std::optional<RewardValue> value = First(type)) user.SaveBooster(booster, value->amount);
    Send("UpdateBooster");

    // Being in the list is enough; an entry with amount 0 removes ads too.
    if (First(RewardType::RemoveAds)) user.SaveRemoveAds(true);
    Send("UpdateAds");

    if (std::optional<RewardValue> pass = First(RewardType::BattlePass)) {
        // Here the amount is the heart maximum itself, which is why the currency display is told
        // to update as well.
        user.SaveMaxHeart(pass->amount);
        user.SaveBattlePassPremium(true);
        Send("UpdateCurrency");
        Send("UpdateBattlePass");
    }
    if (std::optional<RewardValue> keys = First(RewardType::BattlePassKey)) {
        user.SaveBattlePassTotalKey(false, keys->amount);
        user.SaveRuntimeWinKey(false, keys->amount);
        Send("UpdateBattlePass");
    }
}

}  // namespace vorn
