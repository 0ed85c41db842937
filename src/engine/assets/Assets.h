#pragma once
// Assets are files under the asset folders, found by their path below the folder ("art/ui/button.svg").
// Folders are searched in order; the headless player's --assets folder comes first.
#include <optional>
#include <string>
#include <vector>

namespace vorn::assets {

void SetFolders(std::vector<std::string> folders);
void AddFolderFirst(const std::string& folder);
const std::vector<std::string>& Folders();

// The full path of an asset, or nothing when no folder has it.
std::optional<std::string> Find(const std::string& relative);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> Read(const std::string& relative);

}  // namespace vorn::assets
