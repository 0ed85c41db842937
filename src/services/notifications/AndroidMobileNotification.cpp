/*
 * Turns the notification steps of the base class into calls on the notification SDK.
 * CallNotification in the base first calls InitNotification, which registers a channel and returns
 * its id, then hands that id to MakeNotification, which schedules the message on it. The class
 * keeps no state of its own: whatever is registered or scheduled is held by the SDK.
 */
#include "services/notifications/AndroidMobileNotification.h"

#include "engine/async/Awaiters.h"
#include "platform/Log.h"
#include "platform/sdk/AndroidNotificationsSdk.h"

namespace vorn {
namespace {
sdk::AndroidNotificationsSdk& Sdk() {
    return sdk::AndroidNotifications::Get();
}
}  // namespace

Task AndroidMobileNotification::RequestNotificationPermission() {
    // The request is a local of the coroutine, so it lives across the frames of waiting, and the
    // reference captured below stays valid until the wait ends.
    std::shared_ptr<sdk::NotificationPermissionRequest> request = Sdk().RequestPermission();
    // By reference: GCC 12 destroys the by-copy captures of a lambda written inside a co_await twice.
    co_await Until([&request] { return request->Status() != sdk::NotificationPermissionStatus::RequestPending; });
}

void AndroidMobileNotification::Init() {
    // Started without waiting, so the lines below run while the player may still be looking at the
    // permission question.
    Scheduler::Instance().StartUnowned(RequestNotificationPermission());
    Sdk().Initialize();
    // Comes after the SDK's own start because the base Init cancels the app's notifications, which
    // reaches the SDK again through the installed service.
    MobileNotification::Init();
    log::Info("AndroidMobileNotification - Init");
}

void AndroidMobileNotification::CancelAllNotifications() {
    Sdk().CancelAllNotifications();
}

std::string AndroidMobileNotification::InitNotification(const std::string& type, bool vibration,
                                                        const std::string& addedTypeId) {
    sdk::NotificationChannel channel;
    // Type "daily" with addedTypeId "2" gives the id "daily2", while the name stays "daily". Equal
    // joined texts mean the same channel id.
    channel.id = type + addedTypeId;
    channel.name = type;
    channel.description = channelDescription;
    channel.importance = vibration ? sdk::NotificationImportance::Default : sdk::NotificationImportance::Low;
    channel.enableVibration = vibration;
    Sdk().RegisterNotificationChannel(channel);
    return channel.id;
}

void AndroidMobileNotification::MakeNotification(const std::string& chanelId, const std::string& title,
                                                 const std::string& body, const DateTime& time,
                                                 const std::string& largeIconName) {
    sdk::ScheduledNotification notification;
    notification.title = title;
    notification.text = body;
    notification.smallIcon = smallIcon;
    notification.fireTime = time;
    notification.largeIcon = largeIconName;
    notification.intentData = openAppIntent;
    Sdk().SendNotification(notification, chanelId);
}

}  // namespace vorn
