// The battle pass and the quests as a player lives through them, through the headless player: the season end and
// the introductions, then a whole season and a whole week with a moving clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "drive/DriveSteps.h"
#include "drive/Driver.h"
#include "engine/text/Digits.h"
#include "level/Level.h"
#include "platform/TempFolder.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

int Coins(const nlohmann::json& state) {
    for (const auto& currency : state["userData"]["currencyData"]["currencies"])
        if (currency["type"] == "Coin") return currency["amount"].get<int>();
    return -1;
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
        ToMenu(driver);
        EXPECT_EQ(driver.State()["page"], "EndBattlePass");
        Tap(driver, "Done");
        nlohmann::json state = driver.State();
        EXPECT_EQ(state["page"], "UnclaimedBattlePass");
        coins = Coins(state);
        Tap(driver, "Claimed");
        state = driver.State();
        EXPECT_EQ(state["page"], "StartBattlePass");
        EXPECT_EQ(Coins(state), coins + 45 + 50);  // the free rewards of tiers 1 and 2
        EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    }
    // Closed on the new-season page; the next start says the season is over and goes straight to the new one.
    run.options.saveFile.clear();
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    EXPECT_EQ(driver.State()["page"], "EndBattlePass");
    Tap(driver, "Done");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "StartBattlePass");
    EXPECT_EQ(Coins(state), coins + 95);
    Tap(driver, "Done");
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

// A player at level 49 with the pass and the quests open, the season and the two quest rounds ending at the
// given times; the device's clock stands at 2027-01-10 10:00.
struct SeasonAndQuestsRun {
    TempFolder data;
    Driver::Options options;
    SeasonAndQuestsRun(const std::string& seasonEnd, const std::string& dailyEnd, const std::string& weeklyEnd) {
        std::filesystem::path save = data.Path() / "save.xml";
        std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>49</level>"
                               "</privateData><unlockedData><menuState>true</menuState></unlockedData><preferredData>"
                               "<language>en</language><rateUs>true</rateUs></preferredData><battlePassData><id>3</id>"
                               "<isUnlocked>true</isUnlocked><totalKey>16</totalKey><currentTier>3</currentTier>"
                               "<endTime>"
                            << seasonEnd
                            << "</endTime></battlePassData><questData><isUnlocked>true</isUnlocked><questTypes>"
                               "<QuestTypeData><questType>Daily</questType><endTime>"
                            << dailyEnd
                            << "</endTime></QuestTypeData><QuestTypeData><questType>Weekly</questType><endTime>"
                            << weeklyEnd << "</endTime></QuestTypeData></questTypes></questData></UserData>";
        options.dataFolder = (data.Path() / "store").string();
        options.saveFile = save.string();
    }
};

// The quests' roll-over comes first on the menu; once their page is closed the season's pages follow, each the
// page the state names, and the new season's Done ends them for good.
TEST(SeasonEndAfterQuests, TheSeasonPagesFollowTheQuestPageOnceAndLeadToTheMenu) {
    SeasonAndQuestsRun run("2027-01-03T10:00:00", "2027-01-09T00:00:00", "2027-01-05T00:00:00");
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    ASSERT_EQ(driver.State()["page"], "Quest");
    Tap(driver, "Back");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "EndBattlePass");
    EXPECT_TRUE(Shows(state, "Season Over")) << state["texts"].dump();
    Tap(driver, "Done");
    EXPECT_EQ(driver.State()["page"], "UnclaimedBattlePass");
    Tap(driver, "Claimed");
    state = driver.State();
    EXPECT_EQ(state["page"], "StartBattlePass");
    Shot(driver, "season-start-after-quests");
    Tap(driver, "Done", "2");
    state = driver.State();
    EXPECT_EQ(state["page"], "Menu");
    EXPECT_FALSE(Shows(state, "Season Over")) << "the season ends once: " << state["texts"].dump();
    EXPECT_EQ(state["userData"]["battlePassData"]["id"], 4);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// The season ends while the profile's editor stands over the profile: once the season's pages are done the menu is
// the page on screen and in the state, with no pop-up left behind that only stale back steps would close.
TEST(SeasonEndAfterQuests, TheSeasonEndingOverAPopUpOfAPopUpLeavesNoneOfThemOnScreen) {
    SeasonAndQuestsRun run("2027-01-10T11:00:00", "2027-01-10T10:30:00", "2027-01-12T00:00:00");
    Driver driver(run.options);
    ASSERT_TRUE(driver.Started());
    ToMenu(driver);
    ASSERT_EQ(driver.State()["page"], "Quest");
    Tap(driver, "Back");
    Tap(driver, "Profile");
    Tap(driver, "Edit");
    Do(driver, "skip 18000");
    Do(driver, "wait 2");
    ASSERT_EQ(driver.State()["page"], "EndBattlePass");
    Tap(driver, "Done");
    Tap(driver, "Claimed");
    Tap(driver, "Done", "2");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "Menu");
    const nlohmann::json& controls = state["controls"];
    EXPECT_EQ(std::count(controls.begin(), controls.end(), "Play"), 1) << controls.dump();
    EXPECT_EQ(std::count(controls.begin(), controls.end(), "Edit"), 0) << controls.dump();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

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
    ToMenu(driver);
    // Both features are due; only the pass's introduction is up, and only its bar can be reached.
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["controls"], nlohmann::json::array({"BattlePass"}));
    Tap(driver, "BattlePass");
    state = driver.State();
    EXPECT_EQ(state["page"], "BattlePass");
    EXPECT_EQ(state["controls"], nlohmann::json::array({"EndTutorial"}));
    EXPECT_TRUE(state["userData"]["battlePassData"]["isUnlocked"].get<bool>());
    Do(driver, "tap EndTutorial");
    Tap(driver, "Back");
    // Then the quests' introduction.
    EXPECT_EQ(driver.State()["controls"], nlohmann::json::array({"Quest"}));
    Tap(driver, "Quest");
    state = driver.State();
    EXPECT_EQ(state["page"], "Quest");
    EXPECT_TRUE(state["userData"]["questData"]["isUnlocked"].get<bool>());
    EXPECT_EQ(state["userData"]["questData"]["questTypes"].size(), 2u);
    EXPECT_TRUE(Shows(state, "Daily"));
    Do(driver, "tap WeeklyQuest");
    Tap(driver, "Back");
    state = driver.State();
    EXPECT_EQ(state["page"], "Menu");
    for (const char* control : {"BattlePass", "Quest", "Setting"})
        EXPECT_NE(state["controls"].dump().find(std::string("\"") + control + "\""), std::string::npos) << control;
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// --- A season and a week with a moving clock ---------------------------------------------------------------------

// The pass opens at level 5 here, so the shipped levels 5 to 10 carry it with their recorded solutions: 4 keys for
// each easy level won with time to spare, 5 for a medium one. Tiers fill at 4, 8, 13 and 21 keys.
constexpr const char* walkPass = R"({"battlePassValue": {"id": 1, "unlockLevel": 5, "tiers": [
  {"tier": 1, "requireKey": 4, "freeReward": {"rewardValue": {"type": "Coin", "amount": 40}},
   "premiumReward": {"rewardValue": {"type": "Coin", "amount": 100}}},
  {"tier": 2, "requireKey": 4, "freeReward": {"rewardValue": {"type": "Heart", "amount": 1}},
   "premiumReward": {"packType": "BasicPack", "rewardsValue": [{"type": "Coin", "amount": 30},
                                                              {"type": "HammerPowerUp", "amount": 1}]}},
  {"tier": 3, "requireKey": 5, "freeReward": {"rewardValue": {"type": "HammerPowerUp", "amount": 1}},
   "premiumReward": {"rewardValue": {"type": "Heart", "heartRewardType": "Hour", "amount": 2}}},
  {"tier": 4, "requireKey": 8, "freeReward": {"packType": "RarePack", "rewardsValue": [{"type": "Coin", "amount": 50},
                                                                                   {"type": "TimerBooster", "amount": 1}]},
   "premiumReward": {"rewardValue": {"type": "Coin", "amount": 200}}}],
  "levelKeyValue": [{"difficulty": "Easy", "receiveKey": 3, "bonusKey": 1},
                    {"difficulty": "Medium", "receiveKey": 4, "bonusKey": 1},
                    {"difficulty": "Hard", "receiveKey": 6, "bonusKey": 2},
                    {"difficulty": "VeryHard", "receiveKey": 8, "bonusKey": 3}],
  "bonusBank": {"rewards": [{"rewardValue": {"type": "Coin", "amount": 300}},
    {"packType": "EpicPack", "rewardsValue": [{"type": "Coin", "amount": 100},
                                              {"type": "CharacterPickerPowerUp", "amount": 1}]}]}}})";

// Quests open at level 5 too. Every daily task is done within three easy wins and is worth 20 daily and 10 weekly
// points; every weekly one within three wins as well, worth 40. Six daily tasks for five places leave one for a
// reroll.
constexpr const char* walkQuests = R"({"questValue": {"unlockLevel": 5, "questTypes": [
 {"questType": "Daily", "taskCount": 5, "questGift": [
   {"questStep": "One", "requirePoints": 20, "rewards": [{"rewardValue": {"type": "Coin", "amount": 100}}]},
   {"questStep": "Two", "requirePoints": 60, "rewards": [{"packType": "BasicPack", "rewardsValue": [
     {"type": "Coin", "amount": 30}, {"type": "HammerPowerUp", "amount": 1}]}]},
   {"questStep": "Three", "requirePoints": 100, "rewards": [{"rewardValue": {"type": "Coin", "amount": 200}},
     {"rewardValue": {"type": "TimerBooster", "amount": 1}}]}],
  "tasks": [
   {"id": 1, "taskType": "BeatLevel", "beatLevelTask": {"key": "TASK_BEAT_LEVEL", "icon": "art/icons/task-beat-level",
    "dailyPoint": 20, "weeklyPoint": 10, "levelCount": 1}},
   {"id": 2, "taskType": "BeatLevelDifficulty", "beatLevelDifficultyTask": {"key": "TASK_BEAT_LEVEL_DIFFICULTY",
    "icon": "art/icons/task-beat-level-difficulty", "dailyPoint": 20, "weeklyPoint": 10, "levelCount": 1,
    "levelDifficulty": "Easy"}},
   {"id": 3, "taskType": "CollectCoin", "collectCoinTask": {"key": "TASK_COLLECT_COIN",
    "icon": "art/icons/task-collect-coin", "dailyPoint": 20, "weeklyPoint": 10, "coinCount": 40}},
   {"id": 4, "taskType": "PlayLevelForTime", "playLevelForTimeTask": {"key": "TASK_PLAY_LEVEL_FOR_TIME",
    "icon": "art/icons/task-play-level-for-time", "dailyPoint": 20, "weeklyPoint": 10, "timeMinutes": 1}},
   {"id": 5, "taskType": "CollectAllVorn", "collectAllVornTask": {"key": "TASK_COLLECT_ALL_VORN",
    "icon": "art/icons/task-collect-all-vorn", "dailyPoint": 20, "weeklyPoint": 10, "vornCount": 4}},
   {"id": 6, "taskType": "BeatLevelLeftTime", "beatLevelLeftTimeTask": {"key": "TASK_BEAT_LEVEL_LEFT_TIME",
    "icon": "art/icons/task-beat-level-left-time", "dailyPoint": 20, "weeklyPoint": 10, "levelCount": 1,
    "leftTimeSeconds": 20}}]},
 {"questType": "Weekly", "taskCount": 3, "questGift": [
   {"questStep": "One", "requirePoints": 40, "rewards": [{"rewardValue": {"type": "Coin", "amount": 60}}]},
   {"questStep": "Two", "requirePoints": 100, "rewards": [{"packType": "BasicPack", "rewardsValue": [
     {"type": "Coin", "amount": 40}, {"type": "ScissorBooster", "amount": 1}]}]},
   {"questStep": "Three", "requirePoints": 170, "rewards": [{"rewardValue": {"type": "Coin", "amount": 150}}]}],
  "tasks": [
   {"id": 101, "taskType": "BeatLevel", "beatLevelTask": {"key": "TASK_BEAT_LEVEL", "icon": "art/icons/task-beat-level",
    "weeklyPoint": 40, "levelCount": 3}},
   {"id": 102, "taskType": "CollectCoin", "collectCoinTask": {"key": "TASK_COLLECT_COIN",
    "icon": "art/icons/task-collect-coin", "weeklyPoint": 40, "coinCount": 100}},
   {"id": 103, "taskType": "ReachLevel", "reachLevelTask": {"key": "TASK_REACH_LEVEL",
    "icon": "art/icons/task-reach-level", "weeklyPoint": 40, "levelValue": 2}},
   {"id": 104, "taskType": "BeatLevelDifficulty", "beatLevelDifficultyTask": {"key": "TASK_BEAT_LEVEL_DIFFICULTY",
    "icon": "art/icons/task-beat-level-difficulty", "weeklyPoint": 40, "levelCount": 2,
    "levelDifficulty": "Easy"}}]}]}})";

// What the player owns, as the saved tree says.
struct Balance {
    int coins = 0, hearts = 0, maxHeart = 0, hammer = 0, picker = 0, timer = 0, scissor = 0;
    bool unlimitedHearts = false;
    bool operator==(const Balance&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Balance& b) {
    return out << "{coins " << b.coins << ", hearts " << b.hearts << "/" << b.maxHeart
               << (b.unlimitedHearts ? " unlimited" : "") << ", hammer " << b.hammer << ", picker " << b.picker
               << ", timer " << b.timer << ", scissor " << b.scissor << "}";
}

int Stock(const nlohmann::json& list, const std::string& type) {
    for (const auto& entry : list)
        if (entry["type"] == type) return entry["amount"].get<int>();
    return 0;
}

Balance BalanceOf(const nlohmann::json& state) {
    const nlohmann::json& user = state["userData"];
    const nlohmann::json& wallet = user["currencyData"];
    const nlohmann::json& unlocked = user["unlockedData"];
    Balance b;
    b.coins = Stock(wallet["currencies"], "Coin");
    b.hearts = Stock(wallet["currencies"], "Heart");
    b.maxHeart = wallet["maxHeart"].get<int>();
    b.unlimitedHearts = wallet["isInfinityHeart"].get<bool>();
    b.hammer = Stock(unlocked["unlockedPowerUps"], "Hammer");
    b.picker = Stock(unlocked["unlockedPowerUps"], "CharacterPicker");
    b.timer = Stock(unlocked["unlockedBooster"], "Timer");
    b.scissor = Stock(unlocked["unlockedBooster"], "Scissor");
    return b;
}

// The walk's player owns two of every booster and power-up already, so the levels' own introductions of them
// stay out of the walk.
constexpr const char* startingStock =
    "<unlockedPowerUps>"
    "<PowerUpData><type>Hammer</type><amount>2</amount></PowerUpData>"
    "<PowerUpData><type>TimeFreezer</type><amount>2</amount></PowerUpData>"
    "<PowerUpData><type>CharacterPicker</type><amount>2</amount></PowerUpData>"
    "</unlockedPowerUps><unlockedBooster>"
    "<BoosterData><type>Timer</type><amount>2</amount></BoosterData>"
    "<BoosterData><type>Scissor</type><amount>2</amount></BoosterData>"
    "</unlockedBooster>";

// A player at level 5 with the menu open, one feature's config replaced.
class LiveWalk {
  public:
    LiveWalk(const std::string& language, const std::string& configName, const std::string& config)
        : language(language) {
        const std::filesystem::path configs = data.Path() / "assets/configs";
        std::filesystem::create_directories(configs);
        std::ofstream(configs / (configName + ".json")) << config;
        const std::filesystem::path save = data.Path() / "save.xml";
        std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>5</level>"
                               "</privateData><unlockedData><menuState>true</menuState>"
                            << startingStock
                            << "</unlockedData>"
                               "<preferredData><language>"
                            << language << "</language><rateUs>true</rateUs></preferredData></UserData>";
        Driver::Options options;
        options.dataFolder = (data.Path() / "store").string();
        options.saveFile = save.string();
        options.assetsFolder = (data.Path() / "assets").string();
        driver = std::make_unique<Driver>(options);
    }

    bool Started() const { return driver->Started(); }
    nlohmann::json Do(const std::string& command) { return vorn::Do(*driver, command); }
    nlohmann::json State() { return driver->State(); }
    std::string Page() { return State()["page"].get<std::string>(); }
    Balance Owned() { return BalanceOf(State()); }
    nlohmann::json Pass() { return State()["userData"]["battlePassData"]; }
    nlohmann::json Quest(const std::string& type) {
        const nlohmann::json state = State();
        for (const auto& quest : state["userData"]["questData"]["questTypes"])
            if (quest["questType"] == type) return quest;
        return {};
    }
    // How many controls of that name a tap reaches now.
    int Reaches(const std::string& name) {
        const nlohmann::json controls = State()["controls"];
        return static_cast<int>(std::count_if(controls.begin(), controls.end(), [&](const nlohmann::json& c) {
            const std::string control = c.get<std::string>();
            return control == name || control.rfind(name + "#", 0) == 0;
        }));
    }
    bool Shows(const std::string& text) {
        const std::string shown = text::LocalizeDigits(text, language);
        const nlohmann::json state = State();
        for (const auto& label : state["texts"])
            if (label.get<std::string>() == shown) return true;
        return false;
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("VORN_SHOTS"))
            Do(std::string("shot ") + folder + "/" + name + "-" + language + ".png");
    }
    int Level() { return State()["userData"]["privateData"]["level"].get<int>(); }
    static int LevelCoins(int level) {
        auto data = UserManager::Instance().GetLevel(level);
        return data && data->level ? data->level->winerCoin : 0;
    }

    // Wins the player's level with its recorded solution and collects its coins on the result page.
    void Win() {
        for (const char* command :
             {"tap Play", "wait 0.5", "tap Play#1", "until gameState Available", "solve", "until gameState Winning",
              "wait 1", "tap CollectCoin", "until scene Menu", "wait 1"})
            Do(command);
    }
    // Makes the first of the solution's drags, lets the clock run out and gives the level up.
    void Lose() {
        char file[16];
        std::snprintf(file, sizeof file, "%03d.json", Level());
        std::ifstream in(std::filesystem::path(VORN_ASSETS_DIR) / "levels" / file);
        const std::string firstDrag = nlohmann::json::parse(in)["solution"][0].get<std::string>();
        for (const std::string& command :
             {std::string("tap Play"), std::string("wait 0.5"), std::string("tap Play#1"),
              std::string("until gameState Available"), "drag " + firstDrag, std::string("wait 30"),
              std::string("until gameState Losing"), std::string("wait 1"), std::string("tap Exit"),
              std::string("wait 1"), std::string("tap Close"), std::string("until scene Menu"), std::string("wait 1")})
            Do(command);
    }

  private:
    TempFolder data;
    std::string language;
    std::unique_ptr<Driver> driver;
};

class LiveSeasonWalk : public testing::TestWithParam<const char*> {};

TEST_P(LiveSeasonWalk, ThePassFromItsIntroductionThroughEveryKindOfClaimALossAndTheEndOfItsSeason) {
    LiveWalk walk(GetParam(), "BattlePassConfigs", walkPass);
    ASSERT_TRUE(walk.Started());
    walk.Do("until scene Menu");
    walk.Do("wait 1");
    // The introduction: the menu dimmed, the pass's bar lifted above it and nothing else in reach.
    EXPECT_EQ(walk.State()["controls"], nlohmann::json::array({"BattlePass"}));
    walk.Shot("pass-introduction");
    Balance owned = walk.Owned();
    walk.Do("tap BattlePass");
    walk.Do("wait 1");
    ASSERT_EQ(walk.Page(), "BattlePass");
    EXPECT_EQ(walk.State()["controls"], nlohmann::json::array({"EndTutorial"}));
    walk.Shot("pass-tutorial");
    walk.Do("tap EndTutorial");
    EXPECT_EQ(walk.Reaches("Claim"), 0) << "nothing is complete before the first win";
    walk.Do("tap Back");
    walk.Do("wait 1");
    EXPECT_EQ(walk.Reaches("Play"), 1) << "the introduction is over";
    EXPECT_EQ(walk.Owned(), owned);

    // Level 5, easy and won with time to spare: 3 keys and 1 more, which fill tier 1.
    owned.coins += LiveWalk::LevelCoins(walk.Level());
    walk.Win();
    nlohmann::json pass = walk.Pass();
    EXPECT_EQ(pass["totalKey"], 4);
    EXPECT_EQ(pass["currentTier"], 2);
    EXPECT_EQ(pass["currentKey"], 0);
    EXPECT_EQ(walk.State()["userData"]["runtimeData"]["newKeyCount"], 0) << "the won keys have flown into the bar";
    EXPECT_TRUE(walk.Shows("0/4"));
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("tap BattlePass");
    walk.Do("wait 1");
    ASSERT_EQ(walk.Reaches("Claim"), 1) << "tier 1's free cell; its premium cell stays locked";
    walk.Do("tap Claim");
    owned.coins += 40;
    EXPECT_EQ(walk.Owned(), owned);
    EXPECT_EQ(walk.Pass()["freeClaimedId"], nlohmann::json::array({1}));
    EXPECT_EQ(walk.Reaches("Claim"), 0) << "a claimed cell gives once";
    walk.Do("tap Back");
    walk.Do("wait 1");

    // A lost level costs a heart and brings no keys.
    owned.hearts -= 1;
    walk.Lose();
    EXPECT_EQ(walk.Pass()["totalKey"], 4);
    EXPECT_EQ(walk.Level(), 6);
    EXPECT_EQ(walk.Owned(), owned);

    // Level 6 fills tier 2, whose free heart makes up for the lost one.
    owned.coins += LiveWalk::LevelCoins(walk.Level());
    walk.Win();
    EXPECT_EQ(walk.Pass()["currentTier"], 3);
    walk.Do("tap BattlePass");
    walk.Do("wait 1");
    walk.Do("tap Claim");
    owned.hearts += 1;
    EXPECT_EQ(walk.Owned(), owned);
    // The premium track from its panel: a heart slot more, and the premium cells of the complete tiers open.
    walk.Do("tap Activate");
    walk.Shot("pass-activate");
    walk.Do("tap ReceiveData");
    walk.Do("wait 1");
    owned.maxHeart += 1;
    owned.hearts += 1;
    EXPECT_EQ(walk.Owned(), owned);
    EXPECT_TRUE(walk.Pass()["isPremium"].get<bool>());
    EXPECT_EQ(walk.Reaches("Activate"), 0);
    ASSERT_EQ(walk.Reaches("Claim"), 2);
    walk.Do("tap Claim");
    owned.coins += 100;
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("tap Claim");  // tier 2's pack: paid at the claim, then shown
    owned.coins += 30;
    owned.hammer += 1;
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("wait 1");
    walk.Shot("pass-pack");
    walk.Do("tap CloseCollected");
    EXPECT_EQ(walk.Owned(), owned) << "closing the cards pays nothing more";
    EXPECT_EQ(walk.Pass()["premiumClaimedId"], nlohmann::json::array({1, 2}));
    walk.Do("tap Back");
    walk.Do("wait 1");

    // Levels 7 (easy) and 8 (medium) bring 4 and 5 keys: tier 3 complete, 4 of tier 4's 8 keys.
    for (int win = 0; win < 2; ++win) {
        owned.coins += LiveWalk::LevelCoins(walk.Level());
        walk.Win();
    }
    pass = walk.Pass();
    EXPECT_EQ(pass["totalKey"], 17);
    EXPECT_EQ(pass["currentTier"], 4);
    EXPECT_EQ(pass["currentKey"], 4);
    EXPECT_TRUE(walk.Shows("4/8"));
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("tap BattlePass");
    walk.Do("wait 1");
    walk.Do("tap Claim");
    owned.hammer += 1;
    walk.Do("tap Claim");
    owned.unlimitedHearts = true;
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("tap Back");
    walk.Do("wait 1");

    // Level 9 brings 5 keys where 4 are missing: the last tier fills and the extra key is dropped.
    owned.coins += LiveWalk::LevelCoins(walk.Level());
    walk.Win();
    pass = walk.Pass();
    EXPECT_EQ(pass["totalKey"], 21);
    EXPECT_EQ(pass["currentTier"], 5);
    walk.Do("tap BattlePass");
    walk.Do("wait 1");
    EXPECT_FALSE(walk.Shows("4/8") || walk.Shows("0/8")) << "no key progress past the last tier";
    walk.Shot("pass-complete");
    ASSERT_EQ(walk.Reaches("Claim"), 2);
    walk.Do("tap Claim#1");  // tier 4's premium coins; its free pack is left for the season's end
    owned.coins += 200;
    walk.Do("tap ClaimBonusBank");
    owned.coins += 300 + 100;
    owned.picker += 1;
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("wait 1");
    walk.Do("tap CloseCollected");
    EXPECT_EQ(walk.Reaches("ClaimBonusBank"), 0) << "the bank opens once a season";
    EXPECT_EQ(walk.Pass()["premiumClaimedId"], nlohmann::json::array({1, 2, 3, 4, 5}));
    walk.Do("tap Back");
    walk.Do("wait 1");
    // Level 10 adds nothing to a finished pass.
    owned.coins += LiveWalk::LevelCoins(walk.Level());
    walk.Win();
    EXPECT_EQ(walk.Pass()["totalKey"], 21);
    EXPECT_EQ(walk.Owned(), owned);

    // The season (to 2027-02-02) runs out while the menu is open; its pages lead into the next one.
    walk.Do("skip 2000000");
    walk.Do("wait 2");
    ASSERT_EQ(walk.Page(), "EndBattlePass");
    owned.unlimitedHearts = false;  // two hours are long gone
    EXPECT_EQ(walk.Owned(), owned);
    walk.Shot("pass-end");
    walk.Do("tap Done");
    walk.Do("wait 1");
    ASSERT_EQ(walk.Page(), "UnclaimedBattlePass");
    walk.Shot("pass-unclaimed");
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("tap Claimed");
    walk.Do("wait 1");
    owned.coins += 50;
    owned.timer += 1;
    EXPECT_EQ(walk.Owned(), owned);
    ASSERT_EQ(walk.Page(), "StartBattlePass");
    walk.Shot("pass-start");
    walk.Do("tap Done");
    walk.Do("wait 2");
    EXPECT_EQ(walk.Page(), "Menu");
    owned.maxHeart -= 1;  // the premium slot goes with the season
    owned.hearts -= 1;
    EXPECT_EQ(walk.Owned(), owned);
    pass = walk.Pass();
    EXPECT_EQ(pass["id"], 2);
    EXPECT_EQ(pass["currentTier"], 1);
    EXPECT_EQ(pass["totalKey"], 0);
    EXPECT_FALSE(pass["isPremium"].get<bool>());
    EXPECT_TRUE(pass["freeClaimedId"].empty());
    EXPECT_TRUE(pass["premiumClaimedId"].empty());
    EXPECT_EQ(pass["endTime"].get<std::string>().substr(0, 10), "2027-03-04");
    EXPECT_TRUE(walk.Shows("0/4"));
    EXPECT_TRUE(walk.Shows(std::to_string(owned.hearts))) << "the heart counter follows the smaller maximum";
    EXPECT_TRUE(walk.Shows(std::to_string(owned.coins))) << "and the coin counter the last grant";
    const nlohmann::json state = walk.State();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// A milestone's gifts, by the points that reach it.
struct Milestone {
    int points;
    Balance gift;
};

TEST_P(LiveSeasonWalk, TheQuestsFromTheirIntroductionThroughRerollsALossClaimsAndTheirRollOver) {
    LiveWalk walk(GetParam(), "QuestConfigs", walkQuests);
    ASSERT_TRUE(walk.Started());
    walk.Do("until scene Menu");
    walk.Do("wait 1");
    EXPECT_EQ(walk.State()["controls"], nlohmann::json::array({"Quest"}));
    walk.Shot("quest-introduction");
    Balance owned = walk.Owned();
    walk.Do("tap Quest");
    walk.Do("wait 1");
    ASSERT_EQ(walk.Page(), "Quest");
    nlohmann::json daily = walk.Quest("Daily"), weekly = walk.Quest("Weekly");
    ASSERT_EQ(daily["tasks"].size(), 5u);
    ASSERT_EQ(weekly["tasks"].size(), 3u);
    EXPECT_EQ(daily["tasks"][4]["state"], "Lock");
    EXPECT_EQ(daily["endTime"].get<std::string>().substr(0, 16), "2027-01-11T10:00");
    EXPECT_EQ(weekly["endTime"].get<std::string>().substr(0, 16), "2027-01-17T10:00");
    walk.Shot("quest-daily");

    // No video to give, or one closed early: the task stays, and the player is back on the quest page.
    const nlohmann::json drawn = daily["tasks"];
    walk.Do("ads off");
    walk.Do("tap Reroll");
    walk.Do("wait 1");
    EXPECT_EQ(walk.Page(), "NoAds");
    walk.Do("tap Done");
    walk.Do("wait 1");
    EXPECT_EQ(walk.Page(), "Quest");
    walk.Do("ads on");
    walk.Do("tap Reroll");
    walk.Do("wait 1");
    walk.Shot("quest-ad");
    walk.Do("tap CloseAd");
    walk.Do("wait 1");
    EXPECT_EQ(walk.Page(), "CancelAds");
    walk.Do("tap Done");
    walk.Do("wait 1");
    EXPECT_EQ(walk.Page(), "Quest");
    EXPECT_EQ(walk.Quest("Daily")["tasks"], drawn);
    // Watched to its end, the video swaps the first task for the one pool task not drawn.
    walk.Do("tap Reroll");
    walk.Do("wait 4");
    walk.Do("tap CloseAd");
    walk.Do("wait 1");
    const nlohmann::json rerolled = walk.Quest("Daily")["tasks"];
    int unused = 21;  // 1 + 2 + ... + 6, less the five drawn
    for (const auto& task : drawn) unused -= task["id"].get<int>();
    EXPECT_EQ(rerolled[0]["id"], unused);
    EXPECT_EQ(rerolled[0]["state"], "Active");
    for (int i = 1; i < 5; ++i) EXPECT_EQ(rerolled[i], drawn[i]) << i;
    EXPECT_EQ(walk.Owned(), owned);
    walk.Do("tap Back");
    walk.Do("wait 1");

    // A lost level counts only as time played.
    owned.hearts -= 1;
    walk.Lose();
    EXPECT_EQ(walk.Owned(), owned);
    const nlohmann::json afterLoss = walk.Quest("Daily");
    for (const auto& task : afterLoss["tasks"]) {
        const bool timeTask = task["id"] == 4 && task["state"] != "Lock";
        EXPECT_EQ(task["points"], timeTask ? 60 : 0) << task.dump();
        EXPECT_EQ(task["state"] == "Complete", timeTask) << task.dump();
    }

    // Three wins, each followed by every claim it made possible; each milestone pays at the claim that reaches it.
    const Milestone dailyGifts[] = {
        {20, {.coins = 100}}, {60, {.coins = 30, .hammer = 1}}, {100, {.coins = 200, .timer = 1}}};
    const Milestone weeklyGifts[] = {{40, {.coins = 60}}, {100, {.coins = 40, .scissor = 1}}, {170, {.coins = 150}}};
    int dailyPoints = 0, weeklyPoints = 0;
    auto pay = [&](const Milestone(&gifts)[3], int before, int after) {
        bool paid = false;
        for (const Milestone& m : gifts)
            if (before < m.points && m.points <= after) {
                owned.coins += m.gift.coins;
                owned.hammer += m.gift.hammer;
                owned.timer += m.gift.timer;
                owned.scissor += m.gift.scissor;
                paid = true;
            }
        return paid;
    };
    auto claimAll = [&](const std::string& tab, int dailyWorth, int weeklyWorth) {
        walk.Do("tap " + tab);
        for (int guard = 0; guard < 6 && walk.Reaches("Claim") > 0; ++guard) {
            walk.Do("tap Claim");
            const int daily = std::min(dailyPoints + dailyWorth, 100),
                      weekly = std::min(weeklyPoints + weeklyWorth, 170);
            const bool gifts = pay(dailyGifts, dailyPoints, daily) | pay(weeklyGifts, weeklyPoints, weekly);
            dailyPoints = daily;
            weeklyPoints = weekly;
            EXPECT_EQ(walk.Quest("Daily")["points"], dailyPoints);
            EXPECT_EQ(walk.Quest("Weekly")["points"], weeklyPoints);
            EXPECT_EQ(walk.Owned(), owned) << "gifts are paid at the claim";
            walk.Do("wait 2");  // the bars fill, then the gifts show
            EXPECT_EQ(walk.Reaches("CloseCollected"), gifts ? 1 : 0) << dailyPoints << " " << weeklyPoints;
            if (gifts) {
                if (dailyPoints == 100) walk.Shot("quest-gifts");
                walk.Do("tap CloseCollected");
            }
            EXPECT_EQ(walk.Owned(), owned);
        }
    };
    for (int win = 0; win < 3; ++win) {
        owned.coins += LiveWalk::LevelCoins(walk.Level());
        walk.Win();
        EXPECT_EQ(walk.Page(), "Quest") << "the menu opens the quests when a task waits to be claimed";
        if (walk.Page() != "Quest") {
            walk.Do("tap Quest");
            walk.Do("wait 1");
        }
        claimAll("DailyQuest", 20, 10);
        claimAll("WeeklyQuest", 0, 40);
        walk.Do("tap Back");
        walk.Do("wait 1");
    }
    daily = walk.Quest("Daily");
    weekly = walk.Quest("Weekly");
    EXPECT_EQ(daily["points"], 100);
    EXPECT_EQ(daily["collectedStep"], "Three");
    EXPECT_EQ(weekly["points"], 170);
    EXPECT_EQ(weekly["collectedStep"], "Three");
    for (const auto& task : daily["tasks"]) EXPECT_EQ(task["state"], "Collected") << task.dump();
    for (const auto& task : weekly["tasks"]) EXPECT_EQ(task["state"], "Collected") << task.dump();
    EXPECT_EQ(walk.Owned(), owned);

    // The day ends while the page is open on the weekly tab: the daily quest starts anew there and then,
    // and the week keeps its points.
    walk.Do("tap Quest");
    walk.Do("wait 1");
    walk.Do("tap WeeklyQuest");
    walk.Do("wait 2");
    walk.Do("skip 86400");
    walk.Do("wait 2");
    walk.Do("tap DailyQuest");
    walk.Do("wait 1");
    EXPECT_EQ(walk.Reaches("Reroll"), 4) << "the new day's four open tasks, on the page as it stands";
    daily = walk.Quest("Daily");
    EXPECT_EQ(daily["points"], 0);
    EXPECT_EQ(daily["collectedStep"], "Nune");
    EXPECT_EQ(daily["endTime"].get<std::string>().substr(0, 16), "2027-01-12T10:00");
    ASSERT_EQ(daily["tasks"].size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(daily["tasks"][i]["state"], i < 4 ? "Active" : "Lock");
    EXPECT_EQ(walk.Quest("Weekly")["points"], 170);
    walk.Shot("quest-new-day");
    walk.Do("tap Back");
    walk.Do("wait 1");
    // And the week, ended while the page was closed: the next visit finds it new.
    walk.Do("skip 518400");
    walk.Do("tap Quest");
    walk.Do("wait 1");
    weekly = walk.Quest("Weekly");
    EXPECT_EQ(weekly["points"], 0);
    EXPECT_EQ(weekly["collectedStep"], "Nune");
    EXPECT_EQ(weekly["endTime"].get<std::string>().substr(0, 16), "2027-01-24T10:00");
    for (const auto& task : weekly["tasks"]) EXPECT_EQ(task["state"], "Active") << task.dump();
    EXPECT_EQ(walk.Quest("Daily")["endTime"].get<std::string>().substr(0, 16), "2027-01-18T10:00");
    owned.hearts += 1;  // the heart lost to the time-out has long come back
    EXPECT_EQ(walk.Owned(), owned) << "a roll-over gives nothing";
    const nlohmann::json state = walk.State();
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, LiveSeasonWalk, testing::Values("fa-IR", "en"));

}  // namespace
}  // namespace vorn
