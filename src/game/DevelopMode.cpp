/*
 * Carries out the developer panel's shortcuts on the saved game, the pages, the scenes and the
 * game speed. Typed text goes through a parser that gives nothing for unusable input, in which
 * case a warning is logged and the old state stays. Actions look up the managers and pages when
 * they run and skip what is absent. A game speed set here lasts until LeaveTheGame puts it back to
 * 1, which OnDestroy does for the panel of a level.
 */
#include "game/DevelopMode.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "game/GameManager.h"
#include "game/pages/GameUIController.h"
#include "meta/menu/MenuController.h"
#include "platform/Log.h"
#include "ui/LoadingController.h"
#include "ui/PageManager.h"
#include "userdata/SaveManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Speeds beyond these make the board unreadable or the frame loop useless.
constexpr double fastestTimeScale = 20;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // For " 12 " the first kept index is 1 and the last is 2, so two characters are taken from
    // index 1.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void ChangeScene(const std::string& to) {
    // The active scene is read here, at the moment of the change, as the one being left. Without a
    // loading controller the scene stays as it is.
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{SceneManager::Instance().ActiveName(), to}));
}

}  // namespace

void DevelopMode::SetLogState(bool state) {
    log::SetEnabled(state);
}

std::optional<int> DevelopMode::ParseLevel(const std::string& typed) {
    const std::string text = Trimmed(typed);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12a"; a number too big for int comes back as an error. "0" and "-2" parse but are refused
    // as below 1.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::optional<double> DevelopMode::ParseTimeScale(const std::string& typed) {
    const std::string text = Trimmed(typed);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite check. "0.5" and "20" pass; "0",
    // "20.5" and "1,5" do not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0 || value > fastestTimeScale)
        return std::nullopt;
    return value;
}

void DevelopMode::Awake() {
    SetLogState(false);
}

void DevelopMode::InitLoading() {
    if (!isLoading) return;
    if (reporterToggle) reporterToggle->SetIsOn(false, false);
    // An open viewer is closed as well, so that it agrees with the toggle just set to off.
    if (PageManager* pages = PageManager::Instance)
        if (Page* viewer = pages->GetPageByName("LogViewer"); viewer && viewer->isActivated) viewer->Back();
}

void DevelopMode::ClearData() {
    UserManager& user = UserManager::Instance();
    // The saves are deleted through the manager, so this must come before Destroy; `user` must not
    // be used after that.
    if (SaveManager* save = user.GetSaveManager()) save->DeleteAll();
    UserManager::Destroy();
    SceneManager::Instance().Load("Loading");
}

void DevelopMode::Reporter() {
    if (!isLoading || !reporterToggle) return;
    PageManager* pages = PageManager::Instance;
    if (!pages) return;
    Page* viewer = pages->GetPageByName("LogViewer");
    // Acting only when the page and the toggle disagree makes a repeated call harmless: it neither
    // opens a second viewer nor goes back twice.
    const bool shown = viewer && viewer->isActivated;
    if (reporterToggle->IsOn() && !shown)
        pages->ShowPageByName("LogViewer", true);
    else if (!reporterToggle->IsOn() && shown)
        viewer->Back();
}

void DevelopMode::SetLevel() {
    if (!inputField || inputField->Text().empty()) return;
    std::optional<int> level = ParseLevel(inputField->Text());
    if (!level) {
        log::Warning("DevelopMode - SetLevel - not a level number: {}", inputField->Text());
        return;
    }
    UserManager::Instance().SaveLevel(*level);
    // The level is already saved by now, so a missing menu page costs only the refresh;
    // dynamic_cast gives null for a null page too.
    if (PageManager* pages = PageManager::Instance)
        if (auto* menu = dynamic_cast<MenuController*>(pages->GetPageByName("Menu"))) menu->SetLevel();
}

// Takes the number as it is, without ParseLevel's lower limit, which is how the buttons reach
// levels 0, -1 and -2.
void DevelopMode::PlayDevelopLevel(int level) {
    PageManager* pages = PageManager::Instance;
    auto* menu = pages ? dynamic_cast<MenuController*>(pages->GetPageByName("Menu")) : nullptr;
    if (menu) menu->PlayGame(level);
}

void DevelopMode::PlayTestMinesTwo() {
    PlayDevelopLevel(-2);
}
void DevelopMode::PlayTestMinesOne() {
    PlayDevelopLevel(-1);
}
void DevelopMode::PlayTestZero() {
    PlayDevelopLevel(0);
}

void DevelopMode::InitShop() {
    // The free shop items stand on a page of their own, set up each time it opens.
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("DevelopShop", true);
}

void DevelopMode::InitGame() {
    if (!isGame || !timeScale) return;
    GameManager* game = GameManager::Instance;
    const float notch = game && game->gameUIController ? game->gameUIController->GetNotchValue() : 0;
    Object& field = timeScale->GetObject();
    const Vector3 at = field.LocalPosition();
    // The shift starts from the field's present place, so a second call would lower it by the
    // notch again.
    field.SetLocalPosition({at.x, at.y - notch, 0});
}

void DevelopMode::SetTimeScale() {
    if (!timeScale || timeScale->Text().empty()) return;
    std::optional<double> scale = ParseTimeScale(timeScale->Text());
    if (!scale) {
        log::Warning("DevelopMode - SetTimeScale - not a usable speed: {}", timeScale->Text());
        return;
    }
    Time::SetTimeScale(*scale);
}

void DevelopMode::LeaveTheGame(const std::any&) {
    Time::SetTimeScale(1);
}

void DevelopMode::OnDestroy() {
    // Only a level's panel resets the speed; the Loading and Menu panels leave it alone when their
    // scene goes.
    if (isGame) LeaveTheGame({});
}

void DevelopMode::PlayAgain() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    // The game is given its level before the change of scene begins; NextLevel keeps the same
    // order.
    game->PlayGame(UserManager::Instance().GetRuntimeLevel());
    ChangeScene("Game");
}

void DevelopMode::NextLevel() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    UserManager& user = UserManager::Instance();
    const int next = user.GetRuntimeLevel() + 1;
    // From level 7 this asks for level 8. When there is none, the scene stays and the button is
    // greyed out and disabled below.
    if (user.GetLevel(next)) {
        game->PlayGame(next);
        ChangeScene("Game");
        return;
    }
    if (nextButton) nextButton->interactable = false;
    if (nextButtonText) nextButtonText->SetText("COMING SOON");
    if (nextButtonImage) nextButtonImage->color = Color::Rgb(0x8A8A8A);
}

}  // namespace vorn
