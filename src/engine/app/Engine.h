#pragma once
// The frame loop: input, updates, coroutines, tweens, layout, drawing, the end of the frame. It runs in a
// real window, or off screen on a virtual clock for the headless player and the tests.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EventSystem.h"
#include "engine/app/Painter.h"
#include "engine/render/Renderer.h"

namespace vorn {

class SoundSystem;
namespace text {
class TextEngine;
}

class Engine {
  public:
    // The steps of a frame a watcher is told of; the benchmarks time them.
    enum class FramePhase { Begin, BeforeDraw, AfterDraw, End };
    struct Options {
        bool window = true;             // false: off screen, drawing only when asked
        int width = 540, height = 960;  // window points, or pixels off screen
        std::string title = "Vorn";
        bool softwareRenderer = false;
        int framesPerSecond = 60;
        bool sound = true;                     // false: a silent mixer that only records what plays
        std::vector<std::string> fontFolders;  // searched before the system's fonts
        // A picture the first frame draws whole at the largest size the window holds (the start-up's backdrop),
        // rasterised on a worker while the window opens: the two take about as long, and side by side the first
        // picture comes sooner.
        std::string firstPicture;
    };

    Engine();
    ~Engine();
    static Engine& Instance();
    static Engine* IfAny();
    // How many times an engine was started in this process (tests start many); quitting ends one run.
    static int Runs() { return runs; }

    // False with `error` set when there is no display (or no renderer).
    bool Init(const Options& options, std::string& error);
    void Shutdown();

    // One frame of `realSeconds`; draws when `draw` and the window is visible.
    void RunFrame(double realSeconds, bool draw);
    // The real game: frames at the frame rate until the window closes or Quit is asked.
    void Run();
    void RequestQuit() { quitRequested = true; }
    // Ends the game with an error: the message is logged and the program exits with status 1.
    void Fail(const std::string& message);
    int ExitCode() const { return exitCode; }
    bool QuitRequested() const { return quitRequested; }

    // Reads pending window events into the input; false once the window was closed.
    bool PumpEvents();
    // Tells every component of the focus change (the headless player calls it too).
    void SetFocus(bool focused);
    // Sends the quit hook to every component.
    void NotifyQuit();

    // Draws the current frame off screen and returns it (RGBA); the caller frees it.
    SDL_Surface* Capture();
    void Resize(int width, int height);

    Painter& GetPainter() { return painter; }
    Renderer* GetRenderer() { return renderer.get(); }
    SoundSystem& Sound() { return *sound; }
    std::shared_ptr<SoundSystem> SoundShared() { return sound; }
    bool IsMinimised() const { return minimised; }
    int FramesDrawn() const { return framesDrawn; }

    // Work that runs once a frame, after the components (polling the web, say).
    std::vector<std::function<void()>> perFrame;
    // Called with the focus change before the components hear of it, and before quitting.
    std::function<void(bool)> onFocus;
    std::function<void()> onQuit;
    // Told of each step of every frame; empty in the game.
    std::function<void(FramePhase)> onFramePhase;

  private:
    void UpdateComponents();
    void SyncScreenSize();
    void Present(const std::vector<SDL_Rect>& changed);

    Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Surface* surface = nullptr;  // off screen
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<SoundSystem> sound;
    std::unique_ptr<text::TextEngine> textEngine;
    Painter painter;
    bool quitRequested = false, minimised = false, initialised = false, focused = true;
    int framesDrawn = 0;
    int sceneChanges = 0;  // the scene manager's count, as of the last frame
    int exitCode = 0;
    static inline int runs = 0;
};

}  // namespace vorn
