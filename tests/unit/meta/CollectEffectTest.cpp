/*
 * Checks the flight of collected rewards, from single particles up to the menu counters that show
 * the result. An emitter spawns particles and moves them along their path steps, a collector waits
 * for the first flight to end and reports when to shake and when all is over, and the coin counter
 * uses that shake to count up to the new balance. The fixtures build on each other: one drives the
 * emitter alone, the next adds user data in a temporary store, and the heart fixture adds pages
 * and pop-ups on top. Time passes only through Frame and Run, so the expected moments follow from
 * the delays and durations set in each test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/LocalizeSetting.h"
#include "engine/assets/Assets.h"
#include "engine/async/Time.h"
#include "meta/currency/CoinController.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

class CollectEffectTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        emitterObject = &MakeRect(*canvasObject, "Emitter", {100, 100});
        emitter = &emitterObject->Add<CollectParticleManager>();
        emitter->runType = RunType::Action;
        emitter->root = emitterObject;
        // Coins are made as children of the emitter's own object, which is what lets Flying count
        // them by its children.
        emitter->particle = [](Object& root) -> Object& { return MakeRect(root, "Coin", {40, 40}); };
    }
    int Flying() const { return static_cast<int>(emitterObject->ChildCount()); }
    Object* emitterObject = nullptr;
    CollectParticleManager* emitter = nullptr;
};

// Builds one leg of a path that ends at a fixed point: wait for the delay, then travel for the
// duration.
PathConfig Step(Vector3 to, float delay, float duration) {
    PathConfig step;
    step.pathAreaConfig.type = RoadType::SpecialPoint;
    step.pathAreaConfig.pointPosition = to;
    step.delay = delay;
    step.duration = duration;
    return step;
}

TEST_F(CollectEffectTest, ParticlesComeOneAfterAnotherTakeConfigsInTurnAndEndAtTheirLastStep) {
    // The three configs differ in their start x, so the x of a new coin tells which config it
    // took. Each path runs straight up and leaves x unchanged.
    for (float x : {10.0f, 20.0f, 30.0f}) {
        CollectConfig config;
        config.initialAreaConfig.type = RoadType::SpecialPoint;
        config.initialAreaConfig.pointPosition = {x, 0, 0};
        config.pathConfigs.push_back(Step({x, 100, 0}, 0, 0.35f));
        emitter->collectConfig.push_back(config);
    }
    emitter->selectionPathType = SelectionPathType::Sequencely;
    emitter->timeDistanceBetweenParticles = 0.1f;
    emitter->ShowParticle(10);
    std::vector<float> starts;
    size_t seen = 0;
    for (int frame = 0; frame < 70; ++frame) {
        // The counter carries on across frames, so each particle is read once, when it first
        // appears in the list. The handle is checked because a coin's object may already be gone.
        for (; seen < emitter->particles.size(); ++seen)
            if (Object* coin = emitter->particles[seen].Get()) starts.push_back(coin->LocalPosition().x);
        Frame();
    }
    // Ten coins over three configs go round three times, and the tenth takes the first config
    // again.
    EXPECT_EQ(starts, (std::vector<float>{10, 20, 30, 10, 20, 30, 10, 20, 30, 10}));
    // The last coin leaves about 0.9 s after the first and flies 0.35 s; the extra half second
    // gives it time to land and be removed.
    Run(0.5);
    EXPECT_EQ(Flying(), 0) << "each particle goes at the end of its flight";
}

TEST_F(CollectEffectTest, ARingKeepsItsPointsBetweenItsRadiiAtWholeDegrees) {
    LimitedAreaConfig ring;
    ring.areaType = AreaType::Circle;
    ring.areaState = AreaState::Position;
    ring.center = {5, 5, 0};
    ring.productiveRadius = 100;
    ring.nonProductiveRadius = 20;
    // With this state off, the inner radius binds only the start points. Flight targets may fall
    // anywhere within the outer one, which is why both kinds are drawn below.
    ring.nonProductiveRadiusState = false;
    float nearestTarget = 1e9f;
    for (int i = 0; i < 400; ++i) {
        Vector3 start = PlaceInArea(ring, true);
        // Distances and angles are taken from the ring's centre at (5, 5), not from the origin.
        float r = glm::length(Vector2(start.x - 5, start.y - 5));
        EXPECT_GE(r, 20 - 1e-3f);
        EXPECT_LE(r, 100 + 1e-3f);
        float degrees = glm::degrees(std::atan2(start.y - 5, start.x - 5));
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f);
        Vector3 target = PlaceInArea(ring, false);
        // Only the closest of the 400 targets is kept: one inside the inner radius is enough to
        // show that it is not applied to them.
        nearestTarget = std::min(nearestTarget, glm::length(Vector2(target.x - 5, target.y - 5)));
    }
    EXPECT_LT(nearestTarget, 20) << "a flight target may fall inside the inner radius when its state is off";
}

TEST_F(CollectEffectTest, TheShakeStartsWhenTheFirstFlightEndsAndTheLabelRises) {
    CollectConfig config;
    config.pathConfigs = {Step({0, 50, 0}, 0, 0.6f), Step({0, 80, 0}, 0.1f, 0.4f)};
    emitter->collectConfig = {config};
    emitter->delayToStart = 0.5f;
    Object& counter = MakeRect(*canvasObject, "Counter", {200, 80});
    ParticleCollector& collector = counter.Add<ParticleCollector>();
    collector.collectParticleUI.collectParticleManager = emitter;
    collector.collectParticleUI.count = 3;
    Label& label = MakeRect(counter, "Value", {200, 60}).Add<Label>();
    // The label starts hidden, so finding it active later proves that the collector switched it
    // on.
    label.GetObject().SetActive(false);
    collector.collectParticleUI.value = &label;
    // The value -1 stands for a callback that has not come yet.
    double shakeAt = -1, shakeFor = -1, finishedAt = -1, started = Time::unscaledTime;
    collector.CollectParticle(
        CollectRewardUI{40},
        [&](float duration) {
            shakeAt = Time::unscaledTime - started;
            shakeFor = duration;
        },
        [&] { finishedAt = Time::unscaledTime - started; });
    // 0.7 s is past the start delay of 0.5 s but well before the first flight ends, and the label
    // must already be showing.
    Run(0.7);
    EXPECT_TRUE(label.GetObject().ActiveSelf());
    EXPECT_EQ(label.Text(), "+40");
    Run(1.6);
    // The start delay of 0.5 s plus both steps of the first flight, 0.6 s and then 0.1 s of
    // waiting with 0.4 s of travel, make 1.6 s. The finish follows once the shake's 0.4 s are
    // over.
    EXPECT_NEAR(shakeAt, 1.6, 0.02);
    EXPECT_FLOAT_EQ(shakeFor, 0.4f);
    EXPECT_NEAR(finishedAt, 2.0, 0.04);  // two waits, each ends on a frame
    Run(0.4);
    EXPECT_FALSE(label.GetObject().ActiveSelf()) << "the label fades and hides at the end";
}

// The menu's coin counter over a user data of its own.
class CoinArrivalTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets::SetFolders({VORN_ASSETS_DIR});
        store = std::make_unique<PreferenceStore>(temp.Path() / "preferences.db");
        // The manager is a single shared instance, so one left by an earlier test is dropped
        // first. The store has to be set before the user data is created, or the data would not
        // belong to this test.
        UserManager::Destroy();
        UserManager::Instance().UseSaveStore(*store, {"abcdefghijklmnopqrstuvwxyz0",
                                                      {"salt-zero", "salt-one1", "salt-two22", "salt-three",
                                                       "salt-four4", "salt-five55", "salt-six666", "salt-seven7"}});
        UserManager::Instance().CreateUserData();
        LocalizeSetting::Service().SetTable("UI", "en", {});
        LocalizeSetting::Service().SelectLocale("en");
    }
    void TearDown() override {
        // The manager was handed a reference to the store, so it goes before the fixture's members
        // do.
        UserManager::Destroy();
        EngineFixture::TearDown();
    }
    // Members are destroyed in reverse order: declared first, the folder outlives the store whose
    // file lies in it.
    TempFolder temp;
    std::unique_ptr<PreferenceStore> store;
};

// The smallest page that can be shown: it only fills in the required override.
class MenuPage : public Page {
  public:
    void ShowPage(const PageData&) override {}
};

TEST_F(CoinArrivalTest, WonCoinsArriveOnTheMenuCountingUpDuringTheShake) {
    UserManager& user = UserManager::Instance();
    int balance = user.GetCurrencyAmount(CurrencyType::Coin);
    // The won coins are already in the saved balance; the runtime count only marks them as not yet
    // shown. The counter therefore starts 40 lower and counts up.
    user.SaveCurrency(CurrencyType::Coin, 40);
    user.SaveRuntimeWinCoin(false, 40);
    canvasObject->Add<PageManager>();
    Object& menu = MakeRect(*canvasObject, "Menu", {1080, 1920});
    // The menu stays inactive until its page has a name and content, so that it wakes up complete.
    menu.SetActive(false);
    MenuPage& page = menu.Add<MenuPage>();
    page.pageName = "Menu";
    page.isActivated = true;
    MakeRect(menu, "Content", {10, 10});
    menu.SetActive(true);
    Run(0.1);

    Object& emitterObject = MakeRect(*canvasObject, "Emitter", {10, 10});
    CollectParticleManager& emitter = emitterObject.Add<CollectParticleManager>();
    emitter.runType = RunType::Action;
    CollectConfig config;
    config.pathConfigs = {Step({0, 0, 0}, 0, 0.5f)};
    emitter.collectConfig = {config};
    Object& counter = MakeRect(*canvasObject, "Coins", {300, 100});
    CoinController& coins = counter.Add<CoinController>();
    coins.coinText = &MakeRect(counter, "Text", {200, 80}).Add<Label>();
    coins.isMenu = true;
    coins.particleCollector = &counter.Add<ParticleCollector>();
    coins.particleCollector->collectParticleUI.collectParticleManager = &emitter;
    coins.Init();
    EXPECT_EQ(coins.coinText->Text(), std::to_string(balance)) << "first without the won coins";
    EXPECT_EQ(user.GetRuntimeWinCoin(), 0) << "they count as shown at once";
    // A moment inside the count-up, after the 0.5 s flight: the text must be strictly between the
    // old balance and the new one.
    Run(0.7);
    int during = std::stoi(coins.coinText->Text());
    EXPECT_GT(during, balance);
    EXPECT_LT(during, balance + 40);
    Run(0.5);
    EXPECT_EQ(coins.coinText->Text(), std::to_string(balance + 40));
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    EXPECT_EQ(coins.coinText->Text(), std::to_string(balance + 40)) << "a later change shows the balance at once";
}

}  // namespace
}  // namespace vorn

#include "engine/scene/Templates.h"
#include "meta/currency/HeartController.h"
#include "meta/currency/HeartPages.h"

namespace vorn {
namespace {

// Takes over the user data of the coin fixture and adds a page manager with the two heart pop-ups
// and a wired heart counter.
class HeartTest : public CoinArrivalTest {
  protected:
    void SetUp() override {
        CoinArrivalTest::SetUp();
        templates::Register("PopUps/BuyHeart", [](Object& parent) -> Object& { return BuyHeartView(parent); });
        templates::Register("PopUps/FullHeart", [](Object& parent) -> Object& { return FullHeartView(parent); });
        pages = &canvasObject->Add<PageManager>();
        Object& counter = MakeRect(*canvasObject, "Hearts", {300, 100});
        // The counter is switched on only after its text, timer and full mark are set, since it
        // needs them as soon as it wakes.
        counter.SetActive(false);
        hearts = &counter.Add<HeartController>();
        hearts->heartText = &MakeRect(counter, "Text", {100, 80}).Add<Label>();
        Object& timer = MakeRect(counter, "Timer", {100, 80});
        hearts->heartTimer = &timer.Add<TimerManager>();
        hearts->heartTimer->timer = &timer.Add<Label>();
        hearts->maxHeartObject = &MakeRect(counter, "Full", {40, 40});
        counter.SetActive(true);
        Run(0.1);
    }
    PageManager* pages = nullptr;
    HeartController* hearts = nullptr;
};

TEST_F(HeartTest, TheCounterShowsFullOrTheNextHeartAndBuyingTakesCoins) {
    UserManager& user = UserManager::Instance();
    EXPECT_TRUE(hearts->maxHeartObject->ActiveSelf()) << "a first run starts with full hearts";
    // The same button leads to different pop-ups: with full hearts it only says so, and with none
    // left it offers the purchase.
    hearts->Plus();
    Run(0.1);
    EXPECT_EQ(pages->activePopUp->pageName, "FullHeart");
    pages->BackToLastPage();
    Run(0.5);

    int full = user.GetCurrencyAmount(CurrencyType::Heart);
    for (int i = 0; i < full; ++i) {  // lost levels, one heart each; the first starts the refill clock
        user.SaveCurrency(CurrencyType::Heart, -1);
        user.SaveHeartTime(false);
    }
    EventManager::Instance().SendGlobalEvent("UpdateCurrency");
    EXPECT_FALSE(hearts->maxHeartObject->ActiveSelf());
    EXPECT_EQ(hearts->heartText->Text(), "0");
    EXPECT_FALSE(hearts->heartTimer->timer->Text().empty()) << "the time to the next heart";

    int coins = user.GetCurrencyAmount(CurrencyType::Coin);
    // Adding 200 - coins brings any balance to 200, so a purchase at that price must end on
    // exactly zero.
    user.SaveCurrency(CurrencyType::Coin, 200 - coins);  // exactly the price
    hearts->Plus();
    Run(0.2);
    ASSERT_EQ(pages->activePopUp->pageName, "BuyHeart");
    Object* buy = pages->activePopUp->GetObject().Find("Content/Frame/Offer/Row/BuyHeart");
    ASSERT_NE(buy, nullptr);
    // The purchase goes through a real tap on the middle of the button, so the layout and the
    // input path are tested along with the payment.
    Rect r = buy->WorldRect();
    Tap({r.x + r.width / 2, r.y + r.height / 2});
    Run(0.5);
    EXPECT_EQ(user.GetCurrencyAmount(CurrencyType::Coin), 0);
    EXPECT_EQ(user.GetCurrencyAmount(CurrencyType::Heart), 5);
    EXPECT_FALSE(pages->activePopUp) << "the page closes after the purchase";
    EXPECT_EQ(hearts->heartText->Text(), "5");
}

TEST_F(CoinArrivalTest, AHeartCounterBeforeAnySavedGameWaitsInsteadOfRestartingItsCountdown) {
    // SetUp created user data; dropping it puts the counter in the state before any saved game.
    UserManager::Destroy();
    Object& counter = MakeRect(*canvasObject, "Hearts", {300, 100});
    counter.SetActive(false);
    HeartController& hearts = counter.Add<HeartController>();
    Object& timer = MakeRect(counter, "Timer", {100, 80});
    hearts.heartTimer = &timer.Add<TimerManager>();
    hearts.heartTimer->timer = &timer.Add<Label>();
    counter.SetActive(true);
    hearts.Init();  // would recurse without end when the refill time is already past
    // Long enough for the countdown to tick more than once. There is no value to compare: getting
    // to the end is the result.
    Run(2.5);
    SUCCEED();
}

}  // namespace
}  // namespace vorn
