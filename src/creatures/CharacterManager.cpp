/*
 * Builds the Vorns of a level and follows them until the last one is done. Init listens for the
 * CharacterDone event and then creates the controllers; each one that finishes sends that event,
 * which records it, saves the player's progress and compares the done list with the full list to
 * decide the win. Controllers also join in mid-level, when a chain splits or a stack layer
 * appears, so the full list can grow during play. The remaining queries walk that same list and
 * skip done Vorns where it matters.
 */
#include "creatures/CharacterManager.h"

#include "creatures/CharacterController.h"
#include "creatures/Segment.h"
#include "creatures/SegmentViews.h"
#include "game/GameManager.h"
#include "level/MapManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "userdata/UserManager.h"

namespace vorn {

void CharacterManager::Init(const Level& level) {
    if (!character) character = LoadCharacter();
    RegisterVornTemplates();
    // A second Init must not register the handler twice, or one finished Vorn would be handled
    // twice.
    if (!listening) {
        EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &CharacterManager::CharacterDone);
        listening = true;
    }
    CreateCharacters(level);
}

void CharacterManager::CreateCharacters(const Level& level) {
    charactersValue = level.characters;
    for (const CharacterValue& value : charactersValue) CreateCharacter(value);
    connectedCharactersValue = level.connectedCharacters;
    for (const ConnectedCharacterValue& chain : connectedCharactersValue)
        CreateConnectedCharacter(chain.connectedCharacter);
}

CharacterController* CharacterManager::CreateCharacter(const CharacterValue& characterValue) {
    Object& object = GetObject().AddChild("CharacterController");
    object.SetParent(&GetObject(), false);
    CharacterController& controller = object.Add<CharacterController>();
    // Listed before Init runs, so the roster already counts the Vorn while it sets itself up.
    characters.push_back(&controller);
    controller.Init(characterValue);
    return &controller;
}

// The whole chain shares one controller and counts as one Vorn towards the win until it splits.
void CharacterManager::CreateConnectedCharacter(const std::vector<CharacterValue>& characterValues) {
    Object& object = GetObject().AddChild("ConnectedCharacterController");
    CharacterController& controller = object.Add<CharacterController>();
    characters.push_back(&controller);
    controller.Init(characterValues);
}

bool CharacterManager::IsDone(const CharacterController& controller) const {
    for (const CharacterController* d : doneCharacters)
        if (d->id == controller.id) return true;
    return false;
}

void CharacterManager::CharacterDone(const EventPayload& data) {
    auto* controller = dynamic_cast<CharacterController*>(BoardVorn::FromPayload(data));
    if (!controller) return;
    // The second test keeps a repeated event from saving the same Vorn's progress again.
    if (controller->IsDone() && !IsDone(*controller)) {
        doneCharacters.push_back(controller);
        {
            UserManager* user = &UserManager::Instance();
            user->SaveCollectedCharacter(1);
            if (!user->IsRuntimeInfinityLevel()) {
                user->SaveCollectAllVornTaskPoint();
                user->SaveCollectColorVornTaskPoint(controller->characterValue.normalCharacterValue.colorType);
                if (!controller->IsDraggingHead()) user->SaveCollectTailVornTaskPoint();
            }
        }
    }
    // A Vorn with one layer beneath it makes two entries: after the first is done 1 is not 2, and
    // the level goes on until the layer is done as well.
    if (doneCharacters.size() == characters.size() && GameManager::Instance) GameManager::Instance->Winer();
}

// A Vorn already being dragged keeps the touch wherever the pointer is. Otherwise the touch goes
// to the Vorn with the nearest free end, not necessarily to the owner of the touched segment.
CharacterController* CharacterManager::GetTouchedCharacter(const std::string&, const Segment* segment,
                                                           Vector3 pointer) const {
    if (isBlockBreaking || isMovableBoxMoving) return nullptr;
    CharacterController* dragged = nullptr;
    for (CharacterController* c : characters)
        if (c->IsDragging()) {
            dragged = c;
            break;
        }
    if (!segment || dragged) return dragged;
    const MapManager* board = GameManager::Instance ? GameManager::Instance->mapManager : nullptr;
    const float cell = board ? board->GetCellSize() : 1.0f;
    const float radius = cell * (character ? character->configs.sensitiveValue : 0.5f);
    float best = glm::length(pointer - segment->GetObject().Position());
    if (best > radius) return nullptr;
    CharacterController* result = nullptr;
    for (CharacterController* v : characters) {
        if (IsDone(*v) || v->IsDone() || !v->GetHead() || !v->GetTail()) continue;
        if (v->GetHead()->IsFrozen() || v->GetHead()->IsLock() || v->IsUnderStack()) continue;
        const float toHead = glm::length(pointer - v->GetHead()->GetObject().Position());
        const float toTail = glm::length(pointer - v->GetTail()->GetObject().Position());
        const float e = toHead < toTail ? toHead : toTail;
        // The limit starts at the distance to the touched segment. If that is 0.2, an end at 0.3
        // loses even within the radius, and an end at exactly 0.2 wins; with a strict comparison a
        // directly touched end would never be chosen.
        if (e <= radius && e <= best) {
            result = v;
            best = e;
        }
    }
    return result;
}

bool CharacterManager::GetScissorState() {
    for (CharacterController* c : characters)
        if (ScissorState(*c)) return true;
    return false;
}

bool CharacterManager::ScissorState(const CharacterController& c) const {
    const Segment* tail = c.GetTail();
    if (!tail || tail->IsFrozen() || tail->IsLock() || tail->IsConnected() || tail->IsStraight()) return false;
    // Two body segments and the two ends make four the shortest Vorn that can be cut.
    if (c.GetBody().size() < 2 || c.IsUnderStack() || c.IsDone()) return false;
    const MapManager* board = GameManager::Instance ? GameManager::Instance->mapManager : nullptr;
    const CellConfig* config = board ? board->GetCellConfig(tail->GetObject().Position()) : nullptr;
    return !(config && config->HasCrate());
}

CharacterController* CharacterManager::SelectScissor() {
    if (!GetScissorState()) return nullptr;  // the draw below would never end
    // Draws again until an eligible Vorn comes up; the check above has shown that there is one.
    while (true) {
        CharacterController* c = characters[GameRandom().Int(0, static_cast<int>(characters.size()))];
        if (ScissorState(*c)) return c;
    }
}

// Passing a controller leaves that Vorn out, so a Vorn just entering a hole does not keep its own
// colour alive. Null leaves none out.
bool CharacterManager::IsCharacterColorTypeAvailable(const CharacterController* controller, ColorType colorType) const {
    for (const CharacterController* v : characters) {
        if ((controller && v->id == controller->id) || v->IsDone() || !v->GetHead()) continue;
        // A chain has one head but several colours, so each member's record is asked.
        if (v->GetHead()->IsConnected()) {
            for (const CharacterValue& member : v->GetConnectedCharacterValue())
                if (CharacterColorTypeState(member, colorType)) return true;
        } else if (CharacterColorTypeState(v->GetHead()->GetCharacterValue(), colorType)) {
            return true;
        }
    }
    return false;
}

bool CharacterManager::CharacterColorTypeState(const CharacterValue& value, ColorType colorType) {
    if (value.normalCharacterValue.colorType == colorType) return true;
    // Layers count only when a stack flag is set; a list without either flag is ignored.
    if (value.isStacked || value.isMultiStacked)
        for (const StackedCharacterValue& layer : value.stackedCharacterValue)
            if (layer.colorType == colorType) return true;
    return false;
}

bool CharacterManager::IsAnyMoving() const {
    for (const CharacterController* c : characters)
        if (c->IsAnyMoving()) return true;
    return false;
}

// A reservation holds only while the other Vorn's path still leads to a hole; an empty
// reservedHole matches no cell.
bool CharacterManager::IsHoleReserved(Int2 cell, const CharacterController* except) const {
    for (const CharacterController* c : characters)
        if (c != except && !c->IsDone() && c->pathState == PathState::Hole && c->reservedHole == cell) return true;
    return false;
}

void CharacterManager::OnDestroy() {
    // Clearing the flag makes a second call harmless and lets a later Init register again.
    if (listening) EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &CharacterManager::CharacterDone);
    listening = false;
}

}  // namespace vorn
