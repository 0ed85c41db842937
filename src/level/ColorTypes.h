#pragma once
// The palette: the two tints of every colour, and the menu's play button per difficulty.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/records/Record.h"
#include "userdata/ColorText.h"
#include "userdata/Enums.h"

namespace vorn {

struct ColorData {
    ColorType colorType = ColorType::Cream;
    Color color;     // main tint of Vorns, holes, coloured paths and stones
    Color colorTwo;  // outline or inner part
};
VORN_RECORD(ColorData, (), (colorType, color, colorTwo))

struct DifficultyColorData {
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;
    std::string playButton;     // picture under art/
    std::string playOutButton;  // pressed
    Color levelTextColor;
};
VORN_RECORD(DifficultyColorData, (), (levelDifficulty, playButton, playOutButton, levelTextColor))

struct ColorTypes {
    std::vector<ColorData> colorData;
    std::vector<DifficultyColorData> difficultyColorData;

    // The first entry of the key, or null.
    const ColorData* Find(ColorType type) const;
    const DifficultyColorData* Find(LevelDifficulty difficulty) const;
};
VORN_RECORD(ColorTypes, (), (colorData, difficultyColorData))

}  // namespace vorn
