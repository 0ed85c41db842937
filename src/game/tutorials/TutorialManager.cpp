/*
 * Looks up a level's tutorial by linear search and passes the show or hide call on to it; a level
 * with no entry, or with a null tutorial, is quietly skipped.
 */
#include "game/tutorials/TutorialManager.h"

#include "game/tutorials/BaseTutorial.h"

namespace vorn {

BaseTutorial* TutorialManager::Find(int level) const {
    for (const TutorialLevel& entry : tutorialLevels)
        if (entry.level == level) return entry.tutorial;
    return nullptr;
}

void TutorialManager::ShowTutorial(const TutorialData& tutorialData) {
    if (BaseTutorial* tutorial = Find(tutorialData.level)) tutorial->Show(tutorialData);
}

void TutorialManager::HideTutorial(int level) {
    if (BaseTutorial* tutorial = Find(level)) tutorial->Hide();
}

}  // namespace vorn
