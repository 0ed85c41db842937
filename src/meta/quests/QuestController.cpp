/*
 * Runs the quest screen from stored data: SetUp fills the panels and task rows from UserManager,
 * and Select then shows one tab and restarts its countdown. A claim first saves the points and the
 * task's state, then lets QuestGifts::Collect grant the gifts, queues them on the panels and sends
 * ClaimTask. Each panel answers that event by moving its bars, after which CollectPoint updates
 * the number, the gift cards and the ticks. The animations only display what is already saved, so
 * cutting one short loses no reward.
 */
#include "meta/quests/QuestController.h"

#include <algorithm>

#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Layout.h"
#include "meta/battle_pass/BattlePassItems.h"
#include "meta/quests/QuestGifts.h"
#include "meta/quests/TaskText.h"
#include "meta/rewards/CollectPackRewardComponent.h"
#include "meta/rewards/CollectParticleManager.h"
#include "meta/rewards/ParticleCollector.h"
#include "platform/Vibration.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAd.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Accepts null, so a template may leave out a part without each caller having to check for it.
void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

void Open(const std::string& pageName) {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName(pageName, true);
}

std::string QuestName(QuestType type) {
    return std::string(records::EnumName(type));
}

}  // namespace

// --- Page ------------------------------------------------------------------------------------------------------

void QuestController::ShowPage(const PageData&) {
    UserManager& user = UserManager::Instance();
    // The first visit unlocks the quests. The event makes the menu's quest button read the state
    // again and put its pointer away.
    if (!user.IsQuestUnlocked()) {
        user.UnlockQuest();
        EventManager::Instance().SendGlobalEvent("UpdateQuest");
    }
    SetUp();
    Select(QuestType::Daily);
    // Daily is the default tab; Weekly replaces it only when the user data names Weekly as the
    // quest with a task to claim.
    if (user.GetQuestTypeClaimTaskAvailable() == QuestType::Weekly) Select(QuestType::Weekly);
}

void QuestController::SetUp() {
    for (QuestTypeState& state : questTypes)
        if (state.questComponent) state.questComponent->Init();
    // Each row is given its quest type and its place in the list, which it keeps in order to find
    // its task again after a reroll.
    for (QuestTypeState& state : questTypes)
        for (size_t i = 0; i < state.quests.size(); ++i)
            if (state.quests[i]) state.quests[i]->Init(state.questType, static_cast<int>(i));
}

// Both quests are checked, whichever countdown ran out, because the two can end together. New
// tasks must be saved before SetUp reads them, and Select(selected) then keeps the player on the
// open tab and starts its countdown again.
void QuestController::QuestEnded() {
    UserManager& user = UserManager::Instance();
    if (!user.IsQuestUnlocked() || user.GetLevel() < user.GetQuestUnlockLevel()) return;
    const DateTime now = DateTime::Now();
    if (user.GetQuestEndTime(QuestType::Daily) < now) user.SaveDailyQuest();
    if (user.GetQuestEndTime(QuestType::Weekly) < now) user.SaveWeeklyQuest();
    SetUp();
    Select(selected);
}

void QuestController::Select(QuestType type) {
    selected = type;
    for (QuestTypeState& state : questTypes) {
        // Inside the loop this local hides the member of the same name, which was already set
        // above and is what QuestEnded uses later.
        const bool selected = state.questType == type;
        if (state.buttonImage)
            state.buttonImage->sprite = selected ? state.buttonSelectSprite : state.buttonUnSelectSprite;
        if (state.buttonText) state.buttonText->color = selected ? state.selectColor : state.unSelectColor;
        Show(state.questContent, selected);
        if (!selected) continue;
        if (state.questComponent) state.questComponent->StartTimer();
        for (TaskComponent* task : state.quests)
            if (task) task->PlayAnimation();
    }
}

void QuestController::DailyQuest() {
    Select(QuestType::Daily);
}
void QuestController::WeeklyQuest() {
    Select(QuestType::Weekly);
}
void QuestController::ShowInfo() {
    Show(info, true);
}
void QuestController::HideInfo() {
    Show(info, false);
}

// --- Panel -----------------------------------------------------------------------------------------------------

void BaseQuestComponent::Awake() {
    EventManager::Instance().RegisterGlobalEvent("ClaimTask", *this, &BaseQuestComponent::ClaimTask);
}

void BaseQuestComponent::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("ClaimTask", *this, &BaseQuestComponent::ClaimTask);
}

// Puts the panel straight into its present state with no animation, for a page being opened or a
// quest that has just been renewed.
void BaseQuestComponent::Init() {
    UserManager& user = UserManager::Instance();
    for (QuestStepComponent* step : questSteps)
        if (step) step->Init();
    StartTimer();
    const int points = user.GetQuestTypePoints(type);
    if (value) value->SetText(std::to_string(points));
    // A bar still moving from an earlier claim would write over the values set below.
    barTween.Kill();
    // The milestones stand in reading order, so in Persian the bars fill from the right, towards the next one.
    for (Slider* slider : sliders)
        if (slider) slider->rightToLeft = LayoutDirection::rightToLeft;
    SetBars(QuestGifts::BarFills(points, QuestGifts::RequirePoints(type)));
}

void BaseQuestComponent::StartTimer() {
    if (!timer) return;
    // The countdown may finish after the panel is gone, so the callback holds it weakly and then
    // looks for the page among its parents.
    Weak<BaseQuestComponent> self(this);
    timer->Show(UserManager::Instance().GetQuestEndTime(type).ToWallTime(), TimerType::Auto, [self] {
        if (BaseQuestComponent* panel = self.Get())
            if (QuestController* page = panel->GetObject().GetInParent<QuestController>()) page->QuestEnded();
    });
}

void BaseQuestComponent::SetBars(const std::array<float, 3>& fills) {
    for (size_t i = 0; i < sliders.size(); ++i)
        if (sliders[i]) sliders[i]->SetValue(fills[i], false);
}

// Both panels receive each claim, whichever quest the task belongs to, and each one reads the
// points of its own type. A payload that is not a BaseTask is ignored.
void BaseQuestComponent::ClaimTask(const EventPayload& payload) {
    if (!std::any_cast<BaseTask>(&payload)) return;
    const int points = UserManager::Instance().GetQuestTypePoints(type);
    const std::array<int, 3> require = QuestGifts::RequirePoints(type);
    const std::array<float, 3> fills = QuestGifts::BarFills(points, require);
    const int active = QuestGifts::ActiveBar(points, require);
    // Bars other than the active one jump to their values. With milestones at 30, 60 and 100, a
    // claim from 20 to 45 points sets the first bar to full at once, and only the second moves,
    // from 0 to 0.5.
    for (int i = 0; i < 3; ++i)
        if (i != active && sliders[i]) sliders[i]->SetValue(fills[i], false);
    // A second claim during the animation starts it anew. The gifts of the first are still in
    // pending, since only CollectPoint empties it, so they are shown together with the new ones.
    barTween.Kill();
    Slider* bar = sliders[active];
    // With no bar to animate, the number, the gifts and the ticks are brought up to date right
    // away.
    if (!bar) {
        CollectPoint();
        return;
    }
    Weak<BaseQuestComponent> self(this);
    barTween =
        TweenFloat(Life(), bar->Value(), fills[active], barDuration, [bar](float fill) { bar->SetValue(fill, false); });
    // The number and the gift cards follow the bar: the delay of 1.0 and the duration of 0.5 put
    // them 1.5 after the claim.
    barTween.SetDelay(barDelay).OnComplete([self] {
        if (BaseQuestComponent* panel = self.Get()) panel->CollectPoint();
    });
}

void BaseQuestComponent::CollectPoint() {
    if (value) value->SetText(std::to_string(UserManager::Instance().GetQuestTypePoints(type)));
    // The queue is emptied before the cards are shown, so the next claim does not show them again.
    // The clear is needed because a moved-from vector has no guaranteed content.
    std::vector<RewardValue> shown = std::move(pending);
    pending.clear();
    ShowCollected(shown);
    for (QuestStepComponent* step : questSteps)
        if (step) step->Collect();
}

void BaseQuestComponent::ShowCollected(const std::vector<RewardValue>& granted) {
    if (!collectReward || granted.empty()) return;
    Show(collectPanel, true);
    if (collectPanel) collectPanel->SetAsLastSibling();
    collectReward->Show(granted);
    collectReward->rewards.clear();  // granted at the claim; the panel only shows them
}

void BaseQuestComponent::CloseCollected() {
    if (collectReward) collectReward->rewards.clear();
    Show(collectPanel, false);
}

// --- Milestone marker ------------------------------------------------------------------------------------------

void QuestStepComponent::Awake() {
    EventManager::Instance().RegisterGlobalEvent("HideQuestStepGiftInfo", *this,
                                                 &QuestStepComponent::HideQuestStepGiftInfo);
}

void QuestStepComponent::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("HideQuestStepGiftInfo", *this,
                                               &QuestStepComponent::HideQuestStepGiftInfo);
}

void QuestStepComponent::Init() {
    isShowing = false;
    Show(packInfo, false);
    UserManager& user = UserManager::Instance();
    auto config = user.GetQuestTypeConfig(type);
    // Stays null when the config is missing or lists no gift for this step; the marker then has an
    // empty number and no preview.
    const QuestTypeGift* gift = nullptr;
    if (config)
        for (const QuestTypeGift& candidate : config->questGift)
            if (candidate.questStep == step) {
                gift = &candidate;
                break;
            }
    if (pointCount) pointCount->SetText(gift ? std::to_string(gift->requirePoints) : "");
    Collect();
    // The preview is filled once per marker. The flag is set only when a gift was found, so a
    // later Init can still fill it if the config was missing at first.
    if (!isInitialized && gift && packCards) {
        isInitialized = true;
        FillPreviewCards(*packCards, FlattenRewards(gift->rewards));
    }
}

void QuestStepComponent::Collect() {
    // Steps are compared by rank, so a collected step also ticks those before it: with Two
    // collected, the markers One and Two are ticked and Three is not.
    Show(tik, static_cast<int>(UserManager::Instance().GetQuestTypeCollectedStep(type)) >= static_cast<int>(step));
}

void QuestStepComponent::ShowInfo() {
    // Closes the other markers' previews. The payload names this marker so that its own handler
    // skips the event; otherwise isShowing would be reset before the toggle, and a second tap
    // would open the preview again instead of closing it.
    EventManager::Instance().SendGlobalEvent("HideQuestStepGiftInfo", QuestStepGiftInfo{type, step});
    isShowing = !isShowing;
    Show(packInfo, isShowing);
    if (isShowing && packInfo) packInfo->SetAsLastSibling();
}

void QuestStepComponent::HideQuestStepGiftInfo(const EventPayload& payload) {
    const auto* info = std::any_cast<QuestStepGiftInfo>(&payload);
    if (!info || (info->questType == type && info->questStep == step)) return;
    isShowing = false;
    Show(packInfo, false);
}

// --- Task row --------------------------------------------------------------------------------------------------

void TaskComponent::Init(QuestType type, int index) {
    isReroll = false;
    questType = type;
    taskIndex = index;
    UserManager& user = UserManager::Instance();
    std::optional<QuestTypeData> record = user.GetQuestData(type);
    auto config = user.GetQuestTypeConfig(type);
    // The bounds are tested before the task is read. A quest with three tasks hides the row of
    // index 3, and an id unknown to the config hides its row as well.
    const bool present = record && index >= 0 && index < static_cast<int>(record->tasks.size()) && config;
    const TaskValue* value = present ? config->FindTask(record->tasks[index].id) : nullptr;
    GetObject().SetActive(value != nullptr);
    if (!value) return;
    taskData = record->tasks[index];
    taskId = taskData.id;
    // The row keeps its own copy of the config entry, because Claim and RefreshState read it long
    // after this call.
    taskValue = *value;
    const TaskText text = TaskText::Of(taskValue, taskData, user.GetLevel());
    if (description) description->SetText(text.description);
    if (icon) icon->sprite = taskValue.Task().icon + ".svg";
    Show(progressObject, taskData.state == TaskState::Active && text.hasBar);
    if (progress) {
        progress->rightToLeft = LayoutDirection::rightToLeft;  // in Persian the bar fills from the right
        progress->SetValue(text.fill, false);
    }
    if (progressValue) progressValue->SetText(text.figure);
    RefreshState();
    Show(lockObject, taskData.state == TaskState::Lock);
}

void TaskComponent::RefreshState() {
    const BaseTask& task = taskValue.Task();
    // Point badges are shown only while the points can still be earned or claimed, so locked and
    // collected tasks have none.
    const bool live = taskData.state == TaskState::Active || taskData.state == TaskState::Complete;
    Show(reroll, taskData.state == TaskState::Active && questType == QuestType::Daily);
    Show(dailyPoint, task.dailyPoint > 0 && live);
    if (dailyPointText) dailyPointText->SetText("X" + std::to_string(task.dailyPoint));
    Show(weeklyPoint, task.weeklyPoint > 0 && live);
    if (weeklyPointText) weeklyPointText->SetText("X" + std::to_string(task.weeklyPoint));
    isClaim = taskData.state == TaskState::Complete;
    Show(claim, isClaim);
    // The two names are close: completeObject marks a finished task still to be claimed,
    // completedObject one whose reward has been collected.
    Show(completeObject, taskData.state == TaskState::Complete);
    Show(completedObject, taskData.state == TaskState::Collected);
}

void TaskComponent::Claim() {
    // RefreshState sets isClaim only for a Complete task and clears it once the task is collected,
    // so a second tap adds no points.
    if (!isClaim) return;
    UserManager& user = UserManager::Instance();
    const BaseTask task = taskValue.Task();
    // The points must be saved before QuestGifts::Collect runs below, because it reads the stored
    // total to see which milestones are reached.
    if (task.dailyPoint > 0) user.SaveQuestTypePoints(QuestType::Daily, task.dailyPoint);
    if (task.weeklyPoint > 0) user.SaveQuestTypePoints(QuestType::Weekly, task.weeklyPoint);
    user.SaveTaskState(questType, taskId, TaskState::Collected);
    // Every milestone now reached is granted here, before any animation: nothing waits on a tween.
    QuestController* page = GetObject().GetInParent<QuestController>();
    // One task can give points to both quests, so both are checked. Without a page the gifts are
    // granted all the same, but no cards are queued. The queue is filled before ClaimTask is sent,
    // as a panel without its active bar shows it at once.
    for (QuestType type : {QuestType::Daily, QuestType::Weekly}) {
        QuestGifts::HandOut out = QuestGifts::Collect(type);
        if (out.rewards.empty() || !page) continue;
        for (QuestTypeState& state : page->questTypes)
            if (state.questType == type && state.questComponent)
                state.questComponent->pending.insert(state.questComponent->pending.end(), out.rewards.begin(),
                                                     out.rewards.end());
    }
    // Reads the saved state back, so that RefreshState sees the task as Collected.
    if (std::optional<QuestTypeData> record = user.GetQuestData(questType))
        for (const TaskData& data : record->tasks)
            if (data.id == taskId) taskData = data;
    // The points fly from where their badges are now, wherever the list has scrolled; the badges go next.
    for (auto [badge, particles] :
         {std::pair{dailyPoint, dailyPointParticles}, std::pair{weeklyPoint, weeklyPointParticles}})
        if (badge && particles)
            if (CollectParticleManager* emitter = particles->collectParticleUI.collectParticleManager;
                emitter && emitter->root)
                emitter->root->SetPosition(badge->Position());
    RefreshState();
    Show(progressObject, false);
    EventManager::Instance().SendGlobalEvent("ClaimTask", task);
    for (auto [points, particles] :
         {std::pair{task.dailyPoint, dailyPointParticles}, std::pair{task.weeklyPoint, weeklyPointParticles}}) {
        if (points <= 0 || !particles) continue;
        // Whole-number division, then the limits: 10 points give 2, raised to 3; 20 points give 5;
        // 100 points give 25, cut to 10.
        particles->collectParticleUI.count = std::clamp(points / pointsPerParticle, minParticles, maxParticles);
        Weak<TaskComponent> self(this);
        particles->CollectParticle(std::nullopt, [self](float duration) {
            // The tween's value is not used; it serves as a ticker that gives a light vibration at
            // each update for the given duration.
            if (TaskComponent* row = self.Get())
                TweenFloat(row->Life(), 0, 1, duration, [](float) { Vibration::Peek(); });
        });
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent(QuestName(questType) + "Quest", "ClaimTask",
                                     std::string(records::EnumName(taskValue.taskType)));
}

void TaskComponent::Reroll() {
    // Blocks further taps while an ad is pending. The flag is cleared when the ad is missing or
    // cancelled, and by Init after a successful reroll.
    if (isReroll) return;
    isReroll = true;
    AdsManager* ads = AdsManager::Instance();
    BaseAds* current = ads ? ads->GetCurrentAds() : nullptr;
    if (!current) {
        ShowNoAds();
        return;
    }
    Weak<TaskComponent> self(this);
    current->RewardedAdRequest(
        [self] {
            if (TaskComponent* row = self.Get())
                ShowRewardedAd(*row, &TaskComponent::Rerolled, &TaskComponent::ShowCancelAds,
                               &TaskComponent::ShowNoAds);
        },
        [self] {
            if (TaskComponent* row = self.Get()) row->ShowNoAds();
        });
}

void TaskComponent::Rerolled() {
    UserManager::Instance().RerollTask(questType, taskId);
    // The row keeps its index and loads whatever task now stands there, including the new id.
    Init(questType, taskIndex);
    PlayAnimation();
}

void TaskComponent::ShowNoAds() {
    isReroll = false;
    Open("NoAds");
}

void TaskComponent::ShowCancelAds() {
    isReroll = false;
    Open("CancelAds");
}

void TaskComponent::PlayAnimation() {
    if (!back) return;
    // Squashed to half height at once, not when the tween begins, so the row is not seen at full
    // size during the delay.
    back->localScale = {1, 0.5f, 1};
    Tween drop = DOScale(*back, Vector3(1, 1, 1), dropDuration).SetDelay(dropDelay).SetEase(Ease::OutBounce);
    // Opened with its page, the rows drop in as the page shows, not while it is held unseen.
    if (Page* page = GetObject().GetInParent<Page>()) page->PlayOnceShown(drop);
}

}  // namespace vorn
