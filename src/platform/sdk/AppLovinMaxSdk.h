#pragma once
// The calls the AppLovin ad back-end makes of the AppLovin MAX SDK. Ads are named by ad-unit identifier; what
// happens to them comes back through the SDK's global events, one set per ad format, on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;
};
struct MaxErrorInfo {
    int code = 0;
    std::string message;
};
struct MaxReward {
    std::string label;
    int amount = 0;
};
struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};
// The information objects as the log shows them.
std::string ToString(const MaxAdInfo& info);
std::string ToString(const MaxErrorInfo& info);

enum class MaxAdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
const char* MaxAdViewPositionName(MaxAdViewPosition position);

struct MaxAdViewConfiguration {
    MaxAdViewPosition position = MaxAdViewPosition::BottomCenter;
};

struct MaxColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// The full-screen formats: the same three calls and the same events for each.
enum class MaxFullScreenFormat { Rewarded, Interstitial, AppOpen };

struct MaxFullScreenEvents {
    SdkEvent<const std::string&, const MaxAdInfo&> onAdLoaded;
    SdkEvent<const std::string&, const MaxErrorInfo&> onAdLoadFailed;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdDisplayed;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdClicked;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdRevenuePaid;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdHidden;
    SdkEvent<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> onAdDisplayFailed;
    SdkEvent<const std::string&, const MaxReward&, const MaxAdInfo&> onAdReceivedReward;  // rewarded ads only
};

struct MaxBannerEvents {
    SdkEvent<const std::string&, const MaxAdInfo&> onAdLoaded;
    SdkEvent<const std::string&, const MaxErrorInfo&> onAdLoadFailed;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdClicked;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdRevenuePaid;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdExpanded;
    SdkEvent<const std::string&, const MaxAdInfo&> onAdCollapsed;
};

class AppLovinMaxSdk {
  public:
    virtual ~AppLovinMaxSdk() = default;

    // Starts the SDK with no list of ad units; onSdkInitialized follows.
    virtual void InitializeSdk() = 0;
    virtual void LoadAd(MaxFullScreenFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(MaxFullScreenFormat format, const std::string& adUnitId) = 0;
    // Shows with no placement and no custom data.
    virtual void ShowAd(MaxFullScreenFormat format, const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, const MaxAdViewConfiguration& configuration) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;

    MaxFullScreenEvents& Events(MaxFullScreenFormat format) {
        return format == MaxFullScreenFormat::Rewarded       ? rewarded
               : format == MaxFullScreenFormat::Interstitial ? interstitial
                                                             : appOpen;
    }

    SdkEvent<const MaxSdkConfiguration&> onSdkInitialized;
    MaxFullScreenEvents rewarded;
    MaxFullScreenEvents interstitial;
    MaxFullScreenEvents appOpen;
    MaxBannerEvents banner;
};

// Desktop stand-in. It starts next frame. Full-screen ads load (next frame) while test ads are available and
// show on the test ad screen: displayed when it is up; when the player closes it, the reward (a rewarded ad
// watched to its end) and then hidden. An ad is ready from its load to its show. The desktop serves no
// banners: creating or loading one fails.
class DesktopAppLovinMaxSdk : public AppLovinMaxSdk {
  public:
    void InitializeSdk() override;
    void LoadAd(MaxFullScreenFormat format, const std::string& adUnitId) override;
    bool IsAdReady(MaxFullScreenFormat format, const std::string& adUnitId) override;
    void ShowAd(MaxFullScreenFormat format, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, const MaxAdViewConfiguration& configuration) override;
    void SetBannerBackgroundColor(const std::string&, MaxColor) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    void LoadBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}
    void SetBannerWidth(const std::string&, float) override {}

  private:
    // Answers come later; one that comes after the stand-in was replaced is dropped.
    void Later(std::function<void(DesktopAppLovinMaxSdk&)> call);
    std::vector<std::pair<MaxFullScreenFormat, std::string>> ready;
    std::shared_ptr<char> life = std::make_shared<char>(0);
};

using AppLovinMax = SdkSlot<AppLovinMaxSdk, DesktopAppLovinMaxSdk>;

}  // namespace vorn::sdk
