// The battle pass's season end and the quest page as a player lives through them, through the headless player.
#include <gtest/gtest.h>

#include <fstream>

#include "drive/Driver.h"
#include "platform/TempFolder.h"

namespace vorn {
namespace {

nlohmann::json Do(Driver& driver, const std::string& command) {
    nlohmann::json reply = driver.Execute(command);
    EXPECT_TRUE(reply["ok"].get<bool>()) << command << ": " << reply.dump();
    return reply;
}

int Coins(const nlohmann::json& state) {
    for (const auto& currency : state["userData"]["currencyData"]["currencies"])
        if (currency["type"] == "Coin") return currency["amount"].get<int>();
    return -1;
}

bool Shows(const nlohmann::json& state, const std::string& text) {
    for (const auto& shown : state["texts"])
        if (shown.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// A player at level 35 whose season ended on 2027-01-05, with tiers 1 and 2 complete and nothing claimed.
struct SeasonRun {
    TempFolder data;
    Driver::Options options;
    explicit SeasonRun(const std::string& language) {
        std::filesystem::path save = data.Path() / "save.xml";
        std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>35</level>"
                               "</privateData><unlockedData><menuState>true</menuState></unlockedData><preferredData>"
                               "<language>"
                            << language
                            << "</language><rateUs>true</rateUs></preferredData><battlePassData><id>3</id>"
                               "<isUnlocked>true</isUnlocked><totalKey>16</totalKey><currentTier>3</currentTier>"
                               "<endTime>2027-01-05T00:00:00</endTime></battlePassData></UserData>";
        options.dataFolder = (data.Path() / "store").string();
        options.saveFile = save.string();
    }
};

class SeasonEndWalk : public testing::TestWithParam<const char*> {};

TEST_P(SeasonEndWalk, LeftRewardsArePaidOnceEvenWhenTheGameClosesBeforeTheNextSeason) {
    SeasonRun run(GetParam());
    int coins = 0;
    {
        Driver driver(run.options);
        ASSERT_TRUE(driver.Started());
        Do(driver, "until scene Menu");
        Do(driver, "wait 1");
        EXPECT_EQ(driver.State()["page"], "EndBattlePass");
        Do(driver, "tap Done");
        Do(driver, "wait 1");
        nlohmann::json state = driver.State();
        EXPECT_EQ(state["page"], "UnclaimedBattlePass");
        coins = Coins(state);
        Do(driver, "tap Claimed");
        Do(driver, "wait 1");
        state = driver.State();
        EXPECT_EQ(state["page"], "StartBattlePass");
        EXPECT_EQ(Coins(state), coins + 45 + 50);  // the free rewards of tiers 1 and 2
        EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    }
    // Closed on the new-season page; the next start says the season is over and goes straight to the new one.
    run.options.saveFile.clear();
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    Do(driver, "until scene Menu");
    Do(driver, "wait 1");
    EXPECT_EQ(driver.State()["page"], "EndBattlePass");
    Do(driver, "tap Done");
    Do(driver, "wait 1");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "StartBattlePass");
    EXPECT_EQ(Coins(state), coins + 95);
    Do(driver, "tap Done");
    Do(driver, "wait 1");
    state = driver.State();
    EXPECT_EQ(state["page"], "Menu");
    const nlohmann::json& pass = state["userData"]["battlePassData"];
    EXPECT_EQ(pass["id"], 4);
    EXPECT_EQ(pass["totalKey"], 0);
    EXPECT_TRUE(pass["freeClaimedId"].empty());
    EXPECT_EQ(Coins(state), coins + 95);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonEndWalk, testing::Values("fa-IR", "en"));

TEST(PassQuestWalk, IntroductionsComeOneAtATimeAndEachPageOpensItsFeature) {
    TempFolder data;
    std::filesystem::path save = data.Path() / "save.xml";
    std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>35</level>"
                           "</privateData><unlockedData><menuState>true</menuState></unlockedData><preferredData>"
                           "<language>en</language><rateUs>true</rateUs></preferredData></UserData>";
    Driver::Options options;
    options.dataFolder = (data.Path() / "store").string();
    options.saveFile = save.string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started());
    Do(driver, "until scene Menu");
    Do(driver, "wait 1");
    // Both features are due; only the pass's introduction is up, and only its bar can be reached.
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["controls"], nlohmann::json::array({"BattlePass"}));
    Do(driver, "tap BattlePass");
    Do(driver, "wait 1");
    state = driver.State();
    EXPECT_EQ(state["page"], "BattlePass");
    EXPECT_EQ(state["controls"], nlohmann::json::array({"EndTutorial"}));
    EXPECT_TRUE(state["userData"]["battlePassData"]["isUnlocked"].get<bool>());
    Do(driver, "tap EndTutorial");
    Do(driver, "tap Back");
    Do(driver, "wait 1");
    // Then the quests' introduction.
    EXPECT_EQ(driver.State()["controls"], nlohmann::json::array({"Quest"}));
    Do(driver, "tap Quest");
    Do(driver, "wait 1");
    state = driver.State();
    EXPECT_EQ(state["page"], "Quest");
    EXPECT_TRUE(state["userData"]["questData"]["isUnlocked"].get<bool>());
    EXPECT_EQ(state["userData"]["questData"]["questTypes"].size(), 2u);
    EXPECT_TRUE(Shows(state, "Daily"));
    Do(driver, "tap WeeklyQuest");
    Do(driver, "tap Back");
    Do(driver, "wait 1");
    state = driver.State();
    EXPECT_EQ(state["page"], "Menu");
    for (const char* control : {"BattlePass", "Quest", "Setting"})
        EXPECT_NE(state["controls"].dump().find(std::string("\"") + control + "\""), std::string::npos) << control;
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

}  // namespace
}  // namespace vorn
