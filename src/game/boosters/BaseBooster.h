#pragma once
// A booster button, as the "Booster" page and the lost page show it: the stock, a tick while chosen, a lock
// with the unlock level, and a plus when the stock is empty. With stock a press flips the run's choice for the
// coming level (nothing is charged until the level is entered); without, it opens the "PowerUp" page.
// The two boosters differ only in the run flag they use.
#include "core/EventManager.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "userdata/Enums.h"

namespace vorn {

class BaseBooster : public Component {
  public:
    // Set by the template.
    Booster booster = Booster::None;
    Button* boosterButton = nullptr;
    Object* boosterCount = nullptr;
    Label* boosterCountText = nullptr;
    Object* boosterTik = nullptr;
    Object* boosterSelected = nullptr;
    Object* lockBooster = nullptr;
    Label* unlockBoosterText = nullptr;
    Object* plus = nullptr;

    // The run's choice of this booster.
    bool IsChosen() const;
    void SetChosen(bool state) const;

    // Shows stock, lock and plus, unlocks for good once the run is past the unlock level, and clears the tick.
    virtual void Init();
    // The button's press.
    virtual void Select();
    // "BoosterSelect": every button shows its own choice, whichever booster the event names.
    virtual void BoosterSelect(const EventPayload& data);

    void OnEnable() override;

  private:
    void UpdateBooster(const EventPayload& data);
    bool setUp = false;
};

class TimerBooster : public BaseBooster {
  public:
    TimerBooster() { booster = Booster::Timer; }
};

class ScissorBooster : public BaseBooster {
  public:
    ScissorBooster() { booster = Booster::Scissor; }
};

}  // namespace vorn
