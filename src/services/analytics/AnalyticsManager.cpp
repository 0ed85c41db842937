/*
 * Creates the configured analytics back-ends and passes events on to them. At creation
 * OnCreateSingleton makes sure there is a config list, then Init fills two lists from it:
 * analyticTypes with each configured type, and analytics with the back-ends that started without
 * an exception. The send methods wrap their call in a lambda and hand it to FanOut, which chooses
 * the target types and finds each back-end through GetAnalytic. Events with a single named
 * parameter are also shown to the observer before they go out.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/ServiceConfig.h"
#include "services/analytics/AppMetricaAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "services/analytics/GameAnalytic.h"

namespace vorn {
namespace {
// The object comes back not yet started; Init has to be called on it before it is listed. A value
// outside the enumerators gives null, which the manager's Init skips.
std::shared_ptr<BaseAnalytic> MakeAnalytic(AnalyticType type) {
    switch (type) {
        case AnalyticType::FirebaseAnalytics:
            return std::make_shared<FirebaseAnalytic>();
        case AnalyticType::GameAnalytics:
            return std::make_shared<GameAnalytic>();
        case AnalyticType::AppMetrica:
            return std::make_shared<AppMetricaAnalytic>();
    }
    return nullptr;
}
}  // namespace

void AnalyticsManager::OnCreateSingleton() {
    // A list that is already filled takes precedence; the config asset is read only when there is
    // none.
    if (analyticsTypeConfig.empty())
        analyticsTypeConfig = LoadServiceConfig<AnalyticsManagerConfig>("AnalyticsManager").analyticsTypeConfig;
    Init();
}

void AnalyticsManager::Init() {
    for (const AnalyticTypeConfig& entry : analyticsTypeConfig) {
        // Recorded before the back-end is made, so a type whose start fails stays in this list.
        // That does no harm in FanOut, where GetAnalytic returns null for it and the type is
        // passed over.
        analyticTypes.push_back(entry.type);
        // The try stands inside the loop, so one failing back-end does not stop those after it. An
        // AppMetrica entry without a config of its own kind throws, for example; the message is
        // logged and the next entry is handled.
        try {
            std::shared_ptr<BaseAnalytic> analytic = MakeAnalytic(entry.type);
            if (!analytic) continue;
            analytic->Init(entry.config);
            // Comes after Init, so a back-end that threw never enters the list and receives no
            // events.
            analytics.push_back({entry.type, std::move(analytic)});
        } catch (const std::exception& error) {
            log::Warning("{}", error.what());
        }
    }
}

// The pointer is borrowed: the analytics list shares ownership of the back-end, so callers must
// not delete it. Null means that no back-end of this type is running; with several of one type,
// the first is returned.
BaseAnalytic* AnalyticsManager::GetAnalytic(AnalyticType type) const {
    for (const AnalyticData& data : analytics)
        if (data.type == type) return data.analytic.get();
    return nullptr;
}

// An absent and an empty target list both mean every configured type here. Named types are served
// in the order given, and those without a running back-end are skipped: with only Firebase and
// AppMetrica running, a send to GameAnalytics reaches nobody. The template's body is in this
// source file, so only code here can instantiate it.
template <class Call>
void AnalyticsManager::FanOut(const AnalyticTypes& types, Call&& call) {
    // Copied: a back-end's send may not change the list under the loop.
    std::vector<AnalyticType> targets = types && !types->empty() ? *types : analyticTypes;
    for (AnalyticType type : targets)
        if (BaseAnalytic* analytic = GetAnalytic(type)) call(*analytic);
}

// The observer is static and optional; while none is set, this does nothing.
void AnalyticsManager::Observe(const std::string& name, const std::string& parameter, const std::string& value) {
    if (observer) observer(name, parameter, value);
}

void AnalyticsManager::SendAnalyticEvent(const std::vector<std::string>& name, AnalyticTypes types) {
    // Only this overload tells an empty list from an absent one: an empty list sends to nobody.
    if (types && types->empty()) return;
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name); });
}

void AnalyticsManager::SendAnalyticEvent(const std::vector<std::string>& name, float value, AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name, value); });
}

void AnalyticsManager::SendAnalyticEvent(const std::string& name, const nlohmann::json& parameterData,
                                         AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name, parameterData); });
}

void AnalyticsManager::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         const std::string& parameterValue, AnalyticTypes types) {
    // Independent of the targets: the observer sees the event even when no back-end takes it.
    Observe(name, parameterName, parameterValue);
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name, parameterName, parameterValue); });
}

void AnalyticsManager::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         double parameterValue, AnalyticTypes types) {
    // Only the observer gets the number as text; the back-ends receive the double itself and
    // format it their own way.
    Observe(name, parameterName, NumberText(parameterValue));
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name, parameterName, parameterValue); });
}

void AnalyticsManager::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         std::int64_t parameterValue, AnalyticTypes types) {
    Observe(name, parameterName, std::to_string(parameterValue));
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name, parameterName, parameterValue); });
}

// Gives int arguments an exact match. Without this overload a call with an int would be ambiguous,
// since its conversions to double and to std::int64_t rank equally.
void AnalyticsManager::SendAnalyticEvent(const std::string& name, const std::string& parameterName,
                                         std::int32_t parameterValue, AnalyticTypes types) {
    Observe(name, parameterName, std::to_string(parameterValue));
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name, parameterName, parameterValue); });
}

void AnalyticsManager::SendAnalyticEvent(const std::string& name, AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticEvent(name); });
}

void AnalyticsManager::SendAnalyticBusinessEvent(const std::string& marketType, const std::string& itemType,
                                                 const std::string& itemId, int price, const std::string& currency,
                                                 AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.SendAnalyticBusinessEvent(marketType, itemType, itemId, price, currency); });
}

// Without a target list the reset goes to every running back-end, so name the types to limit it.
void AnalyticsManager::ResetAnalyticsData(AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.ResetAnalyticsData(); });
}

void AnalyticsManager::SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& name, int score,
                                            AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.SendProgressionEvent(status, name, score); });
}

void AnalyticsManager::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                            const std::string& progression02, int score, AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) { a.SendProgressionEvent(status, progression01, progression02, score); });
}

void AnalyticsManager::SendProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                            const std::string& progression02, const std::string& progression03,
                                            int score, AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) {
        a.SendProgressionEvent(status, progression01, progression02, progression03, score);
    });
}

void AnalyticsManager::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                         const std::string& itemId, const std::string& itemType, AnalyticTypes types) {
    // A flow of zero moves nothing and is not sent. The overload with custom fields makes no such
    // test.
    if (amount == 0) return;
    // The two ids change places here. Called with item id "sword" and item type "weapon", the
    // back-ends get "weapon", then "sword"; both are strings, so the compiler would not notice a
    // mix-up.
    FanOut(types, [&](BaseAnalytic& a) { a.SendResourceEvent(status, currency, amount, itemType, itemId); });
}

// Takes the item type before the item id, as the back-ends do, so the arguments pass straight
// through, unlike in the shorter overload.
void AnalyticsManager::SendResourceEvent(ResourceFlowType status, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId,
                                         const BaseAnalytic::Fields& customFields, bool mergeFields,
                                         AnalyticTypes types) {
    FanOut(types, [&](BaseAnalytic& a) {
        a.SendResourceEvent(status, currency, amount, itemType, itemId, customFields, mergeFields);
    });
}

}  // namespace vorn
