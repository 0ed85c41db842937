#pragma once
// Coins, hearts and the heart refill clock. Coins are 0 or more, hearts 0 to the cap; no sum wraps. No
// operation sends an event: callers send "UpdateCurrency" after a change.
#include <optional>
#include <utility>

#include "platform/DateTime.h"
#include "userdata/UserDataHub.h"

namespace vorn {

class Wallet : public virtual UserDataHub {
  public:
    // Adds the signed change (a missing entry is made first). Hearts do not drop while infinite hearts run.
    void SaveCurrency(CurrencyType currencyType, int amount);
    // The balance entry, or nothing when the list has none.
    std::optional<Currency> GetCurrency(CurrencyType currencyType);
    // The amount, 0 without an entry.
    int GetCurrencyAmount(CurrencyType currencyType);

    int GetMaxHeart();
    // Sets the cap and moves hearts by the same difference, never below 0.
    void SaveMaxHeart(int amount);
    float GetReloadHeartMinutes();
    void SaveReloadHeartMinutes(int amount);

    // When the next heart refills.
    DateTime GetHeartTime();
    // reload false: a loss from a full balance starts the clock at now; reload true: a refill moves it on by
    // one period from its last value. Nothing at all while infinite hearts run.
    void SaveHeartTime(bool reload);
    // Grants every refill that has fallen due, then tells whether hearts are full.
    bool IsHeartMax();

    // Whether the infinite-heart window is open, and its end; closes an expired window first.
    std::pair<bool, DateTime> IsHeartInfinity();
    // true: opens or extends the window by `infinitySecond`; false: closes it.
    void SaveInfinityHeart(bool state, int infinitySecond);
};

}  // namespace vorn
