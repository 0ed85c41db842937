#pragma once
// Where the desktop stand-ins of the analytics SDKs put what they are given: one JSON object per line in a file
// of the data folder. A file that would pass its limit is moved aside to "<name>.old.jsonl" (replacing the
// previous one) and begun anew, so the two together never hold more than twice the limit.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace vorn::sdk {

class AnalyticsFile {
  public:
    static constexpr std::uintmax_t defaultLimitBytes = 256 * 1024;

    explicit AnalyticsFile(std::string name, std::uintmax_t limitBytes = defaultLimitBytes);

    // Appends the line with the device time ("at") and the SDK's name ("sdk") added. A failed write is logged
    // once per file and otherwise ignored: analytics never stops the game.
    void Append(nlohmann::json line);
    std::filesystem::path Path() const;
    std::filesystem::path OldPath() const;

  private:
    std::string name;
    std::uintmax_t limitBytes;
    bool warned = false;
};

}  // namespace vorn::sdk
