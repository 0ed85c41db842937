#pragma once
// The island quest's pages: the start page "StartIslandQuest", the search page "FindIslandQuest" where the
// crowd gathers, the island page "IslandQuest" where the crowd walks from stone to stone and thins with every
// win, and the two cool-down pages "LoseReloadIslandQuest" and "WinReloadIslandQuest".
#include <vector>

#include "core/TimerManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/Page.h"

namespace vorn {

class StartIslandQuestController : public Page {
  public:
    Object* handTutorial = nullptr;
    bool isTutorial = false;

    void ShowPage(const PageData& data) override;
    void Done();
};

class FindIslandQuestController : public Page {
  public:
    static constexpr double gatherSeconds = 2;
    Label* countText = nullptr;
    bool isTutorial = false;

    void ShowPage(const PageData& data) override;
    // Starts a quest and opens the island.
    void Done();

  private:
    Tween gathering;
};

class IslandQuestController : public Page {
  public:
    static constexpr int playersPerIcon = 4;

    Object* activeTop = nullptr;  // the header while the quest runs or has just been completed
    Label* levelText = nullptr;
    Label* playerText = nullptr;
    TimerManager* timerManager = nullptr;
    Object* iconsObject = nullptr;     // the crowd
    std::vector<Image*> icons;         // one for every 4 players
    std::vector<Object*> iconsParent;  // the step markers: 0 the landing, k the stone of streak k
    Object* failTop = nullptr;         // the header after a lost level
    Object* tapToContinue = nullptr;
    Object* infoPanel = nullptr;
    Object* collectPanel = nullptr;
    Label* collectValueText = nullptr;
    Label* shareDescriptionText = nullptr;
    bool isTutorial = false;

    // How many icons stand for a crowd of n: n / 4 rounded up.
    static int IconsFor(int players);

    void ShowPage(const PageData& data) override;

    void ShowCollect();
    void Continue();
    void HideCollect();
    void Info();
    void HideInfo();

  private:
    static Task Init(IslandQuestController* self);
    void ShowIcons(int players);
    void StandOn(int marker);
};

// Both cool-down pages: the time left until the next quest; at its end the quest is reset and the page
// closes.
class ReloadIslandQuestController : public Page {
  public:
    TimerManager* timerManager = nullptr;

    void ShowPage(const PageData& data) override;
};

Object& StartIslandQuestView(Object& parent);
Object& FindIslandQuestView(Object& parent);
Object& IslandQuestView(Object& parent);
Object& LoseReloadIslandQuestView(Object& parent);
Object& WinReloadIslandQuestView(Object& parent);

}  // namespace vorn
