#pragma once
// The island quest's menu button: its label while no quest runs, else the countdown to the window's end, or
// to a cool-down's end while one runs; a countdown that runs out resets the quest.
#include "core/EventManager.h"
#include "meta/climb/EventButton.h"

namespace vorn {

class IslandQuestButton : public EventButton {
  public:
    void UpdateIslandQuest(const EventPayload& = {});
    void Awake() override;
    void OnDestroy() override;

  protected:
    Access EventAccess() override;
    void SetTimer() override;
};

// Fills the menu's island slot.
Object& IslandQuestButtonView(Object& slot);

}  // namespace vorn
