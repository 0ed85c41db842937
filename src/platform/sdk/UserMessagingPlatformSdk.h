#pragma once
// The calls the ad-consent flow makes of Google's User Messaging Platform. Its callbacks come once each, on the
// main thread, with an error or none.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ConsentStatusName(ConsentStatus status);

enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

// A request with every setting at its default.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// The game reads only the message.
struct ConsentFormError {
    int errorCode = 0;
    std::string message;
};
using OnConsentDone = std::function<void(const std::optional<ConsentFormError>& error)>;

class UserMessagingPlatformSdk {
  public:
    virtual ~UserMessagingPlatformSdk() = default;
    virtual void Update(const ConsentRequestParameters& request, OnConsentDone onDone) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    // Shows the consent form only when consent is required; answers once it was dismissed, or at once.
    virtual void LoadAndShowConsentFormIfRequired(OnConsentDone onDone) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(OnConsentDone onDone) = 0;
};

// Desktop stand-in. The desktop's test ads collect nothing about the player, so once the consent information
// has been updated no consent is required, ads may be requested and there are no privacy options; before that
// the status is Unknown and ads may not be requested. There are no forms to show: the consent form's answer
// comes without one, and the privacy-options form answers with an error. Answers come next frame.
class DesktopUserMessagingPlatformSdk : public UserMessagingPlatformSdk {
  public:
    void Update(const ConsentRequestParameters& request, OnConsentDone onDone) override;
    ConsentStatus GetConsentStatus() const override { return status; }
    void LoadAndShowConsentFormIfRequired(OnConsentDone onDone) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
    void ShowPrivacyOptionsForm(OnConsentDone onDone) override;

  private:
    void Later(std::function<void(DesktopUserMessagingPlatformSdk&)> call);
    ConsentStatus status = ConsentStatus::Unknown;
    std::shared_ptr<char> life = std::make_shared<char>(0);
};

using UserMessagingPlatform = SdkSlot<UserMessagingPlatformSdk, DesktopUserMessagingPlatformSdk>;

}  // namespace vorn::sdk
