// Whole frames in the real window with SDL's software renderer, present included, and the minimised window:
// the game is started as `vorn --software` starts it, the frames are run here one by one, the Shop button is
// clicked through the window's own events, and a minimised window must not present a single frame.
// Needs a display (Xvfb will do):
//   Xvfb :99 -screen 0 600x1000x24 &  DISPLAY=:99 build/release/bench/vorn_window
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LateGameSave.h"
#include "app/App.h"
#include "engine/app/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Controls.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "ui/Page.h"
#include "ui/PageManager.h"
#include "userdata/SaveManager.h"

namespace vorn {
namespace {

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// One frame as Engine::Run does it (events, then the frame), timed on the machine's steady clock.
double Frame() {
    auto start = std::chrono::steady_clock::now();
    Engine::Instance().PumpEvents();
    Engine::Instance().RunFrame(1.0 / 60, true);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> Frames(int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(Frame());
    return times;
}

void Row(const char* name, const std::vector<double>& times) {
    std::printf("%-28s %5zu frames | whole p50 %6.3f  p99 %6.3f  max %6.3f ms\n", name, times.size(),
                Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1));
    std::fflush(stdout);
}

// A left click on the control's centre, as the window system delivers it.
bool Click(const std::string& name) {
    Object* found = nullptr;
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        for (Selectable* s : scene.Root().GetAllInChildren<Selectable>())
            if (!found && s->GetObject().name == name && s->IsInteractable()) found = &s->GetObject();
    });
    if (!found) return false;
    Rect r = found->WorldRect();
    int x = static_cast<int>((r.x + r.width / 2) / Screen::dpiScale);
    int y = static_cast<int>((static_cast<float>(Screen::height) - (r.y + r.height / 2)) / Screen::dpiScale);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        Frame();
    }
    return true;
}

std::string ActivePage() {
    Page* page = PageManager::Instance ? PageManager::Instance->GetActivePage() : nullptr;
    return page ? page->pageName : "";
}

void WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace
}  // namespace vorn

int main() {
    using namespace vorn;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vorn-window-bench";
    std::filesystem::remove_all(folder);
    log::SetEnabled(false);
    UserData tree = LateGameTree();
    LaunchOptions options;
    options.dataFolder = folder;
    options.softwareRenderer = true;
    options.initialSave = SaveManager::Serialize(tree);
    std::string error;
    if (!App::Instance().Launch(options, error)) {
        std::fprintf(stderr, "vorn_window: %s\n", error.c_str());
        return 1;
    }
    std::printf("the real window, %d x %d pixels, SDL's software renderer, present included\n", Screen::width,
                Screen::height);
    for (int i = 0; i < 600 && SceneManager::Instance().ActiveName() != "Menu"; ++i) Frame();
    Frames(120);
    // The menu opens what is new by itself (quests, events); close it as a player would.
    for (int i = 0; i < 8 && Click("Back"); ++i) Frames(60);
    Row(("menu at rest (" + ActivePage() + ")").c_str(), Frames(240));
    if (!Click("Shop")) {
        std::fprintf(stderr, "vorn_window: no Shop button on the menu\n");
        return 1;
    }
    Row(("Shop opening (" + ActivePage() + ")").c_str(), Frames(60));
    Row("Shop at rest", Frames(120));

    int before = Engine::Instance().FramesDrawn();
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::vector<double> hidden = Frames(120);
    int whileMinimised = Engine::Instance().FramesDrawn() - before;
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    Frames(10);
    int afterRestore = Engine::Instance().FramesDrawn() - before - whileMinimised;
    Row("minimised", hidden);
    std::printf("presents while minimised: %d of 120 frames; after restoring: %d of 10\n", whileMinimised,
                afterRestore);
    App::Instance().Shutdown();
    std::filesystem::remove_all(folder);
    return whileMinimised == 0 && afterRestore > 0 ? 0 : 1;
}
