/*
 * Chains the consent platform's asynchronous steps: the information update, then the form if one
 * is required, then one decision in OnDoneConsent. A failed update skips the form, but both error
 * paths still reach the decision, which starts the current back-end through AdsManager. Once
 * consentState is set, later runs of the flow stop there.
 */
#include "services/ads/GoogleConsentManager.h"

#include "services/ads/AdsManager.h"

namespace vorn {
namespace {
sdk::UserMessagingPlatformSdk& Platform() {
    return sdk::UserMessagingPlatform::Get();
}
}  // namespace

void GoogleConsentManager::InitializeConsent() {
    Platform().Update(sdk::ConsentRequestParameters{},
                      [this, life = Life()](const std::optional<sdk::ConsentFormError>& error) {
                          // The platform may answer after this component is gone; the expired
                          // token then keeps the handler from touching a dead object.
                          if (!life.expired()) OnConsentInfoUpdated(error);
                      });
}

void GoogleConsentManager::OnConsentInfoUpdated(const std::optional<sdk::ConsentFormError>& error) {
    // A failed update does not stop ads by itself: the decision rests on whether ads can be requested.
    if (error) {
        log::Error("GoogleConsentManager - UMP Update Error: {}", error->message);
        OnDoneConsent();
        return;
    }
    log::Info("GoogleConsentManager - UMP Consent Status: {}", sdk::ConsentStatusName(Platform().GetConsentStatus()));
    Platform().LoadAndShowConsentFormIfRequired(
        [this, life = Life()](const std::optional<sdk::ConsentFormError>& formError) {
            if (!life.expired()) OnConsentFormDismissed(formError);
        });
}

void GoogleConsentManager::OnConsentFormDismissed(const std::optional<sdk::ConsentFormError>& error) {
    if (error) log::Error("GoogleConsentManager - UMP Consent Form Error: {}", error->message);
    // The decision follows even after a form error, since consent given in an earlier run may
    // still allow ads.
    OnDoneConsent();
}

void GoogleConsentManager::OnDoneConsent() {
    if (consentState) return;
    if (!Platform().CanRequestAds()) {
        log::Info("GoogleConsentManager - UMP: Ads cannot be requested.");
        return;
    }
    // Set before the back-end is started, so that a nested or repeated completion returns at the
    // first check.
    consentState = true;
    log::Info("GoogleConsentManager - UMP: Ads can be requested.");
    if (!AdsManager::Exists()) return;
    if (BaseAds* ads = AdsManager::Instance()->GetCurrentAds()) ads->InitializeAds();
}

void GoogleConsentManager::ShowPrivacyOptions() {
    if (Platform().GetPrivacyOptionsRequirementStatus() != sdk::PrivacyOptionsRequirementStatus::Required) {
        log::Info("GoogleConsentManager - UMP: Privacy options are not required.");
        return;
    }
    Platform().ShowPrivacyOptionsForm([](const std::optional<sdk::ConsentFormError>& error) {
        if (error) log::Error("GoogleConsentManager - Privacy Options Error: {}", error->message);
    });
}

}  // namespace vorn
