#pragma once
// Start-up's region detection: the device's time-zone id, then an IP-geolocation lookup (8 s at most). Init's
// callback runs once both are done, whatever happened; a later Init calls its callback at once. The address of
// the lookup is `geolocationUrl` of the config asset "configs/services/RegionManager.json".
#include <functional>

#include "core/Singleton.h"
#include "engine/async/Task.h"
#include "engine/records/JsonRecord.h"

namespace vorn {

enum class UserRegion { Unknown = 0, Iran = 1, Global = 2 };
VORN_ENUM(UserRegion, Unknown, Iran, Global)

struct IPWhoIsResponse {
    bool success = false;
    std::string ip;
    std::string country;
    std::string country_code;
};
VORN_RECORD(IPWhoIsResponse, (), (success, ip, country, country_code))

struct RegionManagerConfig {
    std::string geolocationUrl;
    double timeoutSeconds = 8;
};
VORN_RECORD(RegionManagerConfig, (), (geolocationUrl, timeoutSeconds))

class RegionManager : public MonoSingleton<RegionManager> {
  public:
    void Init(std::function<void()> onDone);
    void RegionDetection();
    UserRegion GetUserRegion() const { return userRegion; }
    std::string GetDeviceTimeZone();
    static bool IsIranTimeZone(const std::string& timeZone);
    void GetCountryIP(std::function<void(bool)> callback);

    RegionManagerConfig config;

  protected:
    void OnCreateSingleton() override;

  private:
    static Task DetectRegion(RegionManager* self);
    static Task CountryLookup(RegionManager* self, std::function<void(bool)> callback);

    UserRegion userRegion = UserRegion::Unknown;
    std::string detectedCountryCode;
    std::string detectedTimeZone;
    std::string detectedIP;
    bool isDetecting = false;
    std::function<void()> OnDone;
};

}  // namespace vorn
