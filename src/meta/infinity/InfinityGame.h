#pragma once
// The infinity game: the menu's button (hidden below the unlock level, with an introduction overlay and a
// pointing hand until the mode is unlocked) and the "InfinityGame" page, whose first showing unlocks it.
#include "core/EventManager.h"
#include "engine/async/Task.h"
#include "engine/widgets/Label.h"
#include "ui/Page.h"

namespace vorn {

class InfinityGameButton : public Component {
  public:
    Object* infinityObject = nullptr;
    Object* infinityTutorial = nullptr;
    Object* infinityTutorialHand = nullptr;
    Object* infinityParent = nullptr;
    Label* count = nullptr;
    Vector3 objectPosition{};
    bool isTutorial = false;
    bool isInitialized = false;

    void Init();
    void ShowInfo();
    void UpdateInfinity(const EventPayload& = {});
    void ShowInfinityTutorial(bool state);

    void Awake() override;
    void OnDestroy() override;

  private:
    static Task SetInfinity(InfinityGameButton* self);
};

class InfinityGameController : public Page {
  public:
    Label* description = nullptr;
    bool isTutorial = false;

    void ShowPage(const PageData& data) override;
};

Object& InfinityGameView(Object& parent);
// The button's own information button ("ShowInfo"), beside its disk: the way back to the "InfinityGame" page
// once the mode is unlocked.
void InfinityInfoButton(Object& cell, InfinityGameButton& button);
int InfinityRequireCoin();

}  // namespace vorn
