#pragma once
// The "Booster" page, opened by the menu before every level: the level's title, the two booster buttons, the
// win-streak panel and the ancient climb's panel. Every show starts with no booster chosen; the level whose
// `unlockBooster` names a booster opens that booster's introduction over the page, with a copy of its button
// under a pointing hand. Play charges the chosen boosters (and the endless mode's fee) and enters the level.
#include <functional>
#include <vector>

#include "core/EventManager.h"
#include "engine/widgets/Label.h"
#include "ui/Page.h"
#include "userdata/Enums.h"

namespace vorn {

class BaseBooster;
class AdventurerController;

class BoosterController : public Page {
  public:
    static constexpr const char* name = "Booster";

    struct BoosterTypeData {
        Booster type = Booster::None;
        BaseBooster* booster = nullptr;
    };
    struct UnlockBoosterData {
        Booster type = Booster::None;
        Object* booster = nullptr;  // the introduction shown when this booster is unlocked
        Object* hand = nullptr;
    };

    // Set by the template.
    Label* levelText = nullptr;
    std::vector<BoosterTypeData> boosters;
    std::vector<UnlockBoosterData> unlockBoosterData;
    AdventurerController* adventurerController = nullptr;
    // The ancient climb's panel stands in the object named "ClimbPanel"; the template sets what fills it on
    // every show.
    Object* climbPanel = nullptr;
    std::function<void(BoosterController&)> ancientClimbInBoosterInit;

    void SetPageEvents() override;
    void ShowPage(const PageData& data) override;
    void Destroy() override;

    void Init();
    void UnlockBooster();
    void ShowUnlockBooster(Booster levelUnlockBooster);
    void BoosterSelect(const EventPayload& data);
    // Bound to the play button.
    void Play();
};

}  // namespace vorn
