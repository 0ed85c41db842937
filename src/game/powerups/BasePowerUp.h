#pragma once
// The in-level power-up buttons: the time freezer stops the clock at once; the hammer and the Vorn picker arm a
// selection that the board completes (a tapped block, a tapped head) or that the player cancels for a refund.
// Each button shows its stock, hides itself on the first levels, locks itself below its unlock level and opens
// the "PowerUp" purchase page when its stock is empty. The three differ only by a row of `PowerUpKind`.
#include "core/EventManager.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "userdata/Enums.h"

namespace vorn {

// What tells one power-up from another.
struct PowerUpKind {
    PowerUp powerUp = PowerUp::None;
    const char* usedEvent = "";
    const char* selectEvent = nullptr;  // none: applied at once, nothing to arm
    const char* cancelEvent = nullptr;
    const char* analyticsValue = "";
    const char* icon = "";  // under art/icons/

    static const PowerUpKind& Of(PowerUp powerUp);
};

class BasePowerUp : public Component {
  public:
    static constexpr int defaultAvailableLevel = 5;
    static constexpr float pulseGrowth = 0.3f;
    static constexpr float pulseSeconds = 0.2f;

    // Set by the template.
    PowerUp powerUp = PowerUp::None;
    Button* powerUpButton = nullptr;
    Object* powerUpCountBack = nullptr;
    Label* powerUpCountText = nullptr;
    Object* lockPowerUp = nullptr;
    Object* plusPowerUp = nullptr;
    Label* unlockPowerUpText = nullptr;
    Object* powerUpInfo = nullptr;  // the hint shown while armed (hammer and picker)

    // A charge is taken and its use is pending.
    bool isSelected = false;
    // Below this run level the button is hidden (developer levels, 0 and below, always show it).
    int availablePowerUpLevel = defaultAvailableLevel;
    Vector3 defaultScale{1, 1, 1};

    const PowerUpKind& Kind() const { return PowerUpKind::Of(powerUp); }

    // Shows the stock, lock and plus; unlocks for good once the run is past the unlock level.
    virtual void Init();
    // The button's press.
    virtual void Select();
    // Hammer and picker: gives an armed charge back. Does nothing while nothing is armed.
    void CancelPowerUp();
    void SetInfoState(bool state);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Registers the listeners; the first time the button becomes active.
    virtual void SetUp();

  private:
    void UpdatePowerUp(const EventPayload& data);
    void UnlockPowerUpDone(const EventPayload& data);
    void PowerUpUsed(const EventPayload& data);
    void ReportUse() const;
    bool setUp = false;
    Tween pulse;
};

class TimeFreezerPowerUp : public BasePowerUp {
  public:
    TimeFreezerPowerUp() { powerUp = PowerUp::TimeFreezer; }
};

class HammerPowerUp : public BasePowerUp {
  public:
    HammerPowerUp() { powerUp = PowerUp::Hammer; }
};

class CharacterPickerPowerUp : public BasePowerUp {
  public:
    CharacterPickerPowerUp() { powerUp = PowerUp::CharacterPicker; }
};

// Opens the "PowerUp" purchase page over what is shown, for a power-up or a booster.
void OpenPowerUpPage(PowerUp powerUp);
void OpenPowerUpPage(Booster booster);

}  // namespace vorn
