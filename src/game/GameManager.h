#pragma once
// The controller of the one level played in the "Game" scene: it picks the level, builds the board, the roster
// of Vorns and the in-level interface, runs the opening chain until the level is playable, runs the level clock,
// follows the application's focus and ends the level once, as a win or a loss. Everything that outlives the
// scene is written through UserManager.
#include <memory>

#include "core/EventManager.h"
#include "engine/async/Task.h"
#include "engine/records/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "level/Level.h"

namespace vorn {

class MapManager;
class CharacterManager;
class CharacterController;
class GameUIController;
class CameraShake;

enum class GameState { None, Available, Playing, Pausing, UnFocusing, Winning, Losing };
VORN_ENUM(GameState, None, Available, Playing, Pausing, UnFocusing, Winning, Losing)

class GameManager : public Component {
  public:
    // The one controller of the current "Game" scene; null outside it.
    static GameManager* Instance;

    // Set in the scene.
    Camera* mainCamera = nullptr;
    MapManager* mapManager = nullptr;
    CharacterManager* characterManager = nullptr;
    GameUIController* gameUIController = nullptr;
    CameraShake* cameraShake = nullptr;
    int tikTokLimit = 30;

    std::shared_ptr<const Level> runtimeLevel;
    int gameTime = 0;
    int keepPlaying = 0;
    bool isTimeFreezing = false;
    int freezingTime = 0;
    GameState gameState = GameState::None;

    const Level& GetRuntimeLevel() const { return *runtimeLevel; }
    int GetGameTime() const { return gameTime; }
    void SetGameTime(int time) { gameTime = time; }
    int GetKeepPlaying() const { return keepPlaying; }
    bool IsTimeFreezing() const { return isTimeFreezing; }
    int GetFreezingTime() const { return freezingTime; }

    // Set-up. The scene fills the references above, then calls Init.
    void Init();
    void InitMap();
    void InitCharacters();
    void InitGameUI();
    void SetCameraOrthographicSize();
    // The camera size for a screen of this aspect (width / height) and a board of this many cells.
    static float CameraSizeFor(float aspect, Int2 mapSize);

    // Clock.
    void GameStart();
    void StartTimer();
    void StopTimer();
    // The level's page is shown with no pop-up over it.
    bool IsLevelUncovered() const;
    void TimerCounter();
    void SetTimeFreezerPowerUp(bool state);
    bool IsGameAvailable() const;
    bool IsGameStart() const;
    // The last Vorn is done: nothing turns the level into a loss any more.
    bool IsLevelWon() const { return levelWon; }

    // End of the level.
    void Winer();
    void WinGame();
    void Loser();
    void KeepPlaying(int index, int time);
    // Seconds won in play (a time-bonus Vorn's head going into its hole). Won under "Time's up", by a Vorn that was
    // already going in when the clock ran out, they call the loss off and the level goes on.
    void AddBonusTime(int seconds);
    void LoseGame();
    void LostGame();
    void StopGame();
    void PlayGame(int level);
    void SetMenuState(bool state);

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void UpdatePowerUp(const EventPayload& data);
    void UnlockPowerUpDone(const EventPayload& data);
    static Task DifficultyLevel(GameManager* self);
    void UnlockPowerUp();
    static Task UnlockedFeature(GameManager* self);
    static Task UnlockedTutorial(GameManager* self);
    static Task SetBoosters(GameManager* self);
    static Task SetAdventurerGift(GameManager* self);
    void SetGameAvailable();
    static Task WinSequence(GameManager* self);
    static Task LoseSequence(GameManager* self);
    // The level ends once: set when the last Vorn is done, and when its win has been saved.
    bool levelWon = false;
    bool winSaved = false;
};

}  // namespace vorn
