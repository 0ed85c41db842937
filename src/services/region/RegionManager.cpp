#include "services/region/RegionManager.h"

#include <strings.h>

#include "engine/async/Awaiters.h"
#include "platform/Device.h"
#include "platform/Web.h"
#include "platform/sdk/PhoneBridge.h"
#include "services/ServiceConfig.h"

namespace vorn {

void RegionManager::OnCreateSingleton() {
    config = LoadServiceConfig<RegionManagerConfig>("RegionManager");
}

void RegionManager::Init(std::function<void()> onDone) {
    OnDone = std::move(onDone);
    RegionDetection();
}

void RegionManager::RegionDetection() {
    if (!isDetecting)
        StartCoroutine(DetectRegion(this));
    else if (OnDone)
        OnDone();
}

std::string RegionManager::GetDeviceTimeZone() {
    std::string error;
    std::optional<std::string> id;
    try {
        id = sdk::Phone::Get().DefaultTimeZoneId(error);
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    if (id) return *id;
    log::Warning("[RegionManager] Failed to get Android Time Zone: {}", error);
    return Device::TimeZoneId();
}

bool RegionManager::IsIranTimeZone(const std::string& timeZone) {
    return !timeZone.empty() && strcasecmp(timeZone.c_str(), "Asia/Tehran") == 0;
}

void RegionManager::GetCountryIP(std::function<void(bool)> callback) {
    StartCoroutine(CountryLookup(this, std::move(callback)));
}

Task RegionManager::DetectRegion(RegionManager* self) {
    self->isDetecting = true;
    self->detectedTimeZone = self->GetDeviceTimeZone();
    bool iranTimeZone = IsIranTimeZone(self->detectedTimeZone);
    log::Info("RegionManager - Time Zone: {} - Iran Time Zone: {}", self->detectedTimeZone,
              iranTimeZone ? "True" : "False");
    bool successful = false;
    bool finished = false;
    co_await CountryLookup(self, [&successful, &finished](bool result) {
        successful = result;
        finished = true;
    });
    if (!finished) co_await Until([&finished] { return finished; });
    bool iranCountry = successful && strcasecmp(self->detectedCountryCode.c_str(), "IR") == 0;
    self->userRegion = iranCountry || iranTimeZone ? UserRegion::Iran : UserRegion::Global;
    log::Info("RegionManager - FINAL RESULT: {}\nIP: {}\nCountry: {}\nTimeZone: {}",
              records::EnumName(self->userRegion), self->detectedIP, self->detectedCountryCode, self->detectedTimeZone);
    if (self->OnDone) self->OnDone();
}

Task RegionManager::CountryLookup(RegionManager* self, std::function<void(bool)> callback) {
    if (self->config.geolocationUrl.empty()) {
        log::Warning("RegionManager - IP request failed: no geolocation address is set");
        callback(false);
        co_return;
    }
    WebRequest request;
    request.url = self->config.geolocationUrl;
    request.timeoutSeconds = self->config.timeoutSeconds;
    // The reply lives in this step; the request is cancelled with it, however the step ends.
    std::optional<WebResponse> reply;
    int id = Web::Send(std::move(request), [&reply](const WebResponse& response) { reply = response; });
    struct Release {
        int id;
        ~Release() { Web::Cancel(id); }
    } release{id};
    co_await Until([&reply] { return reply.has_value(); });
    const WebResponse& response = *reply;
    if (!response.success) {
        log::Warning("RegionManager - IP request failed: {}", response.error);
        callback(false);
        co_return;
    }
    if (response.text.empty()) {
        log::Warning("RegionManager - IP API returned empty response.");
        callback(false);
        co_return;
    }
    std::string error;
    std::optional<IPWhoIsResponse> parsed = records::ParseJson<IPWhoIsResponse>(response.text, &error);
    if (!parsed) {
        // A reply of JSON null maps to no record at all: no line for that.
        if (nlohmann::json::accept(response.text) && nlohmann::json::parse(response.text).is_null()) {
            callback(false);
            co_return;
        }
        log::Error("RegionManager - Failed to parse IP response:\n{}", error);
        callback(false);
        co_return;
    }
    if (!parsed->success) {
        log::Warning("RegionManager - IP API reported failure.");
        callback(false);
        co_return;
    }
    self->detectedIP = parsed->ip;
    self->detectedCountryCode = parsed->country_code;
    log::Info("RegionManager - IP: {} - Country: {} - Country Code: {}", parsed->ip, parsed->country,
              parsed->country_code);
    callback(true);
}

}  // namespace vorn
