#pragma once
// The "Quest" page: the daily and the weekly quest on two tabs. Each tab has a panel (countdown, points, three
// milestone bars and markers with a preview of their gifts) and its task rows. Claiming a task adds its
// points, hands out every milestone newly reached at once, and animates the bars; the gifts' cards are shown
// when the bars have filled.
#include <array>
#include <vector>

#include "core/EventManager.h"
#include "core/TimerManager.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/Reward.h"
#include "ui/Page.h"
#include "userdata/UserData.h"
#include "userdata/configs/QuestConfigs.h"

namespace vorn {

class CollectPackRewardComponent;
class ParticleCollector;
class QuestStepComponent;
class TaskComponent;

// The payload of "HideQuestStepGiftInfo".
struct QuestStepGiftInfo {
    QuestType questType = QuestType::Daily;
    QuestStep questStep = QuestStep::Nune;
};

class BaseQuestComponent : public Component {
  public:
    static constexpr double barDelay = 1.0;
    static constexpr double barDuration = 0.5;

    QuestType type = QuestType::Daily;
    TimerManager* timer = nullptr;
    std::array<Slider*, 3> sliders{};  // bars one, two, three
    Label* value = nullptr;
    std::vector<QuestStepComponent*> questSteps;
    CollectPackRewardComponent* collectReward = nullptr;
    Object* collectPanel = nullptr;
    Object* pointIcon = nullptr;  // the points' picture, where claimed points fly to
    // Gifts handed out at a claim, shown once the bars have filled.
    std::vector<RewardValue> pending;

    virtual void Init();
    // The countdown to the quest's end; a hidden tab's countdown stops, so showing the tab starts it again.
    void StartTimer();
    // Shows the cards of gifts already granted (the hand-out happens at the claim); its button only closes.
    void ShowCollected(const std::vector<RewardValue>& granted);
    void CloseCollected();
    void Awake() override;
    void OnDestroy() override;

  private:
    void ClaimTask(const EventPayload& payload);
    void CollectPoint();
    void SetBars(const std::array<float, 3>& fills);
    Tween barTween;
};

class DailyQuestComponent : public BaseQuestComponent {};
class WeeklyQuestComponent : public BaseQuestComponent {};

class QuestStepComponent : public Component {
  public:
    QuestType type = QuestType::Daily;
    QuestStep step = QuestStep::One;
    Label* pointCount = nullptr;
    Object* packInfo = nullptr;
    Object* packCards = nullptr;
    Object* tik = nullptr;
    bool isShowing = false;
    bool isInitialized = false;

    void Init();
    void ShowInfo();
    void Collect();
    void Awake() override;
    void OnDestroy() override;

  private:
    void HideQuestStepGiftInfo(const EventPayload& payload);
};

class TaskComponent : public Component {
  public:
    static constexpr double dropDelay = 0.05;
    static constexpr double dropDuration = 0.5;
    // A claim's flight: one point picture for every few points, never a lone one nor a swarm.
    static constexpr int pointsPerParticle = 4;
    static constexpr int minParticles = 3;
    static constexpr int maxParticles = 10;

    Object* back = nullptr;
    Label* description = nullptr;
    Image* icon = nullptr;
    Object* progressObject = nullptr;
    Slider* progress = nullptr;
    Label* progressValue = nullptr;
    Object* reroll = nullptr;
    Object* dailyPoint = nullptr;
    Label* dailyPointText = nullptr;
    Object* weeklyPoint = nullptr;
    Label* weeklyPointText = nullptr;
    Object* claim = nullptr;
    Object* completeObject = nullptr;
    Object* completedObject = nullptr;
    Object* lockObject = nullptr;
    ParticleCollector* dailyPointParticles = nullptr;
    ParticleCollector* weeklyPointParticles = nullptr;

    QuestType questType = QuestType::Daily;
    int taskIndex = 0;
    int taskId = 0;
    TaskData taskData;
    TaskValue taskValue;
    bool isClaim = false;
    bool isReroll = false;

    void Init(QuestType type, int index);
    void Claim();
    void Reroll();
    void PlayAnimation();

  private:
    void RefreshState();
    void ShowNoAds();
    void ShowCancelAds();
    void Rerolled();
};

struct QuestTypeState {
    QuestType questType = QuestType::Daily;
    BaseQuestComponent* questComponent = nullptr;
    Image* buttonImage = nullptr;
    std::string buttonSelectSprite;
    std::string buttonUnSelectSprite;
    Label* buttonText = nullptr;
    Color selectColor;
    Color unSelectColor;
    Object* questContent = nullptr;
    std::vector<TaskComponent*> quests;
};

class QuestController : public Page {
  public:
    static constexpr const char* name = "Quest";

    std::vector<QuestTypeState> questTypes;
    Object* info = nullptr;

    void ShowPage(const PageData& data) override;

    void DailyQuest();
    void WeeklyQuest();
    void ShowInfo();
    void HideInfo();
    // A panel's countdown ran out while the page is open: the ended quest starts anew here and now.
    void QuestEnded();

  private:
    void SetUp();
    void Select(QuestType type);
    QuestType selected = QuestType::Daily;
};

}  // namespace vorn
