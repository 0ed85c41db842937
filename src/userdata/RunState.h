#pragma once
// The state of one run, handed from scene to scene: the level to play and its mode, the chosen boosters, and
// the rewards the menu has still to show arriving. Saved with the tree, rebuilt at every start. The plain
// setters save only when the value changes.
#include "userdata/EventFlags.h"

namespace vorn {

class RunState : public virtual EventFlags {
  public:
    void SaveRuntimeFirstTimeLoaded(bool state);
    bool IsRuntimeFirstTimeLoaded();
    void SaveRuntimeLevel(int level);
    int GetRuntimeLevel();
    void SaveRuntimeScissorBooster(bool state);
    bool GetRuntimeScissorBooster();
    void SaveRuntimeTimerBooster(bool state);
    bool GetRuntimeTimerBooster();
    void SaveRuntimeInfinityLevel(bool state);
    bool IsRuntimeInfinityLevel();

    // reset: 0, else the amount is added. Always saves.
    void SaveRuntimeWinCoin(bool reset, int amount);
    int GetRuntimeWinCoin();
    // The same for battle-pass keys, only while the pass is unlocked and the level has reached its unlock level.
    void SaveRuntimeWinKey(bool reset, int amount);
    int GetRuntimeWinKey();

    bool IsRuntimeIslandQuestFinished();
    bool IsRuntimeIslandQuestPlayed();
    int GetRuntimeIslandQuestCoinCount();
    // Only while the island quest is unlocked and reached: reset stores the start crowd + 1 (nothing to
    // animate), else the current crowd.
    void SaveRuntimeIslandQuestPlayerCount(bool reset);
    int GetRuntimeIslandQuestPlayerCount();
    // Stores false unless the climb is unlocked and started; nothing below its unlock level.
    void SaveRuntimeAncientClimbWin(bool state);
    bool IsRuntimeAncientClimbWin();

  protected:
    // Stores `value` in the run field and saves, only when it differs.
    template <class T>
    void SaveRunField(const char* operation, T RuntimeData::*field, T value) {
        ChangeUserData(operation, [&](UserData& data) {
            if (data.runtimeData.*field == value) return false;
            data.runtimeData.*field = value;
            return true;
        });
    }
};

}  // namespace vorn
