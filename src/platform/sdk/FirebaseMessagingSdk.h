#pragma once
// The calls the push-messaging hook makes of the messaging SDK: its two events.
#include <string>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

class FirebaseMessagingSdk {
  public:
    virtual ~FirebaseMessagingSdk() = default;
    SdkEvent<const std::string&> tokenReceived;    // the registration token
    SdkEvent<const std::string&> messageReceived;  // the message's sender
};

// Desktop stand-in: a desktop receives no push messages, so neither event is ever raised.
class DesktopFirebaseMessagingSdk : public FirebaseMessagingSdk {};

using FirebaseMessaging = SdkSlot<FirebaseMessagingSdk, DesktopFirebaseMessagingSdk>;

}  // namespace vorn::sdk
