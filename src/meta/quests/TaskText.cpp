/*
 * Turns a task's definition and its saved progress into the strings and the bar fill that a row
 * displays. One switch on the task type picks the values worth naming, wraps them in colour tags
 * and leaves them in two slots, value and count. The localized sentence is then looked up by the
 * task's key with those slots filled in, and the figure and fill come from the points alone.
 * Nothing is stored between calls, so the text must be made again when the points, the level or
 * the language change.
 */
#include "meta/quests/TaskText.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/LocalizeSetting.h"

namespace vorn {
namespace {

// Clamping keeps the result within 0 to 255, so it fits two hex digits. Rounding is to the
// nearest: 0.5 gives 127.5, hence 128, or 80 in hex.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Three points of twelve give 0.25, and points beyond the goal stay at 1. A goal of zero or less
// gives an empty bar instead of a division by zero.
float Fraction(int points, int goal) {
    return goal > 0 ? std::clamp(static_cast<float>(points) / static_cast<float>(goal), 0.0f, 1.0f) : 0.0f;
}

template <class E>
std::string Word(E value) {
    return TaskText::EnumWord(records::EnumName(value));
}

}  // namespace

// Red 1, green 0.5 and blue 0 become the tag color=#FF8000. The value goes in unescaped, so markup
// inside it would be read as markup.
std::string TaskText::Colored(const std::string& value, Color color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.r), Channel(color.g), Channel(color.b),
                       value);
}

// The parameter is unsigned char because toupper is undefined for negative values, which a plain
// char can hold.
std::string TaskText::EnumWord(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return LocalizeSetting::GetLocalizationString("UI", key);
}

TaskText TaskText::Of(const TaskValue& task, const TaskData& data, int level) {
    TaskText text;
    std::string value, count;
    const int goal = task.Goal();
    const int points = data.points;
    // The count of a task whose goal is a number of events, coloured.
    auto counted = [&](int n, Color color) { count = Colored(std::to_string(n), color); };
    // A case that sets no value or count leaves that slot empty, and the sentence is filled with
    // an empty string there. A new task type needs its case here, or its count would be missing
    // from the text.
    switch (task.taskType) {
        case TaskType::UsePowerUp:
            value = Colored(Word(task.usePowerUpTask.powerUp), task.usePowerUpTask.powerUpColor);
            counted(task.usePowerUpTask.useCount, task.usePowerUpTask.countColor);
            break;
        case TaskType::UseBooster:
            value = Colored(Word(task.useBoosterTask.booster), task.useBoosterTask.boosterColor);
            counted(task.useBoosterTask.useCount, task.useBoosterTask.countColor);
            break;
        case TaskType::BeatLevel:
            counted(task.beatLevelTask.levelCount, task.beatLevelTask.countColor);
            break;
        case TaskType::BeatLevelLeftTime:
            value = Colored("+" + std::to_string(task.beatLevelLeftTimeTask.leftTimeSeconds),
                            task.beatLevelLeftTimeTask.timeColor);
            counted(task.beatLevelLeftTimeTask.levelCount, task.beatLevelLeftTimeTask.countColor);
            break;
        case TaskType::BeatLevelDifficulty:
            value = Colored(Word(task.beatLevelDifficultyTask.levelDifficulty),
                            task.beatLevelDifficultyTask.difficultyColor);
            counted(task.beatLevelDifficultyTask.levelCount, task.beatLevelDifficultyTask.countColor);
            break;
        case TaskType::BeatLevelFirstTry:
            counted(task.beatLevelFirstTryTask.levelCount, task.beatLevelFirstTryTask.countColor);
            break;
        // With level 12, a levelValue of 5 and 2 points the text says 12 + 5 - 2 = 15; one level
        // later it is 13 + 5 - 3, again 15.
        case TaskType::ReachLevel:
            // The level to reach stays put: the player's level and the points rise together.
            counted(level + task.reachLevelTask.levelValue - points, task.reachLevelTask.valueColor);
            text.hasBar = false;
            break;
        case TaskType::CollectAllVorn:
            counted(task.collectAllVornTask.vornCount, task.collectAllVornTask.countColor);
            break;
        case TaskType::CollectColorVorn:
            value = Colored(Word(task.collectColorVornTask.vornType), task.collectColorVornTask.vornColor);
            counted(task.collectColorVornTask.vornCount, task.collectColorVornTask.countColor);
            break;
        case TaskType::CollectTailVorn:
            counted(task.collectTailVornTask.vornCount, task.collectTailVornTask.countColor);
            break;
        case TaskType::SpentAllHeart:
            text.hasBar = false;
            break;
        case TaskType::PlayLevelForTime:
            counted(task.playLevelForTimeTask.timeMinutes, task.playLevelForTimeTask.timeColor);
            break;
        case TaskType::CollectCoin:
            counted(task.collectCoinTask.coinCount, task.collectCoinTask.countColor);
            break;
        case TaskType::BuyKeepPlaying:
            counted(task.buyKeepPlayingTask.keepPlayCount, task.buyKeepPlayingTask.countColor);
            break;
    }
    const std::string& key = task.Task().key;
    if (task.taskType == TaskType::SpentAllHeart)
        text.description = LocalizeSetting::GetLocalizationString("QUEST", key);
    else
        text.description =
            LocalizeSetting::GetLocalizationString("QUEST", key, {{"{value}", value}, {"{count}", count}});
    // The figure is the points counted; time is counted in seconds and shown as minutes with two decimals, the
    // same in every language before digits are localised.
    text.figure =
        task.taskType == TaskType::PlayLevelForTime ? fmt::format("{:.2f}", points / 60.0) : std::to_string(points);
    // Computed for tasks without a bar too; hasBar tells the row whether to use it.
    text.fill = Fraction(points, goal);
    return text;
}

}  // namespace vorn
