#pragma once
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace vorn {

// descriptionKey: "UI" text keys; [0] the first text, [1] the second text of the first tutorial.
struct TutorialData {
    int level = 0;
    bool isDescription = false;
    std::vector<std::string> descriptionKey;
    bool isCostumeTutorial = false;
};
VORN_RECORD(TutorialData, (), (level, isDescription, descriptionKey, isCostumeTutorial))

struct TutorialConfigs {
    std::vector<TutorialData> tutorialData;

    const TutorialData* Find(int level) const;
};
VORN_RECORD(TutorialConfigs, (), (tutorialData))

}  // namespace vorn
