#include "platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace vorn::log {
namespace {

struct State {
    std::mutex mutex;  // the analytics back-end may log from a background continuation
    // Sinks hear one line at a time, whatever thread logs; a sink may log in turn on its own thread.
    std::recursive_mutex sinkMutex;
    bool enabled = true;
    bool verbose = false;
    std::FILE* file = nullptr;
    std::map<int, Sink> sinks;
    int nextSink = 1;
};

// Made once and never destroyed: sinks and files may be written from destructors that run at exit.
State& GetState() {
    static State* state = new State;
    return *state;
}

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void SetEnabled(bool enabled) {
    std::lock_guard lock(GetState().mutex);
    GetState().enabled = enabled;
}

bool IsEnabled() {
    std::lock_guard lock(GetState().mutex);
    return GetState().enabled;
}

void SetVerbose(bool verbose) {
    std::lock_guard lock(GetState().mutex);
    GetState().verbose = verbose;
}

void SetFile(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void StartRunFile(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    std::string previous = path + ".1";
    // rename replaces the older copy at once; without a file of the run before there is nothing to keep.
    if (std::rename(path.c_str(), previous.c_str()) != 0 && errno != ENOENT)
        std::fprintf(stderr, "[warning] Log - StartRunFile - cannot keep %s as %s: %s\n", path.c_str(),
                     previous.c_str(), std::strerror(errno));
    state.file = std::fopen(path.c_str(), "w");
}

int AddSink(Sink sink) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.sinks[state.nextSink] = std::move(sink);
    return state.nextSink++;
}

void RemoveSink(int id) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Write(Level level, std::string_view line) {
    State& state = GetState();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (!state.enabled) return;
        if (state.file) {
            std::fprintf(state.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
            std::fflush(state.file);
        }
        if (level != Level::Info || state.verbose)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
        sinks = state.sinks;
    }
    std::lock_guard sinkLock(state.sinkMutex);
    for (auto& [id, sink] : sinks) sink(level, line);
}

}  // namespace vorn::log
