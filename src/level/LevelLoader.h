#pragma once
// Level files: one JSON per level, the fields of Level with enumerations by name and defaults left out. Only
// the map is written shorter: one string per row, '.' a plain path, '#' a plain block, any other character a
// CellValue from "legend". A cell gets its typed member even when the legend leaves it out.
//
// A level is checked when it is loaded and refused, with the file and the member, when it breaks what the board
// expects: an empty or ragged map, a board wider or taller than maxBoardSide, an unknown map character, an
// authored Busy cell, a hole, Vorn or stacked layer that leaves out its colour, a colour without a palette entry,
// a Vorn with fewer than two cells, off the board, on a block or hole, with a gap or over another Vorn, a Vorn
// colour (or layer colour) that no hole of the board takes, not even a multi-hole's later one, a solution drag
// off the board, or a number that differs from the file's name. Numbers outside their field's range (a position
// past 32 bits) are refused as that member's error.
#include <memory>
#include <string>
#include <string_view>

#include "level/Level.h"

namespace vorn {

struct ColorTypes;

class LevelLoader {
  public:
    // The messages of the board for the two map faults.
    static constexpr const char* emptyMapMessage = "MapManager - Map is empty!";
    static constexpr const char* raggedMapMessage = "MapManager - All map rows must have the same width!";
    // The most cells a board may have across and down; the shipped boards are at most 9 x 12.
    static constexpr int maxBoardSide = 30;

    // A level from the text of its file; null with `error` set when it is refused. Colours are checked only
    // when a palette is given.
    static std::shared_ptr<Level> Parse(std::string_view text, const ColorTypes* palette, std::string& error);
    // The reason a level breaks the rules above, or "".
    static std::string Validate(const Level& level, const ColorTypes* palette);

    // Every level of an asset folder ("levels" or "levels/develop"), in number order. Files named by their
    // number ("007.json", "-1.json"); the first asset folder that has a name wins. A refused file is logged and
    // left out, so its number finds no level. Every file is read and checked; with `headersOnly` each entry then
    // keeps only its level's header and its file (see LevelData), as the boards of hundreds of levels are some
    // megabytes that only the level played needs.
    static std::shared_ptr<Levels> LoadFolder(const std::string& folder, const ColorTypes* palette,
                                              bool headersOnly = false);
    // The whole level of an entry (its own level when it keeps it whole); null, logged, when its file cannot be
    // read again.
    static std::shared_ptr<const Level> Whole(const LevelData& entry, const ColorTypes* palette);
};

}  // namespace vorn
