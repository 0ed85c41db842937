#pragma once
// The developers' panel, present only when the game runs with --develop: clear the saved game, set the
// player's level, play the developer levels, change the game speed, replay or skip a level, show the log viewer.
// Making it switches the log off for the rest of the run, so the viewer holds what came before.
#include <any>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace vorn {

class Toggle;
class InputField;
class Button;
class Image;
class Label;

class DevelopMode : public Component {
  public:
    bool isLoading = false;
    Toggle* reporterToggle = nullptr;
    bool isMenu = false;
    InputField* inputField = nullptr;
    bool isShop = false;
    bool isGame = false;
    InputField* timeScale = nullptr;
    bool isResult = false;
    Button* nextButton = nullptr;
    Image* nextButtonImage = nullptr;
    Label* nextButtonText = nullptr;

    // The engine logger's enabled flag.
    static void SetLogState(bool state);
    // A level number or a game speed as typed, or nothing when the text is not a usable one.
    static std::optional<int> ParseLevel(const std::string& text);
    static std::optional<double> ParseTimeScale(const std::string& text);

    void InitLoading();
    void ClearData();
    void Reporter();
    void SetLevel();
    void PlayTestMinesTwo();
    void PlayTestMinesOne();
    void PlayTestZero();
    void InitShop();
    void InitGame();
    void SetTimeScale();
    void LeaveTheGame(const std::any& data);
    void PlayAgain();
    void NextLevel();

    // Made with its scene, the panel switches the log off for the rest of the run.
    void Awake() override;
    // Leaving a level brings the game back to its normal speed.
    void OnDestroy() override;

  private:
    void PlayDevelopLevel(int level);
};

// The panel for a scene ("Loading", "Menu" or "Game"), placed on its canvas; only under --develop.
void DevelopPanel(Object& canvas, const std::string& scene);

}  // namespace vorn
