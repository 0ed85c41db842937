// The faults the abuse runs found, each as the smallest case that shows it.
#include <gtest/gtest.h>

#include <fstream>

#include "abuse/DriveProcess.h"
#include "drive/Driver.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace vorn {
namespace {

nlohmann::json Play(Driver& driver, const std::vector<std::string>& commands) {
    for (const std::string& command : commands) {
        nlohmann::json reply = driver.Execute(command);
        EXPECT_TRUE(reply["ok"].get<bool>()) << command << ": " << reply.dump();
    }
    return driver.State();
}

int Amount(const nlohmann::json& list, const std::string& type) {
    for (const auto& item : list)
        if (item["type"] == type) return item["amount"];
    return -1;
}

// A saved game spoilt outside the game with counts below zero: each is taken as 0, and the log says so.
TEST(FoundFaults, CountsBelowZeroInASavedGameAreTakenAsZero) {
    TempFolder folder;
    std::ofstream(folder.Path() / "save.xml")
        << R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>3</level></privateData>)"
           R"(<unlockedData><menuState>true</menuState><unlockedPowerUps><PowerUpData><type>Hammer</type>)"
           R"(<amount>-2147483648</amount></PowerUpData></unlockedPowerUps><unlockedBooster><BoosterData>)"
           R"(<type>Timer</type><amount>-1</amount></BoosterData></unlockedBooster></unlockedData>)"
           R"(<currencyData><currencies><Currency><type>Coin</type><amount>-50</amount></Currency>)"
           R"(<Currency><type>Heart</type><amount>-2</amount></Currency></currencies></currencyData>)"
           R"(<battlePassData><totalKey>-7</totalKey><currentKey>-1</currentKey></battlePassData></UserData>)";
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    std::vector<std::string> warnings;
    int sink = log::AddSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    {
        Driver driver(options);
        ASSERT_TRUE(driver.Started()) << driver.StartError();
        nlohmann::json saved = Play(driver, {"until scene Menu"})["userData"];
        EXPECT_EQ(Amount(saved["currencyData"]["currencies"], "Coin"), 0);
        EXPECT_GE(Amount(saved["currencyData"]["currencies"], "Heart"), 0);  // the refill clock may add some
        EXPECT_EQ(Amount(saved["unlockedData"]["unlockedPowerUps"], "Hammer"), 0);
        EXPECT_EQ(Amount(saved["unlockedData"]["unlockedBooster"], "Timer"), 0);
        EXPECT_EQ(saved["battlePassData"]["totalKey"], 0);
        EXPECT_EQ(saved["battlePassData"]["currentKey"], 0);
    }
    log::RemoveSink(sink);
    int told = 0;
    for (const std::string& line : warnings) told += line.find("the saved UserData holds") != std::string::npos;
    EXPECT_EQ(told, 6) << testing::PrintToString(warnings);
}

// Configs whose fault once left the game running wrongly: an empty store list kept the loading screen up for
// ever, and a faulty integrity setting let the game play on without saving anything. Each now ends the game
// with the file named.
struct ConfigCase {
    const char* name;
    const char* file;
    const char* text;
};

class FaultyConfigTest : public testing::TestWithParam<ConfigCase> {};

TEST_P(FaultyConfigTest, EndsTheGameNamingTheFile) {
    TempFolder folder;
    const std::filesystem::path config = folder.Path() / "assets" / GetParam().file;
    std::filesystem::create_directories(config.parent_path());
    std::ofstream(config) << GetParam().text;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.assetsFolder = (folder.Path() / "assets").string();
    std::vector<std::string> logged;
    int sink = log::AddSink([&](log::Level level, std::string_view line) {
        if (level != log::Level::Info) logged.emplace_back(line);
    });
    {
        Driver driver(options);
        ASSERT_TRUE(driver.Started()) << driver.StartError();
        driver.Execute("wait 5");
        EXPECT_TRUE(driver.Failed()) << "the game went on: " << driver.State()["scene"].dump();
    }
    log::RemoveSink(sink);
    bool named = false;
    for (const std::string& line : logged) named = named || line.find(GetParam().file) != std::string::npos;
    EXPECT_TRUE(named) << testing::PrintToString(logged);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, FaultyConfigTest,
    testing::Values(ConfigCase{"TruncatedStoreList", "configs/services/MarketplaceManager.json",
                               R"({"marketplaces": [)"},
                    ConfigCase{"EmptyStoreList", "configs/services/MarketplaceManager.json", R"({"marketplaces": []})"},
                    ConfigCase{"SevenSalts", "configs/SaveConfigs.json",
                               R"({"privateKey": "abcdefghijklmnopqrstuvwxyz0", "keys": ["salt-zero", "salt-one1",
                                   "salt-two22", "salt-three", "salt-four4", "salt-five55", "salt-six666"]})"}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

// The headless player taps a control by the name `state` lists it under: with the booster page over the menu,
// the page's Play is listed as "Play" and a tap on "Play" starts the level (it once hit the covered menu button).
TEST(FoundFaults, ATapTakesTheNameThatStateLists) {
    TempFolder folder;
    std::ofstream(folder.Path() / "save.xml")
        << R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>3</level></privateData>)"
           R"(<unlockedData><menuState>true</menuState></unlockedData></UserData>)";
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    nlohmann::json booster = Play(driver, {"until scene Menu", "tap Play", "until page Booster"});
    std::vector<std::string> controls = booster["controls"];
    ASSERT_EQ(std::count(controls.begin(), controls.end(), "Play"), 1) << booster["controls"].dump();
    Play(driver, {"tap Play", "until scene Game"});
}

// A start refused for a faulty level file (after the saved game was stored) leaves the data folder free for the
// next start in the same process, which keeps that saved game.
TEST(FoundFaults, ARefusedStartLeavesTheDataFolderFree) {
    TempFolder folder;
    std::ofstream(folder.Path() / "level.json") << "{";
    std::ofstream(folder.Path() / "save.xml")
        << R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>3</level></privateData></UserData>)";
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.levelFile = (folder.Path() / "level.json").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    {
        Driver refused(options);
        ASSERT_FALSE(refused.Started());
        EXPECT_NE(refused.StartError().find("level file"), std::string::npos) << refused.StartError();
    }
    options.levelFile.clear();
    options.saveFile.clear();
    Driver again(options);
    ASSERT_TRUE(again.Started()) << again.StartError();
    EXPECT_EQ(Play(again, {"until gameState Available"})["level"], 3);
}

// The headless player's replies are valid JSON whatever bytes they quote: a reply that once quoted bytes that are
// not UTF-8 ended the player.
TEST(FoundFaults, TheHeadlessPlayerRepliesInValidJsonWhateverItQuotes) {
    TempFolder folder;
    DriveProcess game({"--data", (folder.Path() / "data").string()}, (folder.Path() / "drive.log").string());
    ASSERT_TRUE(game.Send("tap \xff\xfe\xc0Play"));
    std::optional<std::string> reply = game.Reply(60);
    ASSERT_TRUE(reply) << "the player ended";
    nlohmann::json parsed = nlohmann::json::parse(*reply);  // strict: it throws on bytes that are not UTF-8
    EXPECT_FALSE(parsed["ok"].get<bool>());
    EXPECT_NE(parsed["error"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << *reply;
    ASSERT_TRUE(game.Send("state"));
    EXPECT_TRUE(game.Reply(60)) << "the player goes on after it";
    EXPECT_EQ(game.Finish(30), 0);
}

}  // namespace
}  // namespace vorn
