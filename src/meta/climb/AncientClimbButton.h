#pragma once
// The ancient climb's menu button: its label before the first race of a window, else the countdown to the
// window's end, which resets the climb when it runs out.
#include "core/EventManager.h"
#include "meta/climb/EventButton.h"

namespace vorn {

class AncientClimbButton : public EventButton {
  public:
    void UpdateAncientClimb(const EventPayload& = {});
    void Awake() override;
    void OnDestroy() override;

  protected:
    Access EventAccess() override;
    void SetTimer() override;
};

// Fills the menu's climb slot.
Object& AncientClimbButtonView(Object& slot);

}  // namespace vorn
