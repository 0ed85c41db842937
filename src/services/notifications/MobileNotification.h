#pragma once
// Local notifications: a notification type becomes a channel, a list of texts gives the title and one body
// chosen at random, and "{data}" in the body is filled in by the caller. MobileNotification::Instance() is
// the service in use, set by the start-up hook; the service stands ready, and no screen schedules anything
// yet.
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace vorn {

class MobileNotification {
  public:
    virtual ~MobileNotification() = default;

    // The start-up hook, run once the application has loaded and before the first scene: the service becomes
    // a new AndroidMobileNotification.
    static void OnApplicationLoaded();
    // Null before the start-up hook.
    static MobileNotification* Instance();
    // Replaces the service (the start-up hook; tests).
    static void SetInstance(std::unique_ptr<MobileNotification> service);

    // Logs "MobileNotification - Init" and cancels every notification of the app.
    virtual void Init();
    virtual void CancelAllNotifications() = 0;
    // Registers the channel of a notification type; answers its id (empty here).
    virtual std::string InitNotification(const std::string& type, bool vibration, const std::string& addedTypeId);
    virtual void MakeNotification(const std::string& chanelId, const std::string& title, const std::string& body,
                                  const DateTime& time, const std::string& largeIconName) = 0;

    // Schedules one notification at `time` through Instance(), whichever object it is called on.
    // `notificationData` is the title followed by the alternative body texts; "{data}" in the body chosen
    // becomes `data`. A fire time before 08:00 gets a silent channel. A list without a body text schedules
    // nothing.
    void CallNotification(const std::string& notificationType, const DateTime& time,
                          const std::vector<std::string>& notificationData, const std::string& largeIconName,
                          const std::string& data, const std::string& addedTypeId);

    // The first hour of the day whose notifications vibrate.
    static constexpr int firstVibratingHour = 8;
};

}  // namespace vorn
