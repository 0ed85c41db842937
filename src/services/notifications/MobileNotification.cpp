/*
 * Holds the one notification service of the run and turns a request into a channel and a scheduled
 * message. CallNotification checks its input, picks a body, fills in the data and then drives the
 * two virtual steps of the installed service. Without an installed service it logs a warning and
 * schedules nothing.
 */
#include "services/notifications/MobileNotification.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "services/notifications/AndroidMobileNotification.h"

namespace vorn {
namespace {
// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
std::unique_ptr<MobileNotification>& Held() {
    static std::unique_ptr<MobileNotification> held;
    return held;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so data that itself contains "{data}" is not
    // expanded again. `from` must not be empty, since an empty text matches at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

void MobileNotification::OnApplicationLoaded() {
    SetInstance(std::make_unique<AndroidMobileNotification>());
}

MobileNotification* MobileNotification::Instance() {
    return Held().get();
}

void MobileNotification::SetInstance(std::unique_ptr<MobileNotification> service) {
    // The previous service is destroyed here, so a pointer taken earlier from Instance() must not
    // be kept across this call.
    Held() = std::move(service);
}

void MobileNotification::Init() {
    log::Info("MobileNotification - Init");
    // Cancels through the installed service, not through this object; before one is installed,
    // nothing is cancelled.
    if (MobileNotification* service = Instance()) service->CancelAllNotifications();
}

std::string MobileNotification::InitNotification(const std::string&, bool, const std::string&) {
    return {};
}

void MobileNotification::CallNotification(const std::string& notificationType, const DateTime& time,
                                          const std::vector<std::string>& notificationData,
                                          const std::string& largeIconName, const std::string& data,
                                          const std::string& addedTypeId) {
    log::Info("MobileNotification - CallNotification");
    MobileNotification* service = Instance();
    if (!service) {
        log::Warning("MobileNotification - CallNotification - No notification service");
        return;
    }
    if (notificationData.size() < 2) {
        log::Warning("MobileNotification - CallNotification - {} needs a title and a body text", notificationType);
        return;
    }
    // Only the hour counts: 07:59 gives hour 7 and a silent channel, 08:00 gives a vibrating one,
    // and so does 23:00.
    std::string channelId = service->InitNotification(notificationType, time.Hour() >= firstVibratingHour, addedTypeId);
    // Index 0 is the title, so bodies run from 1 to last. Four texts give last = 3 and a pick from
    // 1 to 3; two texts leave only 1, which is why the size check above is needed.
    int last = static_cast<int>(notificationData.size()) - 1;
    const std::string& body = notificationData[static_cast<size_t>(GameRandom().IntInclusive(1, last))];
    service->MakeNotification(channelId, notificationData[0], ReplaceAll(body, "{data}", data), time, largeIconName);
}

}  // namespace vorn
