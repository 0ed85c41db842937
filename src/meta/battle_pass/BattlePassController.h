#pragma once
// The "BattlePass" page: the season countdown, the current tier and its keys, one row per tier with a free
// and a premium cell, the premium bonus bank after the last row, the premium track's activation panel, an
// information panel, the first visit's tutorial and a panel that shows what a pack claim brought.
#include <vector>

#include "core/EventManager.h"
#include "core/TimerManager.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollRect.h"
#include "meta/battle_pass/BattlePassItems.h"
#include "ui/Page.h"

namespace vorn {

class CollectPackRewardComponent;

class BattlePassController : public Page {
  public:
    static constexpr const char* name = "BattlePass";
    static constexpr double moveDelay = 0.1;
    static constexpr double tutorialDelay = 0.5;

    TimerManager* battlePassTimer = nullptr;
    Object* keyObject = nullptr;
    Label* keyText = nullptr;
    Slider* keySlider = nullptr;
    Label* tierText = nullptr;
    std::string battlePassStep;           // the row template
    std::string bonusBankBattlePassItem;  // the bonus bank's template
    Object* activate = nullptr;
    Object* infoPanel = nullptr;
    ScrollRect* scrollRect = nullptr;
    Object* content = nullptr;
    Object* tutorial = nullptr;
    Object* tutorialSpot = nullptr;  // where the lifted cell stands inside the overlay
    Object* activatePanel = nullptr;
    TimerManager* activateTimer = nullptr;
    Object* down = nullptr;
    CanvasGroup* downGroup = nullptr;
    Object* collectPanel = nullptr;
    CollectPackRewardComponent* collectPackRewardPanel = nullptr;

    std::vector<BattlePassStep*> battlePassSteps;
    BonusBankBattlePassItem* bonusBank = nullptr;
    int id = -1;
    bool isTutorial = false;
    BattlePassStep* target = nullptr;
    bool tutorialIsDone = false;

    void SetPageEvents() override;
    void ShowPage(const PageData& data) override;
    void Destroy() override;

    void InitBattlePass(bool forceState);
    void ShowTutorial(bool state);
    void EndTutorial() { ShowTutorial(false); }
    void MoveToTarget();
    void Activate();
    void HideActivate();
    void ReceiveData();
    void Info();
    void HideInfo();
    CollectPackRewardComponent* GetCollectPackRewardComponent() const { return collectPackRewardPanel; }
    // Shows the cards of rewards already granted; its button only closes it.
    void ShowCollected(const std::vector<RewardValue>& granted);
    void CloseCollected();

  private:
    void UpdateBattlePass(const EventPayload&);
    void StartSeasonTimer();
    void SeasonEnded();
    void SetHeader(bool forceState);
    void SetRows(bool forceState);
    static Task Tutorial(BattlePassController* self, bool state);
    static Task Move(BattlePassController* self);
    Weak<Object> liftedCell;
};

}  // namespace vorn
