#pragma once
// The menu's quest button: shown from the quest unlock level, pointing at itself with a hand until the quest
// page has been opened once, with a badge while a finished task waits to be claimed.
#include "core/EventManager.h"
#include "engine/async/Task.h"

namespace vorn {

class QuestButton : public Component {
  public:
    static constexpr double settleDelay = 0.1;

    Object* questObject = nullptr;
    Object* questTutorial = nullptr;
    Object* questTutorialHand = nullptr;
    Object* questParent = nullptr;
    Object* badge = nullptr;
    Vector3 objectPosition{};
    int siblingIndex = 0;
    bool isTutorial = false;
    bool isInitialized = false;

    void Init();
    void Awake() override;
    void OnDestroy() override;
    void ShowQuestTutorial(bool state);

  private:
    void UpdateQuest(const EventPayload&);
    static Task SetQuest(QuestButton* self);
};

}  // namespace vorn
