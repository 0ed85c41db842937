/*
 * Reads and edits balances in the saved tree; the class keeps no state of its own, so reads take
 * the current tree and edits go through ChangeUserData. Hearts, their cap, the refill clock and
 * the infinite window depend on one another: an open window blocks heart losses and stops the
 * clock. Asking about the window can itself save, so methods that need the answer ask before
 * starting their own change.
 */
#include "userdata/Wallet.h"

#include <algorithm>
#include <chrono>

#include "userdata/ClampedMath.h"

namespace vorn {

namespace {

Currency* FindCurrency(CurrencyData& data, CurrencyType type) {
    auto it =
        std::find_if(data.currencies.begin(), data.currencies.end(), [&](const Currency& c) { return c.type == type; });
    return it == data.currencies.end() ? nullptr : &*it;
}

// Puts a missing entry into the tree at amount 0; it reaches the store only if the caller's change
// is then saved.
Currency& EntryOf(CurrencyData& data, CurrencyType type) {
    if (Currency* found = FindCurrency(data, type)) return *found;
    return data.currencies.emplace_back(Currency{type, 0});
}

// Works on a const tree and counts a missing entry as 0, so asking never adds one.
int Hearts(const UserData& data) {
    auto& currencies = data.currencyData.currencies;
    auto it = std::find_if(currencies.begin(), currencies.end(),
                           [](const Currency& c) { return c.type == CurrencyType::Heart; });
    return it == currencies.end() ? 0 : it->amount;
}

// Goes through double so that part minutes survive: 1.5 becomes 90 seconds. What is smaller than
// one tick is cut off.
DateTime::Ticks Minutes(float minutes) {
    return std::chrono::duration_cast<DateTime::Ticks>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

}  // namespace

void Wallet::SaveCurrency(CurrencyType currencyType, int amount) {
    // Asked before the tree is read: closing an expired window saves.
    bool infinite = currencyType == CurrencyType::Heart && amount <= 0 && IsHeartInfinity().first;
    ChangeUserData("SaveCurrency", [&](UserData& data) {
        Currency& entry = EntryOf(data.currencyData, currencyType);
        // Coins have a floor but no cap: 30 coins with a change of -50 end at 0, not at -20.
        if (currencyType == CurrencyType::Coin) {
            entry.amount = std::max(0, AddClamped(entry.amount, amount));
        } else if (!infinite) {
            // std::clamp needs its upper bound to be no lower than its lower one, so a negative
            // cap counts as 0 here.
            entry.amount = std::clamp(AddClamped(entry.amount, amount), 0, std::max(0, data.currencyData.maxHeart));
        }
        // Also true when the open window held the hearts back, as the entry may have just been
        // made.
        return true;
    });
}

// Hands out a copy, so later saves do not alter what the caller holds.
std::optional<Currency> Wallet::GetCurrency(CurrencyType currencyType) {
    std::shared_ptr<const UserData> data = ReadUserData();
    for (const Currency& currency : data->currencyData.currencies)
        if (currency.type == currencyType) return currency;
    return std::nullopt;
}

int Wallet::GetCurrencyAmount(CurrencyType currencyType) {
    std::optional<Currency> currency = GetCurrency(currencyType);
    return currency ? currency->amount : 0;
}

int Wallet::GetMaxHeart() {
    return ReadUserData()->currencyData.maxHeart;
}

void Wallet::SaveMaxHeart(int amount) {
    ChangeUserData("SaveMaxHeart", [&](UserData& data) {
        Currency& hearts = EntryOf(data.currencyData, CurrencyType::Heart);
        // Must be taken before the cap is overwritten below. A cap going from 5 to 3 gives -2: 4
        // hearts become 2, and 1 heart becomes 0. The 64-bit type keeps the subtraction from
        // overflowing.
        std::int64_t difference = static_cast<std::int64_t>(amount) - data.currencyData.maxHeart;
        // A lowered cap may take hearts away, but never into debt.
        hearts.amount = std::max(0, AddClamped(hearts.amount, difference));
        data.currencyData.maxHeart = amount;
        return true;
    });
}

float Wallet::GetReloadHeartMinutes() {
    return ReadUserData()->currencyData.reloadHeartMinutes;
}

// Leaves a refill time that is already set as it is; the new period counts from the next time the
// clock is started or moved.
void Wallet::SaveReloadHeartMinutes(int amount) {
    ChangeUserData("SaveReloadHeartMinutes", [&](UserData& data) {
        data.currencyData.reloadHeartMinutes = static_cast<float>(amount);
        return true;
    });
}

DateTime Wallet::GetHeartTime() {
    return ReadUserData()->currencyData.reloadHeartTime;
}

void Wallet::SaveHeartTime(bool reload) {
    if (IsHeartInfinity().first) return;
    ChangeUserData("SaveHeartTime", [&](UserData& data) {
        CurrencyData& currency = data.currencyData;
        int hearts = Hearts(data);
        // Expects the lost heart to be taken off already: with a cap of 5, the loss that leaves 4
        // starts the clock, while a further loss to 3 lets the running clock go on. A refill
        // counts from the stored time instead of now, so a late call costs the player no waiting
        // time.
        if (!reload && hearts == currency.maxHeart - 1)
            currency.reloadHeartTime = DateTime::Now() + Minutes(currency.reloadHeartMinutes);
        else if (reload && hearts < currency.maxHeart)
            currency.reloadHeartTime = currency.reloadHeartTime + Minutes(currency.reloadHeartMinutes);
        return true;
    });
}

bool Wallet::IsHeartMax() {
    std::shared_ptr<const UserData> data = GetUserData();
    // Without a tree the answer is false, rather than one drawn from a default tree.
    if (!data) return false;
    if (Hearts(*data) >= data->currencyData.maxHeart) return true;
    const DateTime now = DateTime::Now();
    if (now < data->currencyData.reloadHeartTime) return false;
    // Every refill that has fallen due at once, as one heart after another would give them: each moves the
    // clock on by one period from the last refill, until hearts are full or the next refill lies ahead. While
    // infinite hearts run the clock stands and the hearts still come.
    const bool infinite = IsHeartInfinity().first;
    ChangeUserData("IsHeartMax", [&](UserData& changed) {
        CurrencyData& currency = changed.currencyData;
        Currency& hearts = EntryOf(currency, CurrencyType::Heart);
        const std::int64_t missing = static_cast<std::int64_t>(currency.maxHeart) - hearts.amount;
        // Tested again on the tree being edited, because closing an expired window may have saved
        // since the first test. Returning false here writes nothing.
        if (missing <= 0 || now < currency.reloadHeartTime) return false;
        const DateTime::Ticks period = Minutes(currency.reloadHeartMinutes);
        std::int64_t due = missing;
        // The + 1 counts the refill at the stored time itself. With a cap of 5, 2 hearts, a
        // 30-minute period and 35 minutes past due, 35 / 30 + 1 gives 2: hearts become 4 and the
        // clock moves 60 minutes, to 25 minutes ahead. A period of 0 or less skips the division
        // and grants all missing hearts, as an open window does.
        if (!infinite && period.count() > 0) due = std::min(missing, (now - currency.reloadHeartTime) / period + 1);
        if (!infinite) currency.reloadHeartTime = currency.reloadHeartTime + period * due;
        hearts.amount = std::clamp(AddClamped(hearts.amount, due), 0, std::max(0, currency.maxHeart));
        return true;
    });
    // Read afresh, since the save has made the tree from the start of the method out of date.
    return Hearts(*ReadUserData()) >= ReadUserData()->currencyData.maxHeart;
}

std::pair<bool, DateTime> Wallet::IsHeartInfinity() {
    std::shared_ptr<const UserData> data = ReadUserData();
    const CurrencyData& currency = data->currencyData;
    // The comparison is strict, so the window still counts as open at its exact end.
    if (currency.isInfinityHeart && DateTime::Now() > currency.infinityHeartTime) {
        DateTime end = currency.infinityHeartTime;
        ChangeUserData("IsHeartInfinity", [](UserData& changed) {
            changed.currencyData.isInfinityHeart = false;
            return true;
        });
        // The end of the closed window is still reported, so a caller can tell when it ran out.
        return {false, end};
    }
    return {currency.isInfinityHeart, currency.infinityHeartTime};
}

void Wallet::SaveInfinityHeart(bool state, int infinitySecond) {
    ChangeUserData("SaveInfinityHeart", [&](UserData& data) {
        CurrencyData& currency = data.currencyData;
        DateTime now = DateTime::Now();
        currency.isInfinityHeart = state;
        // Closing puts the end a minute into the past, so a later opening takes the branch that
        // starts from now. Opening while the end lies ahead adds to it: 10 minutes left plus 1800
        // seconds gives 40 minutes.
        if (!state)
            currency.infinityHeartTime = now - std::chrono::seconds(60);
        else if (currency.infinityHeartTime <= now)
            currency.infinityHeartTime = now + std::chrono::seconds(infinitySecond);
        else
            currency.infinityHeartTime = currency.infinityHeartTime + std::chrono::seconds(infinitySecond);
        return true;
    });
}

}  // namespace vorn
