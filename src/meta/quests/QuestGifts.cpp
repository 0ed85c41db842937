/*
 * Turns quest points into milestone progress and hands out the milestone gifts. RequirePoints
 * supplies the thresholds from which ActiveBar and BarFills work out the three bars, without
 * changing anything. Collect compares the saved points with the last collected step, saves the new
 * step, grants the gifts in between and returns them for display. Points must therefore be saved
 * before it is called, and calling it again with the same points grants nothing more.
 */
#include "meta/quests/QuestGifts.h"

#include <algorithm>

#include "services/analytics/AnalyticsManager.h"
#include "userdata/RewardGrant.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Index i holds the step of rank i + 1, so steps[reached - 1] turns a rank back into its step.
// Both arrays must keep the same order.
constexpr QuestStep steps[] = {QuestStep::One, QuestStep::Two, QuestStep::Three};
constexpr const char* stepNames[] = {"StepOne", "StepTwo", "StepThree"};

float Fraction(int part, int whole) {
    // Two equal thresholds leave a span of 0, which cannot be divided by; the bar then counts as
    // full.
    if (whole <= 0) return part >= 0 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

const QuestTypeGift* Gift(const QuestTypeValue& config, QuestStep step) {
    for (const QuestTypeGift& gift : config.questGift)
        if (gift.questStep == step) return &gift;
    return nullptr;
}

int Rank(QuestStep step) {
    return static_cast<int>(step);  // Nune 0, One 1, Two 2, Three 3
}

}  // namespace

// A total exactly on a threshold still belongs to the bar it fills: with 30, 60 and 100, 30 points
// give bar 0 and 31 give bar 1.
int QuestGifts::ActiveBar(int points, const std::array<int, 3>& requirePoints) {
    if (points <= requirePoints[0]) return 0;
    if (points <= requirePoints[1]) return 1;
    return 2;
}

std::array<float, 3> QuestGifts::BarFills(int points, const std::array<int, 3>& r) {
    switch (ActiveBar(points, r)) {
        case 0:
            return {Fraction(points, r[0]), 0, 0};
        case 1:
            // Each bar measures only its own stretch: with 30 and 60, 45 points fill the second
            // bar to 15 / 30 = 0.5.
            return {1, Fraction(points - r[0], r[1] - r[0]), 0};
        default:
            return {1, 1, Fraction(points - r[1], r[2] - r[1])};
    }
}

std::array<int, 3> QuestGifts::RequirePoints(QuestType questType) {
    std::array<int, 3> points{0, 0, 0};
    auto config = UserManager::Instance().GetQuestTypeConfig(questType);
    if (!config) return points;
    // The gifts are listed One, Two, Three; the bars read them by position.
    for (size_t i = 0; i < points.size() && i < config->questGift.size(); ++i)
        points[i] = config->questGift[i].requirePoints;
    return points;
}

QuestGifts::HandOut QuestGifts::Collect(QuestType questType) {
    HandOut out;
    UserManager& user = UserManager::Instance();
    auto config = user.GetQuestTypeConfig(questType);
    if (!config) return out;
    const int points = user.GetQuestTypePoints(questType);
    const int collected = Rank(user.GetQuestTypeCollectedStep(questType));
    int reached = 0;
    for (int i = 0; i < 3; ++i) {
        const QuestTypeGift* gift = Gift(*config, steps[i]);
        // Milestones count strictly in order, so the first one missing or not reached ends the
        // search.
        if (!gift || points < gift->requirePoints) break;
        reached = i + 1;
        // Already collected steps raise reached but give nothing. With thresholds 30, 60 and 100,
        // 65 points and One collected, only the gift of Two is added.
        if (reached <= collected) continue;
        for (const Reward& reward : gift->rewards) {
            std::vector<RewardValue> values = FlattenReward(reward);
            out.rewards.insert(out.rewards.end(), values.begin(), values.end());
        }
        out.steps.push_back(stepNames[i]);
    }
    if (reached <= collected) return out;
    // The step is saved with the grant, one after the other in this call: no frame can pass between them.
    user.SaveQuestTypeCollectedStep(questType, steps[reached - 1]);
    RewardGrant::ReceiveInFull(out.rewards);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        for (const std::string& step : out.steps)
            analytics->SendAnalyticEvent(std::string(records::EnumName(questType)) + "Quest", step, "Complete");
    return out;
}

}  // namespace vorn
