#pragma once
// The quest milestones: how far the three bars are filled, and the hand-out of every gift newly reached.
// The hand-out grants at once, in full, and records the milestone in the same step; the page only shows
// afterwards what was handed out, so closing the page or the game at any moment loses no gift.
#include <array>
#include <string>
#include <vector>

#include "meta/rewards/Reward.h"
#include "userdata/Enums.h"

namespace vorn {

struct QuestTypeGift;

class QuestGifts {
  public:
    // The fills (0..1) of bars one, two and three for `points` against the milestones R1, R2, R3.
    static std::array<float, 3> BarFills(int points, const std::array<int, 3>& requirePoints);
    // The active bar for `points`: 0, 1 or 2.
    static int ActiveBar(int points, const std::array<int, 3>& requirePoints);
    // The require points of the type's One, Two and Three gifts (0 where one is missing).
    static std::array<int, 3> RequirePoints(QuestType questType);

    struct HandOut {
        std::vector<RewardValue> rewards;  // what was granted, earlier milestone first
        std::vector<std::string> steps;    // "StepOne", "StepTwo", "StepThree" newly reached
    };
    // Every milestone reached by the type's points beyond its collected step: their rewards granted, the
    // collected step saved, and (name + "Quest", step, "Complete") sent for each. Empty when nothing is new.
    static HandOut Collect(QuestType questType);
};

}  // namespace vorn
