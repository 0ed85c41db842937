#pragma once
// The calls the store and region services make of the phone's operating system: intents, the installed
// package's version, the default time zone.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

struct Intent {
    static constexpr const char* actionView = "android.intent.action.VIEW";
    static constexpr const char* actionEdit = "android.intent.action.EDIT";
    std::string action;
    std::string data;     // the URI
    std::string package;  // empty: any app that takes it
};

class PhoneBridge {
  public:
    virtual ~PhoneBridge() = default;
    // Starts the intent from the game's activity; false (with the reason) when it cannot be started.
    virtual bool StartActivity(const Intent& intent, std::string& error) = 0;
    // The id of the default time zone, or none (with the reason) when the query fails.
    virtual std::optional<std::string> DefaultTimeZoneId(std::string& error) = 0;
    // The system's API level (android.os.Build.VERSION.SDK_INT).
    virtual int ApiLevel() = 0;
    // The installed package's version code: the long form (API level 28 on), and the classic field.
    virtual std::int64_t LongVersionCode() = 0;
    virtual int VersionCode() = 0;
};

// Desktop stand-in: an intent for any app goes to the desktop's opener; one aimed at a store app's package cannot
// be started, as that app is not installed here. The time zone is the machine's; the version is the build's.
class DesktopPhoneBridge : public PhoneBridge {
  public:
    bool StartActivity(const Intent& intent, std::string& error) override;
    std::optional<std::string> DefaultTimeZoneId(std::string& error) override;
    int ApiLevel() override { return 0; }  // no Android: the classic version code is read
    std::int64_t LongVersionCode() override;
    int VersionCode() override;
};

using Phone = SdkSlot<PhoneBridge, DesktopPhoneBridge>;

}  // namespace vorn::sdk
