// Level files: the short map form, the defaults, and the faults that refuse a level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "level/ColorTypes.h"
#include "level/LevelLoader.h"
#include "unit/platform/TempFolder.h"

namespace vorn {
namespace {

// The level of the file format's example, with one field replaced.
std::string LevelText(
    const std::string& map = R"(["...r", ".##.", "...."])",
    const std::string& characters =
        R"([{"normalCharacterValue": {"colorType": "Red", "positions": [[1, 1], [1, 2]]}}])",
    const std::string& legend = R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}})",
    const std::string& solution = R"(["0,0 3,0"])") {
    // Joins the pieces as plain text without checking them, so a test can pass broken JSON. A test
    // that changes only the solution must still spell out the map, characters and legend before
    // it. Positions count from 1 with y going down: [4, 1] is the r that ends the first row.
    // Solutions count from 0: on this board of width 4, x may be 3 but not 4.
    return R"({"levelNumber": 3, "levelDifficulty": "Easy", "levelTime": 60, "map": )" + map + R"(, "legend": )" +
           legend + R"(, "characters": )" + characters + R"(, "solution": )" + solution + "}";
}

TEST(LevelLoader, TheExampleLevelReadsWithItsDefaults) {
    std::string error;
    // A null palette leaves out the check that a colour has a palette entry; the last test of this
    // file passes one.
    std::shared_ptr<Level> level = LevelLoader::Parse(LevelText(), nullptr, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->Width(), 4);
    EXPECT_EQ(level->Height(), 3);
    // The text gives no winerCoin, so 40 is the default. The last line of this test asks the same
    // of a Level that was never read, so the reader and the struct cannot drift apart.
    EXPECT_EQ(level->winerCoin, 40);
    EXPECT_EQ(level->GetCellSize(), 1.0f);
    // The map is indexed by row and then by column, both from 0, so the r that ends the first
    // string is row 0, column 3.
    const CellValue& hole = level->map[0].row[3];
    EXPECT_EQ(hole.cellType, CellType::Hole);
    ASSERT_TRUE(hole.holeCellValue);
    EXPECT_EQ(hole.holeCellValue->colorType, ColorType::Red);
    // Neither # nor the dot is in the legend: the short map form gives both a fixed meaning, a
    // Block cell and a path cell.
    const CellValue& block = level->map[1].row[1];
    EXPECT_EQ(block.cellType, CellType::Block);
    EXPECT_TRUE(block.blockCellValue) << "a cell gets its typed member even when the file leaves it out";
    EXPECT_TRUE(level->map[2].row[0].pathCellValue);
    const NormalCharacterValue& vorn = level->characters.at(0).normalCharacterValue;
    // The file sets neither flag, so both must default to true.
    EXPECT_TRUE(vorn.positionFromHead && vorn.catchFromTail);
    EXPECT_EQ(vorn.positions, (std::vector<Int2>{{1, 1}, {1, 2}}));
    EXPECT_EQ(level->solution, std::vector<std::string>{"0,0 3,0"});
    EXPECT_EQ(ConnectedCharacterValue{}.connectedCharacter.size(), 2u);
    EXPECT_EQ(Level{}.winerCoin, 40);
}

// A list of headers keeps what lists ask of a level and finds the whole level in its file when it is played.
TEST(LevelLoader, AListOfHeadersReadsTheWholeLevelAgainFromItsFile) {
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "levels");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is loaded.
    std::ofstream(assets.Path() / "levels" / "3.json") << LevelText();
    std::ofstream(assets.Path() / "levels" / "4.json") << LevelText();  // holds level 3: refused, as in a full list
    assets::SetFolders({assets.Path().string()});
    // Both forms are loaded from the same folder, so the header list can be measured against the
    // full one. The third argument asks for headers.
    auto whole = LevelLoader::LoadFolder("levels", nullptr);
    auto headers = LevelLoader::LoadFolder("levels", nullptr, true);
    // The folders are shared by the whole program, so they are put back before the first ASSERT:
    // one that fails leaves the test at once, and later tests would then look in the temporary
    // folder.
    assets::SetFolders({VORN_ASSETS_DIR});
    ASSERT_EQ(whole->levels.size(), 1u);
    ASSERT_EQ(headers->levels.size(), 1u);
    const LevelData& entry = headers->levels[0];
    // An empty file name marks an entry that already holds its whole level. Whole then hands back
    // that same pointer and has nothing to read.
    EXPECT_TRUE(whole->levels[0].file.empty());
    EXPECT_EQ(LevelLoader::Whole(whole->levels[0], nullptr), whole->levels[0].level);
    EXPECT_EQ(entry.levelNumber, 3);
    EXPECT_EQ(entry.level->levelTime, 60);
    EXPECT_TRUE(entry.level->map.empty() && entry.level->characters.empty() && entry.level->solution.empty());

    // The asset folders have been put back by now, so this works only because the entry keeps a
    // path that leads to the file itself.
    std::shared_ptr<const Level> played = LevelLoader::Whole(entry, nullptr);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->Width(), 4);
    EXPECT_EQ(played->Height(), 3);
    EXPECT_EQ(played->characters.size(), 1u);
    EXPECT_EQ(played->solution, whole->levels[0].level->solution);

    // The searched text is 16 characters long and its replacement too, so nothing but the number
    // changes. The position found in one LevelText() holds for the other because both calls build
    // the same string.
    std::ofstream(entry.file) << LevelText().replace(LevelText().find("\"levelNumber\": 3"), 16, "\"levelNumber\": 5");
    // The call above succeeded with the same entry, so this also shows that the file is read again
    // and not remembered.
    EXPECT_FALSE(LevelLoader::Whole(entry, nullptr)) << "a file that no longer holds its level gives none";
}

TEST(LevelLoader, AHoleUnderACrateIsAHole) {
    std::string legend = R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"},
                                  "crateCellValue": {"isCrate": true, "crateValue": 2},
                                  "pathCellValue": {"isRope": true}}})";
    std::string error;
    std::shared_ptr<Level> level = LevelLoader::Parse(LevelText(R"(["...r", ".##.", "...."])",
                                                                R"([{"normalCharacterValue": {"colorType": "Red",
                                                                    "positions": [[1, 1], [1, 2]]}}])",
                                                                legend),
                                                      nullptr, error);
    ASSERT_TRUE(level) << error;
    // The legend entry carries crate and path members besides the hole's. They must not change the
    // cell type, and the crate must still be there, or either the hole or its cover would be lost.
    EXPECT_EQ(level->map[0].row[3].cellType, CellType::Hole);
    EXPECT_TRUE(level->map[0].row[3].HasCrate());
}

TEST(LevelLoader, FaultyLevelsAreRefusedWithTheReason) {
    // Left open right after the positions key: a case adds its list and then }}] to close the
    // Vorn, the character and the array. To place a second Vorn, a case drops the leading bracket
    // with substr(1).
    const std::string red = R"([{"normalCharacterValue": {"colorType": "Red", "positions": )";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;  // a part of the message
    };
    // Positions are checked against the map cell by cell. In "on a block", [2, 2] is the first #
    // of the second row. In "diagonal", [3, 3] to [4, 2] are both free cells, but a body may step
    // along one axis only, so the diagonal counts as a gap.
    const Case cases[] = {
        {"empty map", LevelText("[]"), "MapManager - Map is empty!"},
        {"ragged map", LevelText(R"(["...r", ".#", "...."])"), "MapManager - All map rows must have the same width!"},
        {"unknown character", LevelText(R"(["...r", ".#q.", "...."])"), "'q' is not in the legend"},
        {"authored Busy",
         LevelText(R"(["...r", ".#b.", "...."])", red + "[[1, 1], [1, 2]]}}]",
                   R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}, "b": {"cellType": "Busy"}})"),
         "Busy"},
        {"off the board", LevelText(R"(["...r", ".##.", "...."])", red + "[[0, 1], [1, 1]]}}]"), "off the board"},
        {"past the edge", LevelText(R"(["...r", ".##.", "...."])", red + "[[4, 3], [5, 3]]}}]"), "off the board"},
        {"on a block", LevelText(R"(["...r", ".##.", "...."])", red + "[[1, 2], [2, 2]]}}]"), "on a Block cell"},
        {"on a hole", LevelText(R"(["...r", ".##.", "...."])", red + "[[3, 1], [4, 1]]}}]"), "on a Hole cell"},
        {"with a gap", LevelText(R"(["...r", ".##.", "...."])", red + "[[1, 1], [1, 3]]}}]"), "a gap"},
        {"diagonal", LevelText(R"(["...r", ".##.", "...."])", red + "[[3, 3], [4, 2]]}}]"), "a gap"},
        {"one cell", LevelText(R"(["...r", ".##.", "...."])", red + "[[1, 1]]}}]"), "at least two cells"},
        {"over another Vorn",
         LevelText(R"(["...r", ".##.", "...."])", red + "[[1, 1], [1, 2]]}}, " + red.substr(1) + "[[1, 2], [1, 3]]}}]"),
         "already taken"},
        {"solution off the board",
         LevelText(R"(["...r", ".##.", "...."])", red + "[[1, 1], [1, 2]]}}]",
                   R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}})", R"(["0,0 4,0"])"),
         "off the board"},
        {"malformed solution",
         LevelText(R"(["...r", ".##.", "...."])", red + "[[1, 1], [1, 2]]}}]",
                   R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}})", R"(["0;0"])"),
         "is not x,y"},
        {"unknown colour",
         LevelText(R"(["...r", ".##.", "...."])",
                   R"([{"normalCharacterValue": {"colorType": "Teal", "positions": [[1, 1], [1, 2]]}}])"),
         "characters[0].normalCharacterValue.colorType"},
        {"not JSON", "{\"levelNumber\": ", "parse"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(LevelLoader::Parse(c.text, nullptr, error)) << c.name;
        // Being refused is not enough: a case with a second mistake would pass the check above for
        // the wrong reason, so the message must name the expected one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// Boards and numbers that once got through: each is refused naming the member, and nothing else holds them up.
TEST(LevelLoader, BrokenBoardsAreRefusedNamingTheMember) {
    // Unlike the string of that name in the test above, this one closes the Vorn but leaves the
    // character open, so a case can add members such as stackedCharacterValue before its own }].
    const std::string red = R"([{"normalCharacterValue": {"colorType": "Red", "positions": [[1, 1], [1, 2]]})";
    const std::string redHole = R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}}})";
    // Builds a JSON map of count rows of dots with an r in the first cell, so the board has its
    // Red hole and only the size is unusual. Both numbers must be at least 1: an empty map or an
    // empty first row throws in the line that sets the r.
    auto rows = [](int count, int width) {
        nlohmann::json map = nlohmann::json::array();
        for (int y = 0; y < count; ++y) map.push_back(std::string(static_cast<std::size_t>(width), '.'));
        map[0] = "r" + map[0].get<std::string>().substr(1);
        return map.dump();
    };
    struct Case {
        const char* name;
        std::string text;
        std::string reason;  // a part of the message
    };
    // The numbers are picked for what a careless reader would make of them. 4294967297 is 2 to the
    // 32nd plus 1, so cutting it to 32 bits gives 1 and the position would pass as [1, 1]; the
    // range must be checked before narrowing. 1e400 is past the largest double and reads as
    // infinity. The 100000 brackets must be stopped by depth, since a reader that recurses into
    // them could use up the stack. The chain case writes its whole text because LevelText has no
    // parameter for connectedCharacters.
    const Case cases[] = {
        {"2000 x 2000", LevelText(rows(2000, 2000)), "map: 2000 rows, more than the 30"},
        {"1 x 100000", LevelText(rows(1, 100000)), "map[0]: 100000 cells wide, more than the 30"},
        {"31 rows", LevelText(rows(31, 4)), "map: 31 rows"},
        {"position past 32 bits",
         LevelText(R"(["...r", ".##.", "...."])",
                   R"([{"normalCharacterValue": {"colorType": "Red", "positions": [[4294967297, 1], [1, 2]]}}])"),
         "characters[0].normalCharacterValue.positions[0]: x and y must be whole numbers within 32 bits"},
        {"hole without a colour",
         LevelText(R"(["...r", ".##.", "...."])", red + "}]", R"({"r": {"cellType": "Hole"}})"),
         "legend.r.holeCellValue.colorType: a hole needs its colour"},
        {"Vorn without a colour",
         LevelText(R"(["...r", ".##.", "...."])", R"([{"normalCharacterValue": {"positions": [[1, 1], [1, 2]]}}])"),
         "characters[0].normalCharacterValue.colorType: a Vorn needs its colour"},
        {"layer without a colour",
         LevelText(R"(["...r", ".##.", "...."])",
                   red + R"(, "isStacked": true, "stackedCharacterValue": [{"colorType": "Red"}, {}]}])"),
         "characters[0].stackedCharacterValue[1].colorType: a layer needs its colour"},
        {"chain member without a colour",
         R"({"levelTime": 60, "map": ["...r", ".##.", "...."], "legend": )" + redHole +
             R"(, "connectedCharacters": [{"connectedCharacter": [)" + red.substr(1) +
             R"(}, {"normalCharacterValue": {"positions": [[2, 3], [3, 3]]}}]}]})",
         "connectedCharacters[0].connectedCharacter[1].normalCharacterValue.colorType: a Vorn needs its colour"},
        {"no hole for the colour",
         LevelText(R"(["...r", ".##.", "...."])",
                   R"([{"normalCharacterValue": {"colorType": "Blue", "positions": [[1, 1], [1, 2]]}}])"),
         "characters[0].normalCharacterValue.colorType: no hole on the board takes Blue"},
        {"no hole for a layer",
         LevelText(R"(["...r", ".##.", "...."])",
                   red + R"(, "isMultiStacked": true, "stackedCharacterValue": [{"colorType": "Green"}]}])"),
         "characters[0].stackedCharacterValue[0].colorType: no hole on the board takes Green"},
        {"deeply nested member",
         LevelText(R"(["...r", ".##.", "...."])", std::string(100000, '[') + std::string(100000, ']')),
         "nested deeper than 64"},
        {"time past a double", R"({"levelTime": 1e400, "map": ["r."], "legend": )" + redHole + "}",
         "levelTime: integer out of range: inf"},
    };
    // The reasons hold the full path to the member, indexes included, so an error that blames the
    // wrong character or layer fails here as well.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelLoader::Parse(c.text, nullptr, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// A Vorn's colour may be one that a hole only turns to: a multi-hole's later colour, or a permanent hole's.
TEST(LevelLoader, AColourThatAHoleTurnsToIsReachable) {
    // The hole r starts Red and lists Blue for later; p is permanent and Green. Blue is therefore
    // reachable only through multiColorType and Green only through the permanent hole, while the
    // Red layer needs the first colour of r. The test before this one has Blue refused on a board
    // where no hole takes it.
    const std::string legend = R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isMultiHole": true,
                                          "multiColorType": ["Blue"]}},
                                   "p": {"cellType": "Hole", "holeCellValue": {"colorType": "Green", "isPermanent": true}}})";
    std::string error;
    EXPECT_TRUE(
        LevelLoader::Parse(LevelText(R"(["...r", ".##p", "...."])",
                                     R"([{"normalCharacterValue": {"colorType": "Blue", "positions": [[1, 1], [1, 2]]}},
                      {"normalCharacterValue": {"colorType": "Green", "positions": [[2, 3], [3, 3]]},
                       "isStacked": true, "stackedCharacterValue": [{"colorType": "Red"}]}])",
                                     legend, R"(["0,0 3,0"])"),
                           nullptr, error))
        << error;
}

TEST(LevelLoader, EveryColourNeedsAPaletteEntry) {
    ColorTypes palette;
    // Red is the only entry. The default level uses no other colour, so it passes, and each
    // refusal below comes from one added colour.
    palette.colorData = {{ColorType::Red, {}, {}}};
    std::string error;
    EXPECT_TRUE(LevelLoader::Parse(LevelText(), &palette, error)) << error;
    // The colour of a hole is checked too, not only that of a Vorn.
    std::string blueHole = R"({"r": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}}})";
    EXPECT_FALSE(LevelLoader::Parse(
        LevelText(R"(["...r", ".##.", "...."])",
                  R"([{"normalCharacterValue": {"colorType": "Red", "positions": [[1, 1], [1, 2]]}}])", blueHole),
        &palette, error));
    // The Red Vorn has no Red hole on this board either, so only the message shows that the
    // palette check spoke.
    EXPECT_NE(error.find("colour Blue has no palette entry"), std::string::npos) << error;
    EXPECT_FALSE(
        LevelLoader::Parse(LevelText(R"(["...r", ".##.", "...."])",
                                     R"([{"normalCharacterValue": {"colorType": "Red", "positions": [[1, 1], [1, 2]]},
                       "isKey": true, "keyCharacterValue": {"colorType": "Yellow"}}])"),
                           &palette, error));
    // The string may still hold the message about Blue from the call before, so the search is for
    // the key and its own colour.
    EXPECT_NE(error.find("key: colour Yellow"), std::string::npos) << error;
}

}  // namespace
}  // namespace vorn
