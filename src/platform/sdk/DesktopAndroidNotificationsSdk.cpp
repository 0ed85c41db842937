/*
 * Keeps the desktop's notification state in memory: permission requests are counted, channels are
 * stored by id, and sent notifications are added to a list. A permission request is returned while
 * still pending, and its status changes later under the caller that polls it. Notifications refer
 * to channels by id alone, which sending does not check.
 */
#include <algorithm>

#include "platform/sdk/AndroidNotificationsSdk.h"

namespace vorn::sdk {
namespace {
class DesktopPermissionRequest : public NotificationPermissionRequest {
  public:
    NotificationPermissionStatus Status() const override { return status; }
    NotificationPermissionStatus status = NotificationPermissionStatus::RequestPending;
};
}  // namespace

std::shared_ptr<NotificationPermissionRequest> DesktopAndroidNotificationsSdk::RequestPermission() {
    ++permissionRequests;
    auto request = std::make_shared<DesktopPermissionRequest>();
    // The desktop asks nobody: the request is granted, a frame later, as a player's tap would be.
    PostToMainThread([weak = std::weak_ptr<DesktopPermissionRequest>(request)] {
        // Held weakly, so a request the caller has dropped is left alone.
        if (auto held = weak.lock()) held->status = NotificationPermissionStatus::Allowed;
    });
    return request;
}

void DesktopAndroidNotificationsSdk::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    // Registering an id again replaces its entry, so each id occurs once.
    if (same != channels.end())
        *same = channel;
    else
        channels.push_back(channel);
}

const NotificationChannel* DesktopAndroidNotificationsSdk::Channel(const std::string& id) const {
    auto found = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == id; });
    // Points at the stored entry, which a later registration may rewrite or move.
    return found == channels.end() ? nullptr : &*found;
}

int DesktopAndroidNotificationsSdk::SendNotification(const ScheduledNotification& notification,
                                                     const std::string& channelId) {
    int id = nextId++;
    scheduled.push_back({id, channelId, notification});
    return id;
}

}  // namespace vorn::sdk
