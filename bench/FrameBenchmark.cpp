// What a frame costs at 540 x 960, in the real game run by the headless player: the game logic of every frame,
// and the picture drawn by SDL's software renderer onto the player's off-screen surface. Three runs: the fullest
// shipped level won by its recorded solution (the win and its saves included), the longest pages opened from
// the menu, and the memory over 100 scene changes. Every seventh drawn frame is also drawn whole and compared.
// Run the release build: build/release/bench/vorn_frames [--level FILE] [--no-draw] [--each]
// With --each, every run is followed by a line of its frames' whole times in order, to find which frames of an
// animation cost what.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LateGameSave.h"
#include "drive/Driver.h"
#include "engine/app/Engine.h"
#include "engine/render/Screen.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "userdata/SaveManager.h"

namespace vorn {
namespace {

// The benchmark times the machine itself: its stopwatch is the steady clock, never the device clock, which the
// headless player keeps virtual.
double Milliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Watches the engine's frames: logic is everything but the drawing; the drawing is done here, where the game's
// window would draw, because the headless player draws only when asked.
class FrameMeter {
  public:
    struct Frame {
        double logic, draw;
    };

    explicit FrameMeter(bool draw) : draw(draw) {
        Engine::Instance().onFramePhase = [this](Engine::FramePhase phase) { Step(phase); };
    }
    ~FrameMeter() { Engine::Instance().onFramePhase = nullptr; }

    void Start() {
        frames.clear();
        recording = true;
    }
    std::vector<Frame> Stop() {
        recording = false;
        return frames;
    }

  private:
    void Step(Engine::FramePhase phase) {
        auto now = std::chrono::steady_clock::now();
        switch (phase) {
            case Engine::FramePhase::Begin:
                begin = now;
                break;
            case Engine::FramePhase::BeforeDraw:
                beforeDraw = now;
                if (draw) {
                    Engine& engine = Engine::Instance();
                    engine.GetPainter().Collect();
                    engine.GetPainter().Draw(*engine.GetRenderer());
                }
                afterDraw = std::chrono::steady_clock::now();
                checking = 0;
                if (draw && ++drawn % kCheckEvery == 0) {
                    Check();  // not part of the frame
                    checking = Milliseconds(afterDraw, std::chrono::steady_clock::now());
                }
                break;
            case Engine::FramePhase::AfterDraw:
                break;
            case Engine::FramePhase::End:
                if (recording)
                    frames.push_back({Milliseconds(begin, beforeDraw) + Milliseconds(afterDraw, now) - checking,
                                      Milliseconds(beforeDraw, afterDraw)});
                break;
        }
    }

    // A frame drawn only where it changed must be the frame drawn whole: now and then the two are compared.
    void Check() {
        // Drawn once more first, so that pictures new in this frame are drawn from their kept copies, as the frame
        // drawn whole will draw them.
        Engine& engine = Engine::Instance();
        engine.GetPainter().Collect();
        engine.GetPainter().Draw(*engine.GetRenderer());
        SDL_Renderer* sdl = engine.GetRenderer()->Sdl();
        SDL_Surface* pieced =
            SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pieced->pixels, pieced->pitch);
        SDL_Surface* whole = engine.Capture();
        ++checked;
        if (std::memcmp(pieced->pixels, whole->pixels, static_cast<size_t>(pieced->pitch) * pieced->h) != 0) {
            ++differed;
            Describe(pieced, whole);
        }
        SDL_FreeSurface(pieced);
        SDL_FreeSurface(whole);
    }

    // Where and how much a pieced frame differs, so that a difference can be found again.
    static void Describe(const SDL_Surface* pieced, const SDL_Surface* whole) {
        int pixels = 0, largest = 0, left = pieced->w, top = pieced->h, right = -1, bottom = -1;
        for (int y = 0; y < pieced->h; ++y) {
            const auto* a = static_cast<const std::uint8_t*>(pieced->pixels) + y * pieced->pitch;
            const auto* b = static_cast<const std::uint8_t*>(whole->pixels) + y * whole->pitch;
            for (int x = 0; x < pieced->w; ++x) {
                int most = 0;
                for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(a[x * 4 + c] - b[x * 4 + c]));
                if (most == 0) continue;
                ++pixels;
                largest = std::max(largest, most);
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
        std::printf("\na pieced frame differs in %d pixels, by at most %d levels, within x %d-%d, y %d-%d\n", pixels,
                    largest, left, right, top, bottom);
    }

  public:
    static constexpr int kCheckEvery = 7;
    static inline int checked = 0, differed = 0;

  private:
    bool draw;
    int drawn = 0;
    double checking = 0;
    bool recording = false;
    std::chrono::steady_clock::time_point begin, beforeDraw, afterDraw;
    std::vector<Frame> frames;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void PrintHeader() {
    std::printf("%-34s %6s | %-23s | %-23s | %-23s\n", "run (ms per frame)", "frames", "logic p50 / p99 / max",
                "draw p50 / p99 / max", "whole p50 / p99 / max");
}

bool printEach = false;

void PrintRow(const std::string& name, const std::vector<FrameMeter::Frame>& frames) {
    std::vector<double> logic, draw, whole;
    for (const auto& f : frames) {
        logic.push_back(f.logic);
        draw.push_back(f.draw);
        whole.push_back(f.logic + f.draw);
    }
    auto cell = [](const std::vector<double>& v) {
        char text[64];
        std::snprintf(text, sizeof text, "%6.3f %7.3f %7.3f", Percentile(v, 0.5), Percentile(v, 0.99),
                      Percentile(v, 1.0));
        return std::string(text);
    };
    std::printf("%-34s %6zu | %s | %s | %s\n", name.c_str(), frames.size(), cell(logic).c_str(), cell(draw).c_str(),
                cell(whole).c_str());
    if (printEach) {
        std::printf("  each frame:");
        for (double ms : whole) std::printf(" %.2f", ms);
        std::printf("\n");
    }
    std::fflush(stdout);
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The shipped level with the most Vorn cells and the most board cells: the heaviest board to play.
std::string FullestLevel() {
    std::string best;
    size_t bestWeight = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VORN_ASSETS_DIR) + "/levels")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        if (level.is_discarded() || !level.contains("solution") || level["solution"].empty()) continue;
        size_t weight = 0;
        for (const auto& row : level["map"]) weight += row.get<std::string>().size();
        for (const auto& character : level["characters"])
            for (const auto& value : character.items())
                if (value.value().contains("positions")) weight += 4 * value.value()["positions"].size();
        if (weight > bestWeight) {
            bestWeight = weight;
            best = entry.path().string();
        }
    }
    return best;
}

class Bench {
  public:
    Bench(const std::string& level, bool draw) : level(level), draw(draw) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-frames-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        // The saved game's dates count from the headless player's launch time, 2027-01-10 10:00 at +03:30.
        SetDeviceClock(std::make_unique<VirtualClock>(std::chrono::system_clock::from_time_t(1799562600), 210));
        UserData tree = LateGameTree();
        tree.currencyData.isInfinityHeart = true;  // a hundred levels started without running out of hearts
        tree.currencyData.infinityHeartTime = DateTime::Now().AddDays(30);
        std::ofstream(folder / "save.xml") << SaveManager::Serialize(tree);
    }
    ~Bench() { std::filesystem::remove_all(folder); }

    // With the level file the player stands at that level; without it, at the saved game's late level, where
    // every menu button is shown.
    std::unique_ptr<Driver> Launch(bool withLevel) {
        Driver::Options options;
        options.dataFolder = (folder / "data").string();
        std::filesystem::remove_all(options.dataFolder);
        options.saveFile = (folder / "save.xml").string();
        if (withLevel) options.levelFile = level;
        auto driver = std::make_unique<Driver>(options);
        if (!driver->Started()) Die("start", driver->StartError());
        return driver;
    }

    static void Do(Driver& driver, const std::string& command) {
        nlohmann::json reply = driver.Execute(command);
        if (!reply.value("ok", false)) {
            nlohmann::json state = driver.State();
            Die(command, reply.dump() + " in scene " + state.value("scene", "") + ", page " + state.value("page", "") +
                             ", controls " + state["controls"].dump());
        }
    }
    // The first of `names` that a tap would reach now, or "".
    static std::string FirstReachable(const nlohmann::json& controls, std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            if (std::find(controls.begin(), controls.end(), name) != controls.end()) return name;
        return "";
    }
    // Closes whatever the menu opens by itself at start-up (quests, events) until the menu is on top.
    static void CloseToMenu(Driver& driver) {
        for (int tries = 0; tries < 12; ++tries) {
            Do(driver, "wait 1");
            nlohmann::json state = driver.State();
            if (state.value("page", "") == "Menu") return;
            std::string close = FirstReachable(state["controls"], {"Back", "Done", "Claim", "Continue", "CloseAd"});
            if (!close.empty()) Do(driver, "tap " + close);
        }
        Die("closing the pages over the menu", driver.State()["page"].dump());
    }
    // Taps the control (the first of the names a tap reaches), first going through whatever introduction stands
    // over it, as a player would.
    static void TapThrough(Driver& driver, std::initializer_list<std::string> names) {
        for (int tries = 0; tries < 12; ++tries) {
            const nlohmann::json controls = driver.State()["controls"];
            if (std::string name = FirstReachable(controls, names); !name.empty()) return Do(driver, "tap " + name);
            std::string step = FirstReachable(
                controls, {"EndTutorial", "OpenInfoPanel", "CloseInfoPanel", "Continue", "Done", "Claim"});
            if (!step.empty()) Do(driver, "tap " + step);
            Do(driver, "wait 0.5");
        }
        Die("tap " + *names.begin(), driver.State()["controls"].dump());
    }
    [[noreturn]] static void Die(const std::string& what, const std::string& why) {
        std::fprintf(stderr, "vorn_frames: %s failed: %s\n", what.c_str(), why.c_str());
        std::_Exit(1);  // the game is still up; tearing its singletons down behind it helps nobody
    }

    void Level() {
        auto driver = Launch(true);
        FrameMeter meter(draw);
        Do(*driver, "until scene Menu");
        CloseToMenu(*driver);
        meter.Start();
        Do(*driver, "tap Play");
        Do(*driver, "until page Booster");
        TapThrough(*driver, {"Play#1", "Play"});
        Do(*driver, "until gameState Available");
        PrintRow("menu to level (scene load)", meter.Stop());
        Do(*driver, "wait 1");
        meter.Start();
        Do(*driver, "solve");
        Do(*driver, "until page Result");
        Do(*driver, "wait 2");
        PrintRow("level " + std::filesystem::path(level).stem().string() + " solved, win, result", meter.Stop());
    }

    void Pages() {
        auto driver = Launch(false);
        FrameMeter meter(draw);
        Do(*driver, "until scene Menu");
        CloseToMenu(*driver);
        meter.Start();
        Do(*driver, "wait 2");
        PrintRow("menu at rest", meter.Stop());
        for (const char* page : {"Shop", "BattlePass"}) {
            meter.Start();
            Do(*driver, std::string("tap ") + page);
            Do(*driver, std::string("until page ") + page);
            Do(*driver, "wait 1");
            PrintRow(std::string(page) + " opening", meter.Stop());
            meter.Start();
            Do(*driver, "wait 2");
            PrintRow(std::string(page) + " at rest", meter.Stop());
            Do(*driver, "tap Back");
            Do(*driver, "wait 1");
        }
    }

    // Menu and level, fifty times each way; every frame is drawn so the pictures' memory counts.
    void SceneChanges() {
        auto driver = Launch(true);
        FrameMeter meter(draw);
        Do(*driver, "until scene Menu");
        CloseToMenu(*driver);
        long first = ResidentKiB();
        std::vector<long> samples;
        for (int change = 0; change < 100; change += 2) {
            Do(*driver, "tap Play");
            Do(*driver, "until page Booster");
            TapThrough(*driver, {"Play#1", "Play"});
            Do(*driver, "until gameState Available");
            Do(*driver, "wait 0.5");
            Do(*driver, "tap Pause");
            Do(*driver, "tap ExitGame");
            Do(*driver, "until scene Menu");
            Do(*driver, "wait 0.5");
            samples.push_back(ResidentKiB());
        }
        std::printf(
            "\nresident memory over 100 scene changes (KiB): at the menu %ld; after 10 %ld, 50 %ld, 100 %ld;"
            " growth from 10 to 100: %ld KiB\n",
            first, samples[4], samples[24], samples[49], samples[49] - samples[4]);
    }

  private:
    std::string level;
    bool draw;
    std::filesystem::path folder;
};

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
    std::string level;
    bool draw = true;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--level") && i + 1 < argc)
            level = argv[++i];
        else if (!std::strcmp(argv[i], "--no-draw"))
            draw = false;
        else if (!std::strcmp(argv[i], "--each"))
            vorn::printEach = true;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: vorn_frames [--level FILE] [--no-draw] [--each] [--only level|pages|scenes]\n");
            return 2;
        }
    }
    if (level.empty()) level = vorn::FullestLevel();
    vorn::log::SetEnabled(false);
    vorn::Bench bench(level, draw);
    std::printf("540 x 960, %s\n", draw ? "drawn with the software renderer off screen" : "logic only");
    vorn::PrintHeader();
    if (only.empty() || only == "level") bench.Level();
    if (only.empty() || only == "pages") bench.Pages();
    if (only.empty() || only == "scenes") bench.SceneChanges();
    if (draw)
        std::printf("\nframes drawn only where they changed, compared with the frame drawn whole: %d of %d differ\n",
                    vorn::FrameMeter::differed, vorn::FrameMeter::checked);
    return vorn::FrameMeter::differed == 0 ? 0 : 1;
}
