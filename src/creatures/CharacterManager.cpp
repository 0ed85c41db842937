// Interim: the roster is being built on its own branch; until it lands a level has no Vorns.
#include "creatures/CharacterManager.h"

#include "creatures/CharacterController.h"
#include "platform/Log.h"

namespace vorn {

void CharacterManager::Init(const Level&) {
    log::Error("CharacterManager - the roster is not built yet");
}
bool CharacterManager::GetScissorState() {
    return false;
}
CharacterController* CharacterManager::SelectScissor() {
    return nullptr;
}
bool CharacterManager::IsAnyMoving() const {
    return false;
}

void CharacterController::SetScissor() {}
std::vector<Int2> CharacterController::GetCells() const {
    return {};
}

}  // namespace vorn
