/*
 * Plays the consent flow on a desktop, where no form is ever shown. Update moves the status to
 * NotRequired, and the form calls and status queries then answer from it. Callbacks go through
 * Later, which queues them for the main thread and drops them if the object has gone.
 */
#include <array>

#include "platform/sdk/UserMessagingPlatformSdk.h"

namespace vorn::sdk {
namespace {
constexpr int internalErrorCode = 1;
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    // The order must follow the enumerators' numeric values. A value outside the table, including
    // a negative one that turns huge as size_t, reads as "Unknown".
    constexpr std::array names{"Unknown", "NotRequired", "Required", "Obtained"};
    auto index = static_cast<size_t>(status);
    return index < names.size() ? names[index] : "Unknown";
}

void DesktopUserMessagingPlatformSdk::Later(std::function<void(DesktopUserMessagingPlatformSdk&)> call) {
    // The raw pointer is used only after the weak one shows that life still has an owner; without
    // that test, a call queued before destruction would reach a dead object.
    PostToMainThread([this, weak = std::weak_ptr<char>(life), call = std::move(call)] {
        if (!weak.expired()) call(*this);
    });
}

void DesktopUserMessagingPlatformSdk::Update(const ConsentRequestParameters&, OnConsentDone onDone) {
    Later([onDone = std::move(onDone)](DesktopUserMessagingPlatformSdk& sdk) {
        // Set before the callback, so a handler that asks CanRequestAds at once gets true.
        sdk.status = ConsentStatus::NotRequired;
        if (onDone) onDone(std::nullopt);
    });
}

void DesktopUserMessagingPlatformSdk::LoadAndShowConsentFormIfRequired(OnConsentDone onDone) {
    Later([onDone = std::move(onDone)](DesktopUserMessagingPlatformSdk& sdk) {
        if (!onDone) return;
        // The status is read when the queued call runs. Update followed by this call in the same
        // frame therefore succeeds, because the queue keeps its order.
        if (sdk.status == ConsentStatus::Unknown)
            onDone(ConsentFormError{internalErrorCode, "The consent information was not updated"});
        else
            onDone(std::nullopt);
    });
}

bool DesktopUserMessagingPlatformSdk::CanRequestAds() const {
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

PrivacyOptionsRequirementStatus DesktopUserMessagingPlatformSdk::GetPrivacyOptionsRequirementStatus() const {
    return status == ConsentStatus::Unknown ? PrivacyOptionsRequirementStatus::Unknown
                                            : PrivacyOptionsRequirementStatus::NotRequired;
}

void DesktopUserMessagingPlatformSdk::ShowPrivacyOptionsForm(OnConsentDone onDone) {
    Later([onDone = std::move(onDone)](DesktopUserMessagingPlatformSdk&) {
        if (onDone) onDone(ConsentFormError{internalErrorCode, "The desktop has no privacy options form"});
    });
}

}  // namespace vorn::sdk
