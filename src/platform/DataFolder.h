#pragma once
// The user's data folder: preference store, logs, analytics files. $XDG_DATA_HOME/vorn, else
// ~/.local/share/vorn, unless an explicit folder was set (the --data option).
#include <filesystem>
#include <memory>
#include <string>

namespace vorn {

class DataFolder {
  public:
    // The folder used when none is set, from the environment's XDG_DATA_HOME and HOME (either may be null or
    // empty; a relative XDG_DATA_HOME is ignored, as the XDG rules say). Falls back to ./vorn-data.
    static std::filesystem::path Default(const char* xdgDataHome, const char* home);
    // Default() from the real environment.
    static std::filesystem::path Default();

    // Uses this folder from now on (empty: back to the default).
    static void Set(const std::filesystem::path& folder);
    // The folder, created (with its parents) on first use. When it cannot be created the error is logged
    // and the path is still returned, so that later writes fail and are logged where they happen.
    static const std::filesystem::path& Get();
};

// One copy of the game per data folder: an exclusive flock on "vorn.lock" in the folder, held while this object
// lives. The kernel drops it when the process ends, however it ends.
class InstanceLock {
  public:
    // The lock, or null when another process (or another lock in this one) holds it; `message` then says so
    // in words fit for the player, naming the folder and the holder's process id.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& folder, std::string& message);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

  private:
    explicit InstanceLock(int fd) : fd(fd) {}
    int fd;
};

}  // namespace vorn
