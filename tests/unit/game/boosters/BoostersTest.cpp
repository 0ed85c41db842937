// Boosters, power-ups and the win-streak gift as a player meets them, through the headless player.
#include <gtest/gtest.h>

#include <fstream>

#include "drive/DriveSteps.h"
#include "drive/Driver.h"
#include "game/powerups/UnlockPowerUpController.h"
#include "platform/TempFolder.h"

namespace vorn {
namespace {

// One level of 5 x 4: a red hole at the top left, a plain block at (2, 1), and one red Vorn of `length`
// cells along the bottom row, its head at the left.
std::string LevelFile(int number, int length, const std::string& extra = "") {
    // Cells are written counting from 1 with y = 4 as the bottom row: length 2 gives
    // "[1,4],[2,4]". The driver and its state count from 0, so the same Vorn is read back as
    // [[0,3],[1,3]] and is dragged from 0,3. The map is 5 cells wide, so a length above 5 would
    // run off the board.
    std::string positions;
    for (int i = 0; i < length; ++i) positions += (i ? "," : "") + std::string("[") + std::to_string(i + 1) + ",4]";
    // `extra` is pasted in after the characters array, inside the outermost object, so it must
    // bring its own leading comma and be a top-level entry, such as `, "unlockPowerUp": "Hammer"`.
    return R"({"levelNumber": )" + std::to_string(number) +
           R"(, "levelDifficulty": "Easy", "levelTime": 60, "map": ["r....", "..#..", ".....", "....."],
  "legend": {"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}},
  "characters": [{"normalCharacterValue": {"colorType": "Red", "positions": [)" +
           positions + "]}}]" + extra + "}";
}

// A saved game at `level` (menu unlocked) playing the one level of LevelFile, with `records` added.
struct LevelRun {
    // The paths in `options` point into this folder, so a test declares its run before the driver;
    // locals are destroyed in reverse order and the folder then outlives the driver.
    TempFolder data;
    Driver::Options options;
    LevelRun(int level, const std::string& records, int vornLength = 2, const std::string& language = "en",
             const std::string& levelExtra = "") {
        std::filesystem::path save = data.Path() / "save.xml", levelPath = data.Path() / "level.json";
        // The unnamed stream closes at the end of the statement, so the whole file is on disk
        // before a driver opens it. `records` goes in unescaped as a sibling of privateData and
        // must be well-formed XML.
        std::ofstream(save) << "<?xml version=\"1.0\" encoding=\"utf-16\"?><UserData><privateData><level>" << level
                            << "</level></privateData><preferredData><language>" << language
                            << "</language><rateUs>true</rateUs></preferredData>" << records << "</UserData>";
        // The level file carries the same number as the saved game, so the level the player has
        // reached is the one that was written here.
        std::ofstream(levelPath) << LevelFile(level, vornLength, levelExtra);
        options.dataFolder = (data.Path() / "store").string();
        options.saveFile = save.string();
        options.levelFile = levelPath.string();
    }
};

// Both arguments are ready-made records, joined by plain concatenation. An empty string leaves an
// empty list, which is how a test starts with nothing unlocked.
std::string Unlocked(const std::string& powerUps, const std::string& boosters = "") {
    return "<unlockedData><menuState>true</menuState><unlockedPowerUps>" + powerUps +
           "</unlockedPowerUps><unlockedBooster>" + boosters + "</unlockedBooster></unlockedData>";
}
// `amount` is the stock the tests count down, `value` the strength of one use: a TimeFreezer with
// value 10 holds the clock for 10 seconds.
std::string PowerUp(const std::string& type, int amount, int value) {
    return "<PowerUpData><type>" + type + "</type><amount>" + std::to_string(amount) + "</amount><value>" +
           std::to_string(value) + "</value></PowerUpData>";
}
// Same shape as a power-up record but under its own element name. For the Timer, `value` is the
// seconds one charge adds to the level.
std::string Booster(const std::string& type, int amount, int value) {
    return "<BoosterData><type>" + type + "</type><amount>" + std::to_string(amount) + "</amount><value>" +
           std::to_string(value) + "</value></BoosterData>";
}
// Hearts are written next to the coins, so the saved currency list holds both kinds.
std::string Coins(int coins) {
    return "<currencyData><currencies><Currency><type>Heart</type><amount>5</amount></Currency><Currency><type>Coin"
           "</type><amount>" +
           std::to_string(coins) + "</amount></Currency></currencies></currencyData>";
}

// Looks the type up in the named list of the saved data. A type without a record gives -1, which
// keeps "not unlocked" apart from "unlocked with an empty stock", which is 0.
int Stock(const nlohmann::json& state, const char* list, const std::string& type) {
    for (const auto& entry : state["userData"]["unlockedData"][list])
        if (entry["type"] == type) return entry["amount"].get<int>();
    return -1;
}
int PowerUps(const nlohmann::json& state, const std::string& type) {
    return Stock(state, "unlockedPowerUps", type);
}
int Boosters(const nlohmann::json& state, const std::string& type) {
    return Stock(state, "unlockedBooster", type);
}
// As with Stock, -1 means that there is no coin record, while 0 is an empty purse.
int CoinsOf(const nlohmann::json& state) {
    for (const auto& entry : state["userData"]["currencyData"]["currencies"])
        if (entry["type"] == "Coin") return entry["amount"].get<int>();
    return -1;
}
// Compares whole events, so the number of parts and their order count: {"PowerUp", "Use"} does not
// match a sent {"PowerUp", "Use", "Hammer"}.
bool Sent(const nlohmann::json& state, const std::vector<std::string>& event) {
    for (const auto& each : state["analytics"])
        if (each.get<std::vector<std::string>>() == event) return true;
    return false;
}
// The state leaves out controls that are covered by something else, so false can mean hidden or
// covered, not just absent.
bool HasControl(const nlohmann::json& state, const std::string& name) {
    for (const auto& control : state["controls"])
        if (control == name) return true;
    return false;
}

// From the menu through the "Booster" page (choosing `boosters`) into the level, until it is playable.
void EnterLevel(Driver& driver, const std::vector<std::string>& boosters = {}) {
    // The scene is awaited by condition, not by a fixed time, and the short wait after it lets the
    // menu settle before the first tap.
    Do(driver, "until scene Menu");
    Do(driver, "wait 0.5");
    Tap(driver, "Play", "0.5");
    // A failed ASSERT leaves this helper only; the calling test carries on with its next
    // statement.
    ASSERT_EQ(driver.State()["page"], "Booster");
    // Each tap toggles a booster, so a name given twice would end up unchosen.
    for (const std::string& booster : boosters) Do(driver, "tap " + booster);
    Do(driver, "tap Play#1");  // the menu's own play button stands beneath
    // Available means that the level can be played but its clock has not started; the first press
    // moves it on to Playing.
    Do(driver, "until gameState Available");
}

// Follows one stock of 2 through both outcomes: arming takes it to 1, cancelling back to 2, arming
// again to 1, and breaking a block leaves it there.
TEST(PowerUps, AnArmedHammerCancelledGivesItsChargeBackAndAHammerBreaksTheTappedBlock) {
    LevelRun run(8, Unlocked(PowerUp("Hammer", 2, 1)));
    Driver driver(run.options);
    EnterLevel(driver);
    Do(driver, "tap Hammer");
    // State() is a snapshot, so it has to be fetched again after every step whose effect is
    // checked.
    nlohmann::json state = driver.State();
    EXPECT_EQ(PowerUps(state, "Hammer"), 1) << "a charge is taken when armed";
    EXPECT_EQ(state["gameState"], "Playing") << "the first press starts the clock";
    EXPECT_TRUE(HasControl(state, "CancelPowerUp"));
    EXPECT_FALSE(HasControl(state, "Hammer")) << "the hint covers the bar while armed: one charge pending";
    // A drag with a single cell presses and releases on that cell, which makes it a tap on the
    // board.
    Do(driver, "drag 0,3");  // a tap on a Vorn does not break anything, nor move it
    EXPECT_EQ(driver.State()["vorns"][0]["cells"], nlohmann::json::parse("[[0,3],[1,3]]"));
    Do(driver, "tap CancelPowerUp");
    state = driver.State();
    EXPECT_EQ(PowerUps(state, "Hammer"), 2) << "cancelling gives the charge back";
    // Arming alone must not count as a use; the event belongs to the moment the block breaks.
    EXPECT_FALSE(Sent(state, {"PowerUp", "Use", "Hammer"}));

    // Row 1 of the board is y = 1 and the block is its third character, x = 2. Without this step
    // the later break could not be credited to the hammer.
    Do(driver, "drag 2,1");  // not armed: the block stays
    EXPECT_EQ(driver.State()["board"][1], "..#..");
    Do(driver, "tap Hammer");
    Do(driver, "drag 2,1");
    state = driver.State();
    EXPECT_EQ(state["board"][1], ".....") << "the tapped block is a path now";
    EXPECT_EQ(PowerUps(state, "Hammer"), 1) << "the used charge stays spent";
    EXPECT_TRUE(Sent(state, {"PowerUp", "Use", "Hammer"})) << state["analytics"].dump();
    EXPECT_TRUE(HasControl(state, "Hammer")) << "the bar is back";
    // The head climbs the left column from (0,3) to the red hole at (0,0). This shows that
    // breaking a block also ends the armed state, in which a Vorn would not move.
    Do(driver, "drag 0,3 0,2 0,1 0,0");
    EXPECT_TRUE(driver.State()["vorns"].empty()) << "the Vorns move again after the hammer";
    EXPECT_TRUE(driver.State()["errors"].empty()) << driver.State()["errors"].dump();
}

// The charge goes when the picker is armed and must not be taken a second time when the Vorn is
// picked: 2 becomes 1 and stays 1.
TEST(PowerUps, AnArmedPickerTakesTheTappedVornIntoItsHoleForOneCharge) {
    LevelRun run(8, Unlocked(PowerUp("CharacterPicker", 2, 1)));
    Driver driver(run.options);
    EnterLevel(driver);
    Do(driver, "tap CharacterPicker");
    EXPECT_EQ(PowerUps(driver.State(), "CharacterPicker"), 1) << "a charge is taken when armed";
    Do(driver, "drag 0,3");  // a tap on the Vorn's head picks it
    // The Vorn needs time to travel into its hole before the board is empty.
    Do(driver, "wait 2");
    nlohmann::json state = driver.State();
    EXPECT_TRUE(state["vorns"].empty()) << "the picked Vorn went into its hole: " << state["vorns"].dump();
    EXPECT_EQ(PowerUps(state, "CharacterPicker"), 1) << "one pick, one charge";
    // It was the level's one Vorn, so picking it also wins the level.
    EXPECT_EQ(state["gameState"], "Winning");
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

// The times are chosen around the freezer's 10 seconds: 9.5 seconds in, the clock must still
// stand, and 2 seconds later, at 11.5, it must have moved.
TEST(PowerUps, TheFreezerHoldsTheClockForItsSecondsThenFreesTheButton) {
    LevelRun run(8, Unlocked(PowerUp("TimeFreezer", 2, 10)));
    Driver driver(run.options);
    EnterLevel(driver);
    Do(driver, "tap TimeFreezer");
    nlohmann::json state = driver.State();
    // Read straight after the tap, as the reference for both clock checks below.
    const int frozenAt = state["gameTime"].get<int>();
    EXPECT_EQ(PowerUps(state, "TimeFreezer"), 1);
    // The event calls this power-up FreezingTime, while its button and its stock record are named
    // TimeFreezer.
    EXPECT_TRUE(Sent(state, {"PowerUp", "Use", "FreezingTime"}));
    Do(driver, "tap TimeFreezer");  // a second freeze cannot start during the first
    Do(driver, "wait 9.5");
    state = driver.State();
    EXPECT_EQ(state["gameTime"], frozenAt) << "frozen for the freezer's 10 s";
    EXPECT_EQ(PowerUps(state, "TimeFreezer"), 1) << "the press during the freeze took nothing";
    Do(driver, "wait 2");
    const int running = driver.State()["gameTime"].get<int>();
    EXPECT_LT(running, frozenAt) << "the clock runs again after the freeze";
    // The same tap that was ignored during the freeze now takes the last charge, 1 to 0.
    Do(driver, "tap TimeFreezer");
    EXPECT_EQ(PowerUps(driver.State(), "TimeFreezer"), 0) << "the end of the freeze freed the button";
}

// The purchase adds 3 to an empty stock and takes 360 of the 400 coins, which leaves 40.
TEST(PowerUps, AnEmptyStockIsBoughtForCoinsOnThePowerUpPageOrSendsThePlayerToTheShop) {
    LevelRun run(8, Unlocked(PowerUp("CharacterPicker", 0, 1)) + Coins(400));
    Driver driver(run.options);
    EnterLevel(driver);
    // With no stock the tap opens the purchase page instead of arming the picker.
    Do(driver, "tap CharacterPicker");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["page"], "PowerUp");
    // The page shows the player-facing name, Magnet, not the CharacterPicker of the records.
    EXPECT_TRUE(Shows(state, "Magnet")) << state["texts"].dump();
    EXPECT_TRUE(Shows(state, "X3"));
    EXPECT_TRUE(Shows(state, "360"));
    Shot(driver, "PowerUp-picker-en");
    // The clock is compared across 2 seconds with the page open; a running clock would have lost
    // at least one.
    const int paused = state["gameTime"].get<int>();
    Do(driver, "wait 2");
    EXPECT_EQ(driver.State()["gameTime"], paused) << "the page pauses the level";
    Tap(driver, "Buy", "0.5");
    state = driver.State();
    EXPECT_EQ(state["page"], "GameUI");
    EXPECT_EQ(CoinsOf(state), 40);
    EXPECT_EQ(PowerUps(state, "CharacterPicker"), 3);
    EXPECT_TRUE(Sent(state, {"PowerUp", "Buy", "CharacterPicker"}));
}

// One purchase page serves boosters and power-ups alike, so it is opened first from the Booster
// page for scissors, then from inside the level for the hammer. The first purchase uses up the
// coins, which sets up the refusal of the second.
TEST(PowerUps, ThePurchasePageSellsWhatItWasOpenedForAndTooFewCoinsOpenTheShop) {
    LevelRun run(8, Unlocked(PowerUp("Hammer", 0, 1), Booster("Scissor", 0, 1)) + Coins(250));
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Play", "0.5");
    // A booster without stock opens the purchase page when tapped, rather than being chosen.
    Tap(driver, "Scissor", "0.5");
    nlohmann::json state = driver.State();
    ASSERT_EQ(state["page"], "PowerUp");
    EXPECT_TRUE(Shows(state, "Scissors"));
    Shot(driver, "PowerUp-scissor-en");
    Do(driver, "tap Buy");  // exactly the 250 it costs
    Do(driver, "wait 0.5");
    state = driver.State();
    EXPECT_EQ(state["page"], "Booster") << "back to the page that asked";
    EXPECT_EQ(Boosters(state, "Scissor"), 3);
    EXPECT_EQ(CoinsOf(state), 0);
    EXPECT_TRUE(Sent(state, {"Booster", "Buy", "Scissor"}));
    Do(driver, "tap Play#1");
    Do(driver, "until gameState Available");
    Tap(driver, "Hammer", "0.5");
    EXPECT_EQ(driver.State()["page"], "PowerUp") << "the same page, now for the hammer";
    EXPECT_TRUE(Shows(driver.State(), "Hammer"));
    // The purse is at 0 by now, so Buy must lead to the shop and leave the hammer's stock at 0.
    Tap(driver, "Buy", "0.5");
    state = driver.State();
    EXPECT_EQ(state["page"], "Shop") << "too few coins";
    EXPECT_EQ(PowerUps(state, "Hammer"), 0);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
}

TEST(PowerUps, TheButtonsStayHiddenOnTheFirstLevelsAndLockBelowTheirUnlockLevel) {
    {
        // The inner scope ends the first driver and removes its folder before the second run
        // begins.
        LevelRun run(4, Unlocked(""));
        Driver driver(run.options);
        Do(driver, "until scene Menu");
        Tap(driver, "Play", "0.5");
        Do(driver, "tap Play#1");
        Do(driver, "until page GameUI");  // level 4 has a tutorial of its own
        Do(driver, "wait 1");
        nlohmann::json state = driver.State();
        // On level 4 the buttons are not there at all; on level 9 below, the hammer's button is
        // shown but locked.
        for (const char* name : {"TimeFreezer", "Hammer", "CharacterPicker"}) EXPECT_FALSE(HasControl(state, name));
    }
    // A level that introduces the hammer: it waits on its introduction, then the hammer is there.
    LevelRun run(9, Unlocked(""), 2, "en", R"(, "unlockPowerUp": "Hammer")");
    // EnterLevel does not fit here: the introduction holds the level back, so the game state stays
    // None until Done is tapped.
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Play", "0.5");
    Do(driver, "tap Play#1");
    Do(driver, "until page UnlockPowerUp");
    nlohmann::json state = driver.State();
    EXPECT_TRUE(Shows(state, "Hammer unlocked!")) << state["texts"].dump();
    EXPECT_EQ(state["gameState"], "None") << "the level waits";
    EXPECT_TRUE(Shows(state, "Lvl 9")) << "the hammer's button is locked until the introduction is done";
    Shot(driver, "UnlockPowerUp-en");
    Do(driver, "tap Done");
    Do(driver, "until gameState Available");
    state = driver.State();
    EXPECT_TRUE(HasControl(state, "Hammer"));
    // The save has no hammer record, so the 2 comes entirely from the unlocking.
    EXPECT_EQ(PowerUps(state, "Hammer"), 2) << "unlocked with its first stock";
}

// The name is put in capitals as one word, so CharacterPicker becomes CHARACTERPICKER with no
// underscore inside. Renaming an enumerator would therefore change the text keys it looks up.
TEST(PowerUpRules, TheIntroductionKeysFollowTheEnumerationName) {
    EXPECT_EQ(UnlockPowerUpController::TitleKey(PowerUp::Hammer), "HAMMER_TITLE_UNLOCKED");
    EXPECT_EQ(UnlockPowerUpController::DescriptionKey(PowerUp::CharacterPicker),
              "CHARACTERPICKER_DESCRIPTION_UNLOCKED");
}

// Choosing only sets a flag in the runtime data; the stock is touched when the level is entered.
// That is why the flag and the stock are checked separately at each stage.
TEST(Boosters, TheChosenTimerIsChargedOnEntryAndAddsItsSecondsAndEveryVisitStartsUnchosen) {
    LevelRun run(8, Unlocked("", Booster("Timer", 2, 30)));
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Play", "0.5");
    Do(driver, "tap Timer");
    Do(driver, "tap Timer");
    EXPECT_FALSE(driver.State()["userData"]["runtimeData"]["isTimerBooster"].get<bool>()) << "pressed twice";
    // A third tap chooses the timer again, so there is a choice for the Back button to drop.
    Do(driver, "tap Timer");
    EXPECT_EQ(Boosters(driver.State(), "Timer"), 2) << "nothing is charged before the level";
    Tap(driver, "Back", "0.5");
    Tap(driver, "Play", "0.5");
    EXPECT_FALSE(driver.State()["userData"]["runtimeData"]["isTimerBooster"].get<bool>())
        << "a new visit forgets the last choice";
    // The choice has to be made anew after the second visit, otherwise the level would start with
    // its plain 60 seconds.
    Do(driver, "tap Timer");
    Do(driver, "tap Play#1");
    Do(driver, "until gameState Available");
    nlohmann::json state = driver.State();
    EXPECT_EQ(state["gameTime"], 90) << "60 s and the timer's 30";
    EXPECT_EQ(Boosters(state, "Timer"), 1);
    EXPECT_FALSE(state["userData"]["runtimeData"]["isTimerBooster"].get<bool>()) << "the level start clears it";
    EXPECT_TRUE(Sent(state, {"Booster", "Use", "Timer"}));
}

// The stock ends where it began, at 1, so the missing Use event is what shows that no scissor was
// spent.
TEST(Boosters, AScissorNoVornCanTakeIsGivenBack) {
    // A Vorn of two cells has no body segment to cut.
    LevelRun run(8, Unlocked("", Booster("Scissor", 1, 1)), 2);
    Driver driver(run.options);
    EnterLevel(driver, {"Scissor"});
    nlohmann::json state = driver.State();
    EXPECT_EQ(Boosters(state, "Scissor"), 1) << "charged on entry, given back at the start";
    EXPECT_FALSE(Sent(state, {"Booster", "Use", "Scissor"}));
}

// The introduced booster has two buttons at once, the page's own and a copy above the dim. The
// copy must do the same work as the original and also close the introduction.
TEST(Boosters, ALevelThatIntroducesABoosterOpensItsIntroductionWithACopyOfTheButton) {
    LevelRun run(8, Unlocked(""), 2, "en", R"(, "unlockBooster": "Scissor")");
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Play");
    nlohmann::json state = driver.State();
    EXPECT_TRUE(Shows(state, "Scissors unlocked!")) << state["texts"].dump();
    EXPECT_FALSE(HasControl(state, "Play")) << "the introduction covers the page";
    Shot(driver, "BoosterUnlock-en");
    // The number after # counts equal names from 0 in hierarchy order, so #1 is the second Scissor
    // button.
    Do(driver, "tap Scissor#1");  // the copy over the dim; the page's own button is beneath
    state = driver.State();
    EXPECT_TRUE(state["userData"]["runtimeData"]["isScissorBooster"].get<bool>());
    EXPECT_FALSE(Shows(state, "Scissors unlocked!")) << "choosing it closes the introduction";
    EXPECT_TRUE(HasControl(state, "Play"));
}

TEST(Boosters, TheIntroductionsButtonTapsByTheNameTheStateLists) {
    // The page's own button comes first in the hierarchy but lies under the dim: a tap by the listed name must
    // reach the copy, as the player's finger does.
    LevelRun run(8, Unlocked(""), 2, "en", R"(, "unlockBooster": "Scissor")");
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Play");
    nlohmann::json state = driver.State();
    // Compares the whole list: while the introduction is open, the one control offered is Scissor,
    // listed once although two buttons bear the name.
    ASSERT_EQ(state["controls"], nlohmann::json::array({"Scissor"})) << state["controls"].dump();
    Do(driver, "tap Scissor");
    state = driver.State();
    EXPECT_TRUE(state["userData"]["runtimeData"]["isScissorBooster"].get<bool>());
    EXPECT_TRUE(HasControl(state, "Play")) << "choosing it closes the introduction";
}

// The gift is separate from the player's own boosters: the Timer stock is 0 and no timer is
// chosen, yet the level starts with 60 + 2 x 30 = 120 seconds.
TEST(Adventurer, TheStreakPanelShowsTheGiftAndTheLevelStartAddsItsTimerSeconds) {
    const std::string streak =
        "<adventurerData><isUnlocked>true</isUnlocked><adventurerWinStreak>4"
        "</adventurerWinStreak></adventurerData>";
    LevelRun run(80, Unlocked("", Booster("Timer", 0, 30)) + streak);
    Driver driver(run.options);
    Do(driver, "until scene Menu");
    Tap(driver, "Play", "0.5");
    nlohmann::json state = driver.State();
    EXPECT_TRUE(Shows(state, "4/5")) << state["texts"].dump();
    EXPECT_TRUE(Shows(state, "X2")) << "streak 4 gives two timers";
    Shot(driver, "Booster-streak-en");
    Do(driver, "tap Play#1");
    Do(driver, "until gameState Available");
    state = driver.State();
    EXPECT_EQ(state["gameTime"], 120) << "60 s and two gifts of 30";
    EXPECT_EQ(Boosters(state, "Timer"), 0) << "a gift costs no stock";
    // Gifts are reported under Adventurer, so they can be told apart from a Timer the player used
    // from stock.
    EXPECT_TRUE(Sent(state, {"Booster", "Adventurer", "Timer"}));
}

// Covers both sides of level 80. At 79 a saved streak of 3 is reset to 0 even though the save says
// unlocked; at 80 a save without any adventurer record becomes unlocked on the first visit.
TEST(Adventurer, BelowItsLevelThePanelIsLockedAndTheStreakEndsAtItTheFirstVisitIntroducesIt) {
    const std::string streak =
        "<adventurerData><isUnlocked>true</isUnlocked><adventurerWinStreak>3"
        "</adventurerWinStreak></adventurerData>";
    nlohmann::json state;
    {
        LevelRun run(79, Unlocked("") + streak);
        Driver driver(run.options);
        Do(driver, "until scene Menu");
        Tap(driver, "Play", "0.5");
        state = driver.State();
        // The locked panel shows the level at which it opens.
        EXPECT_TRUE(Shows(state, "80"));
        EXPECT_EQ(state["userData"]["adventurerData"]["adventurerWinStreak"], 0);
    }

    // The first visit at its level unlocks it and introduces it.
    LevelRun first(80, Unlocked(""));
    Driver later(first.options);
    Do(later, "until scene Menu");
    Do(later, "tap Play");
    Do(later, "wait 0.5");
    state = later.State();
    EXPECT_TRUE(state["userData"]["adventurerData"]["isUnlocked"].get<bool>());
    EXPECT_TRUE(Shows(state, "Winning Streak!")) << state["texts"].dump();
    EXPECT_TRUE(Shows(state, "0/5"));
    Shot(later, "AdventurerUnlock-en");
    // The introduction's info button is the second of that name; the first belongs to the page
    // beneath.
    Do(later, "tap OpenInfoPanel#1");
    Do(later, "wait 0.3");
    EXPECT_TRUE(Shows(later.State(), "lights a star"));
    Do(later, "tap CloseInfoPanel");
    // Play is listed again only when nothing covers the page, so this shows that closing the panel
    // also leaves the introduction.
    EXPECT_TRUE(HasControl(later.State(), "Play"));
}

}  // namespace
}  // namespace vorn
