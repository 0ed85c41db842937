/*
 * Plays the MAX SDK's part on the desktop, reporting results through events. A successful LoadAd
 * records the format and ad unit as ready; ShowAd uses up that record and passes the ad to the
 * test ad screen, whose callbacks raise the events of the same format. Each successful show
 * therefore needs a load before it. Delayed calls check the life token before they touch the SDK
 * object, because they hold it by raw pointer.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/sdk/AppLovinMaxSdk.h"
#include "platform/sdk/TestAdScreen.h"

namespace vorn::sdk {
namespace {
constexpr int noFillCode = 204;  // the SDK's code for a request that found no ad
constexpr int displayFailedCode = -23;

const char* FormatName(MaxFullScreenFormat format) {
    switch (format) {
        case MaxFullScreenFormat::Rewarded:
            return "REWARDED";
        case MaxFullScreenFormat::Interstitial:
            return "INTER";
        case MaxFullScreenFormat::AppOpen:
            return "APPOPEN";
    }
    return "UNKNOWN";
}
// The screen is asked for one of two kinds, so an app-open ad is shown as an interstitial.
const char* TestAdKind(MaxFullScreenFormat format) {
    return format == MaxFullScreenFormat::Rewarded ? "rewarded" : "interstitial";
}
MaxAdInfo TestAdInfo(MaxFullScreenFormat format, const std::string& adUnitId) {
    return {adUnitId, FormatName(format), "DesktopTestAds", "", 0};
}
}  // namespace

std::string ToString(const MaxAdInfo& info) {
    return fmt::format(
        "[MediatedNetworkInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, placement: {}, "
        "revenue: {}]",
        info.adUnitIdentifier, info.adFormat, info.networkName, info.placement, info.revenue);
}

std::string ToString(const MaxErrorInfo& info) {
    return fmt::format("[ErrorInfo code: {}, message: {}]", info.code, info.message);
}

const char* MaxAdViewPositionName(MaxAdViewPosition position) {
    // Must follow the order of MaxAdViewPosition, whose value is the index.
    constexpr std::array names{"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                               "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    auto index = static_cast<size_t>(position);
    return index < names.size() ? names[index] : "Unknown";
}

// The token is owned by this object alone and expires with it, which is how a call that runs later
// learns that the raw pointer is no longer valid.
void DesktopAppLovinMaxSdk::Later(std::function<void(DesktopAppLovinMaxSdk&)> call) {
    PostToMainThread([this, weak = std::weak_ptr<char>(life), call = std::move(call)] {
        if (!weak.expired()) call(*this);
    });
}

void DesktopAppLovinMaxSdk::InitializeSdk() {
    Later([](DesktopAppLovinMaxSdk& sdk) { sdk.onSdkInitialized.Raise(MaxSdkConfiguration{true, ""}); });
}

void DesktopAppLovinMaxSdk::LoadAd(MaxFullScreenFormat format, const std::string& adUnitId) {
    // Whether there is an ad is decided when the answer comes, as a network's fill would be.
    Later([format, adUnitId](DesktopAppLovinMaxSdk& sdk) {
        if (!TestAds::Available()) {
            sdk.Events(format).onAdLoadFailed.Raise(adUnitId, MaxErrorInfo{noFillCode, "No test ad available"});
            return;
        }
        // Loading an ad that is already ready adds no second entry but still reports a load. The
        // entry is made before the event, so a handler may call ShowAd at once.
        if (!sdk.IsAdReady(format, adUnitId)) sdk.ready.emplace_back(format, adUnitId);
        sdk.Events(format).onAdLoaded.Raise(adUnitId, TestAdInfo(format, adUnitId));
    });
}

bool DesktopAppLovinMaxSdk::IsAdReady(MaxFullScreenFormat format, const std::string& adUnitId) {
    return std::find(ready.begin(), ready.end(), std::pair{format, adUnitId}) != ready.end();
}

void DesktopAppLovinMaxSdk::ShowAd(MaxFullScreenFormat format, const std::string& adUnitId) {
    MaxAdInfo info = TestAdInfo(format, adUnitId);
    if (!IsAdReady(format, adUnitId)) {
        // The failure is posted rather than raised here, so the caller's handlers do not run
        // inside ShowAd.
        Later([format, adUnitId, info](DesktopAppLovinMaxSdk& sdk) {
            sdk.Events(format).onAdDisplayFailed.Raise(adUnitId, MaxErrorInfo{displayFailedCode, "Ad not ready"}, info);
        });
        return;
    }
    // Spent before the screen opens: a show that then fails also uses up the ad, and a second
    // ShowAd without a new load is refused.
    std::erase(ready, std::pair{format, adUnitId});
    auto weak = std::weak_ptr<char>(life);
    TestAds::Show(
        TestAdKind(format),
        [this, weak, format, adUnitId, info] {
            if (!weak.expired()) Events(format).onAdDisplayed.Raise(adUnitId, info);
        },
        [this, weak, format, adUnitId, info](bool watched) {
            if (weak.expired()) return;
            // The reward goes out before the hidden event, so a handler that settles the result on
            // hidden already knows of it. Closing early skips just the reward.
            if (watched && format == MaxFullScreenFormat::Rewarded)
                Events(format).onAdReceivedReward.Raise(adUnitId, MaxReward{"Reward", 1}, info);
            Events(format).onAdHidden.Raise(adUnitId, info);
        },
        [this, weak, format, adUnitId, info](const std::string& message) {
            if (!weak.expired())
                Events(format).onAdDisplayFailed.Raise(adUnitId, MaxErrorInfo{displayFailedCode, message}, info);
        });
}

void DesktopAppLovinMaxSdk::CreateBanner(const std::string& adUnitId, const MaxAdViewConfiguration&) {
    // Creation starts the first load, so the caller gets a load failure without asking for a load.
    LoadBanner(adUnitId);
}

void DesktopAppLovinMaxSdk::LoadBanner(const std::string& adUnitId) {
    Later([adUnitId](DesktopAppLovinMaxSdk& sdk) {
        sdk.banner.onAdLoadFailed.Raise(adUnitId, MaxErrorInfo{noFillCode, "The desktop serves no banner ads"});
    });
}

}  // namespace vorn::sdk
