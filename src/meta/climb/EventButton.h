#pragma once
// The menu button of a live event (the ancient climb, the island quest): hidden below the event's unlock
// level, with an introduction until the event is unlocked (the menu dimmed, the button lifted above the dim,
// a hand pointing at it), then its label or its countdown on the caption beneath it.
// Introductions wait their turn: while another one shows (another event's, the infinity game's), this one
// keeps its button in place and shows once the other is done, so every due introduction can be gone through.
#include <string>

#include "core/TimerManager.h"
#include "engine/async/Task.h"
#include "engine/widgets/Label.h"
#include "platform/DateTime.h"

namespace vorn {

class MenuController;

class EventButton : public Component {
  public:
    Object* eventObject = nullptr;        // the round button
    Object* eventParent = nullptr;        // its cell in the menu
    Object* eventTutorial = nullptr;      // the dim of the introduction, over the whole menu
    Object* eventTutorialHand = nullptr;  // the pointing hand, on the dim
    TimerManager* timerManager = nullptr;
    Object* timerObject = nullptr;  // the countdown's text
    Object* eventText = nullptr;    // the label shown instead of the countdown

    int siblingIndex = 0;
    Vector3 objectPosition{};
    bool isTutorial = false;  // the button stands on the dim
    bool isInitialized = false;
    bool wantsTutorial = false;  // the introduction is due

    // The menu's widget set-up: the first time only, and again while the introduction is due.
    void Init();
    // Runs the whole set-up again (the event's update event, a countdown's end).
    void Refresh();
    // With true the introduction is due and shows as soon as no other one does; with false it ends.
    void ShowTutorial(bool state);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    struct Access {
        bool reached = false;   // the player's level is at the unlock level or above
        bool unlocked = false;  // the introduction was gone through
    };
    virtual Access EventAccess() = 0;
    // The label or the countdown; nothing unless unlocked and reached.
    virtual void SetTimer() = 0;
    void ShowLabel();
    void ShowCountdown(const DateTime& end, std::function<void()> finish);

  private:
    static Task SetEvent(EventButton* self);
    bool AnotherIntroductionShows() const;
    void Lift();
    void Lower();
};

// The button in `slot` of the menu (a round button with its caption pill) and its introduction overlay,
// which goes on the menu's content; the button joins the menu's widget set-up.
struct EventButtonParts {
    Object& cell;
    Object& button;
    Label& caption;
    Label& timer;
    Object& overlay;
    Object& hand;
};
// Its click runs the menu's route for the event.
EventButtonParts EventButtonView(Object& slot, const std::string& operation, const std::string& icon,
                                 const std::string& captionKey, const std::string& tutorialKey,
                                 void (MenuController::*route)());
// Connects the parts to the component and the component to the menu that holds the slot.
void Attach(EventButton& button, EventButtonParts& parts);

}  // namespace vorn
