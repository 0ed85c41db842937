/*
 * Finds and creates the folder for the user's data, and keeps two processes from using it at once.
 * The chosen and the resolved folder are held in two function-local statics: Set changes the first
 * and clears the second, and the next Get fills it again.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/Log.h"

namespace vorn {
namespace {

std::filesystem::path& Explicit() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& Resolved() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::Default(const char* xdgDataHome, const char* home) {
    // A relative or empty XDG_DATA_HOME falls through to the home folder.
    if (xdgDataHome && *xdgDataHome == '/') return std::filesystem::path(xdgDataHome) / "vorn";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "vorn";
    return std::filesystem::current_path() / "vorn-data";
}

std::filesystem::path DataFolder::Default() {
    return Default(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::Set(const std::filesystem::path& folder) {
    Explicit() = folder;
    // An empty resolved path makes the next Get choose and create the folder anew. Get returns a
    // reference to this same object, so a reference kept across Set changes too.
    Resolved().clear();
}

const std::filesystem::path& DataFolder::Get() {
    std::filesystem::path& folder = Resolved();
    if (!folder.empty()) return folder;
    folder = Explicit().empty() ? Default() : Explicit();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) log::Error("DataFolder - Get - Cannot create {}: {}", folder.string(), error.message());
    return folder;
}

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, std::string& message) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::path path = folder / "vorn.lock";
    // The file is opened without truncating it, since the lock is not held yet and another
    // process's id may be in it. O_CLOEXEC keeps programs started later from inheriting the
    // descriptor and, with it, the lock.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        message = fmt::format("Vorn cannot use the data folder {}: {}", folder.string(), std::strerror(errno));
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char holder[32] = {};
        ssize_t got = pread(fd, holder, sizeof holder - 1, 0);
        close(fd);
        std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : std::string("?");
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        message = fmt::format("Vorn is already running with the data folder {} (process {}).", folder.string(), pid);
        return nullptr;
    }
    // The id is written only once the lock is held. Without the truncation a shorter id would
    // leave old digits behind: "99" over "12345" would read "99", a line break, then "45".
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0)
        log::Warning("InstanceLock - Acquire - Cannot write the process id to {}", path.string());
    message.clear();
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

// Closing the descriptor releases the lock; the file itself stays in the folder.
InstanceLock::~InstanceLock() {
    close(fd);
}

}  // namespace vorn
