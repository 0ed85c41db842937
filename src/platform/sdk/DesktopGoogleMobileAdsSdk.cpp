/*
 * Serves test ads in place of the Google Mobile Ads SDK. Load posts its answer and hands over a
 * new ad object or an error; showing that object drives the test ad screen, whose callbacks come
 * back as the object's own events. The screen and the posted banner answer hold these objects
 * weakly, so the caller must keep an ad or banner alive to hear from it. Once destroyed, an object
 * reports nothing more.
 */
#include "platform/sdk/GoogleMobileAdsSdk.h"
#include "platform/sdk/TestAdScreen.h"

namespace vorn::sdk {
namespace {

constexpr int noFillCode = 3;  // the SDK's code for a request that found no ad

// What the two full-screen kinds share: one show on the test ad screen, then the ad is spent.
template <class Base>
class DesktopFullScreenAd : public Base, public std::enable_shared_from_this<DesktopFullScreenAd<Base>> {
  public:
    explicit DesktopFullScreenAd(std::string kind) : kind(std::move(kind)) {}
    // One show per ad: after it, or after Destroy, the caller has to load a new one.
    bool CanShowAd() const override { return !shown && !destroyed; }
    void Destroy() override { destroyed = true; }

  protected:
    // The handlers may destroy and drop the ad while it reports, so each report holds the ad.
    void ShowOnScreen(std::function<void(const AdMobReward&)> onReward) {
        // Set before the screen is asked, so a show that fails spends the ad as well.
        shown = true;
        // Needs the ad to be owned by a shared_ptr, which Load sees to with make_shared; otherwise
        // shared_from_this throws.
        std::weak_ptr<DesktopFullScreenAd> weak = this->shared_from_this();
        TestAds::Show(
            kind,
            [weak] {
                auto self = weak.lock();
                if (!self || self->destroyed) return;
                self->onAdFullScreenContentOpened.Raise();
                // Checked again because a handler of the opened event may have called Destroy.
                if (!self->destroyed) self->onAdImpressionRecorded.Raise();
            },
            [weak, onReward = std::move(onReward)](bool watched) {
                auto self = weak.lock();
                if (!self || self->destroyed) return;
                // The reward comes before the closed event. It needs both a fully watched ad and a
                // callback, and the callback may destroy the ad, hence the new check before
                // closing.
                if (watched && onReward) onReward(AdMobReward{1, "Reward"});
                if (!self->destroyed) self->onAdFullScreenContentClosed.Raise();
            },
            [weak](const std::string& message) {
                auto self = weak.lock();
                if (self && !self->destroyed) self->onAdFullScreenContentFailed.Raise(AdMobError{0, message});
            });
    }

  private:
    std::string kind;
    bool shown = false;
    bool destroyed = false;
};

class DesktopRewardedAd : public DesktopFullScreenAd<AdMobRewardedAd> {
  public:
    DesktopRewardedAd() : DesktopFullScreenAd("rewarded") {}
    void Show(std::function<void(const AdMobReward&)> onUserEarnedReward) override {
        ShowOnScreen(std::move(onUserEarnedReward));
    }
};

class DesktopInterstitialAd : public DesktopFullScreenAd<AdMobInterstitialAd> {
  public:
    DesktopInterstitialAd() : DesktopFullScreenAd("interstitial") {}
    // An interstitial has no reward: the null becomes an empty function, which the closing
    // callback tests for.
    void Show() override { ShowOnScreen(nullptr); }
};

class DesktopBannerView : public AdMobBannerView, public std::enable_shared_from_this<DesktopBannerView> {
  public:
    void LoadAd(const AdMobAdRequest&) override {
        // The banner may be dropped or destroyed before the answer comes; then no failure is
        // raised.
        PostToMainThread([weak = weak_from_this()] {
            auto self = weak.lock();
            if (self && !self->destroyed)
                self->onBannerAdLoadFailed.Raise(AdMobError{noFillCode, "The desktop serves no banner ads"});
        });
    }
    void Show() override {}
    void Destroy() override { destroyed = true; }

  private:
    bool destroyed = false;
};

// Whether there is an ad is decided when the answer comes, as a network's fill would be.
template <class Ad, class DesktopAd>
void Load(GoogleMobileAdsSdk::OnLoaded<Ad> onLoaded) {
    // Both outcomes use one callback, with either an ad and no error or a null ad and an error.
    // The callback receives the only owning pointer, so an ad it does not keep is gone when it
    // returns.
    PostToMainThread([onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        if (TestAds::Available())
            onLoaded(std::make_shared<DesktopAd>(), std::nullopt);
        else
            onLoaded(nullptr, AdMobError{noFillCode, "No test ad available"});
    });
}

}  // namespace

void DesktopGoogleMobileAdsSdk::Initialize(
    std::function<void(const std::optional<AdMobInitializationStatus>& status)> onDone) {
    PostToMainThread([onDone = std::move(onDone)] {
        // Reports a single adapter, marked as ready.
        if (onDone) onDone(AdMobInitializationStatus{{{"DesktopTestAds", true}}});
    });
}

void DesktopGoogleMobileAdsSdk::LoadRewardedAd(const std::string&, const AdMobAdRequest&,
                                               OnLoaded<AdMobRewardedAd> onLoaded) {
    Load<AdMobRewardedAd, DesktopRewardedAd>(std::move(onLoaded));
}

void DesktopGoogleMobileAdsSdk::LoadInterstitialAd(const std::string&, const AdMobAdRequest&,
                                                   OnLoaded<AdMobInterstitialAd> onLoaded) {
    Load<AdMobInterstitialAd, DesktopInterstitialAd>(std::move(onLoaded));
}

std::shared_ptr<AdMobBannerView> DesktopGoogleMobileAdsSdk::CreateBannerView(const std::string&, AdMobAdSize,
                                                                             AdMobAdPosition) {
    // The view is returned at once and gives no sign that it will stay empty; that comes as a load
    // failure after LoadAd.
    return std::make_shared<DesktopBannerView>();
}

}  // namespace vorn::sdk
