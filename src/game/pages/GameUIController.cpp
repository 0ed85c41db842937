// Interim: the in-level page is being built on its own branch; until it lands every step ends at once.
#include "game/pages/GameUIController.h"

namespace vorn {

void GameUIController::Init(const Level&) {}
Task GameUIController::SetLevelDifficultyState(Level) {
    co_return;
}
Task GameUIController::SetUnlockedFeatureState(Level) {
    co_return;
}
Task GameUIController::SetUnlockedTutorialState(Level) {
    co_return;
}
void GameUIController::SetUnlockedPowerUpState(Level) {}
Task GameUIController::SetTimerBoosterState(Level, int, bool) {
    co_return;
}
Task GameUIController::SetScissorBoosterState(Level, CharacterController*, bool) {
    co_return;
}
Task GameUIController::SetAdventurerGift(std::optional<AdventurerGiftValue>, bool) {
    co_return;
}
void GameUIController::StartGame() {}
void GameUIController::StartTimer() {}
void GameUIController::StopTimer() {}
void GameUIController::PlayTikTok() {}
void GameUIController::StopTikTok() {}
void GameUIController::SetTimeFreezerPowerUpState(bool) {}
void GameUIController::Winer() {}
void GameUIController::Loser() {}
void GameUIController::SetUnlockedDescription(bool, std::string) {}
float GameUIController::GetNotchValue() const {
    return 0;
}

}  // namespace vorn
