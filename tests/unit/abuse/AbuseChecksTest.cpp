// The per-frame checks of the abuse runs catch each broken rule, and find none on a level as it starts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "abuse/AbuseChecks.h"
#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "drive/Driver.h"
#include "game/GameManager.h"
#include "level/MapManager.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// A stacked red Vorn and a green one; (3, 2) is free.
constexpr const char* level = R"({
  "levelNumber": 4, "levelDifficulty": "Easy", "levelTime": 60,
  "map": ["r.bg",
          "....",
          "....",
          "...."],
  "legend": {"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
             "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
             "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}}},
  "characters": [
    {"normalCharacterValue": {"colorType": "Red", "positions": [[1, 2], [2, 2]]},
     "isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}]},
    {"normalCharacterValue": {"colorType": "Green", "positions": [[1, 4], [2, 4], [3, 4]]}}]
})";

// One way to spoil a running level. The function captures nothing and reaches the game through its
// global instances, so call it only while a started Driver is alive.
struct BrokenRule {
    const char* name;
    std::function<void()> breakRule;
    // Looked for inside the first fault line, so it must match the kind text that AbuseChecks
    // passes to Fault.
    const char* fault;  // the kind reported first
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenRule; without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenRule& rule, std::ostream* out) {
    *out << rule.name;
}

class AbuseChecksTest : public testing::TestWithParam<BrokenRule> {};

TEST_P(AbuseChecksTest, CatchesTheBrokenRule) {
    TempFolder folder;
    std::ofstream(folder.Path() / "level.json") << level;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.levelFile = (folder.Path() / "level.json").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    // Time on an empty busy cell counts only while play is available, so the level must have got
    // that far.
    ASSERT_TRUE(driver.Execute("until gameState Available")["ok"].get<bool>());
    // Made after loading, so its log sink hears only errors logged from here on.
    AbuseChecks checks;
    checks.AfterFrame(0.5);
    // A clean first check ties any later fault to breakRule.
    ASSERT_TRUE(checks.Faults().empty()) << testing::PrintToString(checks.Faults());
    GetParam().breakRule();
    // No game frame runs in between; the checks are only told that time passed. The busy cell
    // reaches 0.5, 1.0 and then 1.5 s, and only the third is above the grace of 1.0 s, so two
    // rounds would not do.
    for (int i = 0; i < 3; ++i) checks.AfterFrame(0.5);
    ASSERT_FALSE(checks.Faults().empty());
    EXPECT_NE(checks.Faults()[0].find(GetParam().fault), std::string::npos) << checks.Faults()[0];
}

// The last argument turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, AbuseChecksTest,
    testing::Values(BrokenRule{"BusyUnderNothing",
                               [] {
                                   // Cell indices count from 0: this is column 4, row 3 of the
                                   // map, a row no Vorn starts in.
                                   GameManager::Instance->mapManager->SetCellType(Int2{3, 2}, CellType::Busy);
                               },
                               "a cell stays busy under nothing"},
                    BrokenRule{"TwoVornsInOneCell",
                               [] {
                                   GameManager& game = *GameManager::Instance;
                                   CharacterController* green = game.characterManager->characters.back();
                                   // Index (0, 1) is position [1, 2] of the level file. Sharing is
                                   // reported at the first check, while a cell left empty needs
                                   // over a second, so this fault comes first.
                                   green->GetHead()->GetObject().SetPosition(
                                       game.mapManager->WorldOfCellIndex(0, 1));  // red's
                               },
                               "two Vorns share a cell"},
                    BrokenRule{"BalanceBelowZero",
                               [] {
                                   // The stored data is read-only, so a copy is changed and saved
                                   // back. The check goes through every entry, so an added one is
                                   // enough.
                                   UserData tree = *UserManager::Instance().GetUserData();
                                   tree.currencyData.currencies.push_back({CurrencyType::Coin, -5});
                                   UserManager::Instance().SaveUserData(tree);
                               },
                               "a balance below zero"},
                    BrokenRule{"ErrorLogged", [] { log::Error("something broke"); }, "error logged"}),
    [](const testing::TestParamInfo<BrokenRule>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorn
