#pragma once
// What the program knows of itself and of the machine: for the update check, the support mail and the
// region detection.
#include <filesystem>
#include <string>

namespace vorn {

class Device {
  public:
    // The version name ("0.1.0"), and its version code: major * 10000 + minor * 100 + patch.
    static std::string AppVersion();
    static int AppVersionCode();
    // The application identifier ("package name").
    static std::string AppIdentifier();

    // The machine's vendor and product name (DMI), else "Unknown".
    static std::string Model();
    // The distribution's name and the kernel, e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
    static std::string OperatingSystem();
    static long long MemoryMegabytes();
    // The processor's model name and the number of logical processors, e.g. "AMD Ryzen 5 (12 threads)".
    static std::string Processor();
    // The block of the support mail: one "Name: value" line for each of the above.
    static std::string SupportInfo();

    // Whether the machine has a device a graphics driver can draw with: a node under /dev/dri (the kernel's
    // graphics drivers, NVIDIA's too), NVIDIA's own /dev/nvidiactl, or the GPU that WSL lends (/dev/dxg). Without
    // one, OpenGL can only draw on the CPU.
    static bool HasGraphicsDevice();
    // The same under a given device folder; for tests.
    static bool HasGraphicsDeviceIn(const std::filesystem::path& devices);

    // The time-zone id ("Asia/Tehran"), the desktop's form of a phone's default time zone: from TZ, else
    // /etc/timezone, else the target of the /etc/localtime link; "UTC" when none says.
    static std::string TimeZoneId();
    // The same from given sources (null or missing ones are skipped); for tests.
    static std::string TimeZoneIdFrom(const char* tz, const std::filesystem::path& timezoneFile,
                                      const std::filesystem::path& localtimeLink);
};

}  // namespace vorn
