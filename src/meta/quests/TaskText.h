#pragma once
// What a task row says about its task: the description with its values coloured, and its progress.
#include <string>

#include "engine/base/Color.h"
#include "userdata/UserData.h"
#include "userdata/configs/QuestConfigs.h"

namespace vorn {

struct TaskText {
    std::string description;  // rich text: values in <color=#RRGGBB> spans
    bool hasBar = true;       // ReachLevel and SpentAllHeart show no bar
    float fill = 0;           // 0..1
    std::string figure;       // the points counted: "3"; minutes for a time task: "2.50"

    // `level` is the player's level, which ReachLevel counts from.
    static TaskText Of(const TaskValue& task, const TaskData& data, int level);
    // "<color=#RRGGBB>value</color>", the alpha dropped.
    static std::string Colored(const std::string& value, Color color);
    // The entry of the "UI" table named by an enumeration's name in upper case (Hammer: HAMMER).
    static std::string EnumWord(std::string_view name);
};

}  // namespace vorn
