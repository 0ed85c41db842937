/*
 * Collects facts about the build and the machine, many of them from Linux system files, and joins
 * them into the support text. A source that is missing or empty leads to a fallback such as
 * "Unknown", 0 or "UTC" instead of an error. The graphics and time zone lookups take their paths
 * as parameters, and HasGraphicsDevice and TimeZoneId pass the real ones. Nothing is cached, so
 * the system files are read again on each call.
 */
#include "platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

namespace vorn {
namespace {

std::string Trim(std::string text) {
    auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; };
    while (!text.empty() && !notSpace(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && !notSpace(text[start])) ++start;
    return text.substr(start);
}

// A file that is missing or cannot be read gives "", which callers treat as no answer.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The id after ".../zoneinfo/" in a path, or "".
std::string ZoneFromPath(const std::string& path) {
    // The last match is used, and 9 is the length of "zoneinfo/":
    // "/usr/share/zoneinfo/Asia/Tehran" gives "Asia/Tehran".
    std::size_t at = path.rfind("zoneinfo/");
    return at == std::string::npos ? std::string() : path.substr(at + 9);
}

}  // namespace

std::string Device::AppVersion() {
    return VORN_VERSION;
}

int Device::AppVersionCode() {
    int major = 0, minor = 0, patch = 0;
    std::sscanf(VORN_VERSION, "%d.%d.%d", &major, &minor, &patch);
    // Version 1.2.3 becomes 10203. Minor and patch must stay below 100 for a later version to give
    // a higher code: 1.100.0 would equal 2.0.0.
    return major * 10000 + minor * 100 + patch;
}

std::string Device::AppIdentifier() {
    return "ir.vorn.game";
}

std::string Device::Model() {
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Trimming again removes the joining space when one of the two parts is empty, and leaves ""
    // when both are.
    std::string model = Trim(vendor + " " + product);
    return model.empty() ? "Unknown" : model;
}

std::string Device::OperatingSystem() {
    std::string name;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=". The quotes are stripped only as a pair, and if the
        // key appears more than once the last line wins.
        name = line.substr(12);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    }
    utsname system{};
    std::string kernel = uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "";
    if (name.empty()) return kernel.empty() ? "Linux" : kernel;
    return kernel.empty() ? name : name + ", " + kernel;
}

long long Device::MemoryMegabytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it cannot tell, so 0 stands for an unknown size.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count may not fit a 32-bit long.
    return static_cast<long long>(pages) * pageSize / (1024 * 1024);
}

std::string Device::Processor() {
    std::string model;
    std::ifstream info("/proc/cpuinfo");
    // The file has an entry for each logical processor, so reading stops at the first model name
    // found.
    for (std::string line; model.empty() && std::getline(info, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        std::size_t colon = line.find(':');
        if (colon != std::string::npos) model = Trim(line.substr(colon + 1));
    }
    if (model.empty()) model = "Unknown processor";
    // The thread count may be 0, which is what the standard library returns when it does not know.
    return fmt::format("{} ({} threads)", model, std::thread::hardware_concurrency());
}

std::string Device::SupportInfo() {
    return fmt::format(
        "App Version: {}\nApp Identifier: {}\nDevice Model: {}\nOperating System: {}\n"
        "Memory: {} MB\nProcessor: {}\nTime Zone: {}\n",
        AppVersion(), AppIdentifier(), Model(), OperatingSystem(), MemoryMegabytes(), Processor(), TimeZoneId());
}

bool Device::HasGraphicsDeviceIn(const std::filesystem::path& devices) {
    // With an error code the file system calls do not throw, and a "dri" folder that is missing or
    // unreadable counts as having no device.
    std::error_code error;
    for (const char* node : {"nvidiactl", "dxg"})
        if (std::filesystem::exists(devices / node, error)) return true;
    // card0, renderD128, ...: an empty folder (a container's) has none.
    std::filesystem::directory_iterator nodes(devices / "dri", error);
    return !error && nodes != std::filesystem::directory_iterator();
}

bool Device::HasGraphicsDevice() {
#ifdef __linux__
    return HasGraphicsDeviceIn("/dev");
#else
    return true;  // elsewhere devices are not files to look for: the driver is asked
#endif
}

std::string Device::TimeZoneIdFrom(const char* tz, const std::filesystem::path& timezoneFile,
                                   const std::filesystem::path& localtimeLink) {
    // The sources are tried in order: TZ, the time zone file, then the target of the localtime
    // link. A leading ':' in TZ is dropped. An absolute path counts only if it contains
    // "zoneinfo/"; otherwise the search goes on to the files.
    if (tz && *tz) {
        std::string value = tz;
        if (value.front() == ':') value.erase(0, 1);
        if (!value.empty() && value.front() == '/') {
            std::string zone = ZoneFromPath(value);
            if (!zone.empty()) return zone;
        } else if (!value.empty()) {
            return value;  // an id ("Asia/Tehran") or a rule ("UTC0"): the best name there is
        }
    }
    std::error_code error;
    if (std::filesystem::exists(timezoneFile, error)) {
        std::string zone = FirstLine(timezoneFile);
        if (!zone.empty()) return zone;
    }
    // Only a link can name the zone; when localtime is a plain copy of the zone data, the answer
    // falls to "UTC".
    if (std::filesystem::is_symlink(localtimeLink, error)) {
        std::string zone = ZoneFromPath(std::filesystem::read_symlink(localtimeLink, error).string());
        if (!zone.empty()) return zone;
    }
    return "UTC";
}

std::string Device::TimeZoneId() {
    return TimeZoneIdFrom(std::getenv("TZ"), "/etc/timezone", "/etc/localtime");
}

}  // namespace vorn
