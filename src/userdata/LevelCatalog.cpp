#include "userdata/LevelCatalog.h"

#include "level/Level.h"
#include "level/LevelLoader.h"

namespace vorn {

namespace {

// The first entry of that number whose level carries the same number.
std::shared_ptr<const LevelData> Find(const std::shared_ptr<const Levels>& levels, int number) {
    if (!levels) return nullptr;
    for (const LevelData& entry : levels->levels)
        if (entry.levelNumber == number && entry.level && entry.level->levelNumber == number)
            return std::shared_ptr<const LevelData>(levels, &entry);  // shares the list's life
    return nullptr;
}

}  // namespace

int LevelCatalog::GetLevel() {
    return ReadUserData()->privateData.level;
}

void LevelCatalog::SaveLevel(int level) {
    ChangeUserData("SaveLevel", [&](UserData& data) {
        data.privateData.level = level;
        return true;
    });
    GetLevel(level);
}

std::shared_ptr<const LevelData> LevelCatalog::GetLevel(int level) {
    if (level <= 0) return nullptr;
    if (currentLevelData && currentLevelData->level->levelNumber == level) return currentLevelData;
    if (level == unreadableLevel) return nullptr;
    std::shared_ptr<const LevelData> entry = Find(GetLevels(), level);
    if (entry && !entry->file.empty()) {
        // The list keeps the level's header only: the level played is read whole.
        std::shared_ptr<const Level> whole = LevelLoader::Whole(*entry, GetColorTypes().get());
        entry = whole ? std::make_shared<const LevelData>(LevelData{level, std::move(whole), {}}) : nullptr;
        if (!entry) unreadableLevel = level;
    }
    currentLevelData = entry;
    return currentLevelData;
}

std::shared_ptr<const LevelData> LevelCatalog::GetDevelopLevel(int level) {
    if (level > 0) return nullptr;
    return Find(GetDevelopLevels(), level);
}

}  // namespace vorn
