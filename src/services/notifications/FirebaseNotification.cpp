/*
 * Connects two messaging events to log lines, with the handler ids serving both as the subscribed
 * state and as the keys for unsubscribing.
 */
#include "services/notifications/FirebaseNotification.h"

#include "platform/sdk/FirebaseMessagingSdk.h"

namespace vorn {

void FirebaseNotification::Init() {
    if (tokenHandler) return;
    auto& messaging = sdk::FirebaseMessaging::Get();
    // The handlers capture this, so they must be removed before the object goes away;
    // OnDestroySingleton does that.
    tokenHandler = messaging.tokenReceived.Add([this](const std::string& token) { OnTokenReceived(token); });
    messageHandler = messaging.messageReceived.Add([this](const std::string& from) { OnMessageReceived(from); });
}

void FirebaseNotification::OnTokenReceived(const std::string&) {
    log::Info("Received Registration Token");
}

void FirebaseNotification::OnMessageReceived(const std::string& from) {
    log::Info("Received a new message from: {}", from);
}

void FirebaseNotification::OnDestroySingleton() {
    if (!tokenHandler) return;
    auto& messaging = sdk::FirebaseMessaging::Get();
    messaging.tokenReceived.Remove(tokenHandler);
    messaging.messageReceived.Remove(messageHandler);
    // Zero means not subscribed, so after this Init can subscribe again.
    tokenHandler = messageHandler = 0;
}

}  // namespace vorn
