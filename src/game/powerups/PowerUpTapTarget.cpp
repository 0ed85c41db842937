/*
 * Follows the power-up events to know what is armed, and turns a press and a release into a single
 * board tap. Update stores the pressed cell, compares it with the cell at release and hands a
 * match to Tap. The armed value changes only through events, so a tap that finds no target leaves
 * the power-up armed.
 */
#include "game/powerups/PowerUpTapTarget.h"

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/Head.h"
#include "engine/app/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "level/Block.h"
#include "level/MapManager.h"

namespace vorn {

void PowerUpTapTarget::Awake() {
    EventManager& events = EventManager::Instance();
    events.RegisterGlobalEvent("HammerPowerUpSelect", *this, &PowerUpTapTarget::HammerSelect);
    events.RegisterGlobalEvent("CharacterPickerPowerUpSelect", *this, &PowerUpTapTarget::PickerSelect);
    // Used and cancel events both disarm, so the next tap is ignored whichever way the charge
    // ended.
    for (const char* end :
         {"HammerPowerUpCancel", "HammerPowerUpUsed", "CharacterPickerPowerUpCancel", "CharacterPickerPowerUpUsed"})
        events.RegisterGlobalEvent(end, *this, &PowerUpTapTarget::Disarm);
}

bool PowerUpTapTarget::CellUnderPointer(Int2& cell) const {
    GameManager* game = GameManager::Instance;
    if (!game || !game->mainCamera || !game->mapManager) return false;
    Vector3 world = game->mainCamera->ScreenToWorld(Input::pointer);
    world.z = 0;
    cell = game->mapManager->WorldToCellIndex(world, true);
    const Int2 size = game->mapManager->GetMapSize();
    // Indices run from 0 to size minus 1: on a 6 by 8 map, cell (5, 7) passes and (6, 0) does not.
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

void PowerUpTapTarget::Update() {
    if (armed == PowerUp::None) {
        pressed = false;
        return;
    }
    Int2 cell;
    if (Input::wentDown) {
        // A press that the interface took (the cancel button, a page) is not a tap on the board.
        pressed = !EventSystem::Instance().PressOnInterface() && CellUnderPointer(pressCell);
    } else if (Input::wentUp && pressed) {
        pressed = false;
        GameManager* game = GameManager::Instance;
        if (game && game->IsGameAvailable() && CellUnderPointer(cell) && cell == pressCell) Tap(cell);
    }
}

void PowerUpTapTarget::Tap(Int2 cell) const {
    GameManager* game = GameManager::Instance;
    if (armed == PowerUp::Hammer) {
        // The cast gives null for an empty cell or another kind of cell, and the tap then does
        // nothing. Update has just checked the game and its map through CellUnderPointer.
        if (auto* block = dynamic_cast<Block*>(game->mapManager->GetCell(cell))) block->SelectHammer();
        return;
    }
    if (!game->characterManager) return;
    for (CharacterController* vorn : game->characterManager->GetCharacters()) {
        auto* head = vorn ? dynamic_cast<Head*>(vorn->GetHead()) : nullptr;
        if (!head) continue;
        // The head is matched by its current world position, flattened to z 0 as the pointer is,
        // so both go through the same cell conversion.
        Vector3 at = head->GetObject().Position();
        at.z = 0;
        if (game->mapManager->WorldToCellIndex(at, true) == cell) {
            head->SelectCharacterPicker();
            return;
        }
    }
}

}  // namespace vorn
