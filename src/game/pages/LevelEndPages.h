#pragma once
// The small pages that end or interrupt a level: lost (with or without boosters to choose for the replay),
// confirm a reload, confirm leaving, and the two that only inform about ads. None keeps state of its own.
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "level/Level.h"
#include "ui/Page.h"

namespace vorn {

class HeartController;
class BaseBooster;

// Replay needs a heart or unlimited hearts; without, the heart shop opens and nothing is charged.
bool CanReplay();
// The scene changes "Game" -> `toScene` behind the loading screen.
void ChangeScene(const std::string& toScene);
// The title of the run's level: "Endless Mode", or "Level N".
void SetLevelTitle(Label* label);

// Where a lost level ends: "LockBoosterLevelFailed" for a level below both booster unlock levels (or one the
// list lacks), else "LevelFailed".
std::string LevelFailedPageName(const LevelData* entry, int scissorUnlockLevel, int timerUnlockLevel);
// The same for the run's level, opened over everything (the level is lost at this point).
void ShowLevelFailed();

class LevelFailedController : public Page {
  public:
    Label* levelText = nullptr;
    std::vector<BaseBooster*> boosters;  // the booster buttons go into `boosterBar`
    Object* boosterBar = nullptr;

    void ShowPage(const PageData& data) override;
    void Replay();
    void Close();
};

class LockBoosterLevelFailedController : public Page {
  public:
    Label* levelText = nullptr;
    HeartController* heartController = nullptr;

    void ShowPage(const PageData& data) override;
    void Replay();
    void Close();
};

class ReloadController : public Page {
  public:
    HeartController* heartController = nullptr;

    void ShowPage(const PageData& data) override;
    void HidePage(const PageData& data) override;
    void Reload();
};

class LeaveController : public Page {
  public:
    HeartController* heartController = nullptr;

    void ShowPage(const PageData& data) override;
    void Leave();
};

// Only informs; its close control is the page's Back. "CancelAds" uses it too, having no class of its own.
class NoAdsController : public Page {
  public:
    void ShowPage(const PageData&) override {}
};

}  // namespace vorn
