/*
 * Fills reward cards with an amount and a picture, and registers the templates that build them. A
 * template makes the objects and stores pointers to the label and picture in the card's component;
 * Init later writes the reward into them. Coins and hearts each have a simple card with one
 * picture, while the other card holds a hidden slot for each kind it can show and reveals the
 * matching one. RewardArt is the shared source of picture names for the heart card and the slots.
 */
#include "meta/rewards/PackInfo.h"

#include "engine/scene/Templates.h"
#include "ui/kit/Kit.h"

namespace vorn {

// The reward is stored first because SetValue and SetIcon take no argument and read it from the
// field.
void BasePackInfo::Init(const RewardValue& value) {
    reward = value;
    SetValue();
    SetIcon();
}

void CoinPackInfo::SetValue() {
    if (value) value->SetText(std::to_string(reward.amount));
}

// An amount of 2 reads "2" as a count, "2h" as hours and "2m" as minutes.
void HeartPackInfo::SetValue() {
    if (!value) return;
    switch (reward.heartRewardType) {
        case HeartRewardType::Count:
            value->SetText(std::to_string(reward.amount));
            break;
        case HeartRewardType::Hour:
            value->SetText(std::to_string(reward.amount) + "h");
            break;
        case HeartRewardType::Minute:
            value->SetText(std::to_string(reward.amount) + "m");
            break;
    }
}

// Replaces the picture the template was built with, since only the reward tells a plain heart from
// the unlimited one. RewardArt leaves out folder and extension, so both are added here.
void HeartPackInfo::SetIcon() {
    if (picture) picture->sprite = "art/" + RewardArt(reward) + ".svg";
}

// Writes only into the slot of the reward's type. A type without a slot, such as Coin, changes
// nothing.
void PowerUpPackInfo::SetValue() {
    for (PackIcon& entry : powerUpIcons)
        if (entry.type == reward.type) {
            if (entry.value) entry.value->SetText("X" + std::to_string(reward.amount));
            return;
        }
}

// Hides all slots before showing one, so a card given a second reward does not keep the picture of
// the first. A type without a slot leaves the card blank.
void PowerUpPackInfo::SetIcon() {
    for (PackIcon& entry : powerUpIcons)
        if (entry.icon) entry.icon->SetActive(false);
    for (PackIcon& entry : powerUpIcons)
        if (entry.type == reward.type) {
            if (entry.icon) entry.icon->SetActive(true);
            return;
        }
}

std::string RewardArt(const RewardValue& value) {
    switch (value.type) {
        case RewardType::Coin:
            return "rewards/coin-pile";
        case RewardType::Heart:
            return value.heartRewardType == HeartRewardType::Count ? "rewards/heart-pack" : "rewards/infinite-heart";
        case RewardType::ScissorBooster:
            return "icons/scissors";
        case RewardType::TimerBooster:
            return "icons/stopwatch";
        case RewardType::HammerPowerUp:
            return "icons/hammer";
        case RewardType::FreezingTimePowerUp:
            return "icons/snowflake";
        case RewardType::CharacterPickerPowerUp:
            return "icons/magnet";
        case RewardType::RemoveAds:
            return "rewards/no-ads-badge";
        case RewardType::KeepPlaying:
            return "rewards/keep-playing";
        case RewardType::BattlePass:
            return "rewards/battle-pass-ticket";
        case RewardType::BattlePassKey:
            return "rewards/key-gold";
    }
    // Every named kind returns above, so this serves only a value outside the enum.
    return "rewards/gift-box";
}

std::string RewardAmountText(const RewardValue& value) {
    const std::string amount = std::to_string(value.amount);
    switch (value.type) {
        case RewardType::Coin:
        case RewardType::KeepPlaying:
        case RewardType::BattlePassKey:
            return "+" + amount;
        case RewardType::Heart:
            if (value.heartRewardType == HeartRewardType::Hour) return amount + "h";
            if (value.heartRewardType == HeartRewardType::Minute) return amount + "m";
            return "+" + amount;
        case RewardType::RemoveAds:
            return "";
        case RewardType::BattlePass:
            // The amount is the new heart maximum here, not a number of passes, so it is not shown
            // as a quantity.
            return "";
        default:
            return "X" + amount;
    }
}

namespace {

constexpr float cardSize = 220;
constexpr float unclaimedSize = 200;

// A card with the reward's picture and its amount below; the label is what SetValue writes.
template <class Card>
Object& SimpleCard(Object& parent, const std::string& name, const std::string& art, float size) {
    kit::RewardCardRef card = kit::RewardCard(parent, art, "", size);
    card.object.name = name;
    Card& info = card.object.Add<Card>();
    info.value = &card.amount;
    // Only the heart card has a picture field. With a plain if, the coin version of this template
    // would not compile.
    if constexpr (std::is_same_v<Card, HeartPackInfo>) info.picture = &card.picture;
    return card.object;
}

// The kinds that get a slot in PowerUpCard. A further kind to be shown on that card needs an entry
// here, otherwise its card stays blank.
const RewardType iconKinds[] = {
    RewardType::ScissorBooster,      RewardType::TimerBooster,           RewardType::HammerPowerUp,
    RewardType::FreezingTimePowerUp, RewardType::CharacterPickerPowerUp, RewardType::RemoveAds,
    RewardType::BattlePass,          RewardType::BattlePassKey};

// All measures follow from size: at 200 the card is 200 by 240, the picture 140 wide and raised by
// 24, and the amount sits 80 below the middle.
Object& PowerUpCard(Object& parent, const std::string& name, float size) {
    Object& card = kit::Card(parent, name, {size, size * 1.2f});
    card.Get<Image>()->style.unitScale = size / 220;
    PowerUpPackInfo& info = card.Add<PowerUpPackInfo>();
    for (RewardType type : iconKinds) {
        Object& slot = kit::Element(card, std::string(records::EnumName(type)), {size, size * 1.2f});
        slot.Stretch();
        // Of this temporary reward only the type matters, because RewardArt reads the heart type
        // for Heart alone and does not read the amount.
        Image& picture = kit::Picture(slot, RewardArt({type, HeartRewardType::Count, 0}), {size * 0.7f, size * 0.7f});
        picture.GetObject().Layout().anchoredPosition = {0, size * 0.12f};
        Label& amount = kit::Plain(slot, "", size * 0.26f, colors::White, {size * 0.9f, size * 0.32f});
        kit::Outlined(amount, size * 0.03f);
        // Keeps "X3" in this order in right-to-left languages too.
        amount.direction = text::Direction::LeftToRight;
        amount.GetObject().Layout().anchoredPosition = {0, -size * 0.4f};
        // The slots lie on top of each other, so they stay hidden until SetIcon picks one.
        slot.SetActive(false);
        info.powerUpIcons.push_back({type, &slot, &amount});
    }
    return card;
}

}  // namespace

// Two passes over three cards give six names, for example "CoinPackInfo" at 220 and
// "UnclaimedCoinPackInfo" at 200. The built object is named without the prefix in both cases.
void RegisterPackInfoTemplates() {
    for (auto [prefix, size] : {std::pair<std::string, float>{"", cardSize}, {"Unclaimed", unclaimedSize}}) {
        // A plain copy for the lambdas, since structured bindings cannot be captured before C++20.
        // They capture it by value because they outlive the loop.
        const float s = size;
        templates::Register(prefix + "CoinPackInfo", [s](Object& parent) -> Object& {
            return SimpleCard<CoinPackInfo>(parent, "CoinPackInfo", "rewards/coin-pile", s);
        });
        templates::Register(prefix + "HeartPackInfo", [s](Object& parent) -> Object& {
            return SimpleCard<HeartPackInfo>(parent, "HeartPackInfo", "rewards/heart-pack", s);
        });
        templates::Register(prefix + "PowerUpPackInfo",
                            [s](Object& parent) -> Object& { return PowerUpCard(parent, "PowerUpPackInfo", s); });
    }
}

}  // namespace vorn
