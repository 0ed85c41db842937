/*
 * Serves rewarded, interstitial, native and banner ads through the Tapsell SDK. A request sends a
 * zone from the config and stores the ad identifier the SDK answers with; a show or destroy needs
 * such an identifier and goes no further without one. Rewarded and interstitial ads share Request
 * and Show, steered by a Kind record, while native ads keep a first-in, first-out list. Request
 * handlers check the life token before they act, whereas show handlers hold only copies of their
 * text and callbacks.
 */
#include "services/ads/TapsellAds.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "platform/Log.h"

namespace vorn {
namespace {
sdk::TapsellSdk& Sdk() {
    return sdk::Tapsell::Get();
}
// These tables are indexed by the numeric values of the SDK's enums, so their order must match the
// enumerators.
constexpr std::array completionNames{"Completed", "Skipped", "Unknown"};
constexpr std::array sizeNames{"Banner30050", "Banner32050", "Banner320100", "Banner250250",  "Banner300250",
                               "Banner46860", "Banner72890", "Banner160600", "BannerAdaptive"};
constexpr std::array positionNames{"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight"};
template <size_t N, class E>
const char* NameOf(const std::array<const char*, N>& names, E value) {
    // A value past the table falls back to "Unknown": with three completion names, 1 gives
    // "Skipped" and 3 is out of range.
    auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "Unknown";
}
// Walks up from the object to the root, putting each parent's name in front: Icon under Card under
// Page grows from "Icon" to "Card/Icon" to "Page/Card/Icon". A missing object gives an empty path.
std::string PathOf(const Weak<Object>& object) {
    std::string path;
    for (Object* at = object.Get(); at; at = at->Parent()) path = path.empty() ? at->name : at->name + "/" + path;
    return path;
}
}  // namespace

// What differs between rewarded and interstitial ads; the log texts are the SDK wrapper's own, spacing and all.
struct TapsellAds::Kind {
    bool isRewarded;
    // The identifier field of this kind, as a pointer to member, so that the shared code can read
    // and write it on its own instance.
    std::optional<std::string> TapsellAds::*field;
    // A bare operation name, which CheckInitialized works into its not-initialised line; the
    // request texts below are logged as they stand, the failure one with the SDK's error appended.
    const char* requestName;
    const char* requestSuccess;
    const char* requestFailed;
    const char* showName;
    const char* emptyLine;
};

// The handlers in Request keep a reference to these records, which works because they have static
// storage and outlive the request.
const TapsellAds::Kind TapsellAds::rewarded{true,
                                            &TapsellAds::rewardedAdId,
                                            "RewardedAdRequest",
                                            "TapsellAds - RewardedAdRequest - RequestSuccess",
                                            "TapsellAds - RewardedAdRequest - RequestFailed: ",
                                            "RewardedAdShow",
                                            "TapsellAds - RewardedAdShow - rewardedAdId is Empty"};
const TapsellAds::Kind TapsellAds::interstitial{false,
                                                &TapsellAds::interstitialAdId,
                                                "InterstitialAdRequest",
                                                "TapsellAds - InterstitialAdRequest -  RequestSuccess",
                                                "TapsellAds - InterstitialAdRequest -  RequestFailed: ",
                                                "InterstitialAdShow",
                                                "TapsellAds - InterstitialAdShow - interstitialAdId is Empty"};

void TapsellAds::OnFirstSceneLoaded() {
    // Shared by all instances, so consent is passed to the SDK at most once per run.
    static bool done = false;
    if (done) return;
    done = true;
    Sdk().SetUserConsent(true);
}

void TapsellAds::Init(std::shared_ptr<BaseAdsConfig> newConfig) {
    // A config of another kind becomes null here. The back-end still counts as initialised, but
    // requests then fail in CheckInitialized because they also ask for a config.
    config = std::dynamic_pointer_cast<TapsellAdsConfig>(newConfig);
    isInitialized = true;
    log::Info("TapsellAds - Initialized");
}

// The answer arrives through one of two handlers, and each updates the identifier field before
// calling the page, so a page that shows the ad straight from onSuccess finds it held.
void TapsellAds::Request(const Kind& kind, AdAction onSuccess, AdAction onFailure) {
    if (!CheckInitialized(kind.requestName, onFailure, config != nullptr)) return;
    const std::string& zone = kind.isRewarded ? config->mediationKeys.REWARDED : config->mediationKeys.INTERSTITIAL;
    auto success = [this, life = Life(), &kind, onSuccess](const std::string& adId) {
        // The back-end may be destroyed while the SDK is loading; then neither the field nor the
        // page's callback is touched.
        if (life.expired()) return;
        this->*kind.field = adId;
        log::Info("{}", kind.requestSuccess);
        Call(onSuccess);
    };
    auto failure = [this, life = Life(), &kind, onFailure](const std::string& error) {
        if (life.expired()) return;
        // An empty string makes Holds false, so a failed request also drops an identifier kept
        // from an earlier one.
        this->*kind.field = std::string();
        log::Info("{}{}", kind.requestFailed, error);
        Call(onFailure);
    };
    if (kind.isRewarded)
        Sdk().RequestRewardedAd(zone, success, failure);
    else
        Sdk().RequestInterstitialAd(zone, success, failure);
}

void TapsellAds::Show(const Kind& kind, AdAction onImpression, AdAction onClicked, AdClosed onClosed,
                      AdAction onRewarded, AdAction onFailed) {
    // A show does not ask for a config: the zone served the request, and the identifier is enough
    // here.
    if (!CheckInitialized(kind.showName, onFailed)) return;
    if (!Holds(this->*kind.field)) {
        Refuse(kind.emptyLine, onFailed);
        return;
    }
    std::string line = std::string("TapsellAds - ") + kind.showName + " - ";
    AdAction impression = Relay(line + "OnImpression", std::move(onImpression));
    AdAction click = Relay(line + "OnClick", std::move(onClicked));
    auto closed = [line, onClosed](sdk::TapsellCompletionState state) {
        log::Info("{}OnClose: {}", line, NameOf(completionNames, state));
        // Translates the SDK's state into the game's own. Anything but completed or skipped
        // becomes Unknown, which ShowRewardedAd treats as cancelled, since it tests only for
        // Completed.
        Call(onClosed, state == sdk::TapsellCompletionState::Completed ? ShowAdsState::Completed
                       : state == sdk::TapsellCompletionState::Skipped ? ShowAdsState::Skipped
                                                                       : ShowAdsState::Unknown);
    };
    auto failed = [line, onFailed](const std::string& message) {
        log::Info("{}OnFailed: {}", line, message);
        Call(onFailed);
    };
    if (kind.isRewarded) {
        // Holds has already established that the field has a value to dereference. Only this SDK
        // call takes a reward handler; InterstitialAdShow passes a null onRewarded, which the
        // other branch leaves unused.
        Sdk().ShowRewardedAd(*rewardedAdId, impression, click, closed, failed, Relay(line + "Rewarded", onRewarded));
    } else {
        Sdk().ShowInterstitialAd(*interstitialAdId, impression, click, closed, failed);
    }
}

void TapsellAds::RewardedAdRequest(AdAction onSuccess, AdAction onFailure) {
    Request(rewarded, std::move(onSuccess), std::move(onFailure));
}
void TapsellAds::RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                                AdAction onFailed) {
    Show(rewarded, std::move(onImpression), std::move(onClicked), std::move(onClosed), std::move(onRewarded),
         std::move(onFailed));
}
void TapsellAds::InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) {
    Request(interstitial, std::move(onSuccess), std::move(onFailure));
}
void TapsellAds::InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onFailed) {
    Show(interstitial, std::move(onImpression), std::move(onClicked), std::move(onClosed), nullptr,
         std::move(onFailed));
}

void TapsellAds::NativeBannerAdRequest(AdAction onSuccess, AdAction onFailure) {
    if (!CheckInitialized("NativeBannerAdRequest", onFailure, config != nullptr)) return;
    Sdk().RequestNativeAd(
        config->mediationKeys.NATIVE,
        [this, life = Life(), onSuccess](const std::string& adId) {
            if (life.expired()) return;
            // Added at the back, while show and destroy work on the front, so ads are used in
            // order of arrival.
            nativeAdId.push_back(adId);
            log::Info("TapsellAds - NativeBannerAdRequest - RequestSuccess");
            Call(onSuccess);
        },
        [life = Life(), onFailure](const std::string& error) {
            if (life.expired()) return;
            log::Info("TapsellAds - NativeBannerAdRequest - RequestFailed: {}", error);
            Call(onFailure);
        });
}

void TapsellAds::NativeMultipleBannerAdRequest(int maximumCount, AdAction onSuccess, AdAction onFailure) {
    if (!CheckInitialized("NativeMultipleBannerAdRequest", onFailure, config != nullptr)) return;
    Sdk().RequestMultipleNativeAds(
        config->mediationKeys.NATIVE, maximumCount,
        [this, life = Life(), onSuccess](const std::string& adId) {
            if (life.expired()) return;
            // Each run of this handler stores one identifier, so onSuccess is called once per ad
            // delivered, not once per request.
            nativeAdId.push_back(adId);
            log::Info("TapsellAds - NativeMultipleBannerAdRequest - RequestSuccess");
            Call(onSuccess);
        },
        [life = Life(), onFailure](const std::string& error) {
            if (life.expired()) return;
            log::Info("TapsellAds - NativeMultipleBannerAdRequest - RequestFailed: {}", error);
            Call(onFailure);
        });
}

void TapsellAds::NativeBannerAdShow(const NativeData& nativeData, AdAction onImpression, AdAction onClicked,
                                    AdAction onFailed) {
    if (!CheckInitialized("NativeBannerAdShow", onFailed)) return;
    if (nativeAdId.empty()) {
        Refuse("TapsellAds - NativeBannerAdShow - nativeAdId is Empty", onFailed);
        return;
    }
    // Each part takes clicks: one that draws nothing gets a clear, pointer-taking box.
    for (const Weak<Object>* part : {&nativeData.advertiser, &nativeData.banner, &nativeData.description,
                                     &nativeData.icon, &nativeData.title, &nativeData.adChoices, &nativeData.cta}) {
        // A part may be unset or already destroyed; it gets no box here and an empty path below.
        Object* object = part->Get();
        if (object && !object->Get<Graphic>()) object->Add<Image>().color = Color{0, 0, 0, 0};
    }
    sdk::TapsellNativeAdView view{PathOf(nativeData.advertiser),  PathOf(nativeData.banner),
                                  PathOf(nativeData.description), PathOf(nativeData.icon),
                                  PathOf(nativeData.title),       PathOf(nativeData.adChoices),
                                  PathOf(nativeData.cta)};
    // The identifier stays at the front after the show, so NativeBannerAdDestroy later acts on the
    // same ad. With a and b held, show uses a, destroy removes a, and the next show uses b.
    Sdk().ShowNativeAd(nativeAdId.front(), view, Relay("TapsellAds - NativeBannerAdShow - OnImpression", onImpression),
                       Relay("TapsellAds - NativeBannerAdShow - OnClick", onClicked),
                       [onFailed](const std::string& message) {
                           log::Info("TapsellAds - NativeBannerAdShow - OnFailed: {}", message);
                           Call(onFailed);
                       });
}

void TapsellAds::NativeBannerAdDestroy() {
    // There is no callback to fail, so null is passed and only the log line tells of the refusal.
    if (!CheckInitialized("NativeBannerAdDestroy", nullptr)) return;
    if (nativeAdId.empty()) {
        log::Info("TapsellAds - NativeBannerAdDestroy - nativeAdId is Empty");
        return;
    }
    Sdk().DestroyNativeAd(nativeAdId.front());
    // Makes the next identifier current for the following show. The SDK call has to come first, as
    // it still reads the front element.
    nativeAdId.erase(nativeAdId.begin());
    log::Info("TapsellAds - NativeBannerAdDestroy - Success");
}

void TapsellAds::BannerAdRequest(AdAction onSuccess, AdAction onFailure) {
    if (!CheckInitialized("BannerAdRequest", onFailure, config != nullptr)) return;
    Sdk().RequestBannerAd(
        config->mediationKeys.BANNER, bannerAdSize,
        [this, life = Life(), onSuccess](const std::string& adId) {
            if (life.expired()) return;
            bannerAdId = adId;
            log::Info("TapsellAds - BannerAdRequest - RequestSuccess");
            Call(onSuccess);
        },
        [this, life = Life(), onFailure](const std::string& error) {
            if (life.expired()) return;
            // An empty identifier makes BannerAdShow refuse until a later request succeeds.
            bannerAdId = std::string();
            log::Info("TapsellAds - BannerAdRequest - RequestFailed: {}", error);
            Call(onFailure);
        });
}

void TapsellAds::BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) {
    if (!CheckInitialized("BannerAdShow", onFailed)) return;
    if (!Holds(bannerAdId)) {
        Refuse("TapsellAds - BannerAdShow - bannerAdId is Empty", onFailed);
        return;
    }
    Sdk().ShowBannerAd(*bannerAdId, bannerAdPosition, Relay("TapsellAds - BannerAdShow - OnImpression", onImpression),
                       Relay("TapsellAds - BannerAdShow - OnClick", onClicked), [onFailed](const std::string& message) {
                           log::Info("TapsellAds - BannerAdShow - OnFailed: {}", message);
                           Call(onFailed);
                       });
}

void TapsellAds::BannerAdDestroy() {
    if (!CheckInitialized("BannerAdDestroy", nullptr)) return;
    if (!Holds(bannerAdId)) {
        log::Info("TapsellAds - BannerAdDestroy - bannerAdId is Empty");
        return;
    }
    Sdk().DestroyBannerAd(*bannerAdId);
}

void TapsellAds::SetBannerAdPosition(sdk::TapsellBannerPosition newPosition) {
    if (!CheckInitialized("SetBannerAdPosition", nullptr)) return;
    log::Info("TapsellAds - SetBannerAdPosition - newPosition: {}", NameOf(positionNames, newPosition));
    // Only stored here; BannerAdShow hands it to the SDK, so it takes effect with the next show.
    bannerAdPosition = newPosition;
}

void TapsellAds::SetBannerAdSize(sdk::TapsellBannerSize newSize) {
    if (!CheckInitialized("SetBannerAdSize", nullptr)) return;
    log::Info("TapsellAds - SetBannerAdSize - newSize: {}", NameOf(sizeNames, newSize));
    // Only stored here; BannerAdRequest reads it, so a new size needs a new request, not just
    // another show.
    bannerAdSize = newSize;
}

}  // namespace vorn
