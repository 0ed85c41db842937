/*
 * Serves the desktop's test ads through the Tapsell calls. A request posts its answer to the
 * main-thread queue, where success hands out an id that begins with the ad's kind. The caller
 * passes that id to the matching show call, which checks the kind before it opens the test ad
 * screen and turns the screen's one closing flag into reward and closed callbacks. Native and
 * banner calls have no such path and end in the failure callback.
 */
#include "platform/Log.h"
#include "platform/sdk/TapsellSdk.h"
#include "platform/sdk/TestAdScreen.h"

namespace vorn::sdk {

void DesktopTapsellSdk::SetUserConsent(bool value) {
    consent = value;
}

// The callbacks are moved into the posted call, so they outlive this function. Exactly one of the
// two is chosen, and an empty one is skipped.
void DesktopTapsellSdk::Request(const std::string& kind, OnId onSuccess, OnError onFailure) {
    // Whether there is an ad is decided when the answer comes, as a network's fill would be.
    PostToMainThread([kind, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (TestAds::Available()) {
            if (onSuccess) onSuccess(TestAds::NextAdId(kind));
        } else if (onFailure) {
            onFailure("No test ad available");
        }
    });
}

void DesktopTapsellSdk::RequestRewardedAd(const std::string&, OnId onSuccess, OnError onFailure) {
    Request("rewarded", std::move(onSuccess), std::move(onFailure));
}
void DesktopTapsellSdk::RequestInterstitialAd(const std::string&, OnId onSuccess, OnError onFailure) {
    Request("interstitial", std::move(onSuccess), std::move(onFailure));
}

void DesktopTapsellSdk::RequestNativeAd(const std::string&, OnId, OnError onFailure) {
    PostToMainThread([onFailure = std::move(onFailure)] {
        if (onFailure) onFailure("The desktop serves no native ads");
    });
}
// The count plays no part: asking for five ads gives one failure, not five.
void DesktopTapsellSdk::RequestMultipleNativeAds(const std::string& zoneId, int, OnId onSuccess, OnError onFailure) {
    RequestNativeAd(zoneId, std::move(onSuccess), std::move(onFailure));
}
void DesktopTapsellSdk::RequestBannerAd(const std::string&, TapsellBannerSize, OnId, OnError onFailure) {
    PostToMainThread([onFailure = std::move(onFailure)] {
        if (onFailure) onFailure("The desktop serves no banner ads");
    });
}

void DesktopTapsellSdk::Show(const std::string& kind, const std::string& adId, OnEvent onImpression, OnClosed onClosed,
                             OnError onFailed, OnEvent onRewarded) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // For kind "rewarded", "test-rewarded-3" passes, while "test-interstitial-4" or an empty id
    // fails.
    if (adId.rfind("test-" + kind, 0) != 0) {
        PostToMainThread([onFailed = std::move(onFailed)] {
            if (onFailed) onFailed("Unknown ad id");
        });
        return;
    }
    TestAds::Show(
        kind, std::move(onImpression),
        [onClosed = std::move(onClosed), onRewarded = std::move(onRewarded)](bool watched) {
            // The reward comes before the close, so a closed handler can already rely on it. With
            // watched false there is no reward and the state is Skipped.
            if (watched && onRewarded) onRewarded();
            if (onClosed) onClosed(watched ? TapsellCompletionState::Completed : TapsellCompletionState::Skipped);
        },
        std::move(onFailed));
}

void DesktopTapsellSdk::ShowRewardedAd(const std::string& adId, OnEvent onImpression, OnEvent, OnClosed onClosed,
                                       OnError onFailed, OnEvent onRewarded) {
    Show("rewarded", adId, std::move(onImpression), std::move(onClosed), std::move(onFailed), std::move(onRewarded));
}
void DesktopTapsellSdk::ShowInterstitialAd(const std::string& adId, OnEvent onImpression, OnEvent, OnClosed onClosed,
                                           OnError onFailed) {
    // The null reward callback becomes an empty function, which the test in Show passes over even
    // when the ad was watched to its end.
    Show("interstitial", adId, std::move(onImpression), std::move(onClosed), std::move(onFailed), nullptr);
}
void DesktopTapsellSdk::ShowNativeAd(const std::string&, const TapsellNativeAdView&, OnEvent, OnEvent,
                                     OnError onFailed) {
    // Unlike a failed request, this failure arrives inside the call itself, so the caller must be
    // ready for it before the call returns.
    if (onFailed) onFailed("The desktop serves no native ads");
}
void DesktopTapsellSdk::ShowBannerAd(const std::string&, TapsellBannerPosition, OnEvent, OnEvent, OnError onFailed) {
    if (onFailed) onFailed("The desktop serves no banner ads");
}
void DesktopTapsellSdk::DestroyNativeAd(const std::string&) {}
void DesktopTapsellSdk::DestroyBannerAd(const std::string&) {}

}  // namespace vorn::sdk
