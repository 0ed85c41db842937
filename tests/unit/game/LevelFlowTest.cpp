// A level played through the headless player: the real scene, the real pointer, small boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "creatures/CharacterManager.h"
#include "drive/DriveSteps.h"
#include "drive/Driver.h"
#include "engine/text/Digits.h"
#include "game/GameManager.h"
#include "meta/currency/CoinController.h"
#include "meta/menu/MenuController.h"
#include "platform/TempFolder.h"
#include "ui/PageManager.h"

namespace vorn {
namespace {

// One red Vorn of three cells two steps below its hole; "0,2 0,0 3,0" takes it in by the head.
constexpr const char* smallLevel = R"({
  "levelNumber": 4, "levelDifficulty": "Easy", "levelTime": 20,
  "map": ["...r",
          "....",
          "....",
          "....",
          "...."],
  "legend": {"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}},
  "characters": [{"normalCharacterValue": {"colorType": "Red", "positions": [[1, 3], [1, 4], [1, 5]]}}],
  "solution": ["0,2 0,0 3,0"]
})";

// A saved game past the tutorials, with the menu still locked so that start-up goes into the level.
constexpr const char* savedGame =
    R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>4</level></privateData></UserData>)";

class LevelFlowTest : public testing::Test {
  protected:
    void Start(int framesPerSecond = 60, const char* level = smallLevel) {
        std::ofstream(folder.Path() / "level.json") << level;
        std::ofstream(folder.Path() / "save.xml") << savedGame;
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();
        options.levelFile = (folder.Path() / "level.json").string();
        options.saveFile = (folder.Path() / "save.xml").string();
        options.framesPerSecond = framesPerSecond;
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Started()) << driver->StartError();
        Do("until gameState Available");
    }
    nlohmann::json Do(const std::string& command) {
        nlohmann::json reply = driver->Execute(command);
        EXPECT_TRUE(reply["ok"].get<bool>()) << command << ": " << reply.dump();
        return reply;
    }
    nlohmann::json State() { return driver->State(); }
    int Hearts(const nlohmann::json& state) {
        for (const auto& currency : state["userData"]["currencyData"]["currencies"])
            if (currency["type"] == "Heart") return currency["amount"];
        return -1;
    }

    TempFolder folder;
    std::unique_ptr<Driver> driver;
};

TEST_F(LevelFlowTest, TheRecordedDragWinsAndTheWinIsSavedOnce) {
    Start();
    nlohmann::json before = State();
    EXPECT_EQ(before["level"], 4);
    EXPECT_EQ(before["vorns"].size(), 1u);
    Do("solve");
    Do("until gameState Winning");
    nlohmann::json after = State();
    EXPECT_TRUE(after["vorns"].empty());
    EXPECT_EQ(after["page"], "Result");
    EXPECT_EQ(after["userData"]["privateData"]["level"], 5);
    EXPECT_EQ(Hearts(after), Hearts(before));
    int wins = 0;
    for (const auto& event : after["analytics"]) wins += event == nlohmann::json({"Level", "4", "Win"});
    EXPECT_EQ(wins, 1);
}

TEST(LevelFlow, StraightIntoTheNextLevelTheCoinCounterShowsTheWholeBalance) {
    TempFolder folder;
    Driver::Options options;
    options.dataFolder = folder.Path().string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    for (const char* command : {"until gameState Available", "solve", "until gameState Winning", "wait 1",
                                "tap CollectCoin", "until gameState Available"})
        ASSERT_TRUE(driver.Execute(command)["ok"].get<bool>()) << command;
    nlohmann::json now = driver.State();
    ASSERT_EQ(now["level"], 2) << "a first player goes from level 1 straight into level 2";
    int coins = 0;
    for (const auto& currency : now["userData"]["currencyData"]["currencies"])
        if (currency["type"] == "Coin") coins = currency["amount"];
    const std::string shown = now["texts"][0];
    EXPECT_EQ(shown, text::LocalizeDigits(std::to_string(coins), "fa-IR")) << "the won coins are not shown missing";
}

// Back on the menu after a win, the counter first shows the balance without the won coins and counts them in.
TEST(LevelFlow, TheWonCoinsCountUpOnTheMenuAfterTheLevel) {
    TempFolder folder;
    std::ofstream(folder.Path() / "level.json") << smallLevel;
    std::ofstream(folder.Path() / "save.xml")
        << R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>4</level></privateData>)"
           R"(<unlockedData><menuState>true</menuState></unlockedData><preferredData><language>en</language>)"
           R"(</preferredData></UserData>)";
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.levelFile = (folder.Path() / "level.json").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    for (const char* command :
         {"until scene Menu", "tap Play", "until page Booster", "tap Play", "until gameState Available", "solve",
          "until gameState Winning", "wait 1", "tap CollectCoin", "until scene Menu"})
        ASSERT_TRUE(driver.Execute(command)["ok"].get<bool>()) << command;
    int balance = 0;
    const nlohmann::json menuState = driver.State();
    for (const auto& currency : menuState["userData"]["currencyData"]["currencies"])
        if (currency["type"] == "Coin") balance = currency["amount"];
    auto* menu = dynamic_cast<MenuController*>(PageManager::Instance->GetPageByName("Menu"));
    ASSERT_TRUE(menu && menu->coinController && menu->coinController->coinText);
    std::vector<int> shown;  // the counter every tenth of a second
    for (int i = 0; i < 40; ++i) {
        shown.push_back(std::stoi(menu->coinController->coinText->Text()));
        if (i == 12) Shot(driver, "menu-coins-counting-up");
        Do(driver, "wait 0.1");
    }
    EXPECT_EQ(shown.front(), balance - 40) << testing::PrintToString(shown);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](int n) { return n > balance - 40 && n < balance; }))
        << "it counts up: " << testing::PrintToString(shown);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), balance);
}

// Every purchase sends "UpdatePowerUp", which restarts the clock; not while the shop still covers the level.
TEST_F(LevelFlowTest, TheClockStaysPausedWhileTheShopCoversTheLevel) {
    Start();
    Do("drag 0,2 1,2");
    Do("tap Shop");
    nlohmann::json shop = State();
    ASSERT_EQ(shop["page"], "Shop");
    EXPECT_EQ(shop["gameState"], "Pausing");
    const int left = shop["gameTime"];
    const nlohmann::json wallet = shop["userData"]["currencyData"];
    for (const char* buy : {"tap Buy#0", "tap Buy#1", "tap Buy#2"}) {
        driver->Execute(buy);  // some may be refused for want of coins; none may start the clock
        Do("wait 2");
        nlohmann::json now = State();
        EXPECT_EQ(now["gameState"], "Pausing") << buy;
        EXPECT_EQ(now["gameTime"], left) << buy;
    }
    EXPECT_NE(State()["userData"]["currencyData"], wallet) << "something was bought";
    Do("tap Back");
    EXPECT_EQ(State()["gameState"], "Playing") << "closing the shop restarts the clock";
}

TEST(LevelFlow, ALevelFileAloneOnAFirstRunIsPlayedAsThePlayersLevel) {
    TempFolder folder;
    std::ofstream(folder.Path() / "level.json") << smallLevel;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.levelFile = (folder.Path() / "level.json").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    ASSERT_TRUE(driver.Execute("until gameState Available")["ok"].get<bool>());
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["level"], 4);
    EXPECT_EQ(state["userData"]["privateData"]["level"], 4);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// The same drags win at any frame rate: every step makes its jump exactly once.
class FrameRateTest : public LevelFlowTest, public testing::WithParamInterface<int> {};

TEST_P(FrameRateTest, TheSameDragsWin) {
    Start(GetParam());
    Do("solve");
    Do("until gameState Winning");
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, testing::Values(15, 30, 60, 240));

TEST_F(LevelFlowTest, RunningOutOfTimeOpensTheLoserViewAndKeepsTheHeartUntilTheLevelIsGivenUp) {
    Start();
    Do("drag 0,2 1,2");  // the first move starts the clock
    nlohmann::json playing = State();
    EXPECT_EQ(playing["gameState"], "Playing");
    Do("until gameState Losing");
    nlohmann::json lost = State();
    EXPECT_EQ(lost["gameTime"], 0);
    Do("wait 1");
    EXPECT_EQ(State()["page"], "Result");
    EXPECT_EQ(Hearts(State()), Hearts(playing)) << "nothing is spent while keep playing is offered";
}

// A level ends once: the last Vorn's win survives whatever comes in the half second before the result page.
TEST_F(LevelFlowTest, AWinIsNotUndoneByLeavingDuringItsPause) {
    Start();
    nlohmann::json before = State();
    Do("solve");
    GameManager* game = GameManager::Instance;
    ASSERT_NE(game, nullptr);
    game->LoseGame();  // as the leave page or quitting would
    game->StartTimer();
    Do("wait 2");
    nlohmann::json after = State();
    EXPECT_EQ(after["gameState"], "Winning");
    EXPECT_EQ(after["userData"]["privateData"]["level"], 5);
    EXPECT_EQ(Hearts(after), Hearts(before));
}

// A blue Vorn beside its hole starts the clock; a red one of twenty cells, its head beside its own hole, takes
// most of a second to pour in.
constexpr const char* longPourLevel = R"({
  "levelNumber": 4, "levelDifficulty": "Easy", "levelTime": 2,
  "map": ["r..........",
          "...........",
          "...........",
          "b.........."],
  "legend": {"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
             "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}}},
  "characters": [
    {"normalCharacterValue": {"colorType": "Red", "positions": [[2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1], [8, 1],
      [9, 1], [10, 1], [11, 1], [11, 2], [10, 2], [9, 2], [8, 2], [7, 2], [6, 2], [5, 2], [4, 2], [3, 2], [2, 2]]}},
    {"normalCharacterValue": {"colorType": "Blue", "positions": [[2, 4], [3, 4]]}}],
  "solution": ["1,3 0,3", "1,0 0,0"]
})";

// The last Vorn's pour may end after the tick that ran the clock out, in the pause before "Time's up" would come
// up: the level is won all the same, and the result page shows the win. The red Vorn is sent in later and later.
TEST_F(LevelFlowTest, AVornThatFinishesAfterTheTimeRanOutWinsTheLevel) {
    int afterTheLoss = 0;
    for (const char* delay : {"0", "0.2", "0.4", "0.45", "0.5", "0.55"}) {
        SCOPED_TRACE(std::string("red sent in after ") + delay + " s");
        driver.reset();
        Start(60, longPourLevel);
        const int hearts = Hearts(State());
        Do("drag 1,3 0,3");
        Do(std::string("wait ") + delay);
        Do("drag 1,0 0,0");
        nlohmann::json poured = State();
        ASSERT_TRUE(poured["vorns"].empty()) << "the red Vorn went in before the loss";
        const bool late = poured["gameState"] == "Losing";
        if (late) ++afterTheLoss;
        Do("wait 1.5");
        nlohmann::json won = State();
        EXPECT_EQ(won["gameState"], "Winning");
        EXPECT_EQ(won["page"], "Result");
        EXPECT_EQ(won["userData"]["privateData"]["level"], 5);
        EXPECT_EQ(Hearts(won), hearts);
        const std::string controls = won["controls"].dump();
        EXPECT_NE(controls.find("\"CollectCoin\""), std::string::npos) << controls;
        EXPECT_EQ(controls.find("\"Exit\""), std::string::npos) << "no loser view over the win: " << controls;
        const std::string sounds = won["sounds"].dump();
        EXPECT_EQ(sounds.find("SFX_Lose"), std::string::npos) << sounds;
        if (late) Shot(*driver, std::string("result-late-win-") + delay);
    }
    EXPECT_GE(afterTheLoss, 2) << "some pours end after the loss tick";
}

// Should the roster report the last Vorn only once the loser view is up, that view turns into the win too.
TEST_F(LevelFlowTest, AWinReportedOverTheLoserViewTurnsItIntoTheWin) {
    Start();
    Do("drag 0,2 0,1");
    GameManager* game = GameManager::Instance;
    ASSERT_NE(game, nullptr);
    game->Loser();
    Do("wait 1");
    ASSERT_NE(State()["controls"].dump().find("\"KeepPlaying\""), std::string::npos);
    game->Winer();
    Do("wait 1");
    nlohmann::json won = State();
    EXPECT_EQ(won["gameState"], "Winning");
    EXPECT_EQ(won["userData"]["privateData"]["level"], 5);
    const std::string controls = won["controls"].dump();
    EXPECT_NE(controls.find("\"CollectCoin\""), std::string::npos) << controls;
    EXPECT_EQ(controls.find("\"KeepPlaying\""), std::string::npos) << controls;
}

// Every shipped level is won by its recorded solution, in the real game, with no error logged. The first levels
// run here; tools/levels/replay (called by ./test) plays all of them with the release build.
class ShippedLevelTest : public testing::TestWithParam<int> {};

// A level that brings a power-up first shows its unlock page, which waits for the player's tap.
bool UnlocksPowerUp(int level) {
    std::ifstream in(std::filesystem::path(VORN_ASSETS_DIR) / "levels" / fmt::format("{:03d}.json", level));
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    return file.is_object() && file.value("unlockPowerUp", "None") != "None";
}

TEST_P(ShippedLevelTest, ItsSolutionWins) {
    TempFolder folder;
    std::ofstream(folder.Path() / "save.xml")
        << R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>)" << GetParam()
        << "</level></privateData></UserData>";
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    std::vector<std::string> commands = {"until gameState Available", "solve", "until gameState Winning"};
    if (UnlocksPowerUp(GetParam())) commands.insert(commands.begin(), {"until page UnlockPowerUp", "tap Done"});
    for (const std::string& command : commands) {
        nlohmann::json reply = driver.Execute(command);
        ASSERT_TRUE(reply["ok"].get<bool>()) << "level " << GetParam() << ": " << command << ": " << reply.dump();
    }
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["level"], GetParam());
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::Range(1, 11));

}  // namespace
}  // namespace vorn
