#pragma once
// The one log of the program. Lines go to the log file in the data folder (once one is set), warnings and
// errors also to standard error, and to every sink that listens (the headless player, the log viewer).
// The log itself is never torn down: a line written while the program ends (a last flush in a destructor)
// is safe, whatever has been destroyed before it.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace vorn::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// The logger's enabled flag: while false nothing is written anywhere.
void SetEnabled(bool enabled);
bool IsEnabled();

// Also echo info lines to standard error (off by default).
void SetVerbose(bool verbose);

// Opens (appending) the log file; an empty path closes it.
void SetFile(const std::string& path);
// Opens a fresh log file for this run: the file of the run before is kept as path + ".1" (replacing the one
// before that), so the folder holds the last two runs' logs and no more.
void StartRunFile(const std::string& path);

int AddSink(Sink sink);
void RemoveSink(int id);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vorn::log
