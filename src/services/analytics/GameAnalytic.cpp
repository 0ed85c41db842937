/*
 * Passes game events to the GameAnalytics SDK, using its separate design, business, progression
 * and resource events. Init stores the config and runs Initialize in the same call, so the
 * back-end is either ready on return or has thrown. Sends made before that are dropped; later ones
 * go to the SDK first and are then written to the log. Design ids are joined with colons, and
 * statuses reach the SDK as numbers while the log shows their names.
 */
#include "services/analytics/GameAnalytic.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "platform/Log.h"
#include "platform/sdk/GameAnalyticsSdk.h"

namespace vorn {
namespace {
sdk::GameAnalyticsSdk& Sdk() {
    return sdk::GameAnalyticsSdkSlot::Get();
}
// Serves the log lines only; the SDK calls take the numeric value of the status.
std::string Name(ProgressionStatus status) {
    return std::string(records::EnumName(status));
}
}  // namespace

void GameAnalytic::Init(std::shared_ptr<BaseAnalyticsConfig> config) {
    // The SDK's services object; on a phone it carries the SDK's own component.
    SceneManager::Instance().Kept().CreateObject("GameAnalytic Services");
    // A config of another kind becomes null here, and Initialize then throws. The services object
    // has already been created by that point.
    gameAnalyticsConfig = std::dynamic_pointer_cast<GameAnalyticsConfig>(config);
    Initialize();
}

void GameAnalytic::Initialize() {
    DebugLog("Enabling GameAnalytics Data Collection");
    // Thrown before the first SDK call, so a missing config leaves the SDK unconfigured and the
    // sends closed.
    if (!gameAnalyticsConfig) throw std::runtime_error("GameAnalytic - Initialize - No GameAnalyticsConfig");
    // GameAnalytics expects its resource currencies and item types to be declared before it is
    // initialized, so both lists go in ahead of Initialize.
    Sdk().ConfigureAvailableResourceCurrencies(gameAnalyticsConfig->availableResourceCurrencies);
    Sdk().ConfigureAvailableResourceItemTypes(gameAnalyticsConfig->availableResourceItemTypes);
    Sdk().Initialize();
    // Set last, so an exception from one of the SDK calls above leaves the sends closed.
    gameAnalyticsInitialized = true;
}

void GameAnalytic::SendAnalyticEvent(const std::vector<std::string>& name) {
    if (!gameAnalyticsInitialized) return;
    // GameAnalytics reads colons as levels of an event id, so {"shop", "open"} becomes shop:open.
    std::string id = JoinParts(name, ":");
    Sdk().NewDesignEvent(id);
    DebugLog(fmt::format("Send Design Event : {}", id));
}

void GameAnalytic::SendAnalyticEvent(const std::vector<std::string>& name, float value) {
    if (!gameAnalyticsInitialized) return;
    std::string id = JoinParts(name, ":");
    // The value keeps its fraction: 2.5 is sent as 2.5, where the Firebase back-end sends 2.
    Sdk().NewDesignEvent(id, value);
    DebugLog(fmt::format("Send Design Event : {} : {}", id, NumberText(value)));
}

void GameAnalytic::SendAnalyticEvent(const std::string& name, const nlohmann::json& parameters) {
    if (!gameAnalyticsInitialized) return;
    // The SDK receives the JSON object itself. Only the log line turns it into text, with invalid
    // UTF-8 replaced so that logging cannot throw over it.
    Sdk().NewDesignEvent(name, parameters, false);
    DebugLog(fmt::format("Send Design Event : {} : {}", name,
                         parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

void GameAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                     const std::string& parameterValue) {
    if (!gameAnalyticsInitialized) return;
    // A text value cannot go in the event's numeric value, so it becomes the last level of the id:
    // level, result and win give level:result:win. Different values therefore make different event
    // ids.
    Sdk().NewDesignEvent(name + ":" + parameterName + ":" + parameterValue);
    DebugLog(fmt::format("Send Design Event : {} : {} : {}", name, parameterName, parameterValue));
}

// The shared path of the three numeric overloads, which leave the initialized test to it. The
// value is narrowed to float, which holds whole numbers exactly only up to 16777216, so 16777217
// is sent as 16777216. The log prints the narrowed value and so matches what was sent.
void GameAnalytic::DesignNumber(const std::string& name, const std::string& parameterName, double value) {
    if (!gameAnalyticsInitialized) return;
    std::string id = name + ":" + parameterName;
    Sdk().NewDesignEvent(id, static_cast<float>(value));
    DebugLog(fmt::format("Send Design Event : {} : {}", id, NumberText(static_cast<float>(value))));
}

void GameAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName, double parameterValue) {
    DesignNumber(name, parameterName, parameterValue);
}
void GameAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                     std::int64_t parameterValue) {
    // Goes through double and then float, so large counts are rounded.
    DesignNumber(name, parameterName, static_cast<double>(parameterValue));
}
void GameAnalytic::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                     std::int32_t parameterValue) {
    DesignNumber(name, parameterName, parameterValue);
}

void GameAnalytic::SendAnalyticEvent(const std::string& name) {
    if (!gameAnalyticsInitialized) return;
    Sdk().NewDesignEvent(name);
    DebugLog(fmt::format("Send Design Event : {}", name));
}

void GameAnalytic::SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                             const std::string& itemId, int price, const std::string& currency) {
    if (!gameAnalyticsInitialized) return;
    // The SDK's order differs from this method's: currency and price come first and the market
    // type last. Four of the arguments are strings, so the compiler would not notice a swap.
    Sdk().NewBusinessEvent(currency, price, itemType, itemId, marketType);
    DebugLog(
        fmt::format("Send Business Event : {} : {} : {} : {} : {}", marketType, itemType, itemId, price, currency));
}

void GameAnalytic::SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name, int score) {
    if (!gameAnalyticsInitialized) return;
    // The list is joined with underscores and not colons, and goes out as one progression level:
    // {"world1", "level2"} is sent as world1_level2.
    std::string joined = JoinParts(name, "_");
    // The enum's number is what the SDK sees, so reordering the values of ProgressionStatus would
    // change the meaning of the events sent.
    Sdk().NewProgressionEvent(static_cast<int>(status), joined, score);
    DebugLog(fmt::format("Send Progression Event : {} EventName: {} Score: {}", Name(status), joined, score));
}

void GameAnalytic::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, int score) {
    if (!gameAnalyticsInitialized) return;
    // Here the levels stay separate arguments, unlike in the list overload, which folds them into
    // one.
    Sdk().NewProgressionEvent(static_cast<int>(status), progression01, progression02, score);
    DebugLog(fmt::format("Send Progression Event : {} Progression: {} Progression: {} Score: {}", Name(status),
                         progression01, progression02, score));
}

void GameAnalytic::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03, int score) {
    if (!gameAnalyticsInitialized) return;
    Sdk().NewProgressionEvent(static_cast<int>(status), progression01, progression02, progression03, score);
    DebugLog(fmt::format("Send Progression Event : {} Progression: {} Progression: {} Progression: {} Score: {}",
                         Name(status), progression01, progression02, progression03, score));
}

void GameAnalytic::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
    if (!gameAnalyticsInitialized) return;
    // As with progression, the flow type is passed by its number, so the numbering of
    // ResourceFlowType matters to the SDK.
    Sdk().NewResourceEvent(static_cast<int>(status), currency, amount, itemType, itemId);
    DebugLog(fmt::format("Send Resource Event : {} Currency: {} Amount: {} ItemType: {} ItemId: {}",
                         records::EnumName(status), currency, NumberText(amount), itemType, itemId));
}

void GameAnalytic::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId, const Fields& customFields,
                                     bool mergeFields) {
    if (!gameAnalyticsInitialized) return;
    // The custom fields and the merge flag are handed on to the SDK, but the log line leaves them
    // out and reads the same as for the shorter overload.
    Sdk().NewResourceEvent(static_cast<int>(status), currency, amount, itemType, itemId, customFields, mergeFields);
    DebugLog(fmt::format("Send Resource Event : {} Currency: {} Amount: {} ItemType: {} ItemId: {}",
                         records::EnumName(status), currency, NumberText(amount), itemType, itemId));
}

// Does not depend on the initialized flag, so Initialize can announce itself before checking the
// config.
void GameAnalytic::DebugLog(const std::string& logText) {
    log::Info("Game Analytics Event: {}", logText);
}

}  // namespace vorn
