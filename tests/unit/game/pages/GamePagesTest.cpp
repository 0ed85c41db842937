/*
 * Checks the in-game, result, reload and leave pages in two ways. The rule tests call static
 * functions with plain values and need no engine. The GamePageTest cases build real pages on the
 * fixture's canvas, with a GameManager in the active scene and a fresh saved game, and then read
 * back sprites, texts, hearts and positions. The saved game sits behind the UserManager singleton,
 * so the fixture has to replace it before each test and destroy it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "game/GameManager.h"
#include "game/pages/GamePages.h"
#include "game/pages/GameUIController.h"
#include "game/pages/LevelEndPages.h"
#include "game/pages/OfferScrollSnap.h"
#include "game/pages/ResultController.h"
#include "meta/shop/BaseShopItem.h"
#include "platform/PreferenceStore.h"
#include "unit/EngineFixture.h"
#include "unit/platform/TempFolder.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Minutes are padded to two digits but not cut off or turned into hours: 6000 seconds are 100
// minutes and show as 100:00.
TEST(GameUIRules, ClockShowsMinutesAndSecondsWithTwoDigitsEach) {
    for (auto [seconds, shown] :
         {std::pair{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {125, "02:05"}, {600, "10:00"}, {6000, "100:00"}})
        EXPECT_EQ(GameUIController::ClockText(seconds), shown) << seconds;
    EXPECT_EQ(GameUIController::FeatureBannerKey(Feature::FrozenHole), "FROZENHOLE_DESCRIPTION_UNLOCKED");
    EXPECT_EQ(GameUIController::FeatureBannerKey(Feature::SlidingGate), "SLIDINGGATE_DESCRIPTION_UNLOCKED");
}

// The price is the first number plus the second for each purchase already made: 100 + 2 x 50 = 200
// when two were made before.
TEST(ResultRules, KeepPlayingPriceRisesWithEachPurchaseOfTheLevel) {
    KeepPlayingData data{100, 50, 60};
    EXPECT_EQ(ResultController::KeepPlayingPrice(data, 0), 100);
    EXPECT_EQ(ResultController::KeepPlayingPrice(data, 1), 150);
    EXPECT_EQ(ResultController::KeepPlayingPrice(data, 2), 200) << "the third purchase";
}

// The two flags passed to NextExitStage say which warnings the player has already seen. With both
// features active the stages come in a fixed order, and each seen warning moves the exit on by
// one.
TEST(ResultRules, ExitWarnsOfTheStreakThenTheIslandQuestThenLoses) {
    using Stage = ResultController::ExitStage;
    ResultController::ExitFacts both;
    both.adventurerUnlocked = true;
    both.adventurerWinStreak = 3;
    both.islandQuestUnlocked = both.islandQuestStarted = true;
    EXPECT_EQ(ResultController::NextExitStage(both, false, false), Stage::Adventurer);
    EXPECT_EQ(ResultController::NextExitStage(both, true, false), Stage::IslandQuest);
    EXPECT_EQ(ResultController::NextExitStage(both, true, true), Stage::Lose);

    // One row changes a copy of the `both` facts and names the stage that must then come first.
    // The lambdas capture nothing, which lets them convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*change)(ResultController::ExitFacts&);
        Stage first;
    };
    // The island rows also set the streak to 0; otherwise the adventurer's warning would come
    // first and hide what the island facts do.
    const Case cases[] = {
        {"streak 0 skips the adventurer", [](auto& f) { f.adventurerWinStreak = 0; }, Stage::IslandQuest},
        {"a locked adventurer", [](auto& f) { f.adventurerUnlocked = false; }, Stage::IslandQuest},
        {"infinity skips both", [](auto& f) { f.infinity = true; }, Stage::Lose},
        {"island loss reload", [](auto& f) { f.adventurerWinStreak = 0, f.islandQuestLoseReloaded = true; },
         Stage::Lose},
        {"island win reload", [](auto& f) { f.adventurerWinStreak = 0, f.islandQuestWinReloaded = true; }, Stage::Lose},
        {"island not started", [](auto& f) { f.adventurerWinStreak = 0, f.islandQuestStarted = false; }, Stage::Lose},
    };
    for (const Case& c : cases) {
        ResultController::ExitFacts facts = both;
        c.change(facts);
        EXPECT_EQ(ResultController::NextExitStage(facts, false, false), c.first) << c.what;
    }
}

// Builds levels 1 to `count` and gives the listed ones a feature. Every one gets Crate, as the
// span depends on where features are and not on which they are.
Levels FeatureLevels(std::initializer_list<int> featureLevels, int count) {
    Levels levels;
    for (int n = 1; n <= count; ++n) {
        auto level = std::make_shared<Level>();
        level->levelNumber = n;
        for (int f : featureLevels)
            if (f == n) level->unlockFeature = Feature::Crate;
        levels.levels.push_back({n, level});
    }
    return levels;
}

// The next feature is the first at or after the given level, the one before it the last that lies
// strictly below. So 12 gives 10 to 15, and 15 itself still gives 10 to 15.
TEST(ResultRules, TheWayToTheNextFeatureRunsFromTheLastOneBehind) {
    Levels levels = FeatureLevels({5, 10, 15, 20}, 25);
    auto span = ResultController::NextFeatureSpan(levels, 12);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->before, 10);
    EXPECT_EQ(span->next, 15);
    span = ResultController::NextFeatureSpan(levels, 15);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->next, 15) << "the level to play next unlocks it";
    EXPECT_EQ(span->before, 10);
    span = ResultController::NextFeatureSpan(FeatureLevels({8}, 10), 3);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->before, 1) << "no feature behind: from level 1";
    EXPECT_FALSE(ResultController::NextFeatureSpan(levels, 21)) << "no feature ahead";
}

// The lower of the two unlock levels decides, whichever argument it is passed in: with 5 and 8,
// level 4 gets the page without boosters and level 5 the full one.
TEST(LevelEndRules, ALevelBelowBothBoosterLevelsEndsWithoutBoosters) {
    LevelData at{5, nullptr}, below{4, nullptr};
    EXPECT_EQ(LevelFailedPageName(&below, 5, 8), "LockBoosterLevelFailed");
    EXPECT_EQ(LevelFailedPageName(&at, 5, 8), "LevelFailed") << "equal to the lower unlock level";
    EXPECT_EQ(LevelFailedPageName(&at, 8, 5), "LevelFailed");
    EXPECT_EQ(LevelFailedPageName(nullptr, 5, 8), "LockBoosterLevelFailed") << "a level the list lacks";
}

// Gives each page test its own store, saved game and running level. The order of the steps in
// SetUp and TearDown matters, since UserManager uses the store by reference.
class GamePageTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets::SetFolders({VORN_ASSETS_DIR});  // the shipped configs
        // A first run's saved game of its own: the pages' counters read it.
        UserManager::Destroy();
        // Comes after the old UserManager is destroyed and before the new one is used, so no saved
        // data passes from one test to the next.
        store = std::make_unique<PreferenceStore>(temp.Path() / "preferences.db");
        UserManager::Instance().UseSaveStore(*store, {"abcdefghijklmnopqrstuvwxyz0",
                                                      {"salt-zero", "salt-one1", "salt-two22", "salt-three",
                                                       "salt-four4", "salt-five55", "salt-six666", "salt-seven7"}});
        UserManager::Instance().CreateUserData();
        // Needs the active scene, so the engine fixture must have been set up first. The scene
        // owns the object; `game` merely points at it.
        game = &SceneManager::Instance().Active()->CreateObject("GameManager").Add<GameManager>();
        auto level = std::make_shared<Level>();
        level->levelNumber = 7;
        level->levelTime = 90;
        game->runtimeLevel = level;
    }
    // The pages go first with the engine, then the UserManager, and the store last, so that
    // nothing is left using a store that is gone.
    void TearDown() override {
        EngineFixture::TearDown();
        UserManager::Destroy();
        store.reset();
    }
    TempFolder temp;
    std::unique_ptr<PreferenceStore> store;
    GameManager* game = nullptr;
};

// StopTikTok is a request that the page may refuse: the alarm picture gives way only when the time
// is above the limit, not at 0 and not at the limit itself.
TEST_F(GamePageTest, TheWarningLookStaysAtZeroAndLeavesAboveTheLimit) {
    auto& ui = *GameUIView(*canvasObject).Get<GameUIController>();
    game->gameUIController = &ui;
    const std::string calm = "art/icons/stopwatch.svg", alarm = "art/icons/stopwatch-alarm.svg";
    ui.PlayTikTok();
    EXPECT_EQ(ui.timerImage->sprite, alarm);
    game->gameTime = 0;
    ui.StopTikTok();
    EXPECT_EQ(ui.timerImage->sprite, alarm) << "at 00:00 the warning stays";
    game->gameTime = game->tikTokLimit;
    ui.StopTikTok();
    EXPECT_EQ(ui.timerImage->sprite, alarm) << "at the limit itself";
    game->gameTime = game->tikTokLimit + 1;
    ui.StopTikTok();
    EXPECT_EQ(ui.timerImage->sprite, calm) << "a bonus lifts the clock above the limit";
    Frame();
    // The limit is 30 seconds, so one second above it reads 00:31.
    EXPECT_EQ(ui.timerText->Text(), "00:31") << "the clock reads the level's time every frame";
}

TEST_F(GamePageTest, ReloadAndLeaveGiveTheLevelUp) {
    // Each view carries one of the two controllers and Get gives null for the other, so one loop
    // body serves both pages. The state is set back to Playing each time because the first loss
    // ends it.
    for (auto page : {&ReloadView, &LeaveView}) {
        game->gameState = GameState::Playing;
        Object& made = page(*canvasObject);
        if (auto* reload = made.Get<ReloadController>()) reload->Reload();
        if (auto* leave = made.Get<LeaveController>()) leave->Leave();
        EXPECT_EQ(game->gameState, GameState::None) << made.name << ": the level was lost";
    }
    EXPECT_EQ(UserManager::Instance().GetCurrencyAmount(CurrencyType::Heart), 3) << "one heart for each";
}

TEST_F(GamePageTest, TheLoserViewShowsOneWholeOfferAtATime) {
    for (int number : {7, 60}) {  // below the battle pass one offer stands alone; from it the two take turns
        // Works on a copy, so changing the number does not alter the level object that `game`
        // already shares.
        auto level = std::make_shared<Level>(*game->runtimeLevel);
        level->levelNumber = number;
        game->runtimeLevel = level;
        game->gameState = GameState::Losing;
        Object& made = ResultView(*canvasObject);
        ResultController& page = *made.Get<ResultController>();
        page.ShowPage(PageData(false));
        Run(1);
        ASSERT_TRUE(page.offers && page.offers->ActiveInHierarchy()) << "the offers are shown";
        const Rect view = page.offers->Find("View")->WorldRect();
        // An offer fills the view when its left edge and its width match the view's to within one
        // unit; half-scrolled offers fail on the edge.
        auto fills = [&view](const BaseShopItem* offer) {
            const Rect r = offer->GetObject().WorldRect();
            return offer->GetObject().ActiveInHierarchy() && std::abs(r.x - view.x) < 1 &&
                   std::abs(r.width - view.width) < 1;
        };
        // With the battle pass open the first offer in the list is shown first; below its level
        // the second one stands alone.
        const bool passOpen = number >= UserManager::Instance().GetBattlePassUnlockLevel();
        EXPECT_TRUE(fills(page.offerList[passOpen ? 0 : 1])) << "level " << number << ": one whole offer";
        if (passOpen) {
            // Waits out one full showing and the scroll to the next offer, with 0.2 seconds to
            // spare so the movement has ended.
            Run(OfferScrollSnap::fillSeconds + OfferScrollSnap::scrollSeconds + 0.2);
            EXPECT_TRUE(fills(page.offerList[1])) << "then the other fills the view";
        }
        // Removes the view and lets some frames pass before the next round builds its own on the
        // same canvas.
        Destroy(made);
        Run(0.1);
    }
}

}  // namespace
}  // namespace vorn
