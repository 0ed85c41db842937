#include "platform/Log.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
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
    int file = -1;  // the log file, open for appending; -1 when there is none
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

void Close(State& state) {
    if (state.file >= 0) ::close(state.file);
    state.file = -1;
}

int Open(const std::string& path, int mode) {
    return path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | mode, 0644);
}

// Appends the whole line or nothing of it: a disk that fills up part-way through loses the line, and the part
// already written is taken back, so the file never ends in half a line (the next line would run on from it).
// The pieces go out together, uncopied: a line may be long (a hostile saved name).
void AppendLine(int file, std::array<std::string_view, 3> pieces) {
    const off_t end = ::lseek(file, 0, SEEK_END);
    size_t total = 0, written = 0;
    for (std::string_view piece : pieces) total += piece.size();
    while (written < total) {
        std::array<iovec, 3> parts{};
        int count = 0;
        for (size_t skip = written; std::string_view piece : pieces) {
            if (skip >= piece.size()) {
                skip -= piece.size();
                continue;
            }
            parts[count++] = {const_cast<char*>(piece.data() + skip), piece.size() - skip};
            skip = 0;
        }
        const ssize_t n = ::writev(file, parts.data(), count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (written > 0 && end >= 0 && ::ftruncate(file, end) != 0)
                std::fprintf(stderr, "[warning] Log - AppendLine - cannot take back a cut line: %s\n",
                             std::strerror(errno));
            return;
        }
        written += static_cast<size_t>(n);
    }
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
    Close(state);
    state.file = Open(path, 0);
}

void StartRunFile(const std::string& path) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    Close(state);
    std::string previous = path + ".1";
    // rename replaces the older copy at once; without a file of the run before there is nothing to keep.
    if (std::rename(path.c_str(), previous.c_str()) != 0 && errno != ENOENT)
        std::fprintf(stderr, "[warning] Log - StartRunFile - cannot keep %s as %s: %s\n", path.c_str(),
                     previous.c_str(), std::strerror(errno));
    state.file = Open(path, O_TRUNC);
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
        if (state.file >= 0) AppendLine(state.file, {fmt::format("[{}] ", LevelName(level)), line, "\n"});
        if (level != Level::Info || state.verbose)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
        sinks = state.sinks;
    }
    std::lock_guard sinkLock(state.sinkMutex);
    for (auto& [id, sink] : sinks) sink(level, line);
}

}  // namespace vorn::log
