/*
 * Passes game events to Firebase Analytics, dropping sends made before start-up is complete. Init
 * asks the SDK to check its dependencies, and the callback runs Initialize only when they are
 * available; that turns collection on, opens the sends, starts notifications and asks for the
 * app-instance id. Events leave through Log and are then echoed by DebugLog. Progression and
 * resource events are flattened into event names and take the name-list send. The id may arrive on
 * another thread, so it is kept in an atomic slot shared with the callback.
 */
#include "services/analytics/FirebaseAnalytic.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/sdk/SdkSlot.h"
#include "services/notifications/FirebaseNotification.h"

namespace vorn {
namespace {
// The slot is asked on each call and no reference is kept, so a call goes to whatever SDK object
// the slot gives at that moment.
sdk::FirebaseAnalyticsSdk& Sdk() {
    return sdk::FirebaseAnalyticsSdkSlot::Get();
}
// Drops the fraction towards zero and clamps to the 32-bit range, because converting an
// out-of-range float to an integer is undefined in C++. So 2.9 gives 2, -2.9 gives -2 and 3e9
// gives 2147483647.
std::int32_t TruncatedToInt(float value) {
    // Infinities are caught here together with NaN, so they give 0 and not one of the limits.
    if (!std::isfinite(value)) return 0;
    double truncated = std::trunc(value);
    // The comparison is made in double, which holds both 32-bit limits exactly; a float would
    // round 2147483647 up to 2147483648.
    if (truncated >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (truncated <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(truncated);
}
}  // namespace

void FirebaseAnalytic::Init(std::shared_ptr<BaseAnalyticsConfig> config) {
    // Gives null when the config is of another kind. Initialize does not read this field, so a
    // null does not stop start-up.
    fireBaseAnalyticsConfig = std::dynamic_pointer_cast<FireBaseAnalyticsConfig>(config);
    Sdk().CheckAndFixDependencies([this, life = Life()](sdk::FirebaseDependencyStatus status) {
        // The callback holds a bare this, so the life watch has to be tested before any member is
        // touched.
        if (life.expired()) return;
        // Stored before the branch, so DependencyStatus reports a failed check as well as a good
        // one.
        dependencyStatus = status;
        if (status == sdk::FirebaseDependencyStatus::Available)
            Initialize();
        else
            log::Error("Could Not Resolve All Firebase Dependencies: {}", sdk::FirebaseDependencyStatusName(status));
    });
}

// Reached from the Init callback once the dependencies are available. It can also be called
// directly, and it does not test the dependency status itself.
void FirebaseAnalytic::Initialize() {
    DebugLog("Enabling FirebaseAnalytics Data Collection");
    Sdk().SetAnalyticsCollectionEnabled(true);
    Sdk().SetSessionTimeoutDuration(30 * 60);
    // From here on the sends go through. The flag is set after the collection and session
    // settings, so no event of this class precedes them.
    firebaseInitialized = true;
    FirebaseNotification::Instance().Init();
    // The answer may come on another thread: it only logs and publishes the finished text at once.
    Sdk().GetAnalyticsInstanceId([published = firebaseAppInstanceId](const sdk::FirebaseInstanceIdAnswer& answer) {
        // A canceled or failed request leaves the slot as it was, so GetAppInstanceId goes on
        // returning its earlier text, or "" if there was none.
        if (answer.canceled || answer.error) return;
        log::Info("FirebaseAnalytic - Initialize - FirebaseAnalyticsInstanceID: {}", answer.identifier);
        // The callback owns a share of the slot and does not use this, so it needs no life watch.
        // Replacing the pointer in one step means a reader sees either no text or a complete one.
        published->store(std::make_shared<const std::string>(answer.identifier));
    });
}

// Never waits: it returns "" before Initialize and also afterwards until an id has been published.
std::string FirebaseAnalytic::GetAppInstanceId() const {
    if (!firebaseInitialized) return "";
    // The loaded pointer holds a share of the text, which keeps it alive while it is copied even
    // if another answer replaces it.
    auto id = firebaseAppInstanceId->load();
    return id ? *id : "";
}

// The common way out to the SDK. It does not test firebaseInitialized, so callers must do that
// first.
void FirebaseAnalytic::Log(const std::string& name, std::vector<sdk::FirebaseParameter> parameters) {
    Sdk().LogEvent(name, parameters);
}

// Parts are joined with underscores, so {"shop", "open"} is logged as the event shop_open.
void FirebaseAnalytic::SendAnalyticEvent(const std::vector<std::string>& name) {
    if (!firebaseInitialized) return;
    std::string eventName = JoinParts(name, "_");
    Log(eventName, {});
    DebugLog(fmt::format("Send Design Event : {}", eventName));
}

// The value goes out as a whole number under the parameter name "_", while the debug line shows
// the value before truncation: 2.5 is sent as 2 and logged as 2.5.
void FirebaseAnalytic::SendAnalyticEvent(const std::vector<std::string>& name, float value) {
    if (!firebaseInitialized) return;
    std::string eventName = JoinParts(name, "_");
    Log(eventName, {{"_", TruncatedToInt(value)}});
    DebugLog(fmt::format("Send Design Event : {} : {}", eventName, NumberText(value)));
}

void FirebaseAnalytic::SendAnalyticEvent(const std::string& name, const nlohmann::json& parameters) {
    if (!firebaseInitialized) return;
    std::vector<sdk::FirebaseParameter> list;
    // Values become JSON text whatever their type, so the number 5 is sent as the text 5 and the
    // string gold keeps its quotation marks. The replace handler swaps invalid UTF-8 for a
    // replacement character, where the default handler would throw.
    for (const auto& [key, value] : parameters.items())
        list.push_back({key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    Log(name, std::move(list));
    DebugLog(fmt::format("Send Design Event : {} : {}", name,
                         parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

void FirebaseAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         const std::string& parameterValue) {
    if (!firebaseInitialized) return;
    Log(name, {{parameterName, parameterValue}});
    DebugLog(fmt::format("Send Design Event : {} : {} : {}", name, parameterName, parameterValue));
}

// The number keeps its fraction here, unlike in the name-list overload, which truncates it.
void FirebaseAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         double parameterValue) {
    if (!firebaseInitialized) return;
    Log(name, {{parameterName, parameterValue}});
    DebugLog(fmt::format("Send Design Event : {} : {} : {}", name, parameterName, NumberText(parameterValue)));
}

void FirebaseAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         std::int64_t parameterValue) {
    if (!firebaseInitialized) return;
    Log(name, {{parameterName, parameterValue}});
    DebugLog(fmt::format("Send Design Event : {} : {} : {}", name, parameterName, parameterValue));
}

void FirebaseAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         std::int32_t parameterValue) {
    if (!firebaseInitialized) return;
    Log(name, {{parameterName, parameterValue}});
    DebugLog(fmt::format("Send Design Event : {} : {} : {}", name, parameterName, parameterValue));
}

void FirebaseAnalytic::SendAnalyticEvent(const std::string& name) {
    if (!firebaseInitialized) return;
    Log(name, {});
    DebugLog(fmt::format("Send Design Event : {}", name));
}

void FirebaseAnalytic::SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                                 const std::string& itemId, int price, const std::string& currency) {
    if (!firebaseInitialized) return;
    // The parts travel as named parameters of one fixed event. Price is widened to 64 bits and
    // otherwise passed on unchanged.
    Log("BusinessEvent", {{"MarketType", marketType},
                          {"ItemType", itemType},
                          {"ItemId", itemId},
                          {"Price", static_cast<std::int64_t>(price)},
                          {"Currency", currency}});
    DebugLog(
        fmt::format("Send Business Event : {} : {} : {} : {} : {}", marketType, itemType, itemId, price, currency));
}

void FirebaseAnalytic::SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name, int score) {
    if (!firebaseInitialized) return;
    // Works on a copy, since the caller's list is const. {"world1", "level2"} with score 300 ends
    // as world1_level2_, then the status name, then _300.
    std::vector<std::string> parts = name;
    parts.emplace_back(records::EnumName(status));
    parts.push_back(std::to_string(score));
    SendAnalyticEvent(parts);
}

void FirebaseAnalytic::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                            const std::string& progression02, int score) {
    if (!firebaseInitialized) return;
    // The text is already complete and goes in as a single part, so JoinParts adds no underscore
    // and the colons stay: the status name followed by :world1:level2:300.
    SendAnalyticEvent(std::vector<std::string>{
        fmt::format("{}:{}:{}:{}", records::EnumName(status), progression01, progression02, score)});
}

void FirebaseAnalytic::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                            const std::string& progression02, const std::string& progression03,
                                            int score) {
    if (!firebaseInitialized) return;
    // Also a single ready-made part, with the third progression level placed before the score.
    SendAnalyticEvent(std::vector<std::string>{
        fmt::format("{}:{}:{}:{}:{}", records::EnumName(status), progression01, progression02, progression03, score)});
}

void FirebaseAnalytic::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId) {
    if (!firebaseInitialized) return;
    // The amount becomes part of the event name and not a parameter, so different amounts give
    // different names. For currency gold, amount 2.5, type weapon and item sword, the status name
    // is followed by _gold_2.5_weapon_sword.
    SendAnalyticEvent(std::vector<std::string>{std::string(records::EnumName(status)), currency, NumberText(amount),
                                               itemType, itemId});
}

// The custom fields and the merge flag are ignored; the event is the same as without them. The
// initialized test is made in the overload it calls.
void FirebaseAnalytic::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId, const Fields&, bool) {
    SendResourceEvent(status, currency, amount, itemType, itemId);
}

void FirebaseAnalytic::ResetAnalyticsData() {
    // Resetting leaves the flag set, so events sent afterwards still go out.
    if (!firebaseInitialized) return;
    DebugLog("Reset Analytics Data.");
    Sdk().ResetAnalyticsData();
}

// Makes a new request on each call, without testing firebaseInitialized, and returns at once with
// a future for the answer.
std::optional<std::shared_future<std::string>> FirebaseAnalytic::DisplayAnalyticsInstanceId() {
    // The promise is shared because std::promise cannot be copied, while the callback may need to
    // be. It must also outlive this call, as the answer may come later.
    auto promise = std::make_shared<std::promise<std::string>>();
    std::shared_future<std::string> future = promise->get_future().share();
    Sdk().GetAnalyticsInstanceId([this, life = Life(), promise](const sdk::FirebaseInstanceIdAnswer& answer) {
        // The logs belong on the main thread; the task's value is ready as soon as the answer is.
        sdk::PostToMainThread([this, life, answer] {
            // Tested when the posted work runs and not when the answer arrives, because the
            // back-end can go away in between.
            if (life.expired()) return;
            if (answer.canceled)
                DebugLog("App Instance ID Fetch Was Canceled.");
            else if (answer.error)
                DebugLog(fmt::format("Encounted An Error Fetching App Instance ID {}", *answer.error));
            else
                DebugLog(fmt::format("App Instance ID: {}", answer.identifier));
        });
        // Lies outside the life test, so waiters get their value even after the back-end has gone.
        // Cancellation and errors give an empty string and no exception, so a waiter has to treat
        // "" as no id. A promise takes only one value, so this relies on a single answer per
        // request.
        promise->set_value(answer.canceled || answer.error ? std::string() : answer.identifier);
    });
    return future;
}

// Has no initialized test, which lets Initialize log before the flag is set.
void FirebaseAnalytic::DebugLog(const std::string& logText) {
    log::Info("Firebase Event: {}", logText);
}

}  // namespace vorn
