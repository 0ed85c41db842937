/*
 * Ties template names to the functions that build the live events' pages and menu buttons. A
 * template's builder runs only when the template is made, with the parent it is given.
 */
#include "meta/climb/LiveEventPages.h"

#include "engine/scene/Templates.h"
#include "meta/climb/AncientClimbButton.h"
#include "meta/climb/AncientClimbPages.h"
#include "meta/island/IslandQuestButton.h"
#include "meta/island/IslandQuestPages.h"

namespace vorn {

void RegisterLiveEventPages() {
    using Builder = Object& (*)(Object&);
    // One pointer type serves the whole table, so a new builder must take the parent and return an
    // Object reference.
    const std::pair<const char*, Builder> templates[] = {
        {"PopUps/StartAncientClimb", &StartAncientClimbView},
        {"PopUps/FindAncientClimb", &FindAncientClimbView},
        {"PopUps/AncientClimb", &AncientClimbView},
        {"PopUps/StartIslandQuest", &StartIslandQuestView},
        {"PopUps/FindIslandQuest", &FindIslandQuestView},
        {"PopUps/IslandQuest", &IslandQuestView},
        {"PopUps/LoseReloadIslandQuest", &LoseReloadIslandQuestView},
        {"PopUps/WinReloadIslandQuest", &WinReloadIslandQuestView},
        {"MenuButtons/AncientClimb", &AncientClimbButtonView},
        {"MenuButtons/IslandQuest", &IslandQuestButtonView},
    };
    for (auto [name, builder] : templates)
        templates::Register(name, [builder](Object& parent) -> Object& { return builder(parent); });
}

}  // namespace vorn
