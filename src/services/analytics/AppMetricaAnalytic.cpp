/*
 * Reports analytics events, purchases and resource flows to the AppMetrica SDK. Init has to
 * succeed first: it activates the SDK and sets appMetricaAnalyticInitialized, and until then the
 * event methods return without sending. Parameters travel as JSON text, mostly built by
 * OrderedJsonObject and sent through Report, while the number overloads turn their value into text
 * and call the text overload. Each report is followed by SendEventsBuffer, so it does not wait in
 * the SDK's buffer. The device ids are requested during Init and arrive through a callback.
 */
#include "services/analytics/AppMetricaAnalytic.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/RandomCreator.h"
#include "platform/Log.h"
#include "platform/sdk/AppMetricaSdk.h"

namespace vorn {
namespace {
// Cuts 32 characters into the 8-4-4-4-12 groups of a UUID: "0123456789abcdef0123456789abcdef"
// becomes "01234567-89ab-cdef-0123-456789abcdef". The input must have the full length; with fewer
// than 20 characters substr throws std::out_of_range.
std::string Hyphenated(const std::string& hex) {
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}
std::string StatusName(ProgressionStatus status) {
    return std::string(records::EnumName(status));
}
}  // namespace

// Built by hand because a plain nlohmann::json object sorts its keys, while this keeps the order
// given: {"b", "1"} and {"a", "2"} give {"b":"1","a":"2"}. Values are always written as JSON
// strings, an empty list gives {}, and a repeated key is written twice.
std::string OrderedJsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string text = "{";
    for (size_t i = 0; i < members.size(); ++i) {
        if (i) text += ",";
        // Dumping each string as its own JSON value adds the quotes and the escapes. The replace
        // handler puts the Unicode replacement character in place of invalid UTF-8, where the
        // default handler would throw.
        text += nlohmann::json(members[i].first).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += ":";
        text += nlohmann::json(members[i].second).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return text + "}";
}

void AppMetricaAnalytic::Init(std::shared_ptr<BaseAnalyticsConfig> config) {
    // A null config or one of another kind gives an empty pointer here, which Initialize turns
    // into an exception.
    appMetricaAnalyticsConfig = std::dynamic_pointer_cast<AppMetricaAnalyticsConfig>(config);
    Initialize();
}

void AppMetricaAnalytic::Initialize() {
    DebugLog("Enabling AppMetrica Data Collection");
    // Thrown before the SDK is touched and with the initialized flag still unset.
    // AnalyticsManager::Init catches it, logs the message and goes on without this back-end.
    if (!appMetricaAnalyticsConfig)
        throw std::runtime_error("AppMetricaAnalytic - Initialize - No AppMetricaAnalyticsConfig");
    sdk::AppMetricaConfig configuration;
    configuration.apiKey = appMetricaAnalyticsConfig->apiKey;
    configuration.logs = true;
    configuration.locationTracking = true;
    configuration.sessionTimeoutSeconds = 15;
    sdk::AppMetrica::Get().Activate(configuration);
    GetDeviceId();
    // Set last, so that an exception in any step above leaves the event methods switched off.
    appMetricaAnalyticInitialized = true;
}

void AppMetricaAnalytic::GetDeviceId() {
    // The reply may come after this object is gone. The lambda therefore carries the life token
    // beside the raw this, and calls OnDeviceId only while the token has not expired.
    sdk::AppMetrica::Get().RequestStartupParams(
        [this, life = Life()](const std::optional<std::map<std::string, std::string>>& result,
                              const std::string& errorReason) {
            if (!life.expired()) OnDeviceId(result, errorReason);
        },
        {"appmetrica_uuid", "appmetrica_device_id", "appmetrica_device_id_hash"});
}

void AppMetricaAnalytic::OnDeviceId(const std::optional<std::map<std::string, std::string>>& result,
                                    const std::string& errorReason) {
    // No result means the request failed: the reason is logged and the stored hash stays as it
    // was.
    if (!result) {
        DebugLog(fmt::format("OnDeviceId - Error: {}", errorReason));
        return;
    }
    // Uses find because the reply may lack a key; operator[] does not work on a const map, and
    // at() would throw. A missing key reads as empty text.
    auto value = [&](const char* key) {
        auto it = result->find(key);
        return it == result->end() ? std::string() : it->second;
    };
    DebugLog("OnDeviceId - Success \n UUID: " + value("appmetrica_uuid") + "\n DeviceID: " +
             value("appmetrica_device_id") + "\n DeviceIDHash: " + value("appmetrica_device_id_hash"));
    // The hash is the only one of the three values that is kept; the other two are just logged.
    appMetricaDeviceIdHash = value("appmetrica_device_id_hash");
}

// Empty text stands for "not known yet": before Init has finished, and after it until a successful
// reply has stored the hash.
std::string AppMetricaAnalytic::GetAppMetricaDeviceIdHash() const {
    return appMetricaAnalyticInitialized ? appMetricaDeviceIdHash.value_or("") : "";
}

// Does not test the initialized flag itself; each caller does so first, and a new caller must as
// well.
void AppMetricaAnalytic::Report(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& members) {
    sdk::AppMetrica::Get().ReportEvent(name, OrderedJsonObject(members));
    sdk::AppMetrica::Get().SendEventsBuffer();
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::vector<std::string>& name) {
    if (!appMetricaAnalyticInitialized) return;
    // The parts become one event name: {"shop", "open"} is sent as "shop_open".
    std::string eventName = JoinParts(name, "_");
    sdk::AppMetrica::Get().ReportEvent(eventName);
    sdk::AppMetrica::Get().SendEventsBuffer();
    DebugLog(fmt::format("Send Design Event : {}", eventName));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::vector<std::string>& name, float value) {
    // The last part serves as the parameter name, so at least two are needed to leave something
    // for the event name. {"level", "3", "time"} with a value gives the event "level_3" with the
    // single parameter "time"; a list of one part is dropped.
    if (!appMetricaAnalyticInitialized || name.size() < 2) return;
    std::string eventName = JoinParts({name.begin(), name.end() - 1}, "_");
    Report(eventName, {{name.back(), NumberText(value)}});
    DebugLog(fmt::format("Send Design Event : {} : {}", eventName, NumberText(value)));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::string& name, const nlohmann::json& parameters) {
    if (!appMetricaAnalyticInitialized) return;
    // The caller's JSON goes out as it is, so numbers and nested objects keep their types here,
    // unlike in the overloads that build their parameters from strings.
    std::string text = parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    sdk::AppMetrica::Get().ReportEvent(name, text);
    sdk::AppMetrica::Get().SendEventsBuffer();
    DebugLog(fmt::format("Send Design Event : {} : {}", name, text));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                           const std::string& parameterValue) {
    if (!appMetricaAnalyticInitialized) return;
    Report(name, {{parameterName, parameterValue}});
    DebugLog(fmt::format("Send Design Event : {} : {} : {}", name, parameterName, parameterValue));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                           double parameterValue) {
    // This overload and the two integer ones leave the initialized test to the text overload they
    // call. The value therefore arrives in AppMetrica as a JSON string, not as a number.
    SendAnalyticEvent(name, parameterName, NumberText(parameterValue));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                           std::int64_t parameterValue) {
    SendAnalyticEvent(name, parameterName, std::to_string(parameterValue));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                           std::int32_t parameterValue) {
    SendAnalyticEvent(name, parameterName, std::to_string(parameterValue));
}

void AppMetricaAnalytic::SendAnalyticEvent(const std::string& name) {
    if (!appMetricaAnalyticInitialized) return;
    sdk::AppMetrica::Get().ReportEvent(name);
    sdk::AppMetrica::Get().SendEventsBuffer();
    DebugLog(fmt::format("Send Design Event : {}", name));
}

// One purchase is reported twice, first as an e-commerce order and then as revenue through
// SendRevenue. The price is an integer in whole currency units, and both reports scale it by
// microsPerUnit.
void AppMetricaAnalytic::SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                                   const std::string& itemId, int price, const std::string& currency) {
    if (!appMetricaAnalyticInitialized) return;
    std::vector<std::pair<std::string, std::string>> payload{{"ItemType", itemType}, {"MarketType", marketType}};
    // The same amount serves as the product's price and as the cart item's money, which agree
    // because the item is counted once.
    sdk::AppMetricaMoney money{price * microsPerUnit, currency};
    sdk::AppMetricaProduct product{itemId, itemType, {marketType}, payload, money};
    sdk::AppMetricaCartItem item{product, money, 1};
    // A new random id is made for each call, so two purchases of the same item are separate
    // orders. The length of 32 is what Hyphenated needs.
    sdk::AppMetricaOrder order{Hyphenated(RandomCreator::RandomGUID(32)), {item}, payload};
    sdk::AppMetrica::Get().ReportECommerce(order);
    sdk::AppMetrica::Get().SendEventsBuffer();
    DebugLog(
        fmt::format("Send Business Event : {} : {} : {} : {} : {}", marketType, itemType, itemId, price, currency));
    // Stays behind the initialized test at the top, since SendRevenue makes none of its own.
    SendRevenue(marketType, itemType, itemId, price, currency);
}

void AppMetricaAnalytic::SendRevenue(const std::string& marketType, const std::string& itemType,
                                     const std::string& itemId, int price, const std::string& currency) {
    sdk::AppMetricaRevenue revenue{{price * microsPerUnit, currency},
                                   itemId,
                                   1,
                                   OrderedJsonObject({{"ItemType", itemType}, {"MarketType", marketType}})};
    // The payload is JSON text here, whereas the order above takes the same two members as a list
    // of pairs.
    sdk::AppMetrica::Get().ReportRevenue(revenue);
    sdk::AppMetrica::Get().SendEventsBuffer();
    DebugLog(fmt::format("Send Revenue Event : {} : {} : {} : {} : {}", marketType, itemType, itemId, price, currency));
}

void AppMetricaAnalytic::SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name,
                                              int score) {
    if (!appMetricaAnalyticInitialized) return;
    std::string joined = JoinParts(name, "_");
    // The status is the event name and the joined parts are the parameter name: Complete with
    // {"level", "3"} and score 50 sends the event "Complete" with {"level_3":"50"}.
    Report(StatusName(status), {{joined, std::to_string(score)}});
    DebugLog(fmt::format("Send Progression Event : {} EventName: {} Score: {}", StatusName(status), joined, score));
}

void AppMetricaAnalytic::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                              const std::string& progression02, int score) {
    if (!appMetricaAnalyticInitialized) return;
    // Unlike the list overload, this one uses fixed parameter names, so the progression parts are
    // values and the score has a key of its own.
    Report(StatusName(status),
           {{"Progression1", progression01}, {"Progression2", progression02}, {"Score", std::to_string(score)}});
    DebugLog(fmt::format("Send Progression Event : {} Progression: {} Progression: {} Score: {}", StatusName(status),
                         progression01, progression02, score));
}

void AppMetricaAnalytic::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                              const std::string& progression02, const std::string& progression03,
                                              int score) {
    if (!appMetricaAnalyticInitialized) return;
    // Same layout as with two parts, with "Progression3" placed before the score.
    Report(StatusName(status), {{"Progression1", progression01},
                                {"Progression2", progression02},
                                {"Progression3", progression03},
                                {"Score", std::to_string(score)}});
    DebugLog(fmt::format("Send Progression Event : {} Progression: {} Progression: {} Progression: {} Score: {}",
                         StatusName(status), progression01, progression02, progression03, score));
}

void AppMetricaAnalytic::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                           const std::string& itemType, const std::string& itemId) {
    if (!appMetricaAnalyticInitialized) return;
    std::string statusName(records::EnumName(status));
    // Income and spending share one event name, and only the "Status" parameter tells them apart:
    // "Source" or "Sink". The amount is sent as given, with no sign added for a sink.
    Report("ResourceFlow", {{"Status", statusName},
                            {"ItemType", itemType},
                            {"ItemId", itemId},
                            {"Amount", NumberText(amount)},
                            {"Currency", currency}});
    DebugLog(fmt::format("Send Resource Event : {} Currency: {} Amount: {} ItemType: {} ItemId: {}", statusName,
                         currency, NumberText(amount), itemType, itemId));
}

// The custom fields and the merge flag are left unnamed because this back-end ignores them; the
// event is the same as from the shorter overload.
void AppMetricaAnalytic::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                           const std::string& itemType, const std::string& itemId, const Fields&,
                                           bool) {
    SendResourceEvent(status, currency, amount, itemType, itemId);
}

void AppMetricaAnalytic::DebugLog(const std::string& logText) {
    log::Info("AppMetrica Analytics Event: {}", logText);
}

}  // namespace vorn
