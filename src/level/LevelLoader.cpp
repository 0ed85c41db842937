/*
 * Turns level files into checked Level records. LoadFolder gathers the numbered files, and
 * ReadLevel passes the text of each to Parse, which looks for missing colours, expands the map's
 * row strings through the legend, reads the remaining fields and ends in Validate. Faults travel
 * as text, with an empty string meaning none, and a faulty file is logged and left out without
 * stopping the others. A list loaded with headers only keeps the file path, from which Whole reads
 * the full level later.
 */
#include "level/LevelLoader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "level/ColorTypes.h"
#include "platform/Log.h"

namespace vorn {

namespace {

std::string Describe(ColorType color) {
    return std::string(records::EnumName(color));
}

// Fills the member that cellType names when the file leaves it out.
void CompleteCell(CellValue& cell) {
    // After this the member named by cellType exists, which Checker::Cells relies on when it
    // dereferences it. A '#' cell, for example, gets a BlockCellValue with all its defaults.
    switch (cell.cellType) {
        case CellType::Path:
            if (!cell.pathCellValue) cell.pathCellValue.emplace();
            break;
        case CellType::Block:
            if (!cell.blockCellValue) cell.blockCellValue.emplace();
            break;
        case CellType::Hole:
            if (!cell.holeCellValue) cell.holeCellValue.emplace();
            break;
        // Busy has no member to fill; Checker::Cells refuses it later with the cell's position.
        case CellType::Busy:
            break;
    }
}

// The member at `path` (object names), or null.
const nlohmann::json* Member(const nlohmann::json& in, std::initializer_list<const char*> path) {
    const nlohmann::json* at = &in;
    for (const char* name : path) {
        // A value that is not an object ends the walk with null, so callers can ask for a deep
        // path without testing each level of it first.
        if (!at->is_object()) return nullptr;
        auto it = at->find(name);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

// A hole, a Vorn or a layer that leaves out its colour would silently be Cream: each must say it.
std::string MissingColour(const nlohmann::json& file) {
    // This works on the raw JSON because a colour left out and a written Cream look the same once
    // they are in the record.
    if (const nlohmann::json* legend = Member(file, {"legend"}))
        for (const auto& [key, cell] : legend->items()) {
            const nlohmann::json* type = Member(cell, {"cellType"});
            if (type && *type == "Hole" && !Member(cell, {"holeCellValue", "colorType"}))
                return "legend." + key + ".holeCellValue.colorType: a hole needs its colour";
        }
    // Returns the full path of the first missing colour, or an empty string; single Vorns and
    // chain members share it.
    auto vorn = [](const nlohmann::json& value, const std::string& where) -> std::string {
        if (!Member(value, {"normalCharacterValue", "colorType"}))
            return where + ".normalCharacterValue.colorType: a Vorn needs its colour";
        const nlohmann::json* stacked = Member(value, {"isStacked"});
        const nlohmann::json* multiStacked = Member(value, {"isMultiStacked"});
        const nlohmann::json* layers = Member(value, {"stackedCharacterValue"});
        // Layers count only when one of the two flags is on. Comparing the JSON value with true is
        // false for anything but a boolean true, so a flag of the wrong type does not pass as set
        // here.
        if ((stacked && *stacked == true) || (multiStacked && *multiStacked == true))
            for (std::size_t k = 0; layers && layers->is_array() && k < layers->size(); ++k)
                if (!Member((*layers)[k], {"colorType"}))
                    return fmt::format("{}.stackedCharacterValue[{}].colorType: a layer needs its colour", where, k);
        return "";
    };
    // A member of the wrong type is passed over here, since this function only looks for colours.
    if (const nlohmann::json* characters = Member(file, {"characters"}); characters && characters->is_array())
        for (std::size_t i = 0; i < characters->size(); ++i)
            if (std::string fault = vorn((*characters)[i], fmt::format("characters[{}]", i)); !fault.empty())
                return fault;
    if (const nlohmann::json* chains = Member(file, {"connectedCharacters"}); chains && chains->is_array())
        for (std::size_t c = 0; c < chains->size(); ++c) {
            const nlohmann::json* members = Member((*chains)[c], {"connectedCharacter"});
            // The loop condition also covers a chain without a member list, where `members` is
            // null.
            for (std::size_t i = 0; members && members->is_array() && i < members->size(); ++i)
                if (std::string fault =
                        vorn((*members)[i], fmt::format("connectedCharacters[{}].connectedCharacter[{}]", c, i));
                    !fault.empty())
                    return fault;
        }
    return "";
}

bool BuildMap(const nlohmann::json& file, Level& level, std::string& error) {
    // Parse has already made sure that `file` is an object. On failure `level` may hold some rows,
    // which does no harm because Parse then drops it.
    auto mapIt = file.find("map");
    if (mapIt == file.end() || (mapIt->is_array() && mapIt->empty())) {
        error = LevelLoader::emptyMapMessage;
        return false;
    }
    if (!mapIt->is_array()) {
        error = "map: expected an array of row strings";
        return false;
    }
    // Checked before any row is expanded, so an oversized map costs no cell records.
    if (mapIt->size() > static_cast<std::size_t>(LevelLoader::maxBoardSide)) {
        error =
            fmt::format("map: {} rows, more than the {} a board may have", mapIt->size(), LevelLoader::maxBoardSide);
        return false;
    }
    std::map<std::string, CellValue> legend;
    // The legend may be left out: a map of only '.' and '#' needs none.
    if (auto legendIt = file.find("legend"); legendIt != file.end()) {
        std::string legendError;
        if (!records::FromJson(*legendIt, legend, &legendError)) {
            error = "legend." + legendError;
            return false;
        }
    }
    for (const auto& [key, cell] : legend) {
        // The size is in bytes, and the rows below are also walked byte by byte, one byte to a
        // cell. A character that takes several bytes in UTF-8 is therefore refused as a key.
        if (key.size() != 1) return (error = "legend: \"" + key + "\" is not one character"), false;
        // These two have a fixed meaning in the rows, so a legend entry for them would never be
        // looked up.
        if (key == "." || key == "#") return (error = "legend: \"" + key + "\" is reserved"), false;
    }
    std::size_t width = 0;
    for (std::size_t y = 0; y < mapIt->size(); ++y) {
        const nlohmann::json& rowText = (*mapIt)[y];
        if (!rowText.is_string()) return (error = fmt::format("map[{}]: expected a string", y)), false;
        // A reference into the JSON text, not a copy; it holds because `file` is not changed in
        // this function.
        const std::string& text = rowText.get_ref<const std::string&>();
        if (text.size() > static_cast<std::size_t>(LevelLoader::maxBoardSide))
            return (error = fmt::format("map[{}]: {} cells wide, more than the {} a board may have", y, text.size(),
                                        LevelLoader::maxBoardSide)),
                   false;
        // The first row sets the width for the others: "#.." followed by "#." is refused as
        // ragged.
        if (y == 0) width = text.size();
        if (text.empty()) return (error = LevelLoader::emptyMapMessage), false;
        if (text.size() != width) return (error = LevelLoader::raggedMapMessage), false;
        MapData& row = level.map.emplace_back();
        row.row.reserve(width);
        for (std::size_t x = 0; x < text.size(); ++x) {
            // A new CellValue is a Path, so '.' needs no branch of its own. With a legend entry
            // for 'a', the row "#.a" becomes a block, a path and that entry.
            CellValue cell;
            char c = text[x];
            if (c == '#') {
                cell.cellType = CellType::Block;
            } else if (c != '.') {
                auto found = legend.find(std::string(1, c));
                if (found == legend.end())
                    return (error = fmt::format("map[{}] column {}: '{}' is not in the legend", y, x, c)), false;
                // Copied, since one legend entry can serve many cells.
                cell = found->second;
            }
            CompleteCell(cell);
            row.row.push_back(std::move(cell));
        }
    }
    return true;
}

// Checks the content of a level whose map is already known to be rectangular and typed. Each check
// returns false at the first fault and leaves its text in `error`. It keeps a reference to the
// level, which must outlive it, and `occupied` is shared by all Vorns, so one Checker serves one
// run.
struct Checker {
    const Level& level;
    const ColorTypes* palette;
    std::set<std::pair<int, int>> occupied;
    std::string error;

    bool Color(ColorType color, const std::string& where) {
        // Without a palette there is nothing to compare with, and every colour passes.
        if (!palette || palette->Find(color)) return true;
        error = where + ": colour " + Describe(color) + " has no palette entry";
        return false;
    }

    bool Cells() {
        for (int y = 0; y < level.Height(); ++y) {
            for (int x = 0; x < level.Width(); ++x) {
                // The row comes first: cell (x, y) is map[y].row[x].
                const CellValue& cell = level.map[static_cast<std::size_t>(y)].row[static_cast<std::size_t>(x)];
                std::string where = fmt::format("cell {},{}", x, y);
                switch (cell.cellType) {
                    case CellType::Busy:
                        error = where + ": Busy is a run-time state, never authored";
                        return false;
                    case CellType::Hole: {
                        // Dereferenced without a test because Validate has already refused cells
                        // that lack this member.
                        const HoleCellValue& hole = *cell.holeCellValue;
                        if (!Color(hole.colorType, where)) return false;
                        // An empty queue is a fault only for a multi-hole, while the colours below
                        // are checked for every hole that lists them.
                        if (hole.isMultiHole && hole.multiColorType.empty())
                            return (error = where + ": a multi-hole needs its colour queue"), false;
                        for (ColorType c : hole.multiColorType)
                            if (!Color(c, where)) return false;
                        break;
                    }
                    case CellType::Block: {
                        const BlockCellValue& block = *cell.blockCellValue;
                        if (block.isColoredStone && !Color(block.colorType, where)) return false;
                        // The value matters only with the flag set; an ordinary block keeps its
                        // default of 0.
                        if (block.isStoneWall && block.stoneValue < 1)
                            return (error = where + ": a stone wall needs a stoneValue of 1 or more"), false;
                        break;
                    }
                    case CellType::Path: {
                        const PathCellValue& path = *cell.pathCellValue;
                        if (path.isColoredPath && !Color(path.colorType, where)) return false;
                        break;
                    }
                }
            }
        }
        return true;
    }

    bool Vorn(const CharacterValue& vorn, const std::string& where) {
        const NormalCharacterValue& normal = vorn.normalCharacterValue;
        if (!Color(normal.colorType, where)) return false;
        // Layers must be in the palette even when the stacked flags are off; Reachable, in
        // contrast, looks at them only when a flag is on.
        for (const StackedCharacterValue& layer : vorn.stackedCharacterValue)
            if (!Color(layer.colorType, where + " stacked layer")) return false;
        if (vorn.isKey && !Color(vorn.keyCharacterValue.colorType, where + " key")) return false;
        if (vorn.isLock && !Color(vorn.lockCharacterValue.colorType, where + " lock")) return false;
        if (normal.positions.size() < 2) return (error = where + ": a Vorn needs at least two cells"), false;
        for (std::size_t i = 0; i < normal.positions.size(); ++i) {
            Int2 p = normal.positions[i];
            std::string at = fmt::format("{} position [{}, {}]", where, p.x, p.y);
            // Must come before the map is read below, as the position becomes an index there. On a
            // board 5 wide, x may be 1 to 5.
            if (p.x < 1 || p.y < 1 || p.x > level.Width() || p.y > level.Height())
                return (error = at + ": off the board (positions count from 1)"), false;
            // Positions count from 1 and the vectors from 0, so [5, 1] reads row 0, column 4.
            const CellValue& cell = level.map[static_cast<std::size_t>(p.y - 1)].row[static_cast<std::size_t>(p.x - 1)];
            if (cell.cellType != CellType::Path)
                return (error = at + ": on a " + std::string(records::EnumName(cell.cellType)) + " cell"), false;
            if (i > 0) {
                Int2 step = p - normal.positions[i - 1];
                // The two distances must add up to 1: from [2, 3] to [3, 3] gives 1 and passes, a
                // diagonal step gives 2, and the same cell twice gives 0.
                if (std::abs(step.x) + std::abs(step.y) != 1)
                    return (error = at + ": not a neighbour of the cell before (a gap)"), false;
            }
            // The insert reports false when the cell is already in the set. This catches two Vorns
            // on one cell as well as a Vorn that crosses itself.
            if (!occupied.insert({p.x, p.y}).second) return (error = at + ": already taken by a Vorn"), false;
        }
        return true;
    }

    // Every colour a Vorn shows now or later (its stacked layers) must be taken by some hole of the board: a
    // hole's own colour or one that a multi-hole turns to. Without one the level cannot be won.
    bool Reachable() {
        // Collected once for the whole board before any Vorn is looked at. Frozen holes count too,
        // since the test asks only whether a colour has a hole, not when it opens.
        std::set<ColorType> taken;
        for (const MapData& row : level.map)
            for (const CellValue& cell : row.row) {
                if (cell.cellType != CellType::Hole || !cell.holeCellValue) continue;
                taken.insert(cell.holeCellValue->colorType);
                if (cell.holeCellValue->isMultiHole)
                    taken.insert(cell.holeCellValue->multiColorType.begin(), cell.holeCellValue->multiColorType.end());
            }
        auto check = [&](const CharacterValue& vorn, const std::string& where) {
            if (!taken.contains(vorn.normalCharacterValue.colorType))
                return (error = where + ".normalCharacterValue.colorType: no hole on the board takes " +
                                Describe(vorn.normalCharacterValue.colorType)),
                       false;
            // For a Vorn in Red with a layer in Blue, both colours need a hole, but Blue only
            // while one of the flags is set.
            if (vorn.isStacked || vorn.isMultiStacked)
                for (std::size_t k = 0; k < vorn.stackedCharacterValue.size(); ++k)
                    if (!taken.contains(vorn.stackedCharacterValue[k].colorType))
                        return (error =
                                    fmt::format("{}.stackedCharacterValue[{}].colorType: no hole on the board takes {}",
                                                where, k, Describe(vorn.stackedCharacterValue[k].colorType))),
                               false;
            return true;
        };
        return EachVorn(check);
    }

    // Calls check(vorn, its member path) for the single Vorns and then every chain's members, while it holds.
    template <class Check>
    bool EachVorn(Check check) {
        // The path handed to `check` follows the member names of the file, so a message leads
        // straight to the faulty entry.
        for (std::size_t i = 0; i < level.characters.size(); ++i)
            if (!check(level.characters[i], fmt::format("characters[{}]", i))) return false;
        for (std::size_t c = 0; c < level.connectedCharacters.size(); ++c) {
            const auto& chain = level.connectedCharacters[c].connectedCharacter;
            for (std::size_t i = 0; i < chain.size(); ++i)
                if (!check(chain[i], fmt::format("connectedCharacters[{}].connectedCharacter[{}]", c, i))) return false;
        }
        return true;
    }

    bool Vorns() {
        // Chain lengths are checked before the Vorns themselves, as EachVorn sees members one at a
        // time and cannot tell that a chain is too short.
        for (std::size_t c = 0; c < level.connectedCharacters.size(); ++c)
            if (level.connectedCharacters[c].connectedCharacter.size() < 2)
                return (error = fmt::format("connectedCharacters[{}]: a chain needs two Vorns", c)), false;
        return EachVorn([this](const CharacterValue& vorn, const std::string& where) { return Vorn(vorn, where); });
    }

    bool Solution() {
        for (std::size_t d = 0; d < level.solution.size(); ++d) {
            // A drag is split at white space, so extra blanks between its cells do not matter.
            std::istringstream words(level.solution[d]);
            std::string word;
            int cells = 0;
            while (words >> word) {
                int x = 0, y = 0;
                char comma = 0;
                std::istringstream cell(word);
                // The whole word must be used up: "3,4" passes, while "3,4;" leaves a character
                // behind and is refused, as is "3;4".
                if (!(cell >> x >> comma >> y) || comma != ',' || !cell.eof())
                    return (error = fmt::format("solution[{}]: \"{}\" is not x,y", d, word)), false;
                // Counted from 0, unlike Vorn positions: a board 5 wide takes x from 0 to 4. Only
                // form and range are checked, not whether the drag can be played.
                if (x < 0 || y < 0 || x >= level.Width() || y >= level.Height())
                    return (error = fmt::format("solution[{}]: {},{} is off the board (board indices count from 0)", d,
                                                x, y)),
                           false;
                ++cells;
            }
            // Reached with 0 for an empty string or one of blanks only, because the loop above
            // then reads no word.
            if (cells == 0) return (error = fmt::format("solution[{}]: an empty drag", d)), false;
        }
        return true;
    }
};

std::optional<int> NumberOfName(const std::string& stem) {
    int number = 0;
    const char* end = stem.data() + stem.size();
    auto [ptr, ec] = std::from_chars(stem.data(), end, number);
    // The name has to be a number from end to end: "12" gives 12 and "-3" gives -3, while "12a",
    // an empty name or a number too large for int gives nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::string LevelLoader::Validate(const Level& level, const ColorTypes* palette) {
    // The shape of the map is settled before anything else, because Checker indexes rows by the
    // width of the first one. These tests repeat some of BuildMap's, so a level that was not built
    // from a file can be validated too.
    if (level.map.empty()) return emptyMapMessage;
    for (const MapData& row : level.map)
        if (row.row.size() != level.map.front().row.size()) return raggedMapMessage;
    // Rows that are all empty agree in length and pass the test above, so a width of 0 needs its
    // own.
    if (level.Width() == 0) return emptyMapMessage;
    if (level.Width() > maxBoardSide || level.Height() > maxBoardSide)
        return fmt::format("map: {} x {} cells, more than the {} x {} a board may have", level.Width(), level.Height(),
                           maxBoardSide, maxBoardSide);
    for (const MapData& row : level.map)
        for (const CellValue& cell : row.row) {
            // Busy passes here without a member, so that Checker can refuse it with a clearer
            // message.
            bool typed = (cell.cellType == CellType::Path && cell.pathCellValue) ||
                         (cell.cellType == CellType::Block && cell.blockCellValue) ||
                         (cell.cellType == CellType::Hole && cell.holeCellValue) || cell.cellType == CellType::Busy;
            if (!typed) return "a cell lacks the member its cellType names";
        }
    if (level.levelTime <= 0) return "levelTime must be above 0 seconds";
    if (level.winerCoin < 0) return "winerCoin must not be negative";
    Checker checker{level, palette, {}, {}};
    // Evaluation stops at the first check that fails, so `error` holds the text of that one.
    if (!checker.Cells() || !checker.Vorns() || !checker.Reachable() || !checker.Solution()) return checker.error;
    // Needed on its own because the checks over the Vorns succeed when there are none.
    if (level.characters.empty() && level.connectedCharacters.empty()) return "a level needs at least one Vorn";
    return "";
}

std::shared_ptr<Level> LevelLoader::Parse(std::string_view text, const ColorTypes* palette, std::string& error) {
    std::optional<nlohmann::json> parsed = records::ParseJsonText(text, &error);
    if (!parsed) return nullptr;
    nlohmann::json& file = *parsed;
    if (!file.is_object()) {
        error = "expected an object";
        return nullptr;
    }
    // This also empties `error` when no colour is missing, whatever the caller had left in it.
    error = MissingColour(file);
    if (!error.empty()) return nullptr;
    auto level = std::make_shared<Level>();
    if (!BuildMap(file, *level, error)) return nullptr;
    // In the file, "map" is a list of strings, while the Level record expects cell records under
    // that name; "legend" is no field of Level at all. Both have been used up by BuildMap and are
    // taken out before the generic read.
    file.erase("map");
    file.erase("legend");
    // The built map is set aside while the other fields are read and then put back, which has to
    // happen before Validate.
    std::vector<MapData> map = std::move(level->map);
    if (!records::FromJson(file, *level, &error)) return nullptr;
    level->map = std::move(map);
    error = Validate(*level, palette);
    if (!error.empty()) return nullptr;
    return level;
}

namespace {

// The level of a file, refused (null, with `error`) when it does not read or holds another number.
std::shared_ptr<Level> ReadLevel(const std::filesystem::path& path, int number, const ColorTypes* palette,
                                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through stream buffer iterators does not set a failure flag at the end of the file,
    // so this catches a file that did not open and not one that was simply read to its end.
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    std::shared_ptr<Level> level = LevelLoader::Parse(text, palette, error);
    // Entries are found by number, so a file named 12 that holds level 13 is refused.
    if (level && level->levelNumber != number) {
        error = fmt::format("levelNumber {} differs from the file's name", level->levelNumber);
        return nullptr;
    }
    return level;
}

}  // namespace

std::shared_ptr<const Level> LevelLoader::Whole(const LevelData& entry, const ColorTypes* palette) {
    // An entry without a file already holds the complete level.
    if (entry.file.empty()) return entry.level;
    std::string error;
    std::shared_ptr<Level> level = ReadLevel(entry.file, entry.levelNumber, palette, error);
    // The file is parsed and validated afresh, so it can fail now even if it passed when the list
    // was loaded; the caller then gets null.
    if (!level) log::Error("LevelLoader - Whole - {}: {}", entry.file, error);
    return level;
}

std::shared_ptr<Levels> LevelLoader::LoadFolder(const std::string& folder, const ColorTypes* palette,
                                                bool headersOnly) {
    // Ordered by number and not by name, so level 2 comes before level 10 and negative numbers
    // come first. The list returned keeps this order.
    std::map<int, std::filesystem::path> files;
    for (const std::string& root : assets::Folders()) {
        // Passing an error code selects the overloads that do not throw, so a root without this
        // folder is passed over.
        std::error_code ignored;
        std::filesystem::path dir = std::filesystem::path(root) / folder;
        if (!std::filesystem::is_directory(dir, ignored)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string name = folder + "/" + entry.path().filename().string();
            // The name is turned into a number before the file is opened, so a wrongly named file
            // is reported without being read.
            std::optional<int> number = NumberOfName(entry.path().stem().string());
            if (!number) {
                log::Error("LevelLoader - LoadFolder - {}: the file name is not a level number", name);
                continue;
            }
            files.emplace(*number, entry.path());  // the first folder keeps its file
        }
    }
    auto levels = std::make_shared<Levels>();
    for (const auto& [number, path] : files) {
        std::string name = folder + "/" + path.filename().string();
        std::string error;
        // Each file is read and validated in full even for headers only, so a faulty level is
        // missing from the list from the start.
        std::shared_ptr<Level> level = ReadLevel(path, number, palette, error);
        if (!level) {
            log::Error("LevelLoader - LoadFolder - {}: {}", name, error);
            // The list may therefore have gaps, and a position in it is not a level number.
            continue;
        }
        if (!headersOnly) {
            // The empty file name tells Whole that this entry is complete.
            levels->levels.push_back({number, std::move(level), {}});
            continue;
        }
        // The header has no map and no Vorns, so its Width and Height are 0. The full level is
        // released at the end of this round, which keeps a long list small.
        auto header = std::make_shared<Level>();
        header->levelNumber = level->levelNumber;
        header->levelDifficulty = level->levelDifficulty;
        header->unlockFeature = level->unlockFeature;
        header->unlockPowerUp = level->unlockPowerUp;
        header->unlockBooster = level->unlockBooster;
        header->levelTime = level->levelTime;
        header->winerCoin = level->winerCoin;
        // The path lets Whole read the same file again.
        levels->levels.push_back({number, std::move(header), path.string()});
    }
    return levels;
}

}  // namespace vorn
