#pragma once
// The local-notification service over the phone's notification centre (on the desktop, its stand-in, which
// keeps what it is given).
#include "engine/async/Task.h"
#include "services/notifications/MobileNotification.h"

namespace vorn {

class AndroidMobileNotification : public MobileNotification {
  public:
    static constexpr const char* channelDescription = "AndroidNotification";
    static constexpr const char* smallIcon = "iconsmall";
    static constexpr const char* openAppIntent = "OpenApp";

    // Asks for the permission to post (not awaited), starts the notification centre, cancels every
    // notification of the app.
    void Init() override;
    void CancelAllNotifications() override;
    // The channel "<type><addedTypeId>", named after the type; it vibrates, at default importance, or is
    // silent at low importance.
    std::string InitNotification(const std::string& type, bool vibration, const std::string& addedTypeId) override;
    void MakeNotification(const std::string& chanelId, const std::string& title, const std::string& body,
                          const DateTime& time, const std::string& largeIconName) override;

    // Waits, a frame at a time, while the player has not answered; the answer is not read: a denial only
    // means later notifications are not shown.
    static Task RequestNotificationPermission();
};

}  // namespace vorn
