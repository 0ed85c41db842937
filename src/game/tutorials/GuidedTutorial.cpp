/*
 * Lets the player drag one end of a cyan Vorn while a hand repeats the route to a cyan hole. Show
 * starts listening for "CharacterDone", and Init closes the drag gates, opens the guided one and
 * starts the hand. SetHandAnimation then chains one tween per route point and loops. NextStep is
 * the common end, reached when a Vorn is done or when no route can be shown; it reopens the gates
 * and hides the visuals.
 */
#include "game/tutorials/GuidedTutorial.h"

#include "core/EventManager.h"
#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "game/GameManager.h"
#include "game/pages/GameUIController.h"

namespace vorn {
namespace {

CharacterManager* Roster() {
    GameManager* game = GameManager::Instance;
    return game ? game->characterManager : nullptr;
}

GameUIController* Interface() {
    GameManager* game = GameManager::Instance;
    return game ? game->gameUIController : nullptr;
}

}  // namespace

CharacterController* GuidedTutorial::GuidedCharacter(const std::vector<CharacterController*>& characters) {
    for (CharacterController* character : characters)
        if (character && character->GetCharacterValue().normalCharacterValue.colorType == ColorType::Cyan)
            return character;
    return nullptr;
}

// The search does not stop at the first match, so the last cyan hole in column order wins: with
// holes at (1, 4) and (3, 0), it returns the one at (3, 0).
HoleCellConfig* GuidedTutorial::TargetHole(const MapManager& map) {
    HoleCellConfig* found = nullptr;
    Int2 size = map.GetMapSize();
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (HoleCellConfig* hole = map.GetHoleConfig({x, y}); hole && hole->cellType == CellType::Hole)
                if (hole->cellValue.colorType == ColorType::Cyan) found = hole;
    return found;
}

void GuidedTutorial::Show(const TutorialData& data) {
    // The flag keeps a second Show without a Hide from registering the handler twice.
    if (!listening)
        EventManager::Instance().RegisterGlobalEvent("CharacterDone", *this, &GuidedTutorial::CharacterDone);
    listening = true;
    ended = false;
    if (tutorial) tutorial->SetActive(true);
    tutorialData = data;
    if (GameUIController* ui = Interface(); ui && !data.descriptionKey.empty())
        ui->SetUnlockedDescription(true, data.descriptionKey[0]);
    Init();
}

void GuidedTutorial::SetAllGates(bool open) {
    if (CharacterManager* roster = Roster())
        for (CharacterController* character : roster->characters) {
            if (!character) continue;
            character->SetDraggingHeadState(open);
            character->SetDraggingTailState(open);
        }
}

Segment* GuidedTutorial::GuidedEnd() const {
    CharacterController* character = guided.Get();
    if (!character || character->IsDone()) return nullptr;
    return guidesHead ? character->GetHead() : character->GetTail();
}

void GuidedTutorial::Init() {
    SetAllGates(false);
    CharacterManager* roster = Roster();
    CharacterController* character = roster ? GuidedCharacter(roster->characters) : nullptr;
    // Held weakly because the Vorn can be destroyed while the tutorial runs; GuidedEnd then
    // returns null and the next hand step ends the tutorial.
    guided = Weak<CharacterController>(character);
    if (character) {
        if (guidesHead)
            character->SetDraggingHeadState(true);
        else
            character->SetDraggingTailState(true);
    }
    Segment* end = GuidedEnd();
    if (hand && end) hand->SetPosition(end->GetObject().Position());
    GameManager* game = GameManager::Instance;
    HoleCellConfig* hole = game && game->mapManager ? TargetHole(*game->mapManager) : nullptr;
    // Without a cyan hole the hand stays at the end and the tutorial waits for the first Vorn to be done.
    if (hole) SetHandAnimation(end, hole, {}, 0, 0);
}

void GuidedTutorial::SetHandAnimation(Segment* end, HoleCellConfig* hole, PathData path, int index, float waitTime) {
    if (ended) return;
    end = GuidedEnd();  // the end may be gone since this step was planned
    GameManager* game = GameManager::Instance;
    if (!end || !hole || !game || !game->mapManager) {
        NextStep();
        return;
    }
    // The route is worked out again at the start of each loop, so it follows the Vorn after a
    // drag. Later steps reuse the path handed on to them.
    if (index == 0) {
        Vector3 from = end->GetObject().Position();
        path = game->mapManager->GetStraightPath(from, hole->worldPosition, ColorType::Cyan, false, {1, 1}, false);
        path.path.insert(path.path.begin(), from);
        // Drops the last point when the route ends in a hole. The start was just inserted, so the
        // list is not empty here.
        if (path.state == PathState::Hole) path.path.pop_back();
        // Only the start: no route reaches the hole.
        if (path.state == PathState::Fail) path.path.clear();
    }
    if (path.path.empty()) {
        NextStep();
        return;
    }
    // Without a hand there is nothing to animate, but the tutorial stays open and still waits for
    // "CharacterDone".
    if (!hand) return;
    Weak<GuidedTutorial> self(this);
    handTween.Kill();
    handTween = DOMove(*hand, path.path[index], handStepSeconds).SetEase(Ease::Linear).SetDelay(waitTime);
    handTween.SetLink(*this).OnComplete([self, hole, path, index] {
        GuidedTutorial* tutorial = self.Get();
        if (!tutorial) return;
        // With 4 points, indices 0 to 3 play in turn; after 3, next is 4 and the loop restarts at
        // index 0. The hand rests handRestSeconds at the last point before moving back to the
        // start.
        int next = index + 1;
        if (next < static_cast<int>(path.path.size()))
            tutorial->SetHandAnimation(tutorial->GuidedEnd(), hole, path, next, 0);
        else
            tutorial->SetHandAnimation(tutorial->GuidedEnd(), hole, path, 0, handRestSeconds);
    });
}

void GuidedTutorial::CharacterDone(const std::any&) {
    NextStep();
}

void GuidedTutorial::NextStep() {
    // A finished Vorn and a failed route can both lead here, so only the first call does the work.
    if (ended) return;
    ended = true;
    handTween.Kill();
    SetAllGates(true);
    GameUIController* ui = Interface();
    // Only the head tutorial has a second text, and the size check makes index 1 valid here and in
    // ShowNextDescription.
    bool secondText = guidesHead && tutorialData.descriptionKey.size() > 1;
    if (ui && secondText) ui->SetUnlockedDescription(false, tutorialData.descriptionKey[1]);
    Hide();
    // The wait can follow Hide because Hide deactivates only the visuals child, not this
    // component.
    if (secondText) StartCoroutine(ShowNextDescription(this));
}

Task GuidedTutorial::ShowNextDescription(GuidedTutorial* self) {
    co_await Seconds(nextDescriptionSeconds);
    if (GameUIController* ui = Interface()) ui->SetUnlockedDescription(true, self->tutorialData.descriptionKey[1]);
}

void GuidedTutorial::Hide() {
    if (tutorial) tutorial->SetActive(false);
    // Show and Hide pair through this flag, so the further Hide from OnDestroy after NextStep does
    // not remove the handler twice.
    if (listening) EventManager::Instance().RemoveGlobalEvent("CharacterDone", *this, &GuidedTutorial::CharacterDone);
    listening = false;
}

void GuidedTutorial::OnDestroy() {
    handTween.Kill();
    Hide();
}

}  // namespace vorn
