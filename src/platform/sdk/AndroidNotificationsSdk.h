#pragma once
// The calls the local-notification service makes of the phone's notification centre: channels, scheduled
// notifications and the permission to post them.
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// A channel; the settings not named here keep the notification centre's defaults.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool enableVibration = false;
};

// A notification; the settings not named here keep the notification centre's defaults.
struct ScheduledNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    std::string intentData;  // handed to the app when the player opens it from the notification
};

enum class NotificationPermissionStatus {
    NotRequested,
    RequestPending,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    NotificationsBlocked
};

// One request for the permission to post notifications; its status leaves RequestPending once the player
// (or the system) has answered.
class NotificationPermissionRequest {
  public:
    virtual ~NotificationPermissionRequest() = default;
    virtual NotificationPermissionStatus Status() const = 0;
};

class AndroidNotificationsSdk {
  public:
    virtual ~AndroidNotificationsSdk() = default;
    virtual std::shared_ptr<NotificationPermissionRequest> RequestPermission() = 0;
    virtual void Initialize() = 0;
    // Registering a channel id again replaces that channel.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; answers the notification's id.
    virtual int SendNotification(const ScheduledNotification& notification, const std::string& channelId) = 0;
    // Every scheduled and every shown notification of the app.
    virtual void CancelAllNotifications() = 0;
};

// Desktop stand-in: a desktop has no notification centre, so it keeps what it is given where a test or the
// headless player can read it. A permission request is answered Allowed next frame.
class DesktopAndroidNotificationsSdk : public AndroidNotificationsSdk {
  public:
    struct Sent {
        int id;
        std::string channelId;
        ScheduledNotification notification;
    };

    std::shared_ptr<NotificationPermissionRequest> RequestPermission() override;
    void Initialize() override { initialized = true; }
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const ScheduledNotification& notification, const std::string& channelId) override;
    void CancelAllNotifications() override { scheduled.clear(); }

    bool Initialized() const { return initialized; }
    const std::vector<NotificationChannel>& Channels() const { return channels; }
    const NotificationChannel* Channel(const std::string& id) const;
    // What is scheduled, in the order it was sent.
    const std::vector<Sent>& Scheduled() const { return scheduled; }
    int PermissionRequests() const { return permissionRequests; }

  private:
    bool initialized = false;
    std::vector<NotificationChannel> channels;
    std::vector<Sent> scheduled;
    int nextId = 1;
    int permissionRequests = 0;
};

using AndroidNotifications = SdkSlot<AndroidNotificationsSdk, DesktopAndroidNotificationsSdk>;

}  // namespace vorn::sdk
