/*
 * Decides whether the player counts as being in Iran, from two independent signs: the device's
 * time zone and the country of the IP address. DetectRegion reads the zone, awaits CountryLookup
 * and combines both into userRegion before it calls OnDone. CountryLookup reports through a
 * callback and leaves its findings in detectedIP and detectedCountryCode. Every failure in the
 * lookup ends as a false answer, so the time zone then decides alone.
 */
#include "services/region/RegionManager.h"

#include <strings.h>

#include "engine/async/Awaiters.h"
#include "platform/Device.h"
#include "platform/Web.h"
#include "platform/sdk/PhoneBridge.h"
#include "services/ServiceConfig.h"

namespace vorn {
namespace {
// The reply's texts go into log lines no longer than this.
constexpr std::size_t shownBytes = 100;
// The lookup's limit: a config may shorten it, never lift it.
constexpr double longestLookupSeconds = 8;
}  // namespace

void RegionManager::OnCreateSingleton() {
    config = LoadServiceConfig<RegionManagerConfig>("RegionManager");
    // Written as a negated range check so that a NaN, for which every comparison is false, is
    // replaced too. 0 and 9 both become 8, while 8 itself is kept.
    if (!(config.timeoutSeconds > 0 && config.timeoutSeconds <= longestLookupSeconds)) {
        log::Warning("RegionManager - LoadConfig - timeoutSeconds {} is outside (0, {}]: {} s it is",
                     config.timeoutSeconds, longestLookupSeconds, longestLookupSeconds);
        config.timeoutSeconds = longestLookupSeconds;
    }
}

void RegionManager::Init(std::function<void()> onDone) {
    // Stored before the detection starts, since both ways out of RegionDetection read it.
    OnDone = std::move(onDone);
    RegionDetection();
}

void RegionManager::RegionDetection() {
    // The flag is set by the first detection and not cleared afterwards, so it means "has been
    // started", not "is running now".
    if (!isDetecting)
        StartCoroutine(DetectRegion(this));
    else if (OnDone)
        OnDone();
}

// Asks the phone first and falls back to the platform layer's zone id. A missing id and a thrown
// exception take the same route: one warning with the error text, then the fallback.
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
    // Compares the whole id without regard to case: "asia/tehran" matches, a longer id or another
    // zone does not.
    return !timeZone.empty() && strcasecmp(timeZone.c_str(), "Asia/Tehran") == 0;
}

// Runs the lookup alone. A success refreshes the stored IP and country code but leaves userRegion
// as it was.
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
    try {
        // The two locals live in this coroutine's frame, which outlasts the awaited lookup, so
        // capturing them by reference holds.
        co_await CountryLookup(self, [&successful, &finished](bool result) {
            successful = result;
            finished = true;
        });
        // The lookup calls back before it returns, so this wait is normally skipped.
        if (!finished) co_await Until([&finished] { return finished; });
    } catch (const std::exception& fault) {
        // Start-up waits for this detection: whatever went wrong, it ends as a failed lookup.
        log::Error("RegionManager - DetectRegion - Exception: {}", fault.what());
        // The exception may come after the callback has reported true, so the result is taken
        // back.
        successful = false;
    }
    // `successful` is tested first because detectedCountryCode may still hold the value of an
    // earlier lookup.
    bool iranCountry = successful && strcasecmp(self->detectedCountryCode.c_str(), "IR") == 0;
    // One sign is enough: Asia/Tehran with country "DE" gives Iran, and so does "ir" with a Berlin
    // zone. A failed lookup with a Berlin zone gives Global, so a finished detection does not
    // leave Unknown.
    self->userRegion = iranCountry || iranTimeZone ? UserRegion::Iran : UserRegion::Global;
    log::Info("RegionManager - FINAL RESULT: {}\nIP: {}\nCountry: {}\nTimeZone: {}",
              records::EnumName(self->userRegion), records::ShortText(self->detectedIP, shownBytes),
              records::ShortText(self->detectedCountryCode, shownBytes), self->detectedTimeZone);
    // Runs last, so the callback can already read the result with GetUserRegion.
    if (self->OnDone) self->OnDone();
}

// Sends one geolocation request and checks the reply step by step. Each early exit calls the
// callback with false before returning, because the caller waits for that answer.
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
    // Declared after `reply`, so it is destroyed first: the request is cancelled before the
    // variable its handler writes to disappears.
    struct Release {
        int id;
        ~Release() { Web::Cancel(id); }
    } release{id};
    // The web layer ends the request at its time-out; the step does not rely on that alone.
    const double deadline = Time::unscaledTime + self->config.timeoutSeconds + 1;
    co_await Until([&reply, deadline] { return reply.has_value() || Time::unscaledTime >= deadline; });
    // A missing reply becomes an ordinary failed response, so the branch below handles both cases.
    if (!reply) reply = WebResponse{false, 0, "", "Timed out: no reply within the lookup's time"};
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
    std::optional<nlohmann::json> tree = records::ParseJsonText(response.text, &error);
    if (!tree) {
        log::Error("RegionManager - Failed to parse IP response:\n{}", error);
        callback(false);
        co_return;
    }
    // A reply of JSON null maps to no record at all: no line for that.
    if (tree->is_null()) {
        callback(false);
        co_return;
    }
    IPWhoIsResponse parsed;
    if (!records::ReadReply(*tree, parsed, &error)) {
        log::Error("RegionManager - Failed to parse IP response:\n{}", error);
        callback(false);
        co_return;
    }
    if (!parsed.success) {
        log::Warning("RegionManager - IP API reported failure.");
        callback(false);
        co_return;
    }
    // Written only once every check has passed, so a failed lookup leaves the earlier values
    // alone, and written before the callback, whose receiver reads them.
    self->detectedIP = parsed.ip;
    self->detectedCountryCode = parsed.country_code;
    log::Info("RegionManager - IP: {} - Country: {} - Country Code: {}", records::ShortText(parsed.ip, shownBytes),
              records::ShortText(parsed.country, shownBytes), records::ShortText(parsed.country_code, shownBytes));
    callback(true);
}

}  // namespace vorn
