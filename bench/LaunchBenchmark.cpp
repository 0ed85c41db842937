// Time from exec to the first picture, and the resident memory then and a little later, of `vorn --software`
// and of an empty window on the same libraries. Needs a display (Xvfb will do):
//   Xvfb :99 -screen 0 600x1000x24 &  DISPLAY=:99 build/release/bench/vorn_launch [RUNS]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Launch {
    double seconds = -1;
    long rssKiB = -1, peakKiB = -1, laterRssKiB = -1;
};

long StatusKiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// Starts the program, waits for its "first-frame" line, reads its memory, lets it run `laterSeconds` more,
// reads it again and closes it as the window manager would (SDL turns SIGTERM into a quit).
Launch Run(const std::vector<std::string>& command, double laterSeconds) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Launch result;
    std::string seen;
    char buffer[256];
    for (ssize_t n; seen.find("first-frame\n") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<size_t>(n));
    if (seen.find("first-frame\n") != std::string::npos) {
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.rssKiB = StatusKiB(pid, "VmRSS");
        result.peakKiB = StatusKiB(pid, "VmHWM");
        std::this_thread::sleep_for(std::chrono::duration<double>(laterSeconds));
        result.laterRssKiB = StatusKiB(pid, "VmRSS");
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return result;
}

void Report(const char* name, std::vector<Launch> runs) {
    std::sort(runs.begin(), runs.end(), [](const Launch& a, const Launch& b) { return a.seconds < b.seconds; });
    const Launch& median = runs[runs.size() / 2];
    if (runs.front().seconds < 0) {
        std::printf("%-22s did not show a picture\n", name);
        return;
    }
    std::printf(
        "%-22s first picture: min %.3f s, median %.3f s, max %.3f s | resident then %.1f MiB (peak %.1f),"
        " 2 s later %.1f MiB\n",
        name, runs.front().seconds, median.seconds, runs.back().seconds, median.rssKiB / 1024.0,
        median.peakKiB / 1024.0, median.laterRssKiB / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "vorn_launch needs a display: Xvfb :99 -screen 0 600x1000x24 & export DISPLAY=:99\n");
        return 2;
    }
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string empty = (self / "vorn_empty_window").string();
    std::string game = (self.parent_path() / "vorn").string();
    std::string data = (std::filesystem::temp_directory_path() / "vorn-launch-bench").string();
    std::vector<Launch> emptyRuns, glEmptyRuns, gameRuns;
    Run({game, "--software", "--bench-first-frame", "--data", data}, 0);  // a first run makes the saved game
    for (int i = 0; i < count; ++i) {
        emptyRuns.push_back(Run({empty}, 2));
        glEmptyRuns.push_back(Run({empty, "--gl-framebuffer"}, 2));
        gameRuns.push_back(Run({game, "--software", "--bench-first-frame", "--data", data}, 2));
    }
    std::filesystem::remove_all(data);
    std::printf("%d launches each, 540 x 960, SDL's software renderer\n", count);
    Report("empty window", emptyRuns);
    Report("empty, GL framebuffer", glEmptyRuns);
    Report("vorn --software", gameRuns);
    return 0;
}
