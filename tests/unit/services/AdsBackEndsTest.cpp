/*
 * Drives the AdMob and AppLovin back-ends through the ads manager and the consent flow, and checks
 * the callbacks, log lines and identifiers that result. The manager makes a back-end as a child
 * object; setting it up begins the consent flow, whose outcome decides whether the SDK is started.
 * Answers may arrive in later frames, so tests step frames before they look at results. The
 * managers and SDK slots outlive a single test, so teardown resets them, and a fake goes into its
 * slot before the back-end is made.
 */
#include <cmath>

#include "engine/async/Time.h"
#include "platform/sdk/AppLovinMaxSdk.h"
#include "platform/sdk/GoogleMobileAdsSdk.h"
#include "platform/sdk/TestAdScreen.h"
#include "platform/sdk/UserMessagingPlatformSdk.h"
#include "services/ads/AdMobAds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinAds.h"
#include "services/ads/GoogleConsentManager.h"
#include "unit/services/ServicesFixture.h"

namespace vorn {

// The AdMob and AppLovin back-ends, made by the manager's routines, over the desktop stand-ins unless a test
// puts in a fake.
class AdsBackEndsTest : public ServicesTest {
  protected:
    // The configuration has to be in place before a test body makes its first back-end.
    void SetUp() override {
        ServicesTest::SetUp();
        WriteConfig("AdsManager", R"({"adsTypeConfig": [
            {"type": "AdMob", "config": {"type": "AdMob", "mediationKeys": {"REWARDED": "admob-r"}}},
            {"type": "Applovin", "config": {"type": "Applovin", "mediationKeys": {
                "REWARDED": "max-r", "INTERSTITIAL": "max-i", "BANNER": "max-b"}}}]})");
    }
    // Undoes what a test may have changed outside itself. The managers are destroyed first and a
    // frame passes, so the back-ends can take their handlers off the SDKs' events before those
    // SDKs are reset. The base fixture, on which Frame() depends, goes last.
    void TearDown() override {
        sdk::TestAds::SetAvailable(true);
        AdsManager::Destroy();
        GoogleConsentManager::Destroy();
        Frame();
        AdsManager::ResetForTests();
        GoogleConsentManager::ResetForTests();
        sdk::GoogleMobileAds::Reset();
        sdk::AppLovinMax::Reset();
        sdk::UserMessagingPlatform::Reset();
        ServicesTest::TearDown();
    }
    static AdsManager& Manager() { return *AdsManager::Instance(); }
    // The cast relies on InitAdMob() having just made an AdMob back-end the current one; it is not
    // checked, so with the other kind current it would give a reference of the wrong type.
    AdMobAds& MakeAdMob() {
        Manager().InitAdMob();
        return static_cast<AdMobAds&>(*Manager().GetCurrentAds());
    }
    ApplovinAds& MakeApplovin() {
        Manager().InitApplovin();
        return static_cast<ApplovinAds&>(*Manager().GetCurrentAds());
    }
    // Made, then started through the consent flow and the SDK's start.
    BaseAds& Started(bool applovin) {
        // Four frames leave room for the consent update, the consent form and the SDK's start,
        // each of which may answer in a later frame. The check is an EXPECT because ASSERT works
        // only in functions that return void.
        BaseAds& ads = applovin ? static_cast<BaseAds&>(MakeApplovin()) : MakeAdMob();
        Frames(4);
        EXPECT_TRUE(ads.isInitialized);
        return ads;
    }
    // For lines that go on with details the test does not spell out.
    bool LoggedStartingWith(const std::string& prefix) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.starts_with(prefix); });
    }
    // Searches the kept scene, where the desktop's test ad appears. Tests check the result for
    // null, which means that no ad is on show, before they tap it.
    Object* CloseControl() { return SceneManager::Instance().Kept().Root().Find("TestAd/CloseAd"); }

    // Collects what the callbacks of requests and shows report. Counters, unlike flags, reveal a
    // callback that ran twice, and closes keeps the states in order. The callbacks hold a
    // reference to it, so it has to outlive the ad calls it is used with.
    struct Outcome {
        int failed = 0, rewarded = 0, impressions = 0, loaded = 0, loadFailed = 0;
        std::vector<ShowAdsState> closes;
    };
    void ShowRewarded(BaseAds& ads, Outcome& outcome) {
        // The order of the callbacks matters: impression, one left null, closed, rewarded and
        // failed. Several of them have the same type, so swapping two would still compile.
        ads.RewardedAdShow([&] { ++outcome.impressions; }, nullptr,
                           [&](ShowAdsState state) { outcome.closes.push_back(state); }, [&] { ++outcome.rewarded; },
                           [&] { ++outcome.failed; });
    }
    void RequestRewarded(BaseAds& ads, Outcome& outcome) {
        ads.RewardedAdRequest([&] { ++outcome.loaded; }, [&] { ++outcome.loadFailed; });
    }
};

namespace {

// A consent platform that answers as the test says, at once or next frame.
struct ScriptedConsent : sdk::UserMessagingPlatformSdk {
    // One error for each of the three calls that answer through a callback; an empty one means
    // that the call succeeded.
    std::optional<sdk::ConsentFormError> updateError, formError, privacyError;
    bool canRequestAds = true;
    bool answerAtOnce = false;
    sdk::PrivacyOptionsRequirementStatus privacy = sdk::PrivacyOptionsRequirementStatus::NotRequired;
    int updates = 0, forms = 0, privacyForms = 0;

    // With answerAtOnce the callback runs inside the call; otherwise it is posted and runs in a
    // later frame. The difference decides whether the flow ends before or after the manager has a
    // current back-end. The posted lambda holds copies, so changing an error field afterwards does
    // not alter an answer already under way.
    void Answer(sdk::OnConsentDone onDone, std::optional<sdk::ConsentFormError> error) {
        if (answerAtOnce)
            onDone(error);
        else
            sdk::PostToMainThread([onDone, error] { onDone(error); });
    }
    void Update(const sdk::ConsentRequestParameters&, sdk::OnConsentDone onDone) override {
        ++updates;
        Answer(onDone, updateError);
    }
    // The desktop's platform reports NotRequired, so this status in the log shows that the fake
    // was asked.
    sdk::ConsentStatus GetConsentStatus() const override { return sdk::ConsentStatus::Required; }
    void LoadAndShowConsentFormIfRequired(sdk::OnConsentDone onDone) override {
        ++forms;
        Answer(onDone, formError);
    }
    bool CanRequestAds() const override { return canRequestAds; }
    sdk::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return privacy; }
    void ShowPrivacyOptionsForm(sdk::OnConsentDone onDone) override {
        ++privacyForms;
        Answer(onDone, privacyError);
    }
};

// Counts starts of the AdMob SDK; everything else is the desktop's.
struct CountingAdMob : sdk::DesktopGoogleMobileAdsSdk {
    int starts = 0;
    bool failStart = false;
    // A failed start is reported as an empty status, at once and without the desktop's version
    // being called. The counter goes up either way, so it counts attempts and not successes.
    void Initialize(std::function<void(const std::optional<sdk::AdMobInitializationStatus>&)> onDone) override {
        ++starts;
        if (failStart)
            onDone(std::nullopt);
        else
            DesktopGoogleMobileAdsSdk::Initialize(std::move(onDone));
    }
};

// Puts a fake in the SDK's slot and hands it back.
template <class Slot, class Fake>
Fake& Put() {
    // The reference is taken before the pointer moves into the slot, which then owns the fake. It
    // is good until the slot is reset or given another one, which for these tests happens in
    // TearDown().
    auto fake = std::make_unique<Fake>();
    Fake& held = *fake;
    Slot::Use(std::move(fake));
    return held;
}

// Removes a log sink however the test ends.
struct SinkGuard {
    int id;
    ~SinkGuard() { log::RemoveSink(id); }
};

}  // namespace

TEST_F(AdsBackEndsTest, TheManagersRoutinesMakeTheirChildAndOnlyConsentStartsTheSdk) {
    struct Case {
        bool applovin;
        const char* managerLine;
        const char* objectName;
        const char* notInitialized;
        const char* initialized;
    };
    for (const Case& c : {Case{false, "AdsManager - InitAdMob", "AdMob",
                               "AdMobAds - RewardedAdRequest - Ads not initialized", "AdMobAds - Initialized"},
                          Case{true, "AdsManager - InitApplovin", "Applovin",
                               "ApplovinAds - RewardedAdRequest - Ads not initialized", "ApplovinAds - Initialized"}}) {
        SCOPED_TRACE(c.objectName);
        BaseAds& ads = c.applovin ? static_cast<BaseAds&>(MakeApplovin()) : MakeAdMob();
        EXPECT_TRUE(Logged(c.managerLine));
        EXPECT_EQ(ads.GetObject().name, c.objectName);
        EXPECT_EQ(ads.GetObject().Parent(), &Manager().GetObject());
        // Init alone does not initialise: a request fails at once with the not-initialised line.
        Outcome early;
        RequestRewarded(ads, early);
        EXPECT_EQ(early.loadFailed, 1);
        EXPECT_TRUE(Logged(c.notInitialized));
        EXPECT_FALSE(Logged(c.initialized));
        // No frame has passed before this point, so the early request met a back-end whose consent
        // flow had not finished.
        Frames(4);
        EXPECT_TRUE(ads.isInitialized);
        EXPECT_EQ(Count(c.initialized), 1);
        EXPECT_TRUE(Logged("GoogleConsentManager - UMP Consent Status: NotRequired"));
        // Both managers go, and a frame passes, so the next case begins with a new manager and
        // with consent not yet given. A consent manager that already had consent would not start
        // the second back-end.
        AdsManager::Destroy();
        GoogleConsentManager::Destroy();
        Frame();
    }
    auto& adMob = MakeAdMob();
    ASSERT_TRUE(adMob.config);
    // REWARDED comes from the written configuration, which has no OPEN entry for AdMob, so the
    // next check sees the default.
    EXPECT_EQ(adMob.config->mediationKeys.REWARDED, "admob-r");
    EXPECT_EQ(adMob.config->mediationKeys.OPEN, "«Android-ad-unit-ID»");
}

// Start-up runs again when the saved game is cleared: the back-end made the first time stays the only one.
TEST_F(AdsBackEndsTest, ASecondStartUpMakesNoSecondBackEnd) {
    AdMobAds& first = MakeAdMob();
    const size_t children = Manager().GetObject().ChildCount();
    // The same address alone would not be enough: a second child that never became current would
    // show only in the number of children.
    EXPECT_EQ(&MakeAdMob(), &first);
    EXPECT_EQ(Manager().GetObject().ChildCount(), children);
}

// One rewarded ad on each back-end, shown on the desktop's test ad and watched or closed early.
TEST_F(AdsBackEndsTest, ARewardedAdWatchedOrSkippedReportsAsEachBackEndDoes) {
    struct Case {
        bool applovin;
        bool watch;
        int rewarded;
        std::vector<ShowAdsState> closes;
    };
    // Each row gives the back-end, whether the ad is watched, the rewards expected and the close
    // states expected. A watched ad ends in a reward and a Completed close on AdMob, but in the
    // reward alone on AppLovin, so code that waits for an ad to end cannot count on a close after
    // a reward.
    for (const Case& c : {
             Case{false, true, 1, {ShowAdsState::Completed}},
             Case{false, false, 0, {ShowAdsState::Skipped}},
             // A reward before the hidden event drops the close.
             Case{true, true, 1, {}},
             Case{true, false, 0, {ShowAdsState::Skipped}},
         }) {
        SCOPED_TRACE(testing::Message() << (c.applovin ? "AppLovin" : "AdMob") << (c.watch ? " watched" : " skipped"));
        BaseAds& ads = Started(c.applovin);
        Outcome outcome;
        RequestRewarded(ads, outcome);
        // The desktop's load may report in the next frame, so the outcome is read only after a
        // step.
        Frame();
        EXPECT_EQ(outcome.loaded, 1);
        ASSERT_TRUE(ads.IsRewardedAdReady());
        ShowRewarded(ads, outcome);
        ASSERT_NE(CloseControl(), nullptr);
        EXPECT_EQ(outcome.impressions, 1);
        // Watching means stepping 185 frames, 3 times 60 and five to spare, before the close
        // control is tapped. Tapped without them, the ad counts as skipped.
        if (c.watch)
            for (int i = 0; i < 3 * 60 + 5; ++i) Frame();
        Tap(*CloseControl());
        EXPECT_EQ(outcome.rewarded, c.rewarded);
        EXPECT_EQ(outcome.closes, c.closes);
        EXPECT_EQ(outcome.failed, 0);
        EXPECT_FALSE(ads.IsRewardedAdReady()) << "a shown ad is spent";
        AdsManager::Destroy();
        GoogleConsentManager::Destroy();
        Frame();
    }
    // The log gathers the lines of all four cases, so the watched and the skipped AdMob ad can
    // both be looked up after the loop.
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdShow - ad closed. RewardEarned: true"));
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdShow - ad closed. RewardEarned: false"));
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdShow - Reward earned: 1 Reward"));
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdDestroy"));
}

TEST_F(AdsBackEndsTest, TheConsentFlowStartsTheCurrentBackEndOnceAndOnlyWhenAdsMayBeRequested) {
    // Both fakes go in before MakeAdMob(), since making the back-end begins the consent flow,
    // which must already meet the scripted platform.
    auto& consent = Put<sdk::UserMessagingPlatform, ScriptedConsent>();
    auto& adMobSdk = Put<sdk::GoogleMobileAds, CountingAdMob>();
    consent.updateError = sdk::ConsentFormError{1, "offline"};
    consent.canRequestAds = false;
    AdMobAds& ads = MakeAdMob();
    Frames(3);
    EXPECT_EQ(Count("GoogleConsentManager - UMP Update Error: offline"), 1);
    EXPECT_EQ(consent.forms, 0) << "an update error goes straight to the decision";
    EXPECT_TRUE(Logged("GoogleConsentManager - UMP: Ads cannot be requested."));
    EXPECT_EQ(adMobSdk.starts, 0);
    // Consent stays ungiven, which leaves a later run of the flow free to start the back-end.
    EXPECT_FALSE(GoogleConsentManager::Instance()->consentState);

    // The platform's answer changes: a later run of the flow starts the back-end, despite the refresh error.
    consent.canRequestAds = true;
    GoogleConsentManager::Instance()->InitializeConsent();
    // The update error is still set in this run, so the start shows that the decision rests on
    // CanRequestAds() and not on a successful update.
    Frames(3);
    EXPECT_TRUE(Logged("GoogleConsentManager - UMP: Ads can be requested."));
    EXPECT_EQ(adMobSdk.starts, 1);
    EXPECT_TRUE(ads.isInitialized);

    // Without an update error: the status is logged and the form's error too; the back-end is not started again.
    consent.updateError.reset();
    consent.formError = sdk::ConsentFormError{2, "dismissed badly"};
    GoogleConsentManager::Instance()->InitializeConsent();
    Frames(3);
    // Three runs of the flow: one begun by making the back-end and two called by the test.
    EXPECT_EQ(consent.updates, 3);
    EXPECT_TRUE(Logged("GoogleConsentManager - UMP Consent Status: Required"));
    EXPECT_TRUE(Logged("GoogleConsentManager - UMP Consent Form Error: dismissed badly"));
    EXPECT_EQ(adMobSdk.starts, 1);
    for (const char* line : {"GoogleConsentManager - UMP Update Error: offline",
                             "GoogleConsentManager - UMP Consent Form Error: dismissed badly"})
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), line), warnings.end()) << line << " is an error line";
}

TEST_F(AdsBackEndsTest, AFlowThatEndsBeforeAnyBackEndIsCurrentStartsNone) {
    // Answering at once, the flow ends inside the back-end's Init, before the manager makes it current.
    auto& consent = Put<sdk::UserMessagingPlatform, ScriptedConsent>();
    auto& adMobSdk = Put<sdk::GoogleMobileAds, CountingAdMob>();
    // The whole chain of update, form and decision now runs inside MakeAdMob(), so the decision
    // finds no current back-end to start.
    consent.answerAtOnce = true;
    AdMobAds& ads = MakeAdMob();
    Frames(3);
    // Consent is remembered even though nothing was started. A start belongs to the moment when
    // consent is first given, and that moment has passed, so the second run below starts nothing
    // either.
    EXPECT_TRUE(GoogleConsentManager::Instance()->consentState);
    EXPECT_EQ(adMobSdk.starts, 0);
    EXPECT_FALSE(ads.isInitialized);
    GoogleConsentManager::Instance()->InitializeConsent();
    Frames(3);
    EXPECT_EQ(adMobSdk.starts, 0) << "consent was already given: nothing starts from here in this run";
}

TEST_F(AdsBackEndsTest, PrivacyOptionsShowOnlyWhenRequiredAndTheirErrorIsLogged) {
    auto& consent = Put<sdk::UserMessagingPlatform, ScriptedConsent>();
    GoogleConsentManager::Instance()->ShowPrivacyOptions();
    Frame();
    EXPECT_TRUE(Logged("GoogleConsentManager - UMP: Privacy options are not required."));
    EXPECT_EQ(consent.privacyForms, 0);
    consent.privacy = sdk::PrivacyOptionsRequirementStatus::Required;
    // The scripted form reports this error through its callback, so the log line appears only
    // after a frame.
    consent.privacyError = sdk::ConsentFormError{3, "no form"};
    GoogleConsentManager::Instance()->ShowPrivacyOptions();
    Frame();
    EXPECT_EQ(consent.privacyForms, 1);
    EXPECT_EQ(Count("GoogleConsentManager - Privacy Options Error: no form"), 1);
    // Still one, from the first call, so the second call took the path that shows the form.
    EXPECT_EQ(Count("GoogleConsentManager - UMP: Privacy options are not required."), 1);
}

TEST_F(AdsBackEndsTest, AnAdMobStartFailureLeavesTheBackEndUninitialised) {
    auto& adMobSdk = Put<sdk::GoogleMobileAds, CountingAdMob>();
    adMobSdk.failStart = true;
    AdMobAds& ads = MakeAdMob();
    Frames(4);
    // One attempt over four frames: a failed start is not repeated by itself.
    EXPECT_EQ(adMobSdk.starts, 1);
    EXPECT_FALSE(ads.isInitialized);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "AdMobAds - Initialize Failed"), warnings.end());
    Outcome outcome;
    ShowRewarded(ads, outcome);
    // The refusal reaches the caller through the failure callback, so a caller waiting for the
    // show to end is not left hanging.
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdShow - Ads not initialized"));
}

namespace {

// AdMob ads whose loads, readiness and show reports the test controls.
struct ScriptedAdMobAd : sdk::AdMobRewardedAd {
    bool canShow = true;
    int destroyed = 0;
    std::function<void(const sdk::AdMobReward&)> reward;
    // Once destroyed the ad can never be shown again, whatever canShow says.
    bool CanShowAd() const override { return canShow && destroyed == 0; }
    void Destroy() override { ++destroyed; }
    // Shows nothing and only keeps the callback, so the test decides when the reward comes in
    // relation to the close event.
    void Show(std::function<void(const sdk::AdMobReward&)> onReward) override { reward = std::move(onReward); }
};
struct ScriptedAdMobInterstitial : sdk::AdMobInterstitialAd {
    int destroyed = 0;
    bool CanShowAd() const override { return destroyed == 0; }
    void Destroy() override { ++destroyed; }
    // An interstitial brings no reward, so there is nothing to keep; the test raises the events of
    // the ad itself.
    void Show() override {}
};
struct ScriptedAdMob : sdk::DesktopGoogleMobileAdsSdk {
    // The two parts are independent. Neither ad nor error is a possible answer too, and the
    // back-end has to treat it as a failed load.
    struct Answer {
        bool ad;
        std::optional<std::string> error;
    };
    Answer next{true, std::nullopt};
    // Holds each ad made, in the order of the loads. Ownership is shared with the back-end, so a
    // test can still read the destroyed counter after the back-end has let the ad go.
    std::vector<std::shared_ptr<ScriptedAdMobAd>> rewarded;
    std::vector<std::shared_ptr<ScriptedAdMobInterstitial>> interstitials;
    void Initialize(std::function<void(const std::optional<sdk::AdMobInitializationStatus>&)> onDone) override {
        // A status that is present means success, even with nothing filled in; only an empty
        // optional stands for failure.
        onDone(sdk::AdMobInitializationStatus{});
    }
    // Answers within the call, as the current value of next says, so a test needs no frame between
    // a request and its result. The ad is stored before the callback runs, so back() is the newest
    // ad by the time the request returns.
    template <class Ad>
    void Load(std::vector<std::shared_ptr<Ad>>& made, OnLoaded<Ad> onLoaded) {
        std::shared_ptr<Ad> ad = next.ad ? std::make_shared<Ad>() : nullptr;
        if (ad) made.push_back(ad);
        std::optional<sdk::AdMobError> error;
        if (next.error) error = sdk::AdMobError{0, *next.error};
        onLoaded(ad, error);
    }
    void LoadRewardedAd(const std::string&, const sdk::AdMobAdRequest&, OnLoaded<sdk::AdMobRewardedAd> done) override {
        // Load() works with the scripted type, while the caller's callback expects the SDK's. The
        // lambda passes the pointer on as its base type.
        Load<ScriptedAdMobAd>(rewarded, [done](std::shared_ptr<ScriptedAdMobAd> ad, auto& error) { done(ad, error); });
    }
    void LoadInterstitialAd(const std::string&, const sdk::AdMobAdRequest&,
                            OnLoaded<sdk::AdMobInterstitialAd> done) override {
        Load<ScriptedAdMobInterstitial>(
            interstitials, [done](std::shared_ptr<ScriptedAdMobInterstitial> ad, auto& error) { done(ad, error); });
    }
};

}  // namespace

TEST_F(AdsBackEndsTest, AdMobLoadsEndThePreviousAdAndCloseOrFailureDestroysTheShownOne) {
    auto& adMob = Put<sdk::GoogleMobileAds, ScriptedAdMob>();
    AdMobAds& ads = static_cast<AdMobAds&>(Started(false));

    // Load answers: an error, nothing at all, an ad.
    struct Case {
        ScriptedAdMob::Answer answer;
        const char* rewardedLine;
        const char* interstitialLine;
        bool loaded;
    };
    // Two failures, one with a reason and one without, and then a success. Only the first failure
    // can name an error in its line. Both kinds of ad go through the same answers, so each row
    // holds a line for either.
    for (const Case& c : {Case{{false, "no fill"},
                               "AdMobAds - RewardedAdRequest - RequestFailed - Error: no fill",
                               "AdMobAds - InterstitialAdRequest - RequestFailed - Error: no fill",
                               false},
                          Case{{false, std::nullopt},
                               "AdMobAds - RewardedAdRequest - RequestFailed ",
                               "AdMobAds - InterstitialAdRequest - RequestFailed",
                               false},
                          Case{{true, std::nullopt},
                               "AdMobAds - RewardedAdRequest - RequestSuccess",
                               "AdMobAds - InterstitialAdRequest - RequestSuccess",
                               true}}) {
        SCOPED_TRACE(c.rewardedLine);
        adMob.next = c.answer;
        Outcome rewarded, interstitial;
        // Set by hand before each load, so that a load which empties the identifier leaves a
        // visible change.
        ads.rewardedAdId = "kept";
        RequestRewarded(ads, rewarded);
        ads.InterstitialAdRequest([&] { ++interstitial.loaded; }, [&] { ++interstitial.loadFailed; });
        EXPECT_EQ(rewarded.loaded, c.loaded ? 1 : 0);
        EXPECT_EQ(rewarded.loadFailed, c.loaded ? 0 : 1);
        EXPECT_EQ(interstitial.loaded, c.loaded ? 1 : 0);
        EXPECT_TRUE(Logged(c.rewardedLine));
        EXPECT_TRUE(Logged(c.interstitialLine));
        EXPECT_EQ(ads.IsRewardedAdReady(), c.loaded);
        EXPECT_EQ(ads.rewardedAdId, c.loaded ? "kept" : "") << "a failed load empties the identifier";
    }

    // A second request ends the first ad even though it was never shown, and whatever it brings.
    auto first = adMob.rewarded.back();
    adMob.next = {false, "no fill"};
    Outcome again;
    // This load brings no ad, yet the earlier one is destroyed. The old ad is given up for the
    // request and not for its replacement, so after a failed reload there is no ad left to show.
    RequestRewarded(ads, again);
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_EQ(ads.rewardedAd, nullptr);
    adMob.next = {true, std::nullopt};
    RequestRewarded(ads, again);
    auto second = adMob.rewarded.back();
    ASSERT_NE(first, second);
    EXPECT_EQ(ads.rewardedAd, second);

    // Not showable: refused without touching the ad.
    second->canShow = false;
    Outcome refused;
    ShowRewarded(ads, refused);
    // A refusal leaves the ad in place, which is why the same ad can be shown below as soon as
    // canShow is true again.
    EXPECT_EQ(refused.failed, 1);
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdShow - Rewarded ad cannot be shown"));
    EXPECT_EQ(second->destroyed, 0);
    second->canShow = true;

    // Rewarded, then closed: onRewarded, onClosed(Completed), then the ad is gone.
    Outcome shown;
    ShowRewarded(ads, shown);
    // The test plays the SDK's part: impression, then reward, then close. The close reports
    // Completed because the reward came before it.
    second->onAdImpressionRecorded.Raise();
    second->reward(sdk::AdMobReward{5, "Coin"});
    second->onAdFullScreenContentClosed.Raise();
    EXPECT_EQ(shown.impressions, 1);
    EXPECT_EQ(shown.rewarded, 1);
    EXPECT_EQ(shown.closes, std::vector{ShowAdsState::Completed});
    EXPECT_TRUE(Logged("AdMobAds - RewardedAdShow - Reward earned: 5 Coin"));
    EXPECT_EQ(second->destroyed, 1);
    EXPECT_EQ(ads.rewardedAd, nullptr);
    EXPECT_FALSE(ads.IsRewardedAdReady());

    // An interstitial that fails to open: onFailed, destroyed; its close would always have been Completed.
    auto interstitialAd = adMob.interstitials.back();
    // The ad in use here comes from the last round of the loop. The requests made since then were
    // for rewarded ads and left it alone.
    Outcome failedShow;
    ads.InterstitialAdShow(
        nullptr, nullptr, [&](ShowAdsState state) { failedShow.closes.push_back(state); },
        [&] { ++failedShow.failed; });
    interstitialAd->onAdFullScreenContentFailed.Raise(sdk::AdMobError{0, "busy"});
    EXPECT_EQ(failedShow.failed, 1);
    EXPECT_TRUE(failedShow.closes.empty());
    EXPECT_EQ(interstitialAd->destroyed, 1);
    EXPECT_FALSE(ads.IsInterstitialAdReady());
    EXPECT_TRUE(Logged("AdMobAds - InterstitialAdShow - ad failed to open full screen content"));
    EXPECT_TRUE(Logged("AdMobAds - InterstitialAdDestroy"));
    Outcome empty;
    // With the ad gone the show fails at once, and the callbacks that are null are not needed for
    // that.
    ads.InterstitialAdShow(nullptr, nullptr, nullptr, [&] { ++empty.failed; });
    EXPECT_EQ(empty.failed, 1);
    EXPECT_TRUE(Logged("AdMobAds - InterstitialAdShow - interstitialAd is Empty"));
}

TEST_F(AdsBackEndsTest, NativeAdsFailAtOnceOnBothBackEndsAndTheAppOpenAdStaysOff) {
    for (bool applovin : {false, true}) {
        SCOPED_TRACE(applovin ? "AppLovin" : "AdMob");
        BaseAds& ads = Started(applovin);
        // Taken after the start, so that only lines written by the calls below would change the
        // size.
        size_t lines = logged.size();
        int failures = 0;
        auto fail = [&] { ++failures; };
        ads.NativeBannerAdRequest(nullptr, fail);
        ads.NativeMultipleBannerAdRequest(3, nullptr, fail);
        ads.NativeBannerAdShow({}, nullptr, nullptr, fail);
        ads.NativeBannerAdDestroy();
        // Three of the four calls take a failure callback, and each has run it before returning;
        // the destroy call takes none.
        EXPECT_EQ(failures, 3);
        EXPECT_FALSE(ads.IsNativeBannerAdReady());
        // Two more frames make sure that no call reports its failure a second time later.
        Frames(2);
        EXPECT_EQ(failures, 3);
        EXPECT_EQ(logged.size(), lines) << "no log line";
        if (applovin) {
            static_cast<ApplovinAds&>(ads).ShowAppOpenAd(true);
            static_cast<ApplovinAds&>(ads).OnApplicationPause(false);
            EXPECT_EQ(logged.size(), lines);
        }
        AdsManager::Destroy();
        GoogleConsentManager::Destroy();
        Frame();
    }
}

TEST_F(AdsBackEndsTest, AppLovinRetriesAFailedLoadSixTimesWithDoublingDelaysThenFailsAtOnce) {
    ApplovinAds& ads = static_cast<ApplovinAds&>(Started(true));
    sdk::TestAds::SetAvailable(false);
    std::vector<double> loadTimes;
    // The sink writes to loadTimes by reference. The guard is declared after the vector and so
    // destroyed first, which removes the sink while the vector still exists. The times are those
    // of the game clock, which Frame() moves on, so the long delays cost no real waiting.
    SinkGuard timer{log::AddSink([&](log::Level, std::string_view line) {
        if (line == "ApplovinAds - RewardedAdLoad") loadTimes.push_back(Time::time);
    })};
    // A retry can run only on a frame, so it may come up to a step late. The tolerance of 2.5
    // steps, 0.125 seconds, allows for that.
    constexpr double step = 0.05;
    auto runFor = [&](double seconds) {
        for (double t = 0; t < seconds; t += step) Frame(step);
    };
    Outcome outcome;
    RequestRewarded(ads, outcome);
    // The delays are 2, 4, 8, 16, 32 and 64 seconds, 126 in all, so 130 seconds are enough for all
    // six retries.
    runFor(130);
    ASSERT_EQ(loadTimes.size(), 7u) << "the request and six retries";
    for (size_t i = 1; i < loadTimes.size(); ++i)
        EXPECT_NEAR(loadTimes[i] - loadTimes[i - 1], std::pow(2.0, static_cast<double>(i)), 2.5 * step)
            << "retry " << i;
    // The caller hears of one failure, after the last retry; the failed attempts before it are not
    // reported.
    EXPECT_EQ(outcome.loadFailed, 1);
    EXPECT_EQ(ads.rewardedRetryAttempt, 6);

    // Spent: the next request reports its failure after a single attempt.
    runFor(1);
    RequestRewarded(ads, outcome);
    // Longer than the longest delay of 64 seconds, so a further retry would show as a ninth load.
    runFor(70);
    EXPECT_EQ(loadTimes.size(), 8u);
    EXPECT_EQ(outcome.loadFailed, 2);

    // A load that succeeds sets the count back, so the next failure is retried again.
    sdk::TestAds::SetAvailable(true);
    RequestRewarded(ads, outcome);
    runFor(1);
    EXPECT_EQ(outcome.loaded, 1);
    EXPECT_EQ(ads.rewardedRetryAttempt, 0);
    EXPECT_TRUE(
        Logged("ApplovinAds - OnRewardedAdLoadFailedEvent - ErrorInfo: "
               "[ErrorInfo code: 204, message: No test ad available]"));
    sdk::TestAds::SetAvailable(false);
    RequestRewarded(ads, outcome);
    // One second is less than the first delay of two. The retry is therefore counted but has not
    // run yet, and the caller's failure count stays at 2.
    runFor(1);
    EXPECT_EQ(ads.rewardedRetryAttempt, 1);
    EXPECT_EQ(outcome.loadFailed, 2);
}

TEST_F(AdsBackEndsTest, AppLovinKeepsTheIdentifiersItsEventsNameAndEachCallsCallbacks) {
    ApplovinAds& ads = static_cast<ApplovinAds&>(Started(true));
    // The instance whose events the back-end listens to, so raising an event on it acts like a
    // report from the SDK.
    sdk::AppLovinMaxSdk& max = sdk::AppLovinMax::Get();
    sdk::MaxAdInfo info{"max-i", "INTER", "Net", "", 0};

    // Interstitial: no ad, then loaded; a show's hidden event closes it as Completed and empties the field.
    Outcome outcome;
    ads.InterstitialAdShow(nullptr, nullptr, nullptr, [&] { ++outcome.failed; });
    EXPECT_TRUE(Logged("ApplovinAds - InterstitialAdShow - interstitialAdId is Empty"));
    // The failure callback may be left null when the caller has no use for it.
    ads.InterstitialAdRequest([&] { ++outcome.loaded; }, nullptr);
    Frame();
    EXPECT_EQ(ads.interstitialAdId, "max-i");
    EXPECT_TRUE(ads.IsInterstitialAdReady());
    ads.InterstitialAdShow([&] { ++outcome.impressions; }, nullptr,
                           [&](ShowAdsState state) { outcome.closes.push_back(state); }, [&] { ++outcome.failed; });
    EXPECT_TRUE(Logged("ApplovinAds - InterstitialAdShow - ShowInterstitialAd"));
    ASSERT_NE(CloseControl(), nullptr);
    Tap(*CloseControl());
    EXPECT_EQ(outcome.impressions, 1);
    EXPECT_EQ(outcome.closes, std::vector{ShowAdsState::Completed});
    // The identifier stands for a loaded ad, so it is emptied once the ad has been used, and a
    // later show needs a new request.
    EXPECT_EQ(ads.interstitialAdId, std::string());
    EXPECT_TRUE(LoggedStartingWith("ApplovinAds - OnInterstitialHiddenEvent - AdInfo: [")) << "with the ad information";

    // The identifier is there but the SDK has no ad ready: refused with the not-ready line.
    ads.interstitialAdId = "max-i";
    ads.InterstitialAdShow(nullptr, nullptr, nullptr, [&] { ++outcome.failed; });
    EXPECT_EQ(outcome.failed, 2);
    EXPECT_TRUE(Logged("ApplovinAds - InterstitialAdShow - InterstitialAd is not Ready"));

    // A display failure empties the field and reports onFailed.
    ads.rewardedAdId = "max-r";
    // No rewarded ad was loaded in this test; the identifier was set by hand so that the event has
    // something to empty.
    max.rewarded.onAdDisplayFailed.Raise("max-r", sdk::MaxErrorInfo{-1, "gone"}, info);
    EXPECT_EQ(ads.rewardedAdId, std::string());
    EXPECT_TRUE(Logged("ApplovinAds - OnRewardedAdFailedToDisplayEvent - AdInfo: " + sdk::ToString(info) +
                       " - ErrorInfo: [ErrorInfo code: -1, message: gone]"));

    // Banners: the desktop serves none, and a failure is not retried.
    Outcome banner;
    ads.BannerAdRequest([&] { ++banner.loaded; }, [&] { ++banner.loadFailed; });
    Frames(3);
    EXPECT_EQ(banner.loadFailed, 1);
    EXPECT_EQ(Count("ApplovinAds - BannerAdRequest - LoadBanner"), 1);
    EXPECT_FALSE(ads.IsBannerAdReady());
    size_t before = logged.size();
    ads.BannerAdHide();
    EXPECT_EQ(logged.size(), before) << "no banner, no control";
    // A banner the SDK reports loaded: its controls log and act; destroying it keeps the identifier.
    max.banner.onAdLoaded.Raise("max-b", info);
    // The loaded event alone makes the banner ready, even though the request before it failed.
    EXPECT_TRUE(ads.IsBannerAdReady());
    ads.SetBannerAdSize(320);
    ads.LoadBannerAdManually();
    ads.BannerAdDestroy();
    for (const char* line : {"ApplovinAds - SetBannerAdSize - newSize: 320", "ApplovinAds - LoadBannerAdManually",
                             "ApplovinAds - StopAutoRefreshBannerAd", "ApplovinAds - BannerAdDestroy"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(ads.bannerAdId, "max-b");
    // The position can still be changed after the banner has been destroyed; before the SDK has
    // started, the same call is refused.
    ads.SetBannerAdPosition(sdk::MaxAdViewPosition::TopCenter);
    EXPECT_TRUE(Logged("ApplovinAds - SetBannerAdPosition - newPosition: TopCenter"));
    EXPECT_EQ(ads.bannerAdPosition, sdk::MaxAdViewPosition::TopCenter);

    // When the back-end goes, its handlers leave the SDK's events.
    EXPECT_GT(max.rewarded.onAdLoaded.Count(), 0u);
    // The handlers were just seen to be registered; without that check the zeros below would prove
    // nothing.
    AdsManager::Destroy();
    Frame();
    // A handler left behind would be called on a destroyed back-end when the SDK next raises the
    // event.
    EXPECT_EQ(max.rewarded.onAdLoaded.Count(), 0u);
    EXPECT_EQ(max.banner.onAdCollapsed.Count(), 0u);
    EXPECT_EQ(max.onSdkInitialized.Count(), 0u);
}

TEST_F(AdsBackEndsTest, BeforeTheSdkStartsEveryCallFailsWithItsLine) {
    ApplovinAds& applovin = MakeApplovin();
    int failures = 0;
    auto fail = [&] { ++failures; };
    applovin.InterstitialAdShow(nullptr, nullptr, nullptr, fail);
    applovin.BannerAdRequest(nullptr, fail);
    applovin.SetBannerAdPosition(sdk::MaxAdViewPosition::TopLeft);
    applovin.BannerAdDestroy();
    // The refused call changed nothing: the position is still the one the back-end starts with.
    EXPECT_EQ(applovin.bannerAdPosition, sdk::MaxAdViewPosition::BottomCenter);
    AdsManager::Destroy();
    Frame();
    AdMobAds& adMob = MakeAdMob();
    adMob.InterstitialAdRequest(nullptr, fail);
    adMob.BannerAdShow(nullptr, nullptr, fail);
    // Two calls on each back-end took the failure callback. SetBannerAdPosition and
    // BannerAdDestroy have none, so their refusal shows only in the log.
    EXPECT_EQ(failures, 4);
    for (const char* line :
         {"ApplovinAds - InterstitialAdShow - Ads not initialized",
          "ApplovinAds - BannerAdRequest - Ads not initialized",
          "ApplovinAds - SetBannerAdPosition - Ads not initialized",
          "ApplovinAds - BannerAdDestroy - Ads not initialized",
          "AdMobAds - InterstitialAdRequest - Ads not initialized", "AdMobAds - BannerAdShow - Ads not initialized"})
        EXPECT_TRUE(Logged(line)) << line;
}

}  // namespace vorn
