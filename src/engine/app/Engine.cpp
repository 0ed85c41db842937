#include "engine/app/Engine.h"

#include <SDL_image.h>
#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/sound/SoundSystem.h"
#include "engine/text/TextEngine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace vorn {
namespace {
Engine* current = nullptr;
constexpr size_t kTextureBudget = 48u << 20;
constexpr int kTextureIdleFrames = 120;  // two seconds

// The name OpenGL gives its driver, asked in a child process so that this one never loads a driver it may not
// use (one that draws on the CPU takes some 70 MiB). The answer is read later by Answer(), while the window opens.
class GraphicsProbe {
  public:
    GraphicsProbe() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            return;
        }
        if (pid == 0) {
            close(fds[0]);
            std::string name;
            if (SDL_Init(SDL_INIT_VIDEO) == 0) {
                SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
                SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
                using GetString = const unsigned char* (*)(unsigned);
                auto get = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
                constexpr unsigned kGlRenderer = 0x1F01;
                if (const unsigned char* text = get ? get(kGlRenderer) : nullptr)
                    name = reinterpret_cast<const char*>(text);
            }
            ssize_t written = write(fds[1], name.data(), name.size());
            _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
        }
        close(fds[1]);
        fd = fds[0];
    }
    ~GraphicsProbe() {
        if (fd >= 0) close(fd);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // The driver's name, or "" when none answered within the time.
    std::string Answer() {
        std::string name;
        if (fd < 0) return name;
        constexpr int kWaitMs = 3000;  // a driver that hangs is not one to draw with
        char buffer[256];
        for (pollfd p{fd, POLLIN, 0}; poll(&p, 1, kWaitMs) > 0;) {
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            name.append(buffer, static_cast<size_t>(n));
        }
        close(fd);
        fd = -1;
        return name;
    }

  private:
    pid_t pid = -1;
    int fd = -1;
};

// Whether the driver draws on the CPU: Mesa's llvmpipe, softpipe and swrast, or any that calls itself software.
bool Emulated(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}
}  // namespace

Engine::Engine() = default;
Engine::~Engine() {
    Shutdown();
    if (current == this) current = nullptr;
}

// The engine that was started last (the game's, or a test's), else the program's own.
Engine& Engine::Instance() {
    if (current) return *current;
    static Engine engine;
    return engine;
}

Engine* Engine::IfAny() {
    return current;
}

bool Engine::Init(const Options& wanted, std::string& error) {
    options = wanted;
    current = this;
    ++runs;
    exitCode = 0;
    quitRequested = minimised = false;
    focused = true;
    Time::Reset();  // a game started again in this process (the developer panel's clear) runs at its own pace
    // Asked before SDL starts here, so that the child shares nothing of it (its display connection above all).
    // Without a graphics device the answer is known: loading a driver only to ask its name would hold the first
    // picture back by 60-80 ms (several times that on a busy machine), with the window already open and blank.
    const bool chooses = options.window && !options.softwareRenderer;
    const bool device = chooses && Device::HasGraphicsDevice();
    std::optional<GraphicsProbe> probe;
    if (device) probe.emplace();
    // After the probe's fork: its child runs SDL, and must find no worker holding a lock of SDL's.
    if (options.window && !options.firstPicture.empty())
        TextureCache::Instance().RasteriseEarly(options.firstPicture, static_cast<float>(options.width),
                                                static_cast<float>(options.height));
    Uint32 systems = options.window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        error = std::string("Vorn needs a graphical display to open its window: ") + SDL_GetError();
        return false;
    }
    if (options.window) {
        // Without a display SDL may fall back to a driver that draws nowhere; a player would see nothing.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            error =
                "Vorn needs a graphical display to open its window (none was found; is DISPLAY or "
                "WAYLAND_DISPLAY set?)";
            return false;
        }
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            error = std::string("Vorn could not open its window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window, 270, 360);
        bool software = options.softwareRenderer;
        std::string why = "--software asks for it";
        if (chooses && !device) {
            software = true;
            why = "no graphics device (/dev/dri, /dev/nvidiactl, /dev/dxg): OpenGL would draw on the CPU";
        } else if (probe) {
            // Drawing on the CPU, SDL's own software renderer is several times lighter than a graphics card
            // emulated there.
            std::string name = probe->Answer();
            probe.reset();
            software = name.empty() || Emulated(name);
            why = name.empty() ? "no OpenGL driver answered"
                  : software   ? "the graphics driver \"" + name + "\" draws on the CPU"
                               : "the graphics driver is \"" + name + "\"";
        }
        if (software) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            // Else SDL shows the drawn surface through an OpenGL texture, which loads a GL driver (with the
            // CPU's, some 70 MiB and 0.1 s more) only to copy each frame once more.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        sdlRenderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
        if (!sdlRenderer) {
            why += ", and the graphics card's renderer failed: " + std::string(SDL_GetError());
            sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        SDL_RendererInfo info{};
        if (sdlRenderer && SDL_GetRendererInfo(sdlRenderer, &info) == 0)
            log::Info("Engine - Renderer - {} ({}): {}", info.name ? info.name : "?",
                      info.flags & SDL_RENDERER_SOFTWARE ? "drawn on the CPU" : "drawn by the graphics card", why);
        SDL_StopTextInput();
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!sdlRenderer) {
        error = std::string("Vorn could not start drawing: ") + SDL_GetError();
        return false;
    }
    renderer = std::make_unique<Renderer>(sdlRenderer, surface);
    TextureCache::Instance().SetRenderer(sdlRenderer);
    TextureCache::Instance().SetDrawer(renderer.get());
    TextureCache::Instance().SetWaitForAhead(!options.window);
    text::FontConfig fonts;
    for (auto it = options.fontFolders.rbegin(); it != options.fontFolders.rend(); ++it)
        fonts.searchPaths.insert(fonts.searchPaths.begin(), *it);
    textEngine = text::TextEngine::Create(fonts, error);
    if (!textEngine) return false;
    Label::SetEngine(textEngine.get());
    sound = options.sound ? SoundSystem::OpenDevice() : SoundSystem::Silent();
    EventSystem::Instance().onTextInput = [this](bool on) {
        if (!window) return;
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    };
    SyncScreenSize();
    initialised = true;
    return true;
}

void Engine::Shutdown() {
    if (!initialised) return;
    Scheduler::Instance().Clear();
    TweenManager::Instance().Clear();
    SceneManager::Instance().Reset();
    EventSystem::Instance().Reset();
    TextureCache::Instance().Clear();
    TextureCache::Instance().SetDrawer(nullptr);
    TextureCache::Instance().SetRenderer(nullptr);
    renderer.reset();
    sound.reset();
    Label::SetEngine(nullptr);
    textEngine.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    sdlRenderer = nullptr;
    window = nullptr;
    surface = nullptr;
    initialised = false;
    SDL_Quit();
    perFrame.clear();  // the work registered for this run ends with it; the next start registers its own
}

void Engine::SyncScreenSize() {
    if (window) {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(sdlRenderer, &pw, &ph);
        SDL_GetWindowSize(window, &ww, &wh);
        Screen::width = pw;
        Screen::height = ph;
        Screen::dpiScale = ww > 0 ? static_cast<float>(pw) / ww : 1;
    } else if (surface) {
        Screen::width = surface->w;
        Screen::height = surface->h;
        Screen::dpiScale = 1;
    }
}

void Engine::Resize(int width, int height) {
    if (window) {
        SDL_SetWindowSize(window, width, height);
    } else if (surface && (surface->w != width || surface->h != height)) {
        TextureCache::Instance().SetDrawer(nullptr);
        SDL_DestroyRenderer(sdlRenderer);
        SDL_FreeSurface(surface);
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        sdlRenderer = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdlRenderer, surface);
        TextureCache::Instance().SetRenderer(sdlRenderer);
        TextureCache::Instance().SetDrawer(renderer.get());
    }
    SyncScreenSize();
}

bool Engine::PumpEvents() {
    SDL_Event e;
    bool open = true;
    auto toScreen = [](int x, int y) { return Vector2{x * Screen::dpiScale, Screen::height - y * Screen::dpiScale}; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::PointerMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::wheel += e.wheel.preciseY;
                break;
            case SDL_TEXTINPUT:
                Input::typed += e.text.text;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::backspace = true;
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Input::enter = true;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::back = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised = false;
                        if (renderer) renderer->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // The window system lost what was shown, or the frame was not shown in full yet.
                        if (renderer) renderer->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SyncScreenSize();
                        if (renderer) renderer->Invalidate();
                        break;
                }
                break;
        }
    }
    return open;
}

void Engine::Fail(const std::string& message) {
    log::Error("{}", message);
    exitCode = 1;
    quitRequested = true;
}

void Engine::SetFocus(bool nowFocused) {
    if (focused == nowFocused) return;
    focused = nowFocused;
    if (onFocus) onFocus(nowFocused);
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        scene.ForEachActiveComponent(
            [&](Component& c) { CallHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(nowFocused); }); });
    });
}

void Engine::NotifyQuit() {
    if (onQuit) onQuit();
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        scene.ForEachActiveComponent(
            [&](Component& c) { CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    });
}

void Engine::UpdateComponents() {
    auto& scenes = SceneManager::Instance();
    // Start runs before a component's first Update; what is made during this pass starts next frame.
    std::vector<Component*> all;
    scenes.ForEachScene([&](Scene& scene) { scene.ForEachActiveComponent([&](Component& c) { all.push_back(&c); }); });
    for (Component* c : all) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (!c->started) {
            c->started = true;
            CallHook(*c, "Start", [c] { c->Start(); });
        }
    }
    for (Component* c : all)
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) CallHook(*c, "Update", [c] { c->Update(); });
    Scheduler::Instance().RunFrame();
    TweenManager::Instance().Update(Time::deltaTime, Time::unscaledDeltaTime);
    for (Component* c : all)
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) CallHook(*c, "LateUpdate", [c] { c->LateUpdate(); });
}

void Engine::RunFrame(double realSeconds, bool draw) {
    if (onFramePhase) onFramePhase(FramePhase::Begin);
    Time::Advance(realSeconds);
    painter.Collect();
    EventSystem::Instance().Process(painter);
    painter.Prepare(*renderer);
    UpdateComponents();
    for (auto& work : perFrame) work();
    if (sound) sound->Update(realSeconds);
    if (onFramePhase) onFramePhase(FramePhase::BeforeDraw);
    if (draw && !minimised) {
        painter.Collect();
        painter.Draw(*renderer);
        if (const auto& changed = renderer->Changed(); !changed.empty()) {
            if (window) Present(changed);
            ++framesDrawn;
        }
    }
    if (onFramePhase) onFramePhase(FramePhase::AfterDraw);
    Scheduler::Instance().RunEndOfFrame();
    SceneManager::Instance().Advance();
    if (int changes = SceneManager::Instance().Changes(); changes != sceneChanges) {
        sceneChanges = changes;
        TextureCache::Instance().LeftScene();
    }
    TextureCache::Instance().EndFrame(kTextureIdleFrames);
    TextureCache::Instance().Trim(kTextureBudget);
    Input::BeginFrame();
    if (onFramePhase) onFramePhase(FramePhase::End);
}

// What changed reaches the window; the software renderer's window surface keeps the rest as it was shown.
void Engine::Present(const std::vector<SDL_Rect>& changed) {
    const SDL_Rect& first = changed.front();
    bool whole =
        changed.size() == 1 && first.x == 0 && first.y == 0 && first.w == Screen::width && first.h == Screen::height;
    if (whole || !renderer->Software()) {
        SDL_RenderPresent(sdlRenderer);
        return;
    }
    SDL_RenderFlush(sdlRenderer);
    // The window surface counts in window points, the renderer in pixels; they differ on a dense display.
    std::vector<SDL_Rect> points;
    float k = Screen::dpiScale > 0 ? Screen::dpiScale : 1;
    for (const SDL_Rect& r : changed) {
        int x0 = static_cast<int>(std::floor(r.x / k)), y0 = static_cast<int>(std::floor(r.y / k));
        int x1 = static_cast<int>(std::ceil((r.x + r.w) / k)), y1 = static_cast<int>(std::ceil((r.y + r.h) / k));
        points.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (SDL_UpdateWindowSurfaceRects(window, points.data(), static_cast<int>(points.size())) != 0)
        SDL_RenderPresent(sdlRenderer);
}

SDL_Surface* Engine::Capture() {
    // A picture is read whole, never pieced from frames before. Taken in a frame already drawn, it is that frame
    // drawn again; in one not drawn yet (the headless player draws only for pictures), it is drawn as any frame.
    const bool drawn = painter.DrawnFrame() == Time::frameCount;
    painter.Collect();
    if (drawn)
        renderer->DrawAgainWhole();
    else
        renderer->Invalidate();
    painter.Draw(*renderer);
    if (window) renderer->Invalidate();  // the window may not have shown this frame: it is given it whole next
    if (surface) return SDL_DuplicateSurface(surface);
    int w = Screen::width, h = Screen::height;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot) SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    return shot;
}

void Engine::Run() {
    double frame = 1.0 / std::max(1, options.framesPerSecond);
    double last = DeviceClock().Monotonic();
    // Pictures, kept copies and text images are large and come and go: each is given its own pages, which go
    // back to the system when it is freed, and what the heap holds free is given back now and then, and soon
    // after pictures or copies of some size went (the many sizes of a page's pop-in, say), so that the game's
    // memory follows what it shows rather than the most it ever showed.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    constexpr int kTrimEvery = 120;
    // A page's kept copies are mostly small (its slices and icons, under the mapping threshold), so they live in
    // the heap, and once the page rests they go in batches of a few hundred KiB, a batch every few frames: each
    // batch is given back as it goes, not two seconds later with the periodic trim. A trim costs 0.2-0.5 ms, in a
    // frame that drew nothing.
    constexpr size_t kTrimAfterFreed = 256u << 10;
    size_t heldMost = 0;
    for (int frames = 1; !quitRequested; ++frames) {
        const size_t held = TextureCache::Instance().Bytes() + renderer->ScaledBytes();
        heldMost = std::max(heldMost, held);
        // Given back after a frame that drew nothing: a trim takes up to a millisecond.
        const bool atRest = renderer->Changed().empty();
        if (frames % kTrimEvery == 0 || (atRest && heldMost - held >= kTrimAfterFreed)) {
            malloc_trim(0);
            heldMost = held;
        }
        if (!PumpEvents()) break;
        double now = DeviceClock().Monotonic();
        double dt = std::min(now - last, 0.1);  // a stall is not a leap in game time
        last = now;
        RunFrame(dt, true);
        double spent = DeviceClock().Monotonic() - now;
        if (minimised)
            SDL_Delay(50);  // nothing is drawn; idle gently
        else if (spent < frame)
            SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
    }
    NotifyQuit();
}

}  // namespace vorn
