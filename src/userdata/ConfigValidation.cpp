/*
 * Checks config objects against the rules the game code builds on. Overload resolution picks the
 * check by config type; the result is an empty string when the config passes, otherwise a message
 * naming the place of the first fault, which ends the check. Many checks run over the members of
 * an enum, so a new member without a config entry makes the config fail. Reward lists go through
 * CheckRewards and CheckReward, which extend the place name they are given. The checks change
 * nothing and keep no state between calls, and only the FeatureConfigs one looks at a second
 * config.
 */
#include "userdata/ConfigValidation.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "level/ColorTypes.h"
#include "userdata/configs/AdventurerConfigs.h"
#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/InfinityGameConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"
#include "userdata/configs/PlayersConfigs.h"
#include "userdata/configs/ProfileConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/RewardConfigs.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/TutorialConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

namespace {

template <class E>
std::string Name(E value) {
    return std::string(records::EnumName(value));
}

// Every member but None.
template <class E>
std::vector<E> Items() {
    std::vector<E> items;
    // None is left out by its name, so the template also works for an enum without such a member,
    // which comes back whole.
    for (E value : records::EnumValues<E>())
        if (Name(value) != "None") items.push_back(value);
    return items;
}

// The reward is checked in flattened form, so a negative amount inside a pack is found too; an
// amount of 0 passes. Only a pack is refused for flattening to nothing.
std::string CheckReward(const Reward& reward, const std::string& where) {
    std::vector<RewardValue> values = FlattenReward(reward);
    if (reward.packType != PackType::None && values.empty()) return where + ": a pack with no contents";
    for (const RewardValue& value : values)
        if (value.amount < 0) return where + ": a negative amount";
    return "";
}

std::string CheckRewards(const std::vector<Reward>& rewards, const std::string& where) {
    // The index is appended to where, so nested lists stay traceable: the first reward of the
    // third offer is reported as offerData[2][0].
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (std::string fault = CheckReward(rewards[i], fmt::format("{}[{}]", where, i)); !fault.empty()) return fault;
    return "";
}

}  // namespace

// Uses the full enums rather than Items, so a member named None would need an entry as well.
std::string ValidateConfig(const ColorTypes& config) {
    for (ColorType color : records::EnumValues<ColorType>())
        if (!config.Find(color)) return "colorData: no entry for " + Name(color);
    for (LevelDifficulty difficulty : records::EnumValues<LevelDifficulty>())
        if (!config.Find(difficulty)) return "difficultyColorData: no entry for " + Name(difficulty);
    return "";
}

std::string ValidateConfig(const UserConfigs& config) {
    if (config.maxHeart < 1) return "maxHeart must be 1 or more";
    if (!(config.reloadHeartMinutes > 0)) return "reloadHeartMinutes must be above 0";
    if (config.starterCoin < 0) return "starterCoin must not be negative";
    // The entry must be found before its amount is read, and 0 is a legal amount; the power-ups
    // below follow the same two steps.
    for (Booster booster : Items<Booster>()) {
        auto it = std::find_if(config.boosters.begin(), config.boosters.end(),
                               [&](const BoosterData& d) { return d.type == booster; });
        if (it == config.boosters.end()) return "boosters: no entry for " + Name(booster);
        if (it->amount < 0) return "boosters: a negative amount for " + Name(booster);
    }
    for (PowerUp powerUp : Items<PowerUp>()) {
        auto it = std::find_if(config.powerUps.begin(), config.powerUps.end(),
                               [&](const PowerUpData& d) { return d.type == powerUp; });
        if (it == config.powerUps.end()) return "powerUps: no entry for " + Name(powerUp);
        if (it->amount < 0) return "powerUps: a negative amount for " + Name(powerUp);
    }
    return "";
}

std::string ValidateConfig(const ShopConfigs& config) {
    // Both fixed keys are looked up first, since the battle pass item is dereferenced further down
    // without a null test.
    if (!config.FindShopData(ShopConfigs::heartKey))
        return std::string("shopData: no entry \"") + ShopConfigs::heartKey + "\"";
    if (!config.FindShopItem(ShopConfigs::battlePassKey))
        return std::string("shopItemData: no entry \"") + ShopConfigs::battlePassKey + "\"";
    for (std::size_t i = 0; i < config.shopData.size(); ++i) {
        const ShopData& entry = config.shopData[i];
        // A price of 0 is refused as well, unlike the amounts in CheckReward, where 0 passes.
        if (entry.requireCoin <= 0)
            return fmt::format("shopData[{}] \"{}\": requireCoin must be above 0", i, entry.key);
        if (entry.receiveData.rewardValue.amount <= 0)
            return fmt::format("shopData[{}] \"{}\": receiveData.rewardValue.amount must be above 0", i, entry.key);
    }
    for (std::size_t i = 0; i < config.shopItemData.size(); ++i)
        if (std::string fault = CheckRewards(config.shopItemData[i].receiveData, fmt::format("shopItemData[{}]", i));
            !fault.empty())
            return fault;
    const ShopItemData& pass = *config.FindShopItem(ShopConfigs::battlePassKey);
    // Flattened, so a BattlePass reward inside a pack counts as well as one listed directly.
    std::vector<RewardValue> passValues = FlattenRewards(pass.receiveData);
    if (std::none_of(passValues.begin(), passValues.end(),
                     [](const RewardValue& v) { return v.type == RewardType::BattlePass; }))
        return "shopItemData \"battlepass\": holds no BattlePass reward";
    for (std::size_t i = 0; i < config.offerData.size(); ++i) {
        const OfferData& offer = config.offerData[i];
        if (std::string fault = CheckRewards(offer.receiveData, fmt::format("offerData[{}]", i)); !fault.empty())
            return fault;
        std::vector<RewardValue> values = FlattenRewards(offer.receiveData);
        if (std::none_of(values.begin(), values.end(),
                         [](const RewardValue& v) { return v.type == RewardType::KeepPlaying; }))
            return fmt::format("offerData[{}] \"{}\": holds no KeepPlaying reward", i, offer.key);
    }
    const KeepPlayingData& keep = config.keepPlayingData;
    if (keep.baseRequireCoin <= 0 || keep.increaseRequireCoin < 0 || keep.receiveTime <= 0)
        return "keepPlayingData: needs a price above 0, an increase of 0 or more and receiveTime above 0";
    return "";
}

// shop may be null: the entries must still be present, but their shop keys are not compared. With
// a shop, a shopKey has to match an entry of shopData; one of shopItemData does not count.
std::string ValidateConfig(const FeatureConfigs& config, const ShopConfigs* shop) {
    for (Feature feature : Items<Feature>())
        if (!config.Find(feature)) return "features: no entry for " + Name(feature);
    for (PowerUp powerUp : Items<PowerUp>()) {
        const PowerUpConfigData* entry = config.Find(powerUp);
        if (!entry) return "powerUps: no entry for " + Name(powerUp);
        if (shop && !shop->FindShopData(entry->shopKey))
            return "powerUps: shop key \"" + entry->shopKey + "\" of " + Name(powerUp) +
                   " is not in ShopConfigs.shopData";
    }
    for (Booster booster : Items<Booster>()) {
        const BoosterConfigData* entry = config.Find(booster);
        if (!entry) return "boosters: no entry for " + Name(booster);
        if (shop && !shop->FindShopData(entry->shopKey))
            return "boosters: shop key \"" + entry->shopKey + "\" of " + Name(booster) +
                   " is not in ShopConfigs.shopData";
    }
    return "";
}

std::string ValidateConfig(const TutorialConfigs& config) {
    for (const TutorialData& entry : config.tutorialData) {
        // Level 1 needs 2 keys whatever isDescription says, level 2 needs 1, and other levels need
        // 1 only with isDescription. An entry for level 5 without it needs 0, so an empty list
        // passes; surplus keys pass too.
        std::size_t needed = entry.level == 1 ? 2 : (entry.level == 2 || entry.isDescription ? 1 : 0);
        if (entry.descriptionKey.size() < needed)
            return fmt::format("tutorialData of level {}: needs {} description keys", entry.level, needed);
    }
    return "";
}

std::string ValidateConfig(const AdventurerConfigs& config) {
    const AdventurerValue& value = config.adventurerConfigs;
    if (value.maxWinStreak < 1) return "adventurerConfigs.maxWinStreak must be 1 or more";
    for (const AdventurerGiftValue& gift : value.adventurerGiftValues) {
        // With maxWinStreak 3, a gift at streak 3 passes and one at 4 is refused. Streaks without
        // a gift are accepted.
        if (gift.winStreakCount < 1 || gift.winStreakCount > value.maxWinStreak)
            return fmt::format("adventurerGiftValues: streak {} is outside 1 to {}", gift.winStreakCount,
                               value.maxWinStreak);
        for (const AdventurerGift& item : gift.adventurerGifts)
            if (item.booster == Booster::None || item.count < 1)
                return fmt::format("adventurerGiftValues of streak {}: a gift needs a booster and a count",
                                   gift.winStreakCount);
    }
    return "";
}

std::string ValidateConfig(const BattlePassConfigs& config) {
    const BattlePassValue& value = config.battlePassValue;
    if (value.tiers.empty()) return "battlePassValue.tiers: needs at least one tier";
    for (std::size_t i = 0; i < value.tiers.size(); ++i) {
        const TierValue& tier = value.tiers[i];
        // The number must equal the index plus 1. BattlePass relies on it: tier N + 1 means that
        // all N tiers are complete, and its unclaimed count runs over 1, 2, ... without looking at
        // the config.
        if (tier.tier != static_cast<int>(i) + 1)
            return fmt::format("battlePassValue.tiers[{}]: tier {} where {} is expected (tiers count 1, 2, ...)", i,
                               tier.tier, i + 1);
        // A tier costing 0 could never be current: the key walk arrives with a total at or above
        // the running sum and stops only when the total is below sum + requireKey.
        if (tier.requireKey < 1) return fmt::format("battlePassValue.tiers[{}]: requireKey must be 1 or more", i);
        if (std::string fault = CheckReward(tier.freeReward, fmt::format("tiers[{}].freeReward", i)); !fault.empty())
            return fault;
        if (std::string fault = CheckReward(tier.premiumReward, fmt::format("tiers[{}].premiumReward", i));
            !fault.empty())
            return fault;
    }
    // GetWinLevelKey gives 0 for a difficulty without a row, so a gap would silently leave wins
    // without keys.
    for (LevelDifficulty difficulty : records::EnumValues<LevelDifficulty>())
        if (std::none_of(value.levelKeyValue.begin(), value.levelKeyValue.end(),
                         [&](const LevelKeyValue& row) { return row.difficulty == difficulty; }))
            return "battlePassValue.levelKeyValue: no row for " + Name(difficulty);
    return CheckRewards(value.bonusBank.rewards, "battlePassValue.bonusBank.rewards");
}

std::string ValidateConfig(const ProfileConfigs& config) {
    if (!config.Find(1)) return "avatars: no avatar of id 1, the first-run choice";
    // The set remembers the ids seen so far; insert reports false in second for one that is
    // already there.
    std::set<int> ids;
    for (const AvatarData& avatar : config.avatars)
        if (!ids.insert(avatar.id).second) return fmt::format("avatars: id {} is used twice", avatar.id);
    return "";
}

std::string ValidateConfig(const IslandQuestConfigs& config) {
    const IslandQuestValue& value = config.islandQuestValue;
    if (value.requireWinStreak < 1) return "islandQuestValue.requireWinStreak must be 1 or more";
    if (value.requirePlayerCount < 2) return "islandQuestValue.requirePlayerCount must be 2 or more";
    // The upper bound for the next streak's minimum: first the full count, then the minimum of the
    // streak before. With requirePlayerCount 100, minimums of 60, 60 and 20 pass, while 60
    // followed by 70 fails at streak 2. The minimum may stay level but not grow.
    int crowd = value.requirePlayerCount;
    // Looking up each streak in turn finds gaps whatever the order of the list; entries beyond
    // requireWinStreak are not looked at.
    for (int streak = 1; streak <= value.requireWinStreak; ++streak) {
        const IslandStreakState* state = value.FindStreak(streak);
        if (!state) return fmt::format("islandQuestValue.islandStreakState: no entry for streak {}", streak);
        if (state->minimumPlayerCount < 1 || state->minimumPlayerCount > crowd)
            return fmt::format("islandStreakState of streak {}: minimumPlayerCount {} must lie in 1 to {}", streak,
                               state->minimumPlayerCount, crowd);
        crowd = state->minimumPlayerCount;
    }
    return "";
}

std::string ValidateConfig(const AncientClimbConfigs& config) {
    const AncientClimbValue& value = config.ancientClimbValue;
    // The negated form also refuses a NaN, for which a plain test for 0 or less would be false.
    if (!(value.availableTimeHours > 0)) return "ancientClimbValue.availableTimeHours must be above 0";
    for (AncientStage stage : Items<AncientStage>()) {
        const AncientStageValue* entry = value.FindStage(stage);
        if (!entry) return "ancientClimbValue.ancientStages: no entry for " + Name(stage);
        // A race draws requirePlayer - 1 rivals, so 2 is the smallest value that gives the player
        // an opponent.
        if (entry->requireLevel < 1 || entry->requirePlayer < 2)
            return "ancientStages " + Name(stage) + ": needs requireLevel 1 or more and requirePlayer 2 or more";
    }
    return "";
}

std::string ValidateConfig(const PlayersConfigs& config) {
    if (config.players.empty()) return "players: the rival-name list is empty";
    for (std::size_t i = 0; i < config.players.size(); ++i)
        if (config.players[i].userName.empty()) return fmt::format("players[{}]: an empty userName", i);
    return "";
}

std::string ValidateConfig(const QuestConfigs& config) {
    for (QuestType type : records::EnumValues<QuestType>()) {
        const QuestTypeValue* quest = config.questValue.Find(type);
        std::string where = "questTypes " + Name(type);
        if (!quest) return "questValue.questTypes: no entry for " + Name(type);
        if (quest->taskCount < 1) return where + ": taskCount must be 1 or more";
        // Declared inside the loop, so ids need to be unique within one quest type only.
        std::set<int> ids;
        for (const TaskValue& task : quest->tasks) {
            if (!ids.insert(task.id).second) return fmt::format("{}: task id {} is used twice", where, task.id);
            // SpentAllHeart is the one task type accepted without a goal.
            if (task.taskType != TaskType::SpentAllHeart && task.Goal() < 1)
                return fmt::format("{}: task {} ({}) has no goal", where, task.id, Name(task.taskType));
        }
        // The draw takes taskCount distinct tasks, and a reroll needs one more that none of them holds.
        if (static_cast<int>(ids.size()) < quest->taskCount + 1)
            return fmt::format("{}: a pool of {} tasks is too small to draw {} and reroll one", where, ids.size(),
                               quest->taskCount);
        constexpr QuestStep steps[] = {QuestStep::One, QuestStep::Two, QuestStep::Three};
        // Must come before the loop, which indexes three gifts without a bounds test.
        if (quest->questGift.size() != 3) return where + ": questGift needs the three steps One, Two, Three";
        // Starts at 0, so the first step needs at least 1 point and each later step more than the
        // one before: 10, 20, 30 passes, while 10, 10, 30 fails at index 1.
        int points = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const QuestTypeGift& gift = quest->questGift[i];
            if (gift.questStep != steps[i])
                return fmt::format("{}: questGift[{}] must be step {}", where, i, Name(steps[i]));
            if (gift.requirePoints <= points)
                return fmt::format("{}: questGift[{}] needs more points than the step before", where, i);
            points = gift.requirePoints;
            // The index CheckRewards adds to this message is the reward's place within the step's
            // list, not the step.
            if (std::string fault = CheckRewards(gift.rewards, where + " questGift"); !fault.empty()) return fault;
        }
    }
    return "";
}

std::string ValidateConfig(const RewardConfigs& config) {
    // Runs over the whole enum, so a new RewardType needs a card or an exemption like the one
    // below.
    for (RewardType type : records::EnumValues<RewardType>()) {
        if (type == RewardType::KeepPlaying) continue;  // never shown as a card
        const auto& cards = config.rewardConfigsValue.unclaimedRewards;
        if (std::none_of(cards.begin(), cards.end(), [&](const PackInfoData& d) { return d.type == type; }))
            return "rewardConfigsValue.unclaimedRewards: no card for " + Name(type);
    }
    return "";
}

std::string ValidateConfig(const InfinityGameConfigs& config) {
    // The unlock level starts at 1, whereas a coin requirement of 0 is accepted.
    if (config.infinityGameValue.unlockLevel < 1) return "infinityGameValue.unlockLevel must be 1 or more";
    if (config.infinityGameValue.requireCoin < 0) return "infinityGameValue.requireCoin must not be negative";
    return "";
}

}  // namespace vorn
