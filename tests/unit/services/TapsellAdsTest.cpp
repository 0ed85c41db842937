/*
 * Drives the Tapsell ad back end, mostly through AdsManager, and checks the callbacks, the
 * readiness state and the log lines it produces. The fixture writes a config, Ads() initializes
 * the manager from it and returns the current back end, and ShowRewarded gathers a show's
 * callbacks in an Outcome. With the desktop SDK a request is answered only on a later Frame(), so
 * the tests step frames between asking and checking; ScriptedTapsell answers inside the call
 * instead. The manager, the SDK and the ad availability switch are shared by the whole process,
 * which is why teardown puts each of them back.
 */
#include "engine/widgets/Controls.h"
#include "platform/sdk/TapsellSdk.h"
#include "platform/sdk/TestAdScreen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TapsellAds.h"
#include "unit/services/ServicesFixture.h"

namespace vorn {
namespace {

class TapsellAdsTest : public ServicesTest {
  protected:
    // The config has to be in place before Ads() calls Init. AdMob is listed first, yet the tests
    // expect Tapsell as the current back end, so the position in the list does not decide. Only
    // REWARDED is given a key, which leaves the other keys to their defaults.
    void SetUp() override {
        ServicesTest::SetUp();
        WriteConfig("AdsManager", R"({"adsTypeConfig": [
            {"type": "AdMob", "config": {"type": "AdMob"}},
            {"type": "Tapsell", "config": {"type": "Tapsell", "mediationKeys": {"REWARDED": "zone-r"}}}]})");
    }
    // Availability is restored here because one test leaves it off. The manager is destroyed and a
    // frame run before its reset, and the SDK is reset last, after the back end that calls it has
    // been taken down.
    void TearDown() override {
        sdk::TestAds::SetAvailable(true);
        AdsManager::Destroy();
        Frame();
        AdsManager::ResetForTests();
        sdk::Tapsell::Reset();
        ServicesTest::TearDown();
    }
    // Init runs here and not in SetUp, so that a test can still swap the SDK or rewrite the config
    // first.
    BaseAds& Ads() {
        AdsManager::Instance()->Init();
        BaseAds* ads = AdsManager::Instance()->GetCurrentAds();
        EXPECT_NE(ads, nullptr);
        return *ads;
    }
    // Looked up afresh on each call, because the control exists only while a placeholder ad is up;
    // null means that no ad covers the screen.
    Object* CloseControl() { return SceneManager::Instance().Kept().Root().Find("TestAd/CloseAd"); }

    // Closes are kept as a list and not as the last state, so a close reported twice shows up as
    // an extra element.
    struct Outcome {
        int failed = 0, rewarded = 0, impressions = 0;
        std::vector<ShowAdsState> closes;
    };
    // The callbacks refer to the caller's Outcome, not to a copy, and run after this method has
    // returned. The Outcome must therefore live until the ad is closed.
    void ShowRewarded(BaseAds& ads, Outcome& outcome) {
        ads.RewardedAdShow([&] { ++outcome.impressions; }, nullptr,
                           [&](ShowAdsState state) { outcome.closes.push_back(state); }, [&] { ++outcome.rewarded; },
                           [&] { ++outcome.failed; });
    }
};

TEST_F(TapsellAdsTest, TheManagerMakesTheTapsellChildWithItsEntrysConfig) {
    BaseAds& ads = Ads();
    EXPECT_EQ(ads.GetObject().name, "Tapsell");
    EXPECT_EQ(ads.GetObject().Parent(), &AdsManager::Instance()->GetObject());
    auto& tapsell = static_cast<TapsellAds&>(ads);
    // An assertion that ends the test, since the next lines dereference the config.
    ASSERT_TRUE(tapsell.config);
    EXPECT_EQ(tapsell.config->mediationKeys.REWARDED, "zone-r");
    // The JSON entry has no INTERSTITIAL key, so this value shows that a partly filled entry keeps
    // the defaults of the keys it leaves out.
    EXPECT_EQ(tapsell.config->mediationKeys.INTERSTITIAL, "5e81c3d2-07ab-4f96-8c1e-b4a92d6f3e05");
    EXPECT_TRUE(Logged("AdsManager - InitTapsell"));
    EXPECT_TRUE(Logged("TapsellAds - Initialized"));
}

// Overwrites the fixture's config before the first Init. An empty list is valid input: the manager
// starts, but its current back end is null, which callers have to expect.
TEST_F(TapsellAdsTest, WithoutATapsellEntryThereIsNoCurrentBackEnd) {
    WriteConfig("AdsManager", R"({"adsTypeConfig": []})");
    AdsManager::Instance()->Init();
    EXPECT_EQ(AdsManager::Instance()->GetCurrentAds(), nullptr);
}

TEST_F(TapsellAdsTest, ARewardedAdWatchedToItsEndRewardsOnceAndOneClosedEarlyIsSkipped) {
    BaseAds& ads = Ads();
    // Each show gets its own Outcome, so that counts from one cannot pass for those of another.
    Outcome before;
    ShowRewarded(ads, before);
    EXPECT_EQ(before.failed, 1) << "a show before any request fails at once";
    EXPECT_TRUE(Logged("TapsellAds - RewardedAdShow - rewardedAdId is Empty"));

    int loaded = 0;
    ads.RewardedAdRequest([&] { ++loaded; }, nullptr);
    EXPECT_FALSE(ads.IsRewardedAdReady()) << "the answer comes later";
    Frame();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ads.IsRewardedAdReady());
    EXPECT_TRUE(Logged("TapsellAds - RewardedAdRequest - RequestSuccess"));

    // Closed at once: skipped, no reward; the placeholder covers the screen with a closing control.
    Outcome early;
    ShowRewarded(ads, early);
    ASSERT_NE(CloseControl(), nullptr);
    EXPECT_EQ(early.impressions, 1);
    Tap(*CloseControl());
    // The frame is here for the lookup of the closing control below. The callbacks need none: the
    // second show reads its reward and close right after the tap.
    Frame();
    EXPECT_EQ(early.rewarded, 0);
    EXPECT_EQ(early.closes, std::vector{ShowAdsState::Skipped});
    EXPECT_EQ(CloseControl(), nullptr);
    EXPECT_TRUE(Logged("TapsellAds - RewardedAdShow - OnClose: Skipped"));

    // The kept id stays after a show; watched for its three seconds, then closed: one reward, completed.
    EXPECT_TRUE(ads.IsRewardedAdReady());
    Outcome watched;
    ShowRewarded(ads, watched);
    // 3 * 60 + 5 is 185 frames, five more than three seconds at 60 frames a second, so small
    // errors in the summed frame time cannot leave the ad just short of its end.
    for (int i = 0; i < 3 * 60 + 5; ++i) Frame();
    EXPECT_EQ(watched.rewarded, 0) << "the reward comes with the close";
    Tap(*CloseControl());
    EXPECT_EQ(watched.rewarded, 1);
    EXPECT_EQ(watched.closes, std::vector{ShowAdsState::Completed});
    EXPECT_TRUE(Logged("TapsellAds - RewardedAdShow - Rewarded"));
}

// A failed request also costs the ad that an earlier one had loaded, but only once the failure
// arrives. The first request must be answered by its own frame before availability is switched
// off, or there would be no kept ad to lose.
TEST_F(TapsellAdsTest, WithAdsOffARequestFailsAndEmptiesTheKeptAd) {
    BaseAds& ads = Ads();
    // Both callbacks are null: a request may be made without anyone listening.
    ads.InterstitialAdRequest(nullptr, nullptr);
    Frame();
    EXPECT_TRUE(ads.IsInterstitialAdReady());
    sdk::TestAds::SetAvailable(false);
    int failures = 0;
    ads.InterstitialAdRequest(nullptr, [&] { ++failures; });
    EXPECT_TRUE(ads.IsInterstitialAdReady()) << "nothing changes until the answer";
    Frame();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ads.IsInterstitialAdReady());
    EXPECT_TRUE(Logged("TapsellAds - InterstitialAdRequest -  RequestFailed: No test ad available"));
}

// The component is added to a plain object, so the manager never initializes it. The calls fail on
// the spot, with no frame run. SetBannerAdSize takes no failure callback and reports only by its
// log line, hence four failures but five lines.
TEST_F(TapsellAdsTest, BeforeInitEveryCallFailsWithItsLine) {
    Object& object = SceneManager::Instance().Active()->CreateObject("Loose");
    TapsellAds& ads = object.Add<TapsellAds>();
    int failures = 0;
    auto fail = [&] { ++failures; };
    ads.RewardedAdRequest(nullptr, fail);
    ads.InterstitialAdShow(nullptr, nullptr, nullptr, fail);
    ads.NativeBannerAdRequest(nullptr, fail);
    ads.BannerAdShow(nullptr, nullptr, fail);
    ads.SetBannerAdSize(sdk::TapsellBannerSize::Banner300250);
    EXPECT_EQ(failures, 4);
    for (const char* line :
         {"TapsellAds - RewardedAdRequest - Ads not initialized",
          "TapsellAds - InterstitialAdShow - Ads not initialized",
          "TapsellAds - NativeBannerAdRequest - Ads not initialized", "TapsellAds - BannerAdShow - Ads not initialized",
          "TapsellAds - SetBannerAdSize - Ads not initialized"})
        EXPECT_TRUE(Logged(line)) << line;
    // The refused size must not be stored either: the earlier value is still there.
    EXPECT_EQ(ads.bannerAdSize, sdk::TapsellBannerSize::Banner32050);
}

// An SDK that answers as the test says, to reach what the desktop never serves.
struct ScriptedTapsell : sdk::DesktopTapsellSdk {
    std::vector<std::string> shownNative, destroyedNative;
    // Can be changed between two shows; ShowRewardedAd reads it at the moment of closing.
    sdk::TapsellCompletionState closeAs = sdk::TapsellCompletionState::Skipped;
    // Answers before returning, so the tests using it need no Frame(). The ids count up as n1, n2
    // and so on, which makes the order of the queue visible.
    void RequestNativeAd(const std::string&, OnId onSuccess, OnError) override { onSuccess("n" + std::to_string(++n)); }
    void ShowNativeAd(const std::string& adId, const sdk::TapsellNativeAdView&, OnEvent, OnEvent, OnError) override {
        shownNative.push_back(adId);
    }
    void DestroyNativeAd(const std::string& adId) override { destroyedNative.push_back(adId); }
    void RequestRewardedAd(const std::string&, OnId onSuccess, OnError) override { onSuccess("r"); }
    // The reward always comes before the close and whatever closeAs says, so a rewarded ad can
    // still end as Skipped.
    void ShowRewardedAd(const std::string&, OnEvent, OnEvent, OnClosed onClosed, OnError, OnEvent onRewarded) override {
        onRewarded();
        onClosed(closeAs);
    }
    int n = 0;
};

TEST_F(TapsellAdsTest, NativeAdsQueueOldestFirstAndARewardThenSkipPassesBoth) {
    auto scripted = std::make_unique<ScriptedTapsell>();
    // Taken before the move: Use receives the pointer, but the object stays at its address, so the
    // test can go on reading its records. The swap comes before Ads() so that the back end
    // initializes with this SDK.
    ScriptedTapsell& sdk = *scripted;
    sdk::Tapsell::Use(std::move(scripted));
    BaseAds& ads = Ads();
    ads.NativeBannerAdRequest(nullptr, nullptr);
    ads.NativeBannerAdRequest(nullptr, nullptr);
    // Two requests have queued n1 and n2. A show leaves its ad in the queue, so both shows give
    // n1; the destroy removes n1, and the show after it gives n2.
    ads.NativeBannerAdShow({}, nullptr, nullptr, nullptr);
    ads.NativeBannerAdShow({}, nullptr, nullptr, nullptr);
    ads.NativeBannerAdDestroy();
    ads.NativeBannerAdShow({}, nullptr, nullptr, nullptr);
    EXPECT_EQ(sdk.shownNative, (std::vector<std::string>{"n1", "n1", "n2"}));
    EXPECT_EQ(sdk.destroyedNative, std::vector<std::string>{"n1"});

    ads.RewardedAdRequest(nullptr, nullptr);
    Outcome outcome;
    ShowRewarded(ads, outcome);
    EXPECT_EQ(outcome.rewarded, 1);
    // The back end passes on the reward and the skip as they come; neither cancels the other.
    EXPECT_EQ(outcome.closes, std::vector{ShowAdsState::Skipped});
    // A state number outside those the back end maps has to come out as Unknown. The second show
    // needs no new request, since the id is kept, and it adds to the same Outcome, so only the
    // last close is checked.
    sdk.closeAs = static_cast<sdk::TapsellCompletionState>(7);
    ShowRewarded(ads, outcome);
    EXPECT_EQ(outcome.closes.back(), ShowAdsState::Unknown);
}

}  // namespace
}  // namespace vorn
