#pragma once
// A scripted tutorial of the "Game" scene: hidden while idle, shown while it runs.
#include "engine/scene/Component.h"
#include "userdata/configs/TutorialConfigs.h"

namespace vorn {

class BaseTutorial : public Component {
  public:
    // The tutorial's visuals: a child, so that the component itself (and its waits) stays awake when hidden.
    Object* tutorial = nullptr;

    virtual void Show(const TutorialData& tutorialData) = 0;
    virtual void Hide() = 0;
};

}  // namespace vorn
