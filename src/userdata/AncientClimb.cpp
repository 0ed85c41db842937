/*
 * Keeps the saved state of a timed climb in which the player races invented rivals through stages.
 * SaveAncientClimbStartReward opens the time window and grants the reward,
 * SaveAncientClimbStartedStage begins a race, and SaveAncientClimbPlayers draws every rival's win
 * times in advance. From then on a rival's progress is only a matter of comparing those times with
 * the clock. The state lives in the user data's ancientClimbData; edits go through ChangeUserData,
 * whose callback returns false when it has changed nothing.
 */
#include "userdata/AncientClimb.h"

#include <algorithm>
#include <chrono>

#include "platform/Random.h"
#include "userdata/ClampedMath.h"
#include "userdata/RewardGrant.h"
#include "userdata/configs/PlayersConfigs.h"
#include "userdata/configs/ProfileConfigs.h"

namespace vorn {

namespace {

constexpr int rivalDrawMin = 30;
constexpr int rivalDrawEnd = 200;  // exclusive
constexpr int rivalFullGoalDraw = 50;

const AncientStageValue* StageOf(const AncientClimbValue& climb, AncientStage stage) {
    return climb.FindStage(stage);
}

// Leaves the stages and the end time alone; the two resets that call it treat those differently.
void ClearRace(AncientClimbData& climb) {
    climb.isStarted = false;
    climb.winLevel = 0;
    climb.players.clear();
}

}  // namespace

// Turns a draw into a number of wins. From 50 up a rival reaches the whole goal, which covers 150
// of the 170 possible draws (30 to 199). Below that the share is twice the draw in percent,
// rounded down: a draw of 30 with a goal of 7 gives 4.
int AncientClimb::RivalWinCount(int draw, int goal) {
    if (draw >= rivalFullGoalDraw) return goal;
    float share = static_cast<float>(2 * draw) / 100.0f;
    return static_cast<int>(share * static_cast<float>(goal));
}

int AncientClimb::RivalSpanMinutes(AncientStage stage) {
    switch (stage) {
        case AncientStage::Stage1:
            return 60;
        case AncientStage::Stage2:
            return 90;
        default:
            return 120;
    }
}

// Checks the unlock, the running race and the player's level, but not the window's end time; a
// caller that cares about the window must compare that itself.
bool AncientClimb::IsActive(const UserData& data, const AncientClimbValue& climb) const {
    const AncientClimbData& saved = data.ancientClimbData;
    return saved.isUnlocked && saved.isStarted && data.privateData.level >= climb.unlockLevel;
}

void AncientClimb::UnlockAncientClimb() {
    ChangeUserData("UnlockAncientClimb", [](UserData& data) {
        if (data.ancientClimbData.isUnlocked) return false;
        data.ancientClimbData.isUnlocked = true;
        return true;
    });
}

std::shared_ptr<const AncientStageValue> AncientClimb::GetAncientConfigStage(AncientStage stage) {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return nullptr;
    const AncientStageValue* entry = StageOf(config->ancientClimbValue, stage);
    if (!entry) return nullptr;
    // Shares ownership of the whole config while pointing at one entry inside it, so the entry
    // stays valid for as long as the caller holds the pointer.
    return {config, entry};
}

int AncientClimb::GetAncientConfigRequirePlayer(AncientStage stage) {
    std::shared_ptr<const AncientStageValue> entry = GetAncientConfigStage(stage);
    // A missing config or stage reads as 0 here and in the level getter, and as an empty reward in
    // the one after.
    return entry ? entry->requirePlayer : 0;
}
int AncientClimb::GetAncientConfigRequireLevel(AncientStage stage) {
    std::shared_ptr<const AncientStageValue> entry = GetAncientConfigStage(stage);
    return entry ? entry->requireLevel : 0;
}
Reward AncientClimb::GetAncientConfigStageReward(AncientStage stage) {
    std::shared_ptr<const AncientStageValue> entry = GetAncientConfigStage(stage);
    return entry ? entry->reward : Reward{};
}
float AncientClimb::GetAncientConfigAvailableTime() {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    // Without a config the default of AncientClimbValue applies.
    return (config ? config->ancientClimbValue : AncientClimbValue{}).availableTimeHours;
}

bool AncientClimb::SaveAncientClimbStartReward() {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return false;
    const AncientClimbValue& climb = config->ancientClimbValue;
    std::shared_ptr<const UserData> data = ReadUserData();
    const AncientClimbData& saved = data->ancientClimbData;
    // A default end time means no window has been opened since the last full reset. The end moment
    // itself still counts as open.
    bool windowOpen = !saved.endTime.IsDefault() && saved.endTime >= DateTime::Now();
    if (!saved.isUnlocked || data->privateData.level < climb.unlockLevel || windowOpen) return false;
    // The window is written before the grant: a second confirm then finds it open and grants nothing.
    ResetAncientClimbState();
    // Must follow the reset, which clears the end time and would otherwise wipe the new window.
    SaveAncientClimbEndTime();
    RewardGrant::ReceiveInFull(FlattenReward(climb.startReward));
    return true;
}

void AncientClimb::SaveAncientClimbStartedStage(AncientStage stage) {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return;
    bool started = ChangeUserData("SaveAncientClimbStartedStage", [&](UserData& data) {
        AncientClimbData& climb = data.ancientClimbData;
        // A race already running is not restarted, so its rivals and wins survive a second call.
        if (!climb.isUnlocked || climb.isStarted || data.privateData.level < config->ancientClimbValue.unlockLevel)
            return false;
        climb.isStarted = true;
        climb.startedStage = stage;
        return true;
    });
    // Runs after the change above because it reads the saved startedStage to pick the goal and the
    // number of rivals.
    if (started) SaveAncientClimbPlayers();
}

void AncientClimb::SaveAncientClimbPlayers() {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return;
    std::shared_ptr<const PlayersConfigs> names = GetPlayersConfigs();
    std::shared_ptr<const ProfileConfigs> avatars = GetProfileConfigs();
    DateTime now = DateTime::Now();
    ChangeUserData("SaveAncientClimbPlayers", [&](UserData& data) {
        AncientClimbData& climb = data.ancientClimbData;
        const AncientStageValue* stage = StageOf(config->ancientClimbValue, climb.startedStage);
        climb.players.clear();
        if (!stage) return true;  // refused when the config is loaded: a race without rivals
        int goal = stage->requireLevel;
        int span = RivalSpanMinutes(climb.startedStage);
        Random& random = GameRandom();
        // requirePlayer counts the player too: a value of 5 makes 4 rivals.
        for (int i = 0; i < stage->requirePlayer - 1; ++i) {
            AncientClimbPlayer rival;
            // With no names loaded the rival keeps its default name. The empty check also keeps
            // the draw from getting an empty range; the avatars below work the same way.
            if (names && !names->players.empty())
                rival.userName =
                    names->players[static_cast<std::size_t>(random.Int(0, static_cast<int>(names->players.size())))]
                        .userName;
            if (avatars && !avatars->avatars.empty())
                rival.avatarId =
                    avatars->avatars[static_cast<std::size_t>(random.Int(0, static_cast<int>(avatars->avatars.size())))]
                        .id;
            int wins = RivalWinCount(random.Int(rivalDrawMin, rivalDrawEnd), goal);
            std::vector<int> offsets;
            // Each win falls on a whole minute from 1 to span - 1, so 1 to 59 in the first stage.
            // Two wins may share a minute.
            for (int win = 0; win < wins; ++win) offsets.push_back(random.Int(1, span));
            // IsAncientClimbStageFinished takes the last entry as the moment of the final win, so
            // the times must be in ascending order.
            std::sort(offsets.begin(), offsets.end());
            for (int minutes : offsets) rival.winLevelTimes.push_back(now + std::chrono::minutes(minutes));
            climb.players.push_back(std::move(rival));
        }
        return true;
    });
}

void AncientClimb::SaveAncientClimbWinLevel() {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return;
    ChangeUserData("SaveAncientClimbWinLevel", [&](UserData& data) {
        AncientClimbData& climb = data.ancientClimbData;
        if (!IsActive(data, config->ancientClimbValue)) return false;
        const AncientStageValue* stage = StageOf(config->ancientClimbValue, climb.startedStage);
        int goal = stage ? stage->requireLevel : 0;
        // Stops at the stage's goal, so further wins change nothing. A stage missing from the
        // config has a goal of 0, which keeps a fresh race at 0.
        int wins = std::min(AddClamped(climb.winLevel, 1), goal);
        if (wins == climb.winLevel) return false;
        climb.winLevel = wins;
        return true;
    });
}

// Stores the given count for one rival, ignoring an index outside the list. It has no part in
// deciding the race, which goes by winLevelTimes.
void AncientClimb::SaveAncientClimbPlayerWinLevel(int index, int winLevel) {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return;
    ChangeUserData("SaveAncientClimbPlayerWinLevel", [&](UserData& data) {
        auto& players = data.ancientClimbData.players;
        if (!IsActive(data, config->ancientClimbValue)) return false;
        if (index < 0 || index >= static_cast<int>(players.size())) return false;
        AncientClimbPlayer& rival = players[static_cast<std::size_t>(index)];
        if (rival.winLevel == winLevel) return false;
        rival.winLevel = winLevel;
        return true;
    });
}

// True when a rival has reached the goal before the player. It is false once the player has
// reached it too, and when no race is active.
bool AncientClimb::IsAncientClimbStageFinished() {
    std::shared_ptr<const AncientClimbConfigs> config = GetAncientClimbConfigs();
    if (!config) return false;
    std::shared_ptr<const UserData> data = ReadUserData();
    if (!IsActive(*data, config->ancientClimbValue)) return false;
    const AncientClimbData& climb = data->ancientClimbData;
    // A race saved without a stage is judged by the first stage's goal.
    AncientStage started = climb.startedStage == AncientStage::None ? AncientStage::Stage1 : climb.startedStage;
    const AncientStageValue* stage = StageOf(config->ancientClimbValue, started);
    if (!stage) return false;
    int goal = stage->requireLevel;
    if (climb.winLevel >= goal) return false;
    DateTime now = DateTime::Now();
    return std::any_of(climb.players.begin(), climb.players.end(), [&](const AncientClimbPlayer& rival) {
        // Only a rival drawn with the full number of wins can finish: with a goal of 7, one with 4
        // times never does. The empty check protects back() when the goal is 0.
        return static_cast<int>(rival.winLevelTimes.size()) == goal && !rival.winLevelTimes.empty() &&
               rival.winLevelTimes.back() <= now;
    });
}

void AncientClimb::SaveAncientClimbCompletedStage(AncientStage stage) {
    ChangeUserData("SaveAncientClimbCompletedStage", [&](UserData& data) {
        if (data.ancientClimbData.completedStage == stage) return false;
        data.ancientClimbData.completedStage = stage;
        return true;
    });
}

void AncientClimb::SaveAncientClimbEndTime() {
    double hours = GetAncientConfigAvailableTime();
    // The window runs from the moment of this call; 2 hours become 7200 seconds.
    DateTime end = DateTime::Now().AddSeconds(hours * 3600.0);
    ChangeUserData("SaveAncientClimbEndTime", [&](UserData& data) {
        data.ancientClimbData.endTime = end;
        return true;
    });
}

void AncientClimb::ResetAncientStageState() {
    ChangeUserData("ResetAncientStageState", [](UserData& data) {
        AncientClimbData& climb = data.ancientClimbData;
        ClearRace(climb);
        // Ends the race but stays in the same climb: the completed stage and the end time are
        // kept, and the started stage falls back to the last completed one.
        climb.startedStage = climb.completedStage;
        return true;
    });
}

// Forgets the whole climb, window included, but leaves the unlock in place.
void AncientClimb::ResetAncientClimbState() {
    ChangeUserData("ResetAncientClimbState", [](UserData& data) {
        AncientClimbData& climb = data.ancientClimbData;
        ClearRace(climb);
        climb.startedStage = AncientStage::None;
        climb.completedStage = AncientStage::None;
        climb.endTime = DateTime{};
        return true;
    });
}

AncientStage AncientClimb::GetAncientClimbStartedStage() {
    return ReadUserData()->ancientClimbData.startedStage;
}
AncientStage AncientClimb::GetAncientClimbCompletedStage() {
    return ReadUserData()->ancientClimbData.completedStage;
}
int AncientClimb::GetAncientClimbWinLevel() {
    return ReadUserData()->ancientClimbData.winLevel;
}
int AncientClimb::GetAncientClimbPlayerWinLevel(int index) {
    std::shared_ptr<const UserData> data = ReadUserData();
    const auto& players = data->ancientClimbData.players;
    // An index outside the list gives 0, the same as a rival without wins.
    if (index < 0 || index >= static_cast<int>(players.size())) return 0;
    return players[static_cast<std::size_t>(index)].winLevel;
}
// Returns a copy, so later saves do not show in it and edits to it are not saved.
std::vector<AncientClimbPlayer> AncientClimb::GetAncientClimbPlayers() {
    return ReadUserData()->ancientClimbData.players;
}
DateTime AncientClimb::GetAncientClimbEndTime() {
    return ReadUserData()->ancientClimbData.endTime;
}

}  // namespace vorn
