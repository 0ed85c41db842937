#pragma once
// The push-messaging hook: once the analytics back-end has found its SDK ready, it listens to the messaging
// SDK's two events and only writes log lines. The token itself is never written.
#include "core/Singleton.h"

namespace vorn {

class FirebaseNotification : public Singleton<FirebaseNotification> {
  public:
    // Subscribes once; a second call changes nothing.
    void Init();
    bool IsSubscribed() const { return tokenHandler != 0; }

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);

  protected:
    void OnDestroySingleton() override;

  private:
    int tokenHandler = 0;
    int messageHandler = 0;
};

}  // namespace vorn
