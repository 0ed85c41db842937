// The ancient climb and the island quest lived through from the menu by the headless player: introduction,
// start, wins, a loss and the end of the window, with the coin balance checked at every step.
// The board has no Vorns in this build, so a level's end is brought about by the level controller's own
// win and loss (the path the last Vorn reaching its hole, or the clock running out, takes); everything else
// goes through the pointer.
#include <gtest/gtest.h>

#include <fstream>

#include "drive/DriveSteps.h"
#include "drive/Driver.h"
#include "game/GameManager.h"
#include "meta/climb/AncientClimbPages.h"
#include "meta/island/IslandQuestPages.h"
#include "platform/TempFolder.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Events open at level 3; the climb's first stage needs 2 wins; the island's first shares are 1400 and 1800.
struct EventRun {
    TempFolder data;
    Driver::Options options;
    EventRun(const std::string& language, const std::string& extra = "") {
        const std::filesystem::path assets = data.Path() / "assets/configs";
        std::filesystem::create_directories(assets);
        std::ofstream(assets / "IslandQuestConfigs.json") << R"({"islandQuestValue": {"unlockLevel": 3,
            "requireWinStreak": 3, "requirePlayerCount": 100, "availableTimeHours": 24, "loseReloadTimeMinutes": 30,
            "winReloadTimeMinutes": 220, "islandStreakState": [
            {"winStreak": 1, "minimumPlayerCount": 60, "reward": {"rewardValue": {"type": "Coin", "amount": 1400}}},
            {"winStreak": 2, "minimumPlayerCount": 30, "reward": {"rewardValue": {"type": "Coin", "amount": 1800}}},
            {"winStreak": 3, "minimumPlayerCount": 10, "reward": {"rewardValue": {"type": "Coin", "amount": 2000}}}]}})";
        std::ofstream(assets / "AncientClimbConfigs.json") << R"({"ancientClimbValue": {"unlockLevel": 3,
            "availableTimeHours": 24, "startReward": {"rewardValue": {"type": "Coin", "amount": 50}},
            "ancientStages": [
            {"stage": "Stage1", "requireLevel": 2, "requirePlayer": 5,
             "reward": {"rewardValue": {"type": "Coin", "amount": 300}}},
            {"stage": "Stage2", "requireLevel": 2, "requirePlayer": 5, "reward": {"packType": "RarePack",
             "rewardsValue": [{"type": "Coin", "amount": 200}, {"type": "Coin", "amount": 100},
                              {"type": "HammerPowerUp", "amount": 2}]}},
            {"stage": "Stage3", "requireLevel": 2, "requirePlayer": 5,
             "reward": {"rewardValue": {"type": "Coin", "amount": 1000}}}]}})";
        const std::filesystem::path save = data.Path() / "save.xml";
        std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>5</level>"
                               "</privateData><unlockedData><menuState>true</menuState></unlockedData>"
                               "<preferredData><language>"
                            << language << "</language><rateUs>true</rateUs></preferredData>" << extra << "</UserData>";
        options.dataFolder = (data.Path() / "store").string();
        options.saveFile = save.string();
        options.assetsFolder = (data.Path() / "assets").string();
    }
};

std::string PageOf(Driver& driver) {
    return driver.State()["page"].get<std::string>();
}

int Coins(Driver& driver) {
    const nlohmann::json state = driver.State();
    for (const auto& currency : state["userData"]["currencyData"]["currencies"])
        if (currency["type"] == "Coin") return currency["amount"].get<int>();
    return -1;
}

bool Controls(Driver& driver, const std::string& name) {
    return driver.State()["controls"].dump().find("\"" + name + "\"") != std::string::npos;
}

int LevelCoins(int level) {
    auto data = UserManager::Instance().GetLevel(level);
    return data && data->level ? data->level->winerCoin : 0;
}

// Plays the player's level to its end and comes back to the menu through the level's pages.
void PlayLevel(Driver& driver, bool win) {
    Tap(driver, "Play", "0.5");
    // The level that brings the timer booster introduces it first, over the page.
    if (Controls(driver, "Timer") && !Controls(driver, "Play")) Do(driver, "tap Timer#1");  // its copy over the page
    Do(driver, "tap Play#1");  // the pre-level booster page's, over the menu's own
    Do(driver, "until scene Game");
    Do(driver, "wait 1");
    ASSERT_NE(GameManager::Instance, nullptr);
    if (win) {
        GameManager::Instance->Winer();
    } else {
        GameManager::Instance->GameStart();
        GameManager::Instance->Loser();
    }
    for (int step = 0; step < 8 && driver.State()["scene"] != "Menu"; ++step) {
        Do(driver, "wait 2");
        for (const char* leave : {"CollectCoin", "Exit", "Leave", "Done", "Close"})
            if (Controls(driver, leave)) {
                Do(driver, std::string("tap ") + leave);
                break;
            }
    }
    ToMenu(driver);
}

class LiveEventWalk : public testing::TestWithParam<const char*> {};

TEST_P(LiveEventWalk, IslandQuestFromItsIntroductionThroughWinsALossAndTheEndOfItsWindow) {
    const std::string language = GetParam();
    EventRun run(language, "<ancientClimbData><isUnlocked>true</isUnlocked></ancientClimbData>");
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    // The climb's start page (unlocked, first load) comes first; closing it uncovers the island's introduction.
    ASSERT_EQ(PageOf(driver), "StartAncientClimb");
    Tap(driver, "Back");
    EXPECT_EQ(driver.State()["controls"], nlohmann::json::array({"IslandQuest"})) << "only the lifted button";
    Shot(driver, "island-introduction-" + language);
    Tap(driver, "IslandQuest");
    ASSERT_EQ(PageOf(driver), "StartIslandQuest");
    Shot(driver, "island-start-" + language);
    Tap(driver, "Done", "2.5");
    ASSERT_EQ(PageOf(driver), "FindIslandQuest");
    EXPECT_EQ(driver.State()["userData"]["islandQuestData"]["isUnlocked"], true);
    Shot(driver, "island-search-" + language);
    Tap(driver, "Done");
    ASSERT_EQ(PageOf(driver), "IslandQuest");
    EXPECT_TRUE(Controls(driver, "HideInfo")) << "the first island opens with its explanation";
    Do(driver, "tap HideInfo");
    Shot(driver, "island-" + language);
    Tap(driver, "Back");
    ASSERT_EQ(PageOf(driver), "Menu");

    // Two wins: each pays the level's coins and the step's share of the crowd left, exactly once.
    for (int win = 1; win <= 2; ++win) {
        const int before = Coins(driver);
        const int levelCoins = LevelCoins(UserManager::Instance().GetLevel());
        PlayLevel(driver, true);
        ASSERT_EQ(PageOf(driver), "IslandQuest") << "the menu shows the walk after a counted win";
        const nlohmann::json quest = driver.State()["userData"]["islandQuestData"];
        EXPECT_EQ(quest["winStreak"], win);
        const int crowd = quest["playerCount"].get<int>();
        EXPECT_LT(crowd, 100);
        const int share = (win == 1 ? 1400 : 1800) / crowd;
        EXPECT_EQ(Coins(driver), before + levelCoins + share);
        Do(driver, "wait 4");
        Shot(driver, "island-win" + std::to_string(win) + "-" + language);
        ASSERT_TRUE(Controls(driver, "HideCollect"));
        Tap(driver, "HideCollect");
        EXPECT_EQ(Coins(driver), before + levelCoins + share) << "showing the share pays nothing more";
        ASSERT_EQ(PageOf(driver), "Menu");
    }
    // Opened again: the crowd stands still and nothing is collected.
    Tap(driver, "IslandQuest", "4");
    EXPECT_FALSE(Controls(driver, "HideCollect"));
    Tap(driver, "Back");

    // A loss ends the quest where it stood and starts the lose cool-down.
    int before = Coins(driver);
    PlayLevel(driver, false);
    ASSERT_EQ(PageOf(driver), "IslandQuest");
    nlohmann::json quest = driver.State()["userData"]["islandQuestData"];
    EXPECT_EQ(quest["winStreak"], 2);
    EXPECT_EQ(quest["isLoseReload"], true);
    EXPECT_EQ(Coins(driver), before);
    Do(driver, "wait 4");
    Shot(driver, "island-lost-" + language);
    Tap(driver, "Continue");
    Tap(driver, "IslandQuest");
    ASSERT_EQ(PageOf(driver), "LoseReloadIslandQuest");
    Shot(driver, "island-lose-reload-" + language);
    // The cool-down's end resets the quest and closes its page.
    Do(driver, "skip 1801");
    Do(driver, "wait 2");
    EXPECT_EQ(PageOf(driver), "Menu");
    quest = driver.State()["userData"]["islandQuestData"];
    EXPECT_EQ(quest["isStarted"], false);
    EXPECT_EQ(quest["winStreak"], 0);
    EXPECT_EQ(quest["playerCount"], 100);

    // A new quest, then its window runs out: the menu's button resets it.
    Tap(driver, "IslandQuest");
    ASSERT_EQ(PageOf(driver), "StartIslandQuest");
    Tap(driver, "Done", "2.5");
    Tap(driver, "Done");
    EXPECT_FALSE(Controls(driver, "HideInfo")) << "the explanation is only for the first time";
    Tap(driver, "Back");
    EXPECT_EQ(driver.State()["userData"]["islandQuestData"]["isStarted"], true);
    Do(driver, "skip 86401");
    Do(driver, "wait 2");
    EXPECT_EQ(driver.State()["userData"]["islandQuestData"]["isStarted"], false);
    before = Coins(driver);
    Tap(driver, "IslandQuest");
    EXPECT_EQ(PageOf(driver), "StartIslandQuest");
    EXPECT_EQ(Coins(driver), before);
    EXPECT_TRUE(driver.State()["errors"].empty()) << driver.State()["errors"].dump();
}

TEST_P(LiveEventWalk, AncientClimbFromItsIntroductionThroughAWonStageALostOneAndTheEndOfItsWindow) {
    const std::string language = GetParam();
    EventRun run(language, "<islandQuestData><isUnlocked>true</isUnlocked></islandQuestData>");
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    ASSERT_EQ(PageOf(driver), "StartIslandQuest");
    Tap(driver, "Back");
    EXPECT_EQ(driver.State()["controls"], nlohmann::json::array({"AncientClimb"}));
    Shot(driver, "climb-introduction-" + language);
    Tap(driver, "AncientClimb");
    ASSERT_EQ(PageOf(driver), "StartAncientClimb");
    Shot(driver, "climb-start-" + language);
    // Confirming opens the window and pays its start reward once.
    int before = Coins(driver);
    Do(driver, "tap Done");
    EXPECT_EQ(Coins(driver), before + 50);
    Do(driver, "wait 0.5");
    ASSERT_EQ(PageOf(driver), "FindAncientClimb");
    Shot(driver, "climb-search-" + language);
    Do(driver, "wait 2");
    ASSERT_EQ(PageOf(driver), "AncientClimb");
    nlohmann::json climb = driver.State()["userData"]["ancientClimbData"];
    EXPECT_EQ(climb["isUnlocked"], true);
    EXPECT_EQ(climb["startedStage"], "Stage1");
    EXPECT_EQ(climb["players"].size(), 4u);
    Tap(driver, "HideInfo", "2");
    Shot(driver, "climb-board-" + language);
    Tap(driver, "Back");

    // The first win climbs one ledge; the second wins the stage, shown and paid once.
    PlayLevel(driver, true);
    ASSERT_EQ(PageOf(driver), "AncientClimb");
    Do(driver, "wait 3");
    EXPECT_FALSE(Controls(driver, "HideCollect"));
    Tap(driver, "Back");
    before = Coins(driver);
    const int levelCoins = LevelCoins(UserManager::Instance().GetLevel());
    PlayLevel(driver, true);
    ASSERT_EQ(PageOf(driver), "AncientClimb");
    EXPECT_EQ(Coins(driver), before + levelCoins);
    // Closed and opened again inside its wait: the won stage is still paid once.
    Do(driver, "wait 0.5");
    Tap(driver, "Back", "0.5");
    Tap(driver, "AncientClimb", "3");
    Shot(driver, "climb-won-" + language);
    ASSERT_TRUE(Controls(driver, "HideCollect"));
    EXPECT_EQ(Coins(driver), before + levelCoins + 300);
    Tap(driver, "HideCollect");
    ASSERT_EQ(PageOf(driver), "StartAncientClimb") << "a decided race leads back to the start page";
    climb = driver.State()["userData"]["ancientClimbData"];
    EXPECT_EQ(climb["completedStage"], "Stage1");
    EXPECT_EQ(climb["isStarted"], false);
    EXPECT_EQ(Coins(driver), before + levelCoins + 300);

    // The second stage is lost: every rival has finished within the hour and the player has no win.
    before = Coins(driver);
    Do(driver, "tap Done");
    EXPECT_EQ(Coins(driver), before) << "no second start reward inside the window";
    Do(driver, "wait 3");
    EXPECT_EQ(driver.State()["userData"]["ancientClimbData"]["startedStage"], "Stage2");
    Do(driver, "skip 7200");
    Tap(driver, "Back");
    Tap(driver, "AncientClimb", "3");
    Shot(driver, "climb-lost-" + language);
    ASSERT_TRUE(Controls(driver, "HideTryAgain"));
    EXPECT_EQ(Coins(driver), before);
    Tap(driver, "HideTryAgain");
    climb = driver.State()["userData"]["ancientClimbData"];
    EXPECT_EQ(climb["startedStage"], "Stage1") << "the lost stage is raced again next time";
    EXPECT_EQ(climb["isStarted"], false);
    Tap(driver, "Back");

    // The window ends: the button's countdown resets the climb, and the next start opens a new window.
    Do(driver, "skip 86400");
    Do(driver, "wait 2");
    climb = driver.State()["userData"]["ancientClimbData"];
    EXPECT_EQ(climb["startedStage"], "None");
    EXPECT_EQ(climb["completedStage"], "None");
    before = Coins(driver);
    Tap(driver, "AncientClimb");
    ASSERT_EQ(PageOf(driver), "StartAncientClimb");
    Do(driver, "tap Done");
    EXPECT_EQ(Coins(driver), before + 50) << "a new window, a new start reward";
    EXPECT_TRUE(driver.State()["errors"].empty()) << driver.State()["errors"].dump();
}

TEST(LiveEventIntroductions, TwoDueAtOnceTakeTurnsSoThePlayerGetsThroughBoth) {
    EventRun run("en");
    Driver driver(run.options);
    ToMenu(driver);
    EXPECT_EQ(driver.State()["controls"], nlohmann::json::array({"IslandQuest"})) << "one dim, one lifted button";
    Tap(driver, "IslandQuest");
    Tap(driver, "Done", "2.5");
    Tap(driver, "Done");
    Do(driver, "tap HideInfo");
    Tap(driver, "Back");
    EXPECT_EQ(driver.State()["controls"], nlohmann::json::array({"AncientClimb"})) << "then the other one";
    Tap(driver, "AncientClimb");
    EXPECT_EQ(PageOf(driver), "StartAncientClimb");
}

TEST(AncientClimbBoard, AWonStageIsPaidOnceHoweverOftenItIsDecided) {
    // A race of Stage1 (goal 2) already won, waiting for its board.
    EventRun run("en",
                 "<ancientClimbData><isUnlocked>true</isUnlocked><isStarted>true</isStarted><startedStage>Stage1"
                 "</startedStage><winLevel>2</winLevel><endTime>2027-01-11T10:00:00+03:30</endTime></ancientClimbData>"
                 "<islandQuestData><isUnlocked>true</isUnlocked><isStarted>true</isStarted>"
                 "<endTime>2027-01-11T10:00:00+03:30</endTime></islandQuestData>");
    Driver driver(run.options);
    ToMenu(driver);
    const int before = Coins(driver);
    Tap(driver, "AncientClimb", "0.5");
    auto* board = dynamic_cast<AncientClimbController*>(PageManager::Instance->GetPageByName("AncientClimb"));
    ASSERT_NE(board, nullptr);
    board->ShowCollect(AncientStage::Stage1);
    board->ShowCollect(AncientStage::Stage1);
    Do(driver, "wait 3");  // and the board's own decision at the end of its climb
    EXPECT_EQ(Coins(driver), before + 300);
    EXPECT_TRUE(Controls(driver, "HideCollect"));
}

TEST(IslandCrowd, OneIconStandsForUpToFourPlayers) {
    const std::pair<int, int> cases[] = {{100, 25}, {97, 25}, {96, 24}, {80, 20}, {5, 2}, {1, 1}, {0, 0}};
    for (auto [players, icons] : cases) EXPECT_EQ(IslandQuestController::IconsFor(players), icons) << players;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LiveEventWalk, testing::Values("fa-IR", "en"));

}  // namespace
}  // namespace vorn
