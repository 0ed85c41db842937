/*
 * Stamps each JSON line with a name and the time, and appends it to a size-limited file that is
 * reopened for every line.
 */
#include "platform/sdk/AnalyticsFile.h"

#include <fstream>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

namespace vorn::sdk {

AnalyticsFile::AnalyticsFile(std::string name, std::uintmax_t limitBytes)
    : name(std::move(name)), limitBytes(limitBytes) {}

std::filesystem::path AnalyticsFile::Path() const {
    return DataFolder::Get() / "analytics" / (name + ".jsonl");
}

std::filesystem::path AnalyticsFile::OldPath() const {
    return DataFolder::Get() / "analytics" / (name + ".old.jsonl");
}

void AnalyticsFile::Append(nlohmann::json line) {
    line["sdk"] = name;
    line["at"] = DateTime::Now().ToString();
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::filesystem::path path = Path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A missing file sets ec, so the first line skips this. At the default limit of 262144, a
    // 262000-byte file is moved before a 200-byte line.
    if (!ec && size + text.size() > limitBytes) std::filesystem::rename(path, OldPath(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    out.flush();
    if (!out && !warned) {
        warned = true;
        log::Warning("AnalyticsFile - Append - Cannot write {}", path.string());
    }
}

}  // namespace vorn::sdk
