#pragma once
// Maps level numbers to the scripted tutorials of the "Game" scene and starts the one a level asks for.
#include <vector>

#include "engine/scene/Component.h"
#include "userdata/configs/TutorialConfigs.h"

namespace vorn {

class BaseTutorial;

struct TutorialLevel {
    int level = 0;
    BaseTutorial* tutorial = nullptr;
};

class TutorialManager : public Component {
  public:
    // The manager of the current "Game" scene; null outside it.
    static inline TutorialManager* Instance = nullptr;

    std::vector<TutorialLevel> tutorialLevels;

    // The first tutorial of that level runs; a level without one shows nothing.
    void ShowTutorial(const TutorialData& tutorialData);
    void HideTutorial(int level);

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  private:
    BaseTutorial* Find(int level) const;
};

}  // namespace vorn
