#pragma once
// The ancient climb's pages: the start page "StartAncientClimb" with a card per stage, the search page
// "FindAncientClimb" that starts a race after a short search, and the race board "AncientClimb", where the
// racers climb an illustrated height one ledge per win and a decided race shows its win or try-again panel.
#include <vector>

#include "core/TimerManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/Page.h"
#include "userdata/Enums.h"

namespace vorn {

// One stage card of the start page.
class AncientStageComponent : public Component {
  public:
    AncientStage stage = AncientStage::Stage1;
    Label* rewardText = nullptr;
    Image* rewardPicture = nullptr;
    Label* stageText = nullptr;
    Label* levelText = nullptr;
    Object* completeStage = nullptr;  // the done mark
    Object* lockStage = nullptr;      // the lock mark

    void Init();
};

class StartAncientClimbController : public Page {
  public:
    Object* handTutorial = nullptr;
    bool isTutorial = false;
    std::vector<AncientStageComponent*> ancientStages;
    Object* heartIcon = nullptr;  // a new window comes with the start, and its start reward
    Label* heartText = nullptr;
    bool isFirstStage = false;

    void ShowPage(const PageData& data) override;
    void Done();
};

class FindAncientClimbController : public Page {
  public:
    static constexpr double searchSeconds = 2;
    bool isTutorial = false;
    std::vector<Image*> rivalSlots;  // avatars rolling while the search runs

    void ShowPage(const PageData& data) override;
    // Starts the next stage's race and opens the board.
    void Done();

  private:
    static Task Search(FindAncientClimbController* self);
    bool searching = false;
};

// A racer's lane on the board: the row object, the climbing icon with its avatar, the name and the wins.
struct AncientClimbUserValue {
    Object* user = nullptr;
    Object* icon = nullptr;
    Image* userIcon = nullptr;
    Label* userName = nullptr;
    Label* winLevel = nullptr;
};

class AncientClimbController : public Page {
  public:
    static constexpr double climbSeconds = 2;

    Label* levelText = nullptr;
    Label* stageText = nullptr;
    Label* prizeText = nullptr;
    Image* prizePicture = nullptr;
    TimerManager* timerManager = nullptr;
    std::vector<AncientClimbUserValue> users;  // row 0 is the player, row i rival i - 1
    Object* startLocation = nullptr;           // the foot of the climb
    Object* endLocation = nullptr;             // the summit: the goal's height
    Object* ledges = nullptr;                  // one carved ledge per win, made for the stage's goal
    Object* infoPanel = nullptr;
    Object* collectPanel = nullptr;
    // The stage reward's cards, one per entry of its pack.
    struct CollectCard {
        Object* card = nullptr;
        Image* picture = nullptr;
        Label* amount = nullptr;
    };
    std::vector<CollectCard> collectCards;
    Label* collectValueText = nullptr;
    Object* tryAgainPanel = nullptr;
    bool isTutorial = false;

    void ShowPage(const PageData& data) override;
    void HidePage(const PageData&) override;

    // Shows a won stage and pays its reward, only while that race is still running and won: a board
    // shown twice (closed and opened again within its wait) pays once.
    void ShowCollect(AncientStage stage);
    void ShowTryAgain(AncientStage stage);
    void HideCollect();
    void HideTryAgain();
    void Info();
    void HideInfo();

    // The height of `wins` on the board's climb, from the foot (0) to the summit (goal).
    float Height(int wins, int goal) const;

  private:
    static Task Init(AncientClimbController* self, int visit);
    void PlaceLedges(int goal);
    void LeaveToStart();
    int visit = 0;  // a new showing, or a hiding, ends the wait of the one before
};

Object& StartAncientClimbView(Object& parent);
Object& FindAncientClimbView(Object& parent);
Object& AncientClimbView(Object& parent);

// The art of a reward as a stage card or a panel shows it: a single reward's picture, or its pack's.
std::string StageRewardArt(AncientStage stage);
// "+300" for a single reward, the pack's name for a pack.
std::string StageRewardText(AncientStage stage);

}  // namespace vorn
