/*
 * Keeps two whole levels as JSON text inside the program and hands them out as one shared list.
 * The first puts its features on holes, cells and the Vorns themselves; the second has boxes that
 * move, a gate and Vorns joined together. Nothing here parses the text, so a slip in the JSON
 * still compiles and can show only once a board is loaded.
 */
#pragma once
// Small boards that carry every feature of the game between them, for the random player. Vorn positions count
// from 1, as in level files.
#include <string>
#include <vector>

namespace vorn::abuse {

// Both pointers refer to string literals, which live as long as the program, so a Board owns
// nothing and can be copied freely. A text built at run time would have to outlive every copy that
// points to it.
struct Board {
    const char* name;
    // Written as a raw literal, so the quotes of the JSON need no escapes; the text must not hold
    // a closing parenthesis directly followed by a double quote, which would end it early.
    const char* level;  // a level file, numbered 5
};

// The list is built on the first call and stays until the program ends. As a static of an inline
// function it is one object for all the source files that include this header.
inline const std::vector<Board>& FeatureBoards() {
    // A pair in `positions` is [column, row] from the top left, and every Vorn starts on '.'
    // cells: [2, 9] to [6, 9] in the first board are the five dots between 'p' and 'y' in its last
    // row. Keep to this when a map changes, and give each new symbol a legend entry. Pink is named
    // by no hole but 'm', in its multiColorType, so without that cell the pink Vorn has no hole of
    // its colour. The cells of one box share a symbol and with it a movableBoxId: the four 'a'
    // cells carry 3.
    static const std::vector<Board> boards = {
        // Every hole, every Vorn feature, crates, stones, a coloured path, a rope and a bucket.
        {"vorns", R"({
  "levelNumber": 5, "levelDifficulty": "Hard", "levelTime": 90,
  "map": ["r.b.g.fm",
          "........",
          "..s..c..",
          "........",
          ".u..k...",
          "........",
          "..xx..o.",
          "........",
          "p.....yk"],
  "legend": {
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}},
    "y": {"cellType": "Hole", "holeCellValue": {"colorType": "Yellow"}},
    "f": {"cellType": "Hole", "holeCellValue": {"colorType": "Yellow", "isFrozen": true, "frozenValue": 1}},
    "m": {"cellType": "Hole", "holeCellValue": {"colorType": "Red", "isMultiHole": true, "multiColorType": ["Blue", "Pink"]}},
    "p": {"cellType": "Hole", "holeCellValue": {"colorType": "Purple", "isPermanent": true}},
    "u": {"cellType": "Path", "pathCellValue": {"isBucket": true}},
    "x": {"cellType": "Path", "crateCellValue": {"isCrate": true, "crateValue": 1}},
    "s": {"cellType": "Block", "blockCellValue": {"isStoneWall": true, "stoneValue": 2}},
    "c": {"cellType": "Block", "blockCellValue": {"isColoredStone": true, "colorType": "Red"}},
    "k": {"cellType": "Path", "pathCellValue": {"isColoredPath": true, "colorType": "Blue"}},
    "o": {"cellType": "Path", "pathCellValue": {"isRope": true}}
  },
  "characters": [
    {"normalCharacterValue": {"colorType": "Red", "positions": [[1, 2], [2, 2], [3, 2]]},
     "isStacked": true, "stackedCharacterValue": [{"colorType": "Blue"}]},
    {"normalCharacterValue": {"colorType": "Blue", "positions": [[5, 2], [6, 2], [7, 2]]},
     "isFrozen": true, "frozenCharacterValue": {"frozenValue": 1}},
    {"normalCharacterValue": {"colorType": "Green", "positions": [[1, 4], [2, 4], [3, 4]]},
     "isKey": true, "keyCharacterValue": {"colorType": "Yellow"}},
    {"normalCharacterValue": {"colorType": "Yellow", "positions": [[5, 4], [6, 4], [7, 4]]},
     "isLock": true, "lockCharacterValue": {"colorType": "Yellow", "lockValue": 1}},
    {"normalCharacterValue": {"colorType": "Purple", "positions": [[1, 6], [2, 6], [3, 6]]},
     "isHidden": true, "hiddenCharacterValue": {"hiddenValue": 1}},
    {"normalCharacterValue": {"colorType": "Red", "positions": [[5, 6], [6, 6], [7, 6]]}, "isDirty": true},
    {"normalCharacterValue": {"colorType": "Green", "positions": [[1, 8], [2, 8], [3, 8]]}, "isStraight": true},
    {"normalCharacterValue": {"colorType": "Blue", "positions": [[5, 8], [6, 8], [7, 8]]}, "isTimeBonus": true},
    {"normalCharacterValue": {"colorType": "Pink", "positions": [[5, 7], [6, 7]]},
     "isMultiStacked": true, "stackedCharacterValue": [{"colorType": "Red"}, {"colorType": "Yellow"}]},
    {"normalCharacterValue": {"colorType": "Red", "positions": [[2, 9], [3, 9], [4, 9], [5, 9], [6, 9]]},
     "isScissor": true}
  ]
})"},
        // Movable boxes on all their axes, a sliding gate, a crated block and a chain of connected Vorns.
        {"obstacles", R"({
  "levelNumber": 5, "levelDifficulty": "Medium", "levelTime": 60,
  "map": ["r..G===.",
          "........",
          ".hh..v..",
          ".....v..",
          "...aa...",
          "...aa..X",
          "........",
          "b......g"],
  "legend": {
    "r": {"cellType": "Hole", "holeCellValue": {"colorType": "Red"}},
    "b": {"cellType": "Hole", "holeCellValue": {"colorType": "Blue"}},
    "g": {"cellType": "Hole", "holeCellValue": {"colorType": "Green"}},
    "G": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true, "isGate": true}},
    "=": {"cellType": "Path", "pathCellValue": {"isSlidingGate": true}},
    "h": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "Horizontal", "movableBoxId": 1}},
    "v": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "Vertical", "movableBoxId": 2}},
    "a": {"cellType": "Block", "blockCellValue": {"isMovableBox": true, "movableDirectionType": "AllDirections", "movableBoxId": 3}},
    "X": {"cellType": "Block", "crateCellValue": {"isCrate": true, "crateValue": 1}}
  },
  "characters": [
    {"normalCharacterValue": {"colorType": "Red", "positions": [[1, 2], [2, 2], [3, 2]]}},
    {"normalCharacterValue": {"colorType": "Green", "positions": [[8, 2], [8, 3], [8, 4]]}}
  ],
  "connectedCharacters": [{"connectedCharacter": [
    {"normalCharacterValue": {"colorType": "Blue", "positions": [[1, 7], [2, 7]]}},
    {"normalCharacterValue": {"colorType": "Green", "positions": [[3, 7], [4, 7], [5, 7]]}}
  ]}]
})"},
    };
    return boards;
}

}  // namespace vorn::abuse
