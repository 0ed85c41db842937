#pragma once
// The roster of the Vorns of one level: it creates a controller for every Vorn, keeps every controller and those
// that are done, wins the level when all are done, decides which Vorn a touch belongs to, chooses the Vorn for a
// scissor and tells whether a colour is still carried on the board.
#include <memory>
#include <optional>
#include <vector>

#include "core/EventManager.h"
#include "creatures/CharacterConfig.h"
#include "engine/scene/Component.h"
#include "level/Level.h"

namespace vorn {

class CharacterController;
class Segment;

class CharacterManager : public Component {
  public:
    // The Vorn asset; loaded from configs/Character.json by Init when the scene set none.
    std::shared_ptr<const Character> character;
    std::vector<CharacterValue> charactersValue;
    std::vector<ConnectedCharacterValue> connectedCharactersValue;
    std::vector<CharacterController*> characters;
    std::vector<CharacterController*> doneCharacters;
    bool isMovableBoxMoving = false;
    bool isBlockBreaking = false;

    virtual void Init(const Level& level);
    void CreateCharacters(const Level& level);
    CharacterController* CreateCharacter(const CharacterValue& characterValue);
    void CreateConnectedCharacter(const std::vector<CharacterValue>& characterValues);
    const std::vector<CharacterController*>& GetCharacters() const { return characters; }
    const std::vector<CharacterController*>& GetDoneCharacters() const { return doneCharacters; }
    void CharacterDone(const EventPayload& data);
    CharacterController* GetTouchedCharacter(const std::string& id, const Segment* segment, Vector3 pointer) const;
    virtual bool GetScissorState();
    bool ScissorState(const CharacterController& characterController) const;
    virtual CharacterController* SelectScissor();
    bool IsCharacterColorTypeAvailable(const CharacterController* controller, ColorType colorType) const;
    static bool CharacterColorTypeState(const CharacterValue& characterValue, ColorType colorType);
    void SetMovableBoxMoving(bool state) { isMovableBoxMoving = state; }
    void SetBlockBreaking(bool state) { isBlockBreaking = state; }

    // Some Vorn still has a step, bump, touch animation, hole entry or planned cell to go.
    virtual bool IsAnyMoving() const;
    // Another live Vorn's accepted route ends in this hole: one opening of a hole takes one Vorn.
    bool IsHoleReserved(Int2 cell, const CharacterController* except) const;

    void OnDestroy() override;

  private:
    bool IsDone(const CharacterController& controller) const;
    bool listening = false;
};

}  // namespace vorn
