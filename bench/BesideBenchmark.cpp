// Vorn beside a small Debian game, pingus (started `pingus -s -m`, its own 800 x 600 window), in one run on a
// private display (Xvfb), Vorn at 540 x 960: each program's first picture (exec to the first window content that is not
// one flat colour), its resident memory 5 s after it, and its CPU over the next 5 s, while both are up. Vorn is
// measured at the menu and in a level at rest (the game, build/release/vorn, started on a saved game that opens the one
// or the other), with the software renderer and with the default renderer, and each figure is printed with its ratio to
// pingus's.
// A program's resident memory counts every process it keeps (its children too). --smaps writes each Vorn case's
// /proc/PID/smaps at the moment its memory is read, for a breakdown by mapping.
//   build/release/bench/vorn_beside [--pictures DIR] [--smaps DIR] [--game PATH (default build/release/vorn)]
// Needs Xvfb and pingus (apt-get install xvfb pingus); pingus is only the yardstick.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LateGameSave.h"
#include "PrivateDisplay.h"
#include "app/App.h"
#include "platform/Log.h"
#include "userdata/SaveManager.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSettle = 5, kSpan = 5;
const char* const kPingus = "/usr/games/pingus";

double Since(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

long StatusKiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// The process and every process below it.
std::vector<pid_t> Family(pid_t root) {
    std::vector<std::pair<pid_t, pid_t>> parents;  // (pid, parent)
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 4 > stat.size()) continue;
        // After the name: the state, then the parent.
        parents.emplace_back(std::stoi(name), std::strtol(stat.c_str() + close + 4, nullptr, 10));
    }
    std::vector<pid_t> family{root};
    for (size_t at = 0; at < family.size(); ++at)
        for (const auto& [pid, parent] : parents)
            if (parent == family[at]) family.push_back(pid);
    return family;
}

long FamilyResidentKiB(pid_t root) {
    long sum = 0;
    for (pid_t pid : Family(root))
        if (long kib = StatusKiB(pid, "VmRSS"); kib > 0) sum += kib;
    return sum;
}

// User and system time of the process so far, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < stat.size()) {
        size_t space = stat.find(' ', at);
        if (space == std::string::npos) space = stat.size();
        fields.push_back(stat.substr(at, space - at));
        at = space + 1;
    }
    if (fields.size() < 13) return -1;  // fields from the state on: utime is the 12th, stime the 13th
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Program {
    std::string name;
    pid_t pid = -1;
    unsigned long window = 0;
    double firstPicture = -1;
};

// Starts `body` in a child process on the display, and waits for its window's first picture.
template <typename Body>
Program Start(PrivateDisplay& display, const std::string& name, Body body) {
    Program program{name};
    std::fflush(stdout);
    auto start = Clock::now();
    program.pid = fork();
    if (program.pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // nothing outlives the benchmark
        setenv("DISPLAY", display.name.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        body();
        _exit(127);
    }
    program.window = display.NextMapped(20);
    while (program.window && Since(start) < 20) {
        if (display.ShowsAPicture(program.window)) {
            program.firstPicture = Since(start);
            break;
        }
        // A window made again (as SDL does for OpenGL) is mapped anew.
        if (unsigned long again = display.NextMapped(0.002)) program.window = again;
    }
    if (program.firstPicture < 0) std::fprintf(stderr, "vorn_beside: %s showed no picture\n", name.c_str());
    return program;
}

void Stop(Program& program) {
    kill(program.pid, SIGTERM);  // SDL turns it into a quit, as the window manager's close would
    int status = 0;
    for (int i = 0; i < 300 && waitpid(program.pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(program.pid, &status, WNOHANG) == 0) {
        kill(program.pid, SIGKILL);
        waitpid(program.pid, &status, 0);
    }
}

struct Figures {
    double firstPicture, residentMiB, cpuPercent;
};

// Resident memory once both have settled, then the CPU of both over the same span.
std::pair<Figures, Figures> Measure(const Program& game, const Program& peer, const std::string& smapsFile) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    Figures g{game.firstPicture, FamilyResidentKiB(game.pid) / 1024.0, 0};
    Figures p{peer.firstPicture, FamilyResidentKiB(peer.pid) / 1024.0, 0};
    if (!smapsFile.empty()) {
        std::ofstream out(smapsFile);
        for (pid_t pid : Family(game.pid)) {
            std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
            out << "process " << pid << "\n" << in.rdbuf();
        }
    }
    double g0 = CpuSeconds(game.pid), p0 = CpuSeconds(peer.pid);
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kSpan));
    double span = Since(start);
    g.cpuPercent = 100 * (CpuSeconds(game.pid) - g0) / span;
    p.cpuPercent = 100 * (CpuSeconds(peer.pid) - p0) / span;
    return {g, p};
}

void Row(const std::string& name, const Figures& f, const Figures* yardstick) {
    std::printf("%-36s %7.3f s %8.1f MiB %7.1f %%", name.c_str(), f.firstPicture, f.residentMiB, f.cpuPercent);
    if (yardstick)
        std::printf("   x %.2f  x %.2f  x %.2f", f.firstPicture / yardstick->firstPicture,
                    f.residentMiB / yardstick->residentMiB, f.cpuPercent / std::max(0.1, yardstick->cpuPercent));
    std::printf("\n");
    std::fflush(stdout);
}

// Stores the saved game in the data folder, as a player's game would have left it.
void PrepareSave(const std::filesystem::path& folder, bool inLevel) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        log::SetEnabled(false);
        UserData tree = LateGameTree();
        // A locked menu sends the player straight into the saved level, as on the first day.
        if (inLevel) tree.unlockedData.menuState = false;
        LaunchOptions options;
        options.dataFolder = folder;
        options.headless = true;
        options.initialSave = SaveManager::Serialize(tree);
        std::string error;
        bool launched = App::Instance().Launch(options, error);
        App::Instance().Shutdown();
        _exit(launched ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "vorn_beside: the saved game could not be stored\n");
        std::exit(1);
    }
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
    using namespace vorn;
    std::string pictures, smaps;
    std::string vorn = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "vorn").string();
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pictures") && i + 1 < argc) {
            pictures = argv[++i];
        } else if (!std::strcmp(argv[i], "--smaps") && i + 1 < argc) {
            smaps = argv[++i];
        } else if (!std::strcmp(argv[i], "--game") && i + 1 < argc) {
            vorn = argv[++i];
        } else {
            std::fprintf(stderr, "usage: vorn_beside [--pictures DIR] [--smaps DIR] [--game PATH]\n");
            return 2;
        }
    }
    if (access(kPingus, X_OK) != 0) {
        std::fprintf(stderr, "vorn_beside: %s is missing (apt-get install pingus)\n", kPingus);
        return 2;
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vorn-beside-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "home");
    PrivateDisplay display;
    std::printf("on a private display %s, 540 x 960; first picture, resident %.0f s after it, CPU over %.0f s\n",
                display.name.c_str(), kSettle, kSpan);
    std::printf("%-36s %9s %12s %9s   %s\n", "", "first", "resident", "CPU", "ratios to pingus");

    Program peer = Start(display, "pingus -s -m", [&] {
        setenv("HOME", (folder / "home").c_str(), 1);  // its settings stay in the run's folder
        execl(kPingus, kPingus, "-s", "-m", static_cast<char*>(nullptr));
    });
    if (peer.firstPicture < 0) return 1;
    // The peer at the screen's right edge, the game's window centred beside it: each appears on black.
    display.MoveAside(peer.window);
    Figures yardstick{};
    struct Case {
        const char* name;
        bool software, inLevel;
    };
    int failures = 0;
    for (const Case& c :
         {Case{"vorn --software, menu", true, false}, Case{"vorn --software, level at rest", true, true},
          Case{"vorn default renderer, menu", false, false},
          Case{"vorn default renderer, level at rest", false, true}}) {
        std::filesystem::path data = folder / "data";
        std::filesystem::remove_all(data);
        PrepareSave(data, c.inLevel);
        Program game = Start(display, c.name, [&] {
            if (c.software)
                execl(vorn.c_str(), vorn.c_str(), "--software", "--data", data.c_str(), static_cast<char*>(nullptr));
            else
                execl(vorn.c_str(), vorn.c_str(), "--data", data.c_str(), static_cast<char*>(nullptr));
        });
        if (game.firstPicture < 0) {
            Stop(game);
            ++failures;
            continue;
        }
        std::string file = std::string(c.name);
        for (char& ch : file)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
        auto [g, p] = Measure(game, peer, smaps.empty() ? "" : smaps + "/" + file + ".smaps");
        if (yardstick.firstPicture == 0) {
            yardstick = p;
            Row(peer.name, p, nullptr);
        } else {
            Row(peer.name + " (again)", p, nullptr);
        }
        Row(c.name, g, &yardstick);
        if (!pictures.empty()) {
            display.Save(game.window, pictures + "/" + file + ".png");
        }
        Stop(game);
    }
    Stop(peer);
    std::filesystem::remove_all(folder);
    return failures ? 1 : 0;
}
