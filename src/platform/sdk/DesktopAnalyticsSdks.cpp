// The desktop stand-ins of the three analytics SDKs: each call is written as one JSON line.
#include <array>
#include <cstdio>

#include "platform/Random.h"
#include "platform/sdk/AppMetricaSdk.h"
#include "platform/sdk/FirebaseAnalyticsSdk.h"
#include "platform/sdk/GameAnalyticsSdk.h"

namespace vorn::sdk {
namespace {
using json = nlohmann::json;

// Builds a JSON object from the list by assigning each key in turn. A repeated key keeps its last
// value, so the pairs a=1 and a=2 give {"a":"2"}. The object sorts its keys, so the order of the
// list is not kept.
json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Starting from an object rather than a default json value makes an empty list come out as {}
    // and not as null.
    json out = json::object();
    for (const auto& [key, value] : pairs) out[key] = value;
    return out;
}
// The amount stays a whole number of millionths, so no rounding enters the log: a price of 1.99 is
// written as 1990000.
json Money(const AppMetricaMoney& money) {
    return {{"micros", money.micros}, {"currency", money.currency}};
}
}  // namespace

// AppMetrica.

void DesktopAppMetricaSdk::Activate(const AppMetricaConfig& config) {
    // Just the presence of the API key is logged; the key itself stays out of the file.
    file.Append({{"call", "Activate"},
                 {"apiKeySet", !config.apiKey.empty()},
                 {"logs", config.logs},
                 {"locationTracking", config.locationTracking},
                 {"sessionTimeout", config.sessionTimeoutSeconds}});
}

void DesktopAppMetricaSdk::RequestStartupParams(StartupAnswer answer, const std::vector<std::string>&) {
    PostToMainThread([answer = std::move(answer)] {
        // Calling an empty std::function throws, so a caller that passed no answer is skipped.
        if (answer) answer(std::nullopt, "The desktop has no device identifiers");
    });
}

void DesktopAppMetricaSdk::ReportEvent(const std::string& name) {
    file.Append({{"call", "ReportEvent"}, {"name", name}});
}

// The JSON text is stored as a string and is not parsed. {"a":1} therefore appears with its quotes
// escaped, and text that is not valid JSON still leaves the line itself well formed.
void DesktopAppMetricaSdk::ReportEvent(const std::string& name, const std::string& jsonText) {
    file.Append({{"call", "ReportEvent"}, {"name", name}, {"json", jsonText}});
}

// Writes the whole order as one line. The items are gathered into an array first, each with its
// own payload and both of its money amounts, and the order's payload is kept apart from theirs.
void DesktopAppMetricaSdk::ReportECommerce(const AppMetricaOrder& purchase) {
    // An explicit array, so that an order without items is logged as [] and not as null.
    json items = json::array();
    for (const auto& item : purchase.items)
        items.push_back({{"sku", item.product.sku},
                         {"name", item.product.name},
                         {"categoryPath", item.product.categoryPath},
                         {"payload", Pairs(item.product.payload)},
                         {"actualPrice", Money(item.product.actualPrice)},
                         {"revenue", Money(item.revenue)},
                         {"quantity", item.quantity}});
    file.Append({{"call", "ReportECommerce"},
                 {"order", purchase.identifier},
                 {"items", items},
                 {"payload", Pairs(purchase.payload)}});
}

// The payload here is JSON text and stays a string, unlike the payload of an order, which Pairs
// turns into an object.
void DesktopAppMetricaSdk::ReportRevenue(const AppMetricaRevenue& revenue) {
    file.Append({{"call", "ReportRevenue"},
                 {"price", Money(revenue.price)},
                 {"productId", revenue.productId},
                 {"quantity", revenue.quantity},
                 {"payload", revenue.payload}});
}

// Writes no line and has nothing to flush: each report is handed to the file by its own call, and
// this class keeps no buffer.
void DesktopAppMetricaSdk::SendEventsBuffer() {}

// Firebase.

const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status) {
    // Indexed by the numeric value of the status, so the names must stay in the order of the
    // enumeration.
    static constexpr std::array names{"Available",
                                      "UnavailableDisabled",
                                      "UnavailableInvalid",
                                      "UnavailableMissingDependency",
                                      "UnavailablePermission",
                                      "UnavailableUpdaterequired",
                                      "UnavailableUpdating",
                                      "UnavailableOther"};
    auto index = static_cast<size_t>(status);
    // A value outside the table falls back to the last name. A negative one becomes a huge index
    // in the cast, so the single upper bound catches it too.
    return index < names.size() ? names[index] : "UnavailableOther";
}

// Waits for each thread started by GetAnalyticsInstanceId, because destroying a std::thread that
// is still joinable ends the program. A slow answer therefore delays destruction, and an answer
// must not itself destroy this object, since a thread cannot join itself.
DesktopFirebaseAnalyticsSdk::~DesktopFirebaseAnalyticsSdk() {
    for (auto& worker : workers) worker.join();
}

void DesktopFirebaseAnalyticsSdk::CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> answer) {
    PostToMainThread([answer = std::move(answer)] {
        if (answer) answer(FirebaseDependencyStatus::Available);
    });
}

void DesktopFirebaseAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    file.Append({{"call", "SetAnalyticsCollectionEnabled"}, {"enabled", enabled}});
}

void DesktopFirebaseAnalyticsSdk::SetSessionTimeoutDuration(int seconds) {
    file.Append({{"call", "SetSessionTimeoutDuration"}, {"seconds", seconds}});
}

// Parameters are logged as an array of name, value and type, which keeps their order and any
// repeated names; an object keyed by name would lose both.
void DesktopFirebaseAnalyticsSdk::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    json list = json::array();
    for (const auto& parameter : parameters) {
        json value;
        // Assigns whichever alternative the variant holds, so numbers are written as JSON numbers
        // and text as a string.
        std::visit([&](const auto& v) { value = v; }, parameter.value);
        // Must match the order of the variant's alternatives, as index() picks the entry; a new
        // alternative needs a name here too. The type is logged because JSON does not tell the
        // integers apart: a long 5 and an int 5 are both written as 5.
        static constexpr std::array kinds{"string", "double", "long", "int"};
        list.push_back({{"name", parameter.name}, {"value", value}, {"type", kinds[parameter.value.index()]}});
    }
    file.Append({{"call", "LogEvent"}, {"name", name}, {"parameters", list}});
}

void DesktopFirebaseAnalyticsSdk::ResetAnalyticsData() {
    file.Append({{"call", "ResetAnalyticsData"}});
    // The next GetAnalyticsInstanceId finds the identifier empty and makes a new one.
    instanceId.clear();
}

// Creates the identifier on first use and returns the same one until ResetAnalyticsData clears it.
// The answer runs on a thread of its own, not through PostToMainThread as the dependency check
// does, so a caller that touches main-thread state must hop back by itself.
void DesktopFirebaseAnalyticsSdk::GetAnalyticsInstanceId(std::function<void(const FirebaseInstanceIdAnswer&)> answer) {
    if (instanceId.empty()) {
        std::array<unsigned char, 16> bytes{};
        SecureRandomBytes(bytes.data(), bytes.size());
        for (unsigned char byte : bytes) {
            // Two digits and the terminating zero.
            char hex[3];
            // The padding keeps a leading zero: byte 5 becomes "05", so 16 bytes always make 32
            // characters.
            std::snprintf(hex, sizeof hex, "%02x", byte);
            instanceId += hex;
        }
    }
    FirebaseInstanceIdAnswer result;
    result.identifier = instanceId;
    // The thread works on its own copy of the result, so a reset on the caller's side cannot
    // change the text while the answer reads it. The finished thread stays in the list until the
    // destructor joins it.
    workers.emplace_back([answer = std::move(answer), result] {
        if (answer) answer(result);
    });
}

// GameAnalytics.

void DesktopGameAnalyticsSdk::ConfigureAvailableResourceCurrencies(const std::vector<std::string>& currencies) {
    file.Append({{"call", "ConfigureAvailableResourceCurrencies"}, {"currencies", currencies}});
}
void DesktopGameAnalyticsSdk::ConfigureAvailableResourceItemTypes(const std::vector<std::string>& itemTypes) {
    file.Append({{"call", "ConfigureAvailableResourceItemTypes"}, {"itemTypes", itemTypes}});
}
void DesktopGameAnalyticsSdk::Initialize() {
    file.Append({{"call", "Initialize"}});
}
// Logs no value key at all, which keeps an event without a value distinct from one whose value is
// 0.
void DesktopGameAnalyticsSdk::NewDesignEvent(const std::string& eventId) {
    file.Append({{"call", "NewDesignEvent"}, {"eventId", eventId}});
}
void DesktopGameAnalyticsSdk::NewDesignEvent(const std::string& eventId, float value) {
    // JSON numbers are held as double, so the widened float shows its rounding: 0.1f is logged as
    // 0.10000000149011612.
    file.Append({{"call", "NewDesignEvent"}, {"eventId", eventId}, {"value", value}});
}
void DesktopGameAnalyticsSdk::NewDesignEvent(const std::string& eventId, const json& customFields, bool mergeFields) {
    // The custom fields are nested as JSON, not as escaped text. The merge flag is just recorded;
    // no merging happens here.
    file.Append(
        {{"call", "NewDesignEvent"}, {"eventId", eventId}, {"customFields", customFields}, {"merge", mergeFields}});
}
void DesktopGameAnalyticsSdk::NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                               const std::string& itemId, const std::string& cartType) {
    file.Append({{"call", "NewBusinessEvent"},
                 {"currency", currency},
                 {"amount", amount},
                 {"itemType", itemType},
                 {"itemId", itemId},
                 {"cartType", cartType}});
}
void DesktopGameAnalyticsSdk::NewProgressionEvent(GameAnalyticsProgressionStatus status,
                                                  const std::string& progression01, int score) {
    // The inner braces make an array even for a single name, so the three overloads share one
    // format and differ in the array's length alone.
    file.Append(
        {{"call", "NewProgressionEvent"}, {"status", status}, {"progression", {progression01}}, {"score", score}});
}
void DesktopGameAnalyticsSdk::NewProgressionEvent(GameAnalyticsProgressionStatus status,
                                                  const std::string& progression01, const std::string& progression02,
                                                  int score) {
    file.Append({{"call", "NewProgressionEvent"},
                 {"status", status},
                 {"progression", {progression01, progression02}},
                 {"score", score}});
}
void DesktopGameAnalyticsSdk::NewProgressionEvent(GameAnalyticsProgressionStatus status,
                                                  const std::string& progression01, const std::string& progression02,
                                                  const std::string& progression03, int score) {
    file.Append({{"call", "NewProgressionEvent"},
                 {"status", status},
                 {"progression", {progression01, progression02, progression03}},
                 {"score", score}});
}
// The direction of the flow is carried by its type; the amount is logged exactly as passed, with
// no sign applied.
void DesktopGameAnalyticsSdk::NewResourceEvent(GameAnalyticsResourceFlowType flowType, const std::string& currency,
                                               float amount, const std::string& itemType, const std::string& itemId) {
    file.Append({{"call", "NewResourceEvent"},
                 {"flowType", flowType},
                 {"currency", currency},
                 {"amount", amount},
                 {"itemType", itemType},
                 {"itemId", itemId}});
}
void DesktopGameAnalyticsSdk::NewResourceEvent(GameAnalyticsResourceFlowType flowType, const std::string& currency,
                                               float amount, const std::string& itemType, const std::string& itemId,
                                               const json& customFields, bool mergeFields) {
    // Same call name as the shorter overload; the customFields and merge keys tell the two apart
    // in the log.
    file.Append({{"call", "NewResourceEvent"},
                 {"flowType", flowType},
                 {"currency", currency},
                 {"amount", amount},
                 {"itemType", itemType},
                 {"itemId", itemId},
                 {"customFields", customFields},
                 {"merge", mergeFields}});
}

}  // namespace vorn::sdk
