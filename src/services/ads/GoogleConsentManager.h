#pragma once
// Ad consent: asks the consent platform, before an ad SDK starts, whether ads may be requested, and starts the
// current ad back-end once it says yes. The AdMob and AppLovin back-ends start it from their Init; the Tapsell
// back-end does not use it.
#include <optional>

#include "core/Singleton.h"
#include "platform/sdk/UserMessagingPlatformSdk.h"

namespace vorn {

class GoogleConsentManager : public MonoSingleton<GoogleConsentManager> {
  public:
    // Set by the first completion of the flow that finds ads allowed; never cleared in a run, so the current
    // back-end is started from here at most once.
    bool consentState = false;

    // Runs the flow: update the consent information, show the consent form if the platform requires it,
    // then decide. Each call goes through the platform again.
    void InitializeConsent();
    // Shows the platform's privacy-options form when it requires one. No screen calls it yet.
    void ShowPrivacyOptions();

  private:
    void OnConsentInfoUpdated(const std::optional<sdk::ConsentFormError>& error);
    void OnConsentFormDismissed(const std::optional<sdk::ConsentFormError>& error);
    void OnDoneConsent();
};

}  // namespace vorn
