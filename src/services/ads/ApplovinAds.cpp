/*
 * Runs rewarded, interstitial, banner and app-open ads through the AppLovin MAX SDK. The SDK
 * reports through events shared by all ads of a format, so a request or show stores its callbacks
 * in members and the event handlers look them up later. InitializeAds starts the SDK, its report
 * subscribes the handlers, and only then are requests accepted. Rewarded and interstitial ads
 * share their code, steered by two static Kind tables. The identifier fields follow the events: a
 * loaded ad sets its field, and a failed load clears it.
 */
#include "services/ads/ApplovinAds.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace vorn {
namespace {
sdk::AppLovinMaxSdk& Sdk() {
    return sdk::AppLovinMax::Get();
}
// Caps the retry delay at 2 to the power of 6, that is 64.
constexpr int maxBackOffExponent = 6;
}  // namespace

// Everything in which the two full-screen kinds differ: member pointers to the fields and
// callbacks to use, and the log lines. The tables are filled by position, so a new field has to be
// added at the same place in both. Many neighbours share a type, and the compiler would not notice
// a swapped pair.
struct ApplovinAds::Kind {
    sdk::MaxFullScreenFormat format;
    std::string ApplovinMediationKeys::*adUnit;
    std::optional<std::string> BaseAds::*idField;
    int ApplovinAds::*retryAttempt;
    AdAction ApplovinAds::*loadOnSuccess;
    AdAction ApplovinAds::*loadOnFailure;
    AdAction ApplovinAds::*showOnImpression;
    AdAction ApplovinAds::*showOnClicked;
    AdClosed ApplovinAds::*showOnClosed;
    AdAction ApplovinAds::*showOnFailed;
    // Read only by the reward handler, which is subscribed only if rewardLine is set, so the two
    // must be present or absent together.
    AdAction ApplovinAds::*showOnRewarded;  // none for interstitials
    ShowAdsState closedAs;                  // what a hidden ad reports
    const char* requestName;
    const char* showName;
    const char* loadLine;
    const char* emptyLine;
    const char* notReadyLine;
    const char* showingLine;
    // The event lines; the ad or error information follows each.
    const char* loadedLine;
    const char* loadFailedLine;
    const char* displayedLine;
    const char* clickedLine;
    const char* revenuePaidLine;  // rewarded only
    const char* hiddenLine;
    const char* displayFailedLine;
    const char* rewardLine;  // rewarded only
};

// closedAs is Skipped because a close is reported only when no reward came before it: the reward
// handler drops the close callback.
const ApplovinAds::Kind ApplovinAds::rewarded{
    sdk::MaxFullScreenFormat::Rewarded,
    &ApplovinMediationKeys::REWARDED,
    &ApplovinAds::rewardedAdId,
    &ApplovinAds::rewardedRetryAttempt,
    &ApplovinAds::RewardedAdLoadOnSuccess,
    &ApplovinAds::RewardedAdLoadOnFailure,
    &ApplovinAds::RewardedAdShowOnImpression,
    &ApplovinAds::RewardedAdShowOnClicked,
    &ApplovinAds::RewardedAdShowOnClosed,
    &ApplovinAds::RewardedAdShowOnFailed,
    &ApplovinAds::RewardedAdShowOnRewarded,
    ShowAdsState::Skipped,
    "RewardedAdRequest",
    "RewardedAdShow",
    "ApplovinAds - RewardedAdLoad",
    "ApplovinAds - RewardedAdShow - rewardedAdId is Empty",
    "ApplovinAds - RewardedAdShow - RewardedAd is not Ready",
    "ApplovinAds - RewardedAdShow - ShowRewardedAd",
    "ApplovinAds - OnRewardedAdLoadedEvent - AdInfo: ",
    "ApplovinAds - OnRewardedAdLoadFailedEvent - ErrorInfo: ",
    "ApplovinAds - OnRewardedAdDisplayedEvent - AdInfo: ",
    "ApplovinAds - OnRewardedAdClickedEvent - AdInfo: ",
    "ApplovinAds - OnRewardedAdRevenuePaidEvent - AdInfo: ",
    "ApplovinAds - OnRewardedAdHiddenEvent - AdInfo: ",
    "ApplovinAds - OnRewardedAdFailedToDisplayEvent - AdInfo: ",
    "ApplovinAds - OnRewardedAdReceivedRewardEvent - AdInfo: ",
};

// The null log lines also keep Subscribe from listening for revenue and reward events, so the null
// reward callback is never followed.
const ApplovinAds::Kind ApplovinAds::interstitial{
    sdk::MaxFullScreenFormat::Interstitial,
    &ApplovinMediationKeys::INTERSTITIAL,
    &ApplovinAds::interstitialAdId,
    &ApplovinAds::interstitialRetryAttempt,
    &ApplovinAds::InterstitialAdLoadOnSuccess,
    &ApplovinAds::InterstitialAdLoadOnFailure,
    &ApplovinAds::InterstitialAdShowOnImpression,
    &ApplovinAds::InterstitialAdShowOnClicked,
    &ApplovinAds::InterstitialAdShowOnClosed,
    &ApplovinAds::InterstitialAdShowOnFailed,
    nullptr,
    ShowAdsState::Completed,
    "InterstitialAdRequest",
    "InterstitialAdShow",
    "ApplovinAds - InterstitialAdLoad",
    "ApplovinAds - InterstitialAdShow - interstitialAdId is Empty",
    "ApplovinAds - InterstitialAdShow - InterstitialAd is not Ready",
    "ApplovinAds - InterstitialAdShow - ShowInterstitialAd",
    "ApplovinAds - OnInterstitialLoadedEvent - AdInfo: ",
    "ApplovinAds - OnInterstitialLoadFailedEvent - ErrorInfo: ",
    "ApplovinAds - OnInterstitialDisplayedEvent - AdInfo: ",
    "ApplovinAds - OnInterstitialClickedEvent - AdInfo: ",
    nullptr,
    "ApplovinAds - OnInterstitialHiddenEvent - AdInfo: ",
    "ApplovinAds - OnInterstitialAdFailedToDisplayEvent - AdInfo: ",
    nullptr,
};

// Starting up.

void ApplovinAds::InitializeAds() {
    // Remembered so that OnDestroy can tell whether the SDK it subscribed to is still the current
    // one.
    subscribedTo = &Sdk();
    // Zero stands for no handler, so a repeated call starts the SDK again without adding a second
    // one. The handler is added before the start so that the report cannot be missed.
    if (!sdkStartedHandler)
        sdkStartedHandler =
            Sdk().onSdkInitialized.Add([this, life = Life()](const sdk::MaxSdkConfiguration& configuration) {
                if (!life.expired()) OnSdkInitialized(configuration);
            });
    Sdk().InitializeSdk();
}

void ApplovinAds::OnSdkInitialized(const sdk::MaxSdkConfiguration& configuration) {
    sdkConfiguration = configuration;
    // A second start report must not double every event.
    if (unsubscribe.empty()) {
        Listen(Sdk().appOpen.onAdHidden, [this](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
            OnAppOpenDismissedEvent(adUnitId, adInfo);
        });
        Subscribe(rewarded);
        Subscribe(interstitial);
        SubscribeBanner();
    }
    // Set after the subscriptions, so no request is accepted before its answer can be heard.
    isInitialized = true;
    log::Info("ApplovinAds - Initialized");
}

// Wraps the handler in a life test, which is why the handlers passed in can capture a bare this.
// It also records how to remove the handler again.
template <class... Args, class Handler>
void ApplovinAds::Listen(sdk::SdkEvent<Args...>& event, Handler handler) {
    int id = event.Add([life = Life(), handler = std::move(handler)](Args... args) {
        if (!life.expired()) handler(args...);
    });
    // The event is held by reference, so this may run only while the SDK that owns it exists.
    // OnDestroy checks that first.
    unsubscribe.push_back([&event, id] { event.Remove(id); });
}

void ApplovinAds::OnDestroy() {
    // The SDK may have been replaced since (tests do): its events are then no longer ours to touch.
    if (sdk::AppLovinMax::IsCurrent(subscribedTo)) {
        if (sdkStartedHandler) subscribedTo->onSdkInitialized.Remove(sdkStartedHandler);
        for (auto& remove : unsubscribe) remove();
    }
    unsubscribe.clear();
    // With this and the list cleared, a later InitializeAds would subscribe afresh.
    sdkStartedHandler = 0;
    // Drops the load retries still waiting, whose lambda holds a bare this.
    CancelInvokes();
}

// Rewarded and interstitial ads.

const std::string& ApplovinAds::AdUnit(const Kind& kind) const {
    // The result refers into the config, so callers must have made sure there is one.
    return config->mediationKeys.*kind.adUnit;
}

// The handlers keep kind by reference, which is sound only because both tables are static. A
// temporary Kind must not be passed here.
void ApplovinAds::Subscribe(const Kind& kind) {
    sdk::MaxFullScreenEvents& events = Sdk().Events(kind.format);
    Listen(events.onAdLoaded, [this, &kind](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
        log::Info("{}{}", kind.loadedLine, sdk::ToString(adInfo));
        this->*kind.idField = adUnitId;
        this->*kind.retryAttempt = 0;
        // The callback is copied before it runs. It may request the next ad, which overwrites this
        // member, and a std::function must not be replaced while it is executing. The other
        // handlers copy for the same reason.
        Call(AdAction(this->*kind.loadOnSuccess));
    });
    // A failed load is first retried without telling the caller; the failure callback runs only
    // when the retries are used up.
    Listen(events.onAdLoadFailed, [this, &kind](const std::string&, const sdk::MaxErrorInfo& errorInfo) {
        log::Info("{}{}", kind.loadFailedLine, sdk::ToString(errorInfo));
        this->*kind.idField = std::string();
        // Only a loaded ad sets the count back, so after six failed retries every failure is reported at once.
        int& attempt = this->*kind.retryAttempt;
        if (attempt < maxRetryAttempts) {
            ++attempt;
            // The count is raised first, so the delays double from 2: the first failure waits 2,
            // the second 4, the third 8, and the sixth 64. Six retries thus wait 126 in all before
            // a seventh failure is reported. The retry goes to Load, not Request, and so keeps the
            // stored callbacks.
            Invoke(std::pow(2.0, std::min(attempt, maxBackOffExponent)), [this, &kind] { Load(kind); });
            return;
        }
        Call(AdAction(this->*kind.loadOnFailure));
    });
    Listen(events.onAdDisplayed, [this, &kind](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
        log::Info("{}{}", kind.displayedLine, sdk::ToString(adInfo));
        this->*kind.idField = adUnitId;
        Call(AdAction(this->*kind.showOnImpression));
    });
    Listen(events.onAdClicked, [this, &kind](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
        log::Info("{}{}", kind.clickedLine, sdk::ToString(adInfo));
        this->*kind.idField = adUnitId;
        Call(AdAction(this->*kind.showOnClicked));
    });
    // The kind's line serves as the switch: without one there is no subscription. The event
    // changes no state but the identifier and calls nobody back.
    if (kind.revenuePaidLine)
        Listen(events.onAdRevenuePaid, [this, &kind](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
            log::Info("{}{}", kind.revenuePaidLine, sdk::ToString(adInfo));
            this->*kind.idField = adUnitId;
        });
    Listen(events.onAdHidden, [this, &kind](const std::string&, const sdk::MaxAdInfo& adInfo) {
        log::Info("{}{}", kind.hiddenLine, sdk::ToString(adInfo));
        this->*kind.idField = std::string();
        // For a rewarded ad, closing early gives Skipped. After a reward the close callback is
        // already empty, so this call does nothing and the caller hears only of the reward.
        Call(AdClosed(this->*kind.showOnClosed), kind.closedAs);
    });
    // A display failure is not retried. The identifier is cleared before the caller is told.
    Listen(events.onAdDisplayFailed, [this, &kind](const std::string&, const sdk::MaxErrorInfo& errorInfo,
                                                   const sdk::MaxAdInfo& adInfo) {
        log::Info("{}{} - ErrorInfo: {}", kind.displayFailedLine, sdk::ToString(adInfo), sdk::ToString(errorInfo));
        this->*kind.idField = std::string();
        Call(AdAction(this->*kind.showOnFailed));
    });
    if (kind.rewardLine)
        Listen(events.onAdReceivedReward,
               [this, &kind](const std::string& adUnitId, const sdk::MaxReward&, const sdk::MaxAdInfo& adInfo) {
                   log::Info("{}{}", kind.rewardLine, sdk::ToString(adInfo));
                   this->*kind.idField = adUnitId;
                   // A rewarded ad that was rewarded reports no close after.
                   this->*kind.showOnClosed = nullptr;
                   Call(AdAction(this->*kind.showOnRewarded));
               });
}

void ApplovinAds::Request(const Kind& kind, AdAction onSuccess, AdAction onFailure) {
    if (!CheckReady(kind.requestName, onFailure)) return;
    // There is one pair of load callbacks for each kind, so a second request made before the first
    // is answered takes over the answer. They are stored before Load so that even an immediate
    // answer finds them.
    this->*kind.loadOnSuccess = std::move(onSuccess);
    this->*kind.loadOnFailure = std::move(onFailure);
    Load(kind);
}

// Also the target of the delayed retries, which do not pass through Request, so the config is
// checked here again.
void ApplovinAds::Load(const Kind& kind) {
    if (!config) return;
    log::Info("{}", kind.loadLine);
    Sdk().LoadAd(kind.format, AdUnit(kind));
}

// Asks the same questions as CanShow, but without logging or calling anybody back. The config test
// comes before AdUnit, which dereferences it.
bool ApplovinAds::IsReady(const Kind& kind) {
    return isInitialized && config && Holds(this->*kind.idField) && Sdk().IsAdReady(kind.format, AdUnit(kind));
}

bool ApplovinAds::CanShow(const Kind& kind, const AdAction& onFailed) {
    if (!CheckReady(kind.showName, onFailed)) return false;
    // The identifier comes from the events and the readiness from the SDK; both have to agree. The
    // separate lines show in the log which of them was missing.
    if (!Holds(this->*kind.idField)) {
        Refuse(kind.emptyLine, onFailed);
        return false;
    }
    if (!Sdk().IsAdReady(kind.format, AdUnit(kind))) {
        Refuse(kind.notReadyLine, onFailed);
        return false;
    }
    return true;
}

void ApplovinAds::RewardedAdRequest(AdAction onSuccess, AdAction onFailure) {
    Request(rewarded, std::move(onSuccess), std::move(onFailure));
}
void ApplovinAds::InterstitialAdRequest(AdAction onSuccess, AdAction onFailure) {
    Request(interstitial, std::move(onSuccess), std::move(onFailure));
}
bool ApplovinAds::IsRewardedAdReady() {
    return IsReady(rewarded);
}
bool ApplovinAds::IsInterstitialAdReady() {
    return IsReady(interstitial);
}

void ApplovinAds::RewardedAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onRewarded,
                                 AdAction onFailed) {
    // Nothing is stored until this has passed, so a refused show leaves the callbacks of an ad
    // already on screen in place.
    if (!CanShow(rewarded, onFailed)) return;
    log::Info("{}", rewarded.showingLine);
    RewardedAdShowOnImpression = std::move(onImpression);
    RewardedAdShowOnClicked = std::move(onClicked);
    // Has to be set anew for each show, because the reward handler empties it.
    RewardedAdShowOnClosed = std::move(onClosed);
    RewardedAdShowOnRewarded = std::move(onRewarded);
    RewardedAdShowOnFailed = std::move(onFailed);
    // The callbacks are stored first, since the events of this showing look them up in the
    // members.
    Sdk().ShowAd(rewarded.format, AdUnit(rewarded));
}

void ApplovinAds::InterstitialAdShow(AdAction onImpression, AdAction onClicked, AdClosed onClosed, AdAction onFailed) {
    // The same order as for rewarded ads: check, store the callbacks, then show. There is no
    // reward callback, and a close reports Completed.
    if (!CanShow(interstitial, onFailed)) return;
    log::Info("{}", interstitial.showingLine);
    InterstitialAdShowOnImpression = std::move(onImpression);
    InterstitialAdShowOnClicked = std::move(onClicked);
    InterstitialAdShowOnClosed = std::move(onClosed);
    InterstitialAdShowOnFailed = std::move(onFailed);
    Sdk().ShowAd(interstitial.format, AdUnit(interstitial));
}

// Banners.

void ApplovinAds::SubscribeBanner() {
    sdk::MaxBannerEvents& events = Sdk().banner;
    // Makes a handler for events that need no more than a log line and the identifier. The inner
    // lambda copies this and line, so it stays valid after keep itself is gone.
    auto keep = [this](const char* line) {
        return [this, line](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
            log::Info("{}{}", line, sdk::ToString(adInfo));
            bannerAdId = adUnitId;
        };
    };
    // Only this event and the failed load answer BannerAdRequest. The callback stays stored, so a
    // further load of the banner calls it again.
    Listen(events.onAdLoaded, [this](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
        log::Info("ApplovinAds - OnBannerAdLoadedEvent - AdInfo: {}", sdk::ToString(adInfo));
        bannerAdId = adUnitId;
        Call(AdAction(BannerAdLoadOnSuccess));
    });
    // No retry for banners.
    Listen(events.onAdLoadFailed, [this](const std::string&, const sdk::MaxErrorInfo& errorInfo) {
        log::Info("ApplovinAds - OnBannerAdLoadFailedEvent - ErrorInfo: {}", sdk::ToString(errorInfo));
        bannerAdId = std::string();
        Call(AdAction(BannerAdLoadOnFailure));
    });
    Listen(events.onAdClicked, [this](const std::string& adUnitId, const sdk::MaxAdInfo& adInfo) {
        log::Info("ApplovinAds - OnBannerAdClickedEvent - AdInfo: {}", sdk::ToString(adInfo));
        bannerAdId = adUnitId;
        Call(AdAction(BannerAdShowOnClicked));
    });
    Listen(events.onAdRevenuePaid, keep("ApplovinAds - OnBannerAdRevenuePaidEvent - AdInfo: "));
    Listen(events.onAdExpanded, keep("ApplovinAds - OnBannerAdExpandedEvent - AdInfo: "));
    Listen(events.onAdCollapsed, keep("ApplovinAds - OnBannerAdCollapsedEvent - AdInfo: "));
}

void ApplovinAds::BannerAdRequest(AdAction onSuccess, AdAction onFailure) {
    if (!CheckReady("BannerAdRequest", onFailure)) return;
    log::Info("ApplovinAds - BannerAdRequest - LoadBanner");
    BannerAdLoadOnSuccess = std::move(onSuccess);
    BannerAdLoadOnFailure = std::move(onFailure);
    // Creating the banner also starts its load, and the answer arrives through the banner events.
    // The position is read here, so a later SetBannerAdPosition counts only for the next request.
    Sdk().CreateBanner(config->mediationKeys.BANNER, sdk::MaxAdViewConfiguration{bannerAdPosition});
    Sdk().SetBannerBackgroundColor(config->mediationKeys.BANNER, bannerAdColor);
}

void ApplovinAds::BannerAdShow(AdAction onImpression, AdAction onClicked, AdAction onFailed) {
    if (!CheckReady("BannerAdShow", onFailed)) return;
    // The identifier is set by the banner events, so a show is refused until one of them has
    // reported an ad. The SDK call below uses the configured ad unit, not this identifier.
    if (!Holds(bannerAdId)) {
        Refuse("ApplovinAds - BannerAdShow - bannerAdId is Empty", onFailed);
        return;
    }
    log::Info("ApplovinAds - BannerAdShow - ShowBanner");
    BannerAdShowOnImpression = std::move(onImpression);
    BannerAdShowOnClicked = std::move(onClicked);
    BannerAdShowOnFailed = std::move(onFailed);
    Sdk().ShowBanner(config->mediationKeys.BANNER);
}

// The common guard of the banner controls. A back-end that has not started is reported under the
// operation's name, whereas a missing banner just gives false with no log line. When it gives
// true, the config may be dereferenced.
bool ApplovinAds::CanControlBanner(const char* operation) const {
    if (!isInitialized || !config) {
        NotInitialized(operation);
        return false;
    }
    return Holds(bannerAdId);
}

void ApplovinAds::SetBannerAdSize(float newSize) {
    if (!CanControlBanner("SetBannerAdSize")) return;
    log::Info("ApplovinAds - SetBannerAdSize - newSize: {}", newSize);
    Sdk().SetBannerWidth(config->mediationKeys.BANNER, newSize);
}

void ApplovinAds::SetBannerAdPosition(sdk::MaxAdViewPosition newPosition) {
    // Neither a config nor a banner is needed, as this only stores the value for the next
    // BannerAdRequest and makes no SDK call.
    if (!isInitialized) {
        NotInitialized("SetBannerAdPosition");
        return;
    }
    log::Info("ApplovinAds - SetBannerAdPosition - newPosition: {}", sdk::MaxAdViewPositionName(newPosition));
    bannerAdPosition = newPosition;
}

void ApplovinAds::StopAutoRefreshBannerAd() {
    if (!CanControlBanner("StopAutoRefreshBannerAd")) return;
    log::Info("ApplovinAds - StopAutoRefreshBannerAd");
    Sdk().StopBannerAutoRefresh(config->mediationKeys.BANNER);
}

void ApplovinAds::StartAutoRefreshBannerAd() {
    if (!CanControlBanner("StartAutoRefreshBannerAd")) return;
    log::Info("ApplovinAds - StartAutoRefreshBannerAd");
    Sdk().StartBannerAutoRefresh(config->mediationKeys.BANNER);
}

void ApplovinAds::LoadBannerAdManually() {
    if (!CanControlBanner("LoadBannerAdManually")) return;
    log::Info("ApplovinAds - LoadBannerAdManually");
    // Automatic refresh is stopped before the manual load and stays off until
    // StartAutoRefreshBannerAd is called.
    StopAutoRefreshBannerAd();
    Sdk().LoadBanner(config->mediationKeys.BANNER);
}

void ApplovinAds::BannerAdHide() {
    if (!CanControlBanner("BannerAdHide")) return;
    log::Info("ApplovinAds - BannerAdHide");
    Sdk().HideBanner(config->mediationKeys.BANNER);
}

// The identifier stays: only the SDK's events change it.
void ApplovinAds::BannerAdDestroy() {
    if (!CanControlBanner("BannerAdDestroy")) return;
    log::Info("ApplovinAds - BannerAdDestroy");
    Sdk().DestroyBanner(config->mediationKeys.BANNER);
}

// The app-open ad.

void ApplovinAds::ShowAppOpenAd(bool state) {
    // Does nothing unless both the argument and the appOpenAdState switch are on.
    if (!state || !appOpenAdState || !config) return;
    const std::string& adUnit = config->mediationKeys.OPEN;
    // One call either shows or loads, never both. With nothing ready the first call only starts a
    // load, and a later call shows the ad once it has arrived.
    if (Sdk().IsAdReady(sdk::MaxFullScreenFormat::AppOpen, adUnit)) {
        log::Info("ApplovinAds - ShowAppOpenAd");
        Sdk().ShowAd(sdk::MaxFullScreenFormat::AppOpen, adUnit);
    } else {
        log::Info("ApplovinAds - LoadAppOpenAd");
        Sdk().LoadAd(sdk::MaxFullScreenFormat::AppOpen, adUnit);
    }
}

// Loads the next app-open ad as soon as one is dismissed, so that a later ShowAppOpenAd can find
// one ready. If the switch was turned off meanwhile, the chain ends here.
void ApplovinAds::OnAppOpenDismissedEvent(const std::string&, const sdk::MaxAdInfo&) {
    if (!appOpenAdState || !config) return;
    Sdk().LoadAd(sdk::MaxFullScreenFormat::AppOpen, config->mediationKeys.OPEN);
    log::Info("ApplovinAds - OnAppOpenDismissedEvent");
}

}  // namespace vorn
