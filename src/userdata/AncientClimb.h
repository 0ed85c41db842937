#pragma once
// The ancient climb: a window of availableTimeHours in which the player races simulated rivals through up to
// three stages. A rival is a name, an avatar and a fixed list of moments at which it counts as winning a
// level, drawn when its race starts. The climb is active while unlocked, a race runs and the player's level is
// at least the unlock level.
#include <memory>
#include <vector>

#include "platform/DateTime.h"
#include "userdata/EventFlags.h"
#include "userdata/configs/AncientClimbConfigs.h"

namespace vorn {

class AncientClimb : public virtual EventFlags {
  public:
    void UnlockAncientClimb();
    // The first config entry of the stage, null when none (refused when the config is loaded).
    std::shared_ptr<const AncientStageValue> GetAncientConfigStage(AncientStage stage);
    // 0 (an empty reward) when the stage has no entry.
    int GetAncientConfigRequirePlayer(AncientStage stage);
    int GetAncientConfigRequireLevel(AncientStage stage);
    Reward GetAncientConfigStageReward(AncientStage stage);
    float GetAncientConfigAvailableTime();

    // Opens a window and grants its start reward in full, exactly once: only while unlocked, at the unlock
    // level, and with no window open (none yet, or its end passed). Resets the climb, then sets the end.
    // True when a window was opened.
    bool SaveAncientClimbStartReward();
    // Starts the race of `stage` and draws its rivals; nothing unless unlocked, no race runs and the level is
    // reached.
    void SaveAncientClimbStartedStage(AncientStage stage);
    // Draws requirePlayer - 1 rivals for the started stage (replacing any).
    void SaveAncientClimbPlayers();
    // One player win while active, up to the stage's goal.
    void SaveAncientClimbWinLevel();
    // What the race board shows for rival `index`; nothing for an index outside the list.
    void SaveAncientClimbPlayerWinLevel(int index, int winLevel);
    // The stage is lost: some rival has all the goal's wins, the last one at or before now, and the player is
    // short of the goal. False unless active.
    bool IsAncientClimbStageFinished();
    void SaveAncientClimbCompletedStage(AncientStage stage);
    // endTime = now + availableTimeHours.
    void SaveAncientClimbEndTime();
    // Ends the race; the window and the completed stage stay.
    void ResetAncientStageState();
    // Ends the race and the window; only isUnlocked stays.
    void ResetAncientClimbState();
    AncientStage GetAncientClimbStartedStage();
    AncientStage GetAncientClimbCompletedStage();
    int GetAncientClimbWinLevel();
    // 0 for an index outside the list.
    int GetAncientClimbPlayerWinLevel(int index);
    std::vector<AncientClimbPlayer> GetAncientClimbPlayers();
    DateTime GetAncientClimbEndTime();

    // A rival's win count from its draw a in [30, 200): (2a / 100) x goal in single precision, truncated, for
    // a below 50; the whole goal otherwise.
    static int RivalWinCount(int draw, int goal);
    // Minutes within which a rival of the stage makes its wins: 60, 90, or 120 from Stage3 on.
    static int RivalSpanMinutes(AncientStage stage);

  private:
    bool IsActive(const UserData& data, const AncientClimbValue& climb) const;
};

}  // namespace vorn
