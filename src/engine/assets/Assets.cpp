/*
 * Keeps one process-wide list of folders and resolves relative paths against it with a fresh look
 * at the file system on each call, so a change of the list counts from the next lookup on. Read
 * gets its path from Find, so both refuse the same paths and take the file from the same folder.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorn::assets {
namespace {
std::vector<std::string>& Current() {
    static std::vector<std::string> folders;
    return folders;
}
}  // namespace

void SetFolders(std::vector<std::string> folders) {
    Current() = std::move(folders);
}

void AddFolderFirst(const std::string& folder) {
    Current().insert(Current().begin(), folder);
}

const std::vector<std::string>& Folders() {
    return Current();
}

std::optional<std::string> Find(const std::string& relative) {
    // An asset path never leaves its folder.
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos) return std::nullopt;
    for (const std::string& folder : Current()) {
        std::filesystem::path path = std::filesystem::path(folder) / relative;
        // With an error code the check answers false instead of throwing, and the search goes on
        // to the next folder.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return std::nullopt;
}

std::optional<std::string> Read(const std::string& relative) {
    auto path = Find(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace vorn::assets
