/*
 * Defines a small tree of records with nested records, lists, enumerations, optionals, date-times
 * and a base type, and registers each with the mapper. VORN_RECORD takes the type, its bases and
 * its own fields. The XML writer follows the order of that list, so changing it changes the text
 * the tests expect.
 */
#pragma once
// Records shaped like the saved tree, for the mapper tests.
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace vorn::sample {

enum class CurrencyType { Coin, Heart };
VORN_ENUM(CurrencyType, Coin, Heart)
enum class Feature { None, StackedCharacter, FrozenCharacter, DirtyCharacter };
VORN_ENUM(Feature, None, StackedCharacter, FrozenCharacter, DirtyCharacter)
enum class TaskState { Locked, Active, Done };
VORN_ENUM(TaskState, Locked, Active, Done)

struct Currency {
    // A currency whose document gives no type stays a Coin, which the XML reading test relies on.
    CurrencyType type = CurrencyType::Coin;
    int amount = 0;
};
VORN_RECORD(Currency, (), (type, amount))

struct TaskData {
    int id = 0;
    int points = 0;
    TaskState state = TaskState::Locked;
};
VORN_RECORD(TaskData, (), (id, points, state))

struct Rival {
    std::string userName;
    int avatarId = 1;
    std::vector<DateTime> winLevelTimes;
};
VORN_RECORD(Rival, (), (userName, avatarId, winLevelTimes))

struct Wallet {
    DateTime reloadHeartTime;
    bool isInfinityHeart = false;
    // Stays at 5 when a wallet is read without this element.
    int maxHeart = 5;
    float reloadHeartMinutes = 30;
    std::vector<Currency> currencies;
};
VORN_RECORD(Wallet, (), (reloadHeartTime, isInfinityHeart, maxHeart, reloadHeartMinutes, currencies))

struct Base {
    std::string userId;
};
VORN_RECORD(Base, (), (userId))

struct Player : Base {
    std::string username;
    std::optional<std::string> language;
    std::int64_t bigNumber = 0;
    double ratio = 0;
};
// Fields of the base come first, so userId is written ahead of username.
VORN_RECORD(Player, (Base), (username, language, bigNumber, ratio))

struct Empty {};
// A record without fields is still written, as {} in JSON and as an empty element in XML.
VORN_RECORD(Empty, (), ())

struct SaveTree {
    Player player;
    Wallet wallet;
    std::vector<Feature> unlockedFeatures;
    std::vector<int> playedLevelIds;
    std::vector<TaskData> tasks;
    std::vector<Rival> rivals;
    Empty nothing;
    int level = 1;
};
VORN_RECORD(SaveTree, (), (player, wallet, unlockedFeatures, playedLevelIds, tasks, rivals, nothing, level))

}  // namespace vorn::sample
