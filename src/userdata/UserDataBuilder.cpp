/*
 * CreateUserData reads the saved tree, hands it to one Create function per record and stores the
 * result with a single save. Apart from the run state, each function copies its saved record, or a
 * default one when nothing is saved, then fills unset fields and brings others inside bounds taken
 * from the configs, the saved:: constants and the current time. The helpers at the top do these
 * checks and warn through Repaired when a set value had to change, while filling an unset field
 * stays silent. Where a config did not load, its default values are used or the bound is left
 * wide, so the build still finishes.
 */
#include "userdata/UserDataBuilder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>

#include "core/RandomCreator.h"
#include "level/Level.h"
#include "platform/Log.h"
#include "userdata/BattlePass.h"
#include "userdata/SavedRanges.h"
#include "userdata/SmallFeatures.h"
#include "userdata/configs/AdventurerConfigs.h"
#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"
#include "userdata/configs/ProfileConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

namespace {

// "Kept when set": a string that is not empty, a number that is not zero, a date that is not the default.
int Kept(int saved, int firstRun) {
    // A saved 0 cannot be told from a missing number, so this suits only fields for which 0 has no
    // meaning of its own.
    return saved == 0 ? firstRun : saved;
}
DateTime Kept(const DateTime& saved, const DateTime& firstRun) {
    return saved.IsDefault() ? firstRun : saved;
}
// A saved 0 or 1 becomes 1; anything else stays.
int AtLeastOne(int saved) {
    // Negative numbers pass: -3 stays -3, which lets CreatePrivateData look it up as a developer
    // level.
    return saved == 0 ? 1 : saved;
}

// The game never writes a value outside the bounds below; a saved game that holds one was spoilt outside the
// game (or by a fault), and the value is brought inside them, with one warning per field.
void Repaired(std::string_view field, std::string_view why) {
    log::Warning("UserManager - CreateUserData - the saved UserData holds {} {}; brought into range", field, why);
}

void Within(int& value, int low, int high, std::string_view field) {
    // Both bounds are allowed values. low must not exceed high, or std::clamp has no defined
    // result; callers therefore wrap configured limits in std::max.
    if (value >= low && value <= high) return;
    // Logged before the clamp, while value still holds the number that was saved.
    Repaired(field, std::to_string(value));
    value = std::clamp(value, low, high);
}

void NotBelowZero(int& value, std::string_view field) {
    // The upper bound is the largest int, so only a negative number is changed.
    Within(value, 0, std::numeric_limits<int>::max(), field);
}

// A float that is zero takes the first-run value ("kept when set"), and so does one below zero or not a
// number; one outside the bounds is brought inside them.
void WithinOr(float& value, float low, float high, float firstRun, std::string_view field) {
    // Written as a negated test so that a NaN, for which every ordered comparison is false, lands
    // here too. For a volume with first-run value 1.0, a 0 becomes 1.0 silently, while -2 or NaN
    // becomes 1.0 with a warning.
    if (!(value > 0)) {
        if (value != 0) Repaired(field, std::to_string(value));
        value = firstRun;
    }
    // The first-run value passes this test as well, so a configured value outside the bounds is
    // also brought inside them.
    if (value >= low && value <= high) return;
    Repaired(field, std::to_string(value));
    value = std::clamp(value, low, high);
}

void NotAfter(DateTime& date, const DateTime& latest, std::string_view field) {
    // Only the future is capped. A date already past stays, since a deadline that has run out
    // still means something.
    if (date <= latest) return;
    Repaired(field, date.ToString());
    date = latest;
}

void CutText(std::string& text, std::size_t limit, std::string_view field) {
    // Taken before the cut, so that the warning can tell the original length.
    std::size_t bytes = text.size();
    if (saved::CutToCharacters(text, limit)) Repaired(field, "a text of " + std::to_string(bytes) + " bytes");
}

// Keeps the first entry of each key, and at most `limit` entries; one pass, however long the list.
template <class T, class Key>
void UniqueAndAtMost(std::vector<T>& list, std::size_t limit, Key key, std::string_view field) {
    std::size_t before = list.size();
    std::vector<T> kept;
    // key(list.front()) serves only to name the key's type and is never run, so an empty list is
    // fine.
    std::set<decltype(key(list.front()))> seen;
    for (T& item : list) {
        // Once the limit is reached the rest is dropped unseen. Keys 3, 3, 5, 7 with limit 2 leave
        // 3 and 5: the repeated 3 does not use up a place.
        if (kept.size() >= limit) break;
        // insert reports true in second only for a key not met before. The key is read before the
        // item is moved away.
        if (seen.insert(key(item)).second) kept.push_back(std::move(item));
    }
    list = std::move(kept);
    if (list.size() != before) Repaired(field, "a list of " + std::to_string(before) + " entries");
}

// The document may give an enumeration as a number, which need not name a member: such a value means nothing
// to the game, as None does.
template <class E>
bool NoMember(E value) {
    // Rests on EnumName giving an empty name for a number that has no member.
    return records::EnumName(value).empty();
}

template <class T>
void DropIf(std::vector<T>& list, auto invalid, std::string_view field) {
    std::size_t before = list.size();
    // What remains keeps its order, which matters for the lists passed to UniqueAndAtMost next,
    // where the first entry of a key wins.
    std::erase_if(list, invalid);
    if (list.size() != before) Repaired(field, std::to_string(before - list.size()) + " entries out of range");
}

bool KnownAvatar(const std::shared_ptr<const ProfileConfigs>& profile, int id) {
    // Without profile configs, or with an empty avatar list, any id counts as known, so a config
    // that failed to load does not reset the player's avatar.
    return !profile || profile->avatars.empty() || profile->Find(id);
}

DateTime Later(const DateTime& a, const DateTime& b) {
    return a < b ? b : a;
}

}  // namespace

void UserDataBuilder::CreateUserData() {
    // Null when nothing is saved. The shared pointer is held to the end of the function, because
    // saved points into its tree while the records are built.
    std::shared_ptr<const UserData> savedTree = GetUserData();
    const UserData* saved = savedTree.get();
    UserData data;
    data.runtimeData = CreateRuntimeData();
    data.privateData = CreatePrivateData(saved);
    data.profileData = CreateProfileData(saved);
    data.currencyData = CreateCurrencyData(saved);
    data.unlockedData = CreateUnlockedData(saved);
    data.publicData = CreatePublicData(saved);
    data.preferredData = CreatePreferredData(saved);
    data.adventurerData = CreateAdventurerData(saved);
    data.battlePassData = CreateBattlePassData(saved);
    data.islandQuestData = CreateIslandQuestData(saved);
    data.ancientClimbData = CreateAncientClimbData(saved);
    data.questData = CreateQuestData(saved);
    data.infinityGameData = CreateInfinityGameData(saved);
    // Nothing is stored before this point, so no reader meets a tree with only some records built.
    SaveUserData(data);
}

RuntimeData UserDataBuilder::CreateRuntimeData() {
    RuntimeData run;
    run.isFirstTimeLoaded = true;
    // With a required crowd of 100 the last shown count starts at 101.
    run.islandQuestLastPlayerCount = GetIslandQuestRequirePlayerCount() + 1;
    return run;
}

PrivateData UserDataBuilder::CreatePrivateData(const UserData* saved) {
    PrivateData record = saved ? saved->privateData : PrivateData{};
    // The texts are cut first, so the tests for empty below see the final text.
    CutText(record.userId, saved::identifierLimit, "userId");
    CutText(record.authId, saved::identifierLimit, "authId");
    CutText(record.email, saved::emailLimit, "email");
    // The identifiers are drawn only when missing, so they stay from start to start.
    if (record.userId.empty()) record.userId = RandomCreator::RandomGUID(32);
    if (record.authId.empty()) record.authId = RandomCreator::SecureRandomString(32);
    // Done before the developer check, so only negative numbers reach it; a saved 0 becomes 1 even
    // if the develop list has a level 0.
    record.level = AtLeastOne(record.level);
    // A level below 1 is a developer level (the developer panel plays them); one that does not exist would
    // leave the player before a level that never comes. Levels above the last stay: a later release may hold
    // them.
    if (record.level < 1) {
        // The develop folder is needed only for a negative level. If the list holds -1 and -2, a
        // saved -2 stays and a saved -4 becomes 1.
        std::shared_ptr<const Levels> develop = GetDevelopLevels();
        const bool exists =
            develop && std::any_of(develop->levels.begin(), develop->levels.end(),
                                   [&](const LevelData& entry) { return entry.levelNumber == record.level; });
        if (!exists) {
            Repaired("level", std::to_string(record.level));
            record.level = 1;
        }
    }
    return record;
}

ProfileData UserDataBuilder::CreateProfileData(const UserData* saved) {
    ProfileData record = saved ? saved->profileData : ProfileData{};
    // With no saved record these are the struct's zeros, which are the first-run values already.
    NotBelowZero(record.winStreak, "winStreak");
    NotBelowZero(record.longestWinStreak, "longestWinStreak");
    NotBelowZero(record.firstTryWin, "firstTryWin");
    NotBelowZero(record.collectedCharacter, "collectedCharacter");
    // lastTriedLevel is a level number, developer levels included: any value is one.
    return record;
}

// The order matters: the heart cap and the refill minutes are settled first, because the heart
// amount and the refill clock are then bounded by them.
CurrencyData UserDataBuilder::CreateCurrencyData(const UserData* saved) {
    std::shared_ptr<const UserConfigs> loaded = GetUserConfigs();
    UserConfigs config = loaded ? *loaded : UserConfigs{};
    CurrencyData record = saved ? saved->currencyData : CurrencyData{};
    // Only a negative cap is reported here; 0 is simply unset and takes the configured value on
    // the next line.
    if (record.maxHeart < 0) Repaired("maxHeart", std::to_string(record.maxHeart));
    record.maxHeart = record.maxHeart > 0 ? record.maxHeart : config.maxHeart;
    // Checks the configured value too, so the cap is at least 1 whichever source it came from.
    Within(record.maxHeart, 1, saved::heartCapLimit, "maxHeart");
    WithinOr(record.reloadHeartMinutes, saved::reloadMinutesLow, saved::reloadMinutesHigh, config.reloadHeartMinutes,
             "reloadHeartMinutes");
    // With reloadHeartMinutes at 30, a saved reloadHeartTime three hours ahead is brought back to
    // 30 minutes from now.
    const DateTime now = DateTime::Now();
    // The clock is set at most one refill ahead; the window grows by grants, never far.
    NotAfter(record.reloadHeartTime, now.AddSeconds(record.reloadHeartMinutes * 60.0), "reloadHeartTime");
    NotAfter(record.infinityHeartTime, now.AddDays(saved::infinityHeartDays), "infinityHeartTime");
    // Runs before the test for an empty list, so a list with nothing but unknown types is refilled
    // as well.
    DropIf(
        record.currencies, [](const Currency& c) { return NoMember(c.type); }, "currencies");
    // The document cannot tell an empty list from a missing one; an empty list is refilled.
    if (record.currencies.empty())
        record.currencies = {{CurrencyType::Heart, config.maxHeart}, {CurrencyType::Coin, config.starterCoin}};
    // Heart 3, Heart 5, Coin 100 becomes Heart 3, Coin 100.
    UniqueAndAtMost(
        record.currencies, 2, [](const Currency& c) { return c.type; }, "currencies");
    for (Currency& currency : record.currencies) {
        // Hearts are bounded by the cap settled above: 9 saved hearts with a cap of 5 become 5.
        // This also trims the refilled hearts when the player's own cap is lower than the
        // configured one.
        const int high = currency.type == CurrencyType::Heart ? record.maxHeart : std::numeric_limits<int>::max();
        Within(currency.amount, 0, high, records::EnumName(currency.type));
    }
    return record;
}

UnlockedData UserDataBuilder::CreateUnlockedData(const UserData* saved) {
    UnlockedData record = saved ? saved->unlockedData : UnlockedData{};
    DropIf(
        record.unlockedFeatures, [](Feature f) { return f == Feature::None || NoMember(f); }, "unlockedFeatures");
    // The limit is the list's own length, so only repeats leave. The same holds for the two lists
    // below.
    UniqueAndAtMost(
        record.unlockedFeatures, record.unlockedFeatures.size(), [](Feature f) { return f; }, "unlockedFeatures");
    DropIf(
        record.unlockedPowerUps, [](const PowerUpData& p) { return p.type == PowerUp::None || NoMember(p.type); },
        "unlockedPowerUps");
    UniqueAndAtMost(
        record.unlockedPowerUps, record.unlockedPowerUps.size(), [](const PowerUpData& p) { return p.type; },
        "unlockedPowerUps");
    DropIf(
        record.unlockedBooster, [](const BoosterData& b) { return b.type == Booster::None || NoMember(b.type); },
        "unlockedBooster");
    UniqueAndAtMost(
        record.unlockedBooster, record.unlockedBooster.size(), [](const BoosterData& b) { return b.type; },
        "unlockedBooster");
    // The effect values are read from the configs, never from here.
    for (PowerUpData& powerUp : record.unlockedPowerUps) NotBelowZero(powerUp.amount, records::EnumName(powerUp.type));
    for (BoosterData& booster : record.unlockedBooster) NotBelowZero(booster.amount, records::EnumName(booster.type));
    // The results of these calls are not used; they are made for what they store on the way.
    GetBoosterUnlockLevel(Booster::Scissor);
    GetBoosterUnlockLevel(Booster::Timer);
    GetPowerUpUnlockLevel(PowerUp::CharacterPicker);
    GetPowerUpUnlockLevel(PowerUp::TimeFreezer);
    GetPowerUpUnlockLevel(PowerUp::Hammer);
    return record;
}

PublicData UserDataBuilder::CreatePublicData(const UserData* saved) {
    PublicData record = saved ? saved->publicData : PublicData{};
    CutText(record.publicId, saved::identifierLimit, "publicId");
    CutText(record.username, saved::userNameLimit, "username");
    if (record.publicId.empty()) record.publicId = RandomCreator::RandomGUID(8);
    // Drawn once: the name is saved with the tree and found set at the next start.
    if (record.username.empty()) record.username = "Guest_" + RandomCreator::RandomString(6);
    const DateTime now = DateTime::Now();
    // The same now fills a missing date and bounds a saved one, so a date just filled is not taken
    // for one in the future.
    record.createDate = Kept(record.createDate, now);
    NotAfter(record.createDate, now, "createDate");
    // The first avatar is also the fallback below, and it is used there without being looked up.
    record.avatarId = AtLeastOne(record.avatarId);
    if (!KnownAvatar(GetProfileConfigs(), record.avatarId)) {
        Repaired("avatarId", std::to_string(record.avatarId));
        record.avatarId = 1;
    }
    return record;
}

PreferredData UserDataBuilder::CreatePreferredData(const UserData* saved) {
    PreferredData record = saved ? saved->preferredData : PreferredData{};
    if (record.language) CutText(*record.language, saved::languageLimit, "language");
    // An empty text counts as missing. It is reset first, so that without store settings the
    // language is absent and not empty.
    if (!record.language || record.language->empty()) {
        record.language.reset();
        // SetStoreSettings has to run before the build for a first run to get the store's
        // language. Otherwise the field stays absent and the next start tries again.
        if (GetStoreSettings()) record.language = GetStoreSettings()->defaultLanguageCode;
    }
    // An unset volume becomes full volume, 0.005 becomes 0.01 and 1.5 becomes 1.0.
    WithinOr(record.musicVolume, 0.01f, 1.0f, 1.0f, "musicVolume");
    WithinOr(record.soundVolume, 0.01f, 1.0f, 1.0f, "soundVolume");
    NotBelowZero(record.forceAdsWatchedCount, "forceAdsWatchedCount");
    // One value is used for filling and for the bound, so a date just filled passes the check
    // without a warning.
    const DateTime dayAhead = DateTime::Now().AddDays(1);
    record.forceAdsEndTime = Kept(record.forceAdsEndTime, dayAhead);
    NotAfter(record.forceAdsEndTime, dayAhead, "forceAdsEndTime");
    return record;
}

AdventurerData UserDataBuilder::CreateAdventurerData(const UserData* saved) {
    AdventurerData record = saved ? saved->adventurerData : AdventurerData{};
    std::shared_ptr<const AdventurerConfigs> config = GetAdventurerConfigs();
    // std::max keeps the upper bound from falling below 0. Without the config there is no upper
    // bound, so a saved streak is not lost when the file fails to load.
    Within(record.adventurerWinStreak, 0,
           config ? std::max(0, config->adventurerConfigs.maxWinStreak) : std::numeric_limits<int>::max(),
           "adventurerWinStreak");
    return record;
}

BattlePassData UserDataBuilder::CreateBattlePassData(const UserData* saved) {
    std::shared_ptr<const BattlePassConfigs> loaded = GetBattlePassConfigs();
    BattlePassValue season = loaded ? loaded->battlePassValue : BattlePassValue{};
    BattlePassData record = saved ? saved->battlePassData : BattlePassData{};
    record.id = Kept(record.id, season.id);
    // A tier of 0 or below becomes 1 silently, so the range check further down can only report one
    // that is too high.
    record.currentTier = record.currentTier > 1 ? record.currentTier : 1;
    NotBelowZero(record.totalKey, "totalKey");
    NotBelowZero(record.currentKey, "currentKey");
    // Tiers count from 1; one past the last is the bonus bank.
    const int lastTier = season.tiers.empty() ? std::numeric_limits<int>::max() - 1 : season.tiers.back().tier;
    // With 30 tiers the saved tier may be 1 to 31. The last tier is read from the back of the
    // list, so the config's tiers must stand in ascending order. Without tiers lastTier is one
    // below the largest int, so that adding 1 cannot overflow.
    Within(record.currentTier, 1, lastTier + 1, "currentTier");
    // Claims stop at lastTier itself: the extra step past it is a valid current tier but not a
    // claimable one.
    for (std::vector<int>* claimed : {&record.freeClaimedId, &record.premiumClaimedId}) {
        DropIf(
            *claimed, [&](int tier) { return tier < 1 || tier > lastTier; }, "ClaimedId");
        UniqueAndAtMost(
            *claimed, claimed->size(), [](int tier) { return tier; }, "ClaimedId");
    }
    DateTime now = DateTime::Now();
    if (record.endTime.IsDefault()) {
        DateTime end = season.endTime;
        constexpr auto seasonStep = std::chrono::days(BattlePass::seasonDays);
        // Moves an end that has passed forward by whole seasons until it lies ahead. If a season
        // were 30 days and the end 65 days ago, 65 / 30 gives 2, plus 1 makes 3 seasons, so the
        // new end is 25 days from now. An end exactly at now moves one full season.
        if (!end.IsDefault() && end <= now) end = end + seasonStep * ((now - end) / seasonStep + 1);
        // A config without an end leaves the default date, so the next start tries again.
        record.endTime = end;
    } else {
        // A season ends at most one season after the config's end or now, whichever is later.
        NotAfter(record.endTime, Later(now, season.endTime).AddDays(BattlePass::seasonDays), "battle pass endTime");
    }
    return record;
}

IslandQuestData UserDataBuilder::CreateIslandQuestData(const UserData* saved) {
    IslandQuestData record = saved ? saved->islandQuestData : IslandQuestData{};
    std::shared_ptr<const IslandQuestConfigs> config = GetIslandQuestConfigs();
    IslandQuestValue value = config ? config->islandQuestValue : IslandQuestValue{};
    const int crowd = GetIslandQuestRequirePlayerCount();
    record.playerCount = Kept(record.playerCount, crowd);
    // std::max keeps the bounds in order when the configured crowd is below 1.
    Within(record.playerCount, 1, std::max(1, crowd), "island playerCount");
    Within(record.winStreak, 0, std::max(0, value.requireWinStreak), "island winStreak");
    const DateTime now = DateTime::Now();
    // The hours are turned into a double before the multiplication, so a large value cannot
    // overflow an int.
    NotAfter(record.endTime, now.AddSeconds(static_cast<double>(value.availableTimeHours) * 3600.0), "island endTime");
    // The longer of the two waits is the bound, whichever result started it: 30 minutes after a
    // loss and 60 after a win give 60.
    const int reloadMinutes = std::max(value.loseReloadTimeMinutes, value.winReloadTimeMinutes);
    NotAfter(record.reloadTime, now.AddSeconds(reloadMinutes * 60.0), "island reloadTime");
    return record;
}

AncientClimbData UserDataBuilder::CreateAncientClimbData(const UserData* saved) {
    AncientClimbData record = saved ? saved->ancientClimbData : AncientClimbData{};
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    AncientClimbValue value = config ? config->ancientClimbValue : AncientClimbValue{};
    // The most wins and racers any stage asks for.
    int wins = 0, racers = 1;
    // Stages that ask for 5, 7 and 10 wins give 10. racers starts at 1, so racers - 1 below is
    // never negative.
    for (const AncientStageValue& stage : value.ancientStages) {
        wins = std::max(wins, stage.requireLevel);
        racers = std::max(racers, stage.requirePlayer);
    }
    // Without stages there is nothing to measure against, so the lists and wins are left
    // practically unbounded and not cut to zero.
    if (value.ancientStages.empty()) wins = racers = std::numeric_limits<int>::max();
    // One event length from now; it bounds the event's end and the rivals' win times alike.
    const DateTime latest = DateTime::Now().AddSeconds(static_cast<double>(value.availableTimeHours) * 3600.0);
    Within(record.winLevel, 0, wins, "ancient climb winLevel");
    NotAfter(record.endTime, latest, "ancient climb endTime");
    // One place belongs to the player, so 100 racers leave room for 99 rivals. The first ones in
    // the list stay.
    if (record.players.size() > static_cast<std::size_t>(racers - 1)) {
        Repaired("ancient climb players", "a list of " + std::to_string(record.players.size()) + " entries");
        record.players.resize(static_cast<std::size_t>(racers - 1));
    }
    std::shared_ptr<const ProfileConfigs> profile = GetProfileConfigs();
    for (AncientClimbPlayer& rival : record.players) {
        CutText(rival.userName, saved::rivalNameLimit, "rival userName");
        if (!KnownAvatar(profile, rival.avatarId)) {
            Repaired("rival avatarId", std::to_string(rival.avatarId));
            rival.avatarId = 1;
        }
        // One time per win, so no rival needs more times than the longest stage has wins. The cut
        // comes before the loop and the sort, which keeps both short for an overlong list.
        if (rival.winLevelTimes.size() > static_cast<std::size_t>(wins)) {
            Repaired("rival winLevelTimes", "a list of " + std::to_string(rival.winLevelTimes.size()) + " entries");
            rival.winLevelTimes.resize(static_cast<std::size_t>(wins));
        }
        for (DateTime& time : rival.winLevelTimes) NotAfter(time, latest, "rival winLevelTimes");
        // Restores the ascending order the field promises, whatever order the document had.
        std::sort(rival.winLevelTimes.begin(), rival.winLevelTimes.end());
        // Must follow the cut above: a rival with 3 remaining times and a saved winLevel of 4 gets
        // 3.
        Within(rival.winLevel, 0, static_cast<int>(rival.winLevelTimes.size()), "rival winLevel");
    }
    return record;
}

QuestData UserDataBuilder::CreateQuestData(const UserData* saved) {
    QuestData record = saved ? saved->questData : QuestData{};
    std::shared_ptr<const QuestConfigs> config = GetQuestConfigs();
    DropIf(
        record.questTypes, [](const QuestTypeData& q) { return NoMember(q.questType); }, "questTypes");
    UniqueAndAtMost(
        record.questTypes, 2, [](const QuestTypeData& q) { return q.questType; }, "questTypes");
    const DateTime latest = DateTime::Now().AddDays(saved::questPeriodDays);
    for (QuestTypeData& quest : record.questTypes) {
        // Null when the config is missing or has no entry for this quest type; the task list then
        // loses only repeated ids.
        const QuestTypeValue* pool = config ? config->questValue.Find(quest.questType) : nullptr;
        NotBelowZero(quest.points, "quest points");
        NotAfter(quest.endTime, latest, "quest endTime");
        // A negative taskCount is raised to 0 before the cast, which would otherwise turn it into
        // a huge limit.
        const std::size_t tasks = pool ? static_cast<std::size_t>(std::max(0, pool->taskCount)) : quest.tasks.size();
        UniqueAndAtMost(
            quest.tasks, tasks, [](const TaskData& t) { return t.id; }, "quest tasks");
        for (TaskData& task : quest.tasks) NotBelowZero(task.points, "task points");
    }
    return record;
}

InfinityGameData UserDataBuilder::CreateInfinityGameData(const UserData* saved) {
    InfinityGameData record = saved ? saved->infinityGameData : InfinityGameData{};
    auto& played = record.playedLevelIds;
    constexpr auto limit = static_cast<std::size_t>(SmallFeatures::playedLevelLimit);
    if (played.size() > limit) {
        Repaired("playedLevelIds", "a list of " + std::to_string(played.size()) + " entries");
        // The list runs from oldest to newest, so the surplus is taken from the front: of 23 saved
        // levels the first 3 go.
        played.erase(played.begin(), played.end() - static_cast<std::ptrdiff_t>(limit));  // the latest stay
    }
    return record;
}

}  // namespace vorn
