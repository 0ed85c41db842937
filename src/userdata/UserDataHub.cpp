/*
 * Gives the rest of the user data its configs and the one saved tree. Configs are read on first
 * use and kept in a private struct; a file that is missing or refused yields null and is tried
 * again at the next request. The tree goes through a SaveManager: GetUserData loads it only when
 * isUserDataUpdated is set, and SaveUserData sets that flag, so the next read comes from the
 * store. Changes pass through ChangeUserData, which edits a copy and saves it. When the save
 * setting is refused, the tree lives in memory for the run.
 */
#include "userdata/UserDataHub.h"

#include "engine/assets/Assets.h"
#include "engine/records/JsonRecord.h"
#include "level/ColorTypes.h"
#include "level/LevelLoader.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "userdata/ConfigValidation.h"
#include "userdata/SaveManager.h"
#include "userdata/configs/AdventurerConfigs.h"
#include "userdata/configs/AncientClimbConfigs.h"
#include "userdata/configs/BattlePassConfigs.h"
#include "userdata/configs/FeatureConfigs.h"
#include "userdata/configs/InfinityGameConfigs.h"
#include "userdata/configs/IslandQuestConfigs.h"
#include "userdata/configs/PlayersConfigs.h"
#include "userdata/configs/ProfileConfigs.h"
#include "userdata/configs/QuestConfigs.h"
#include "userdata/configs/RewardConfigs.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/TutorialConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

// A null pointer means "not loaded yet" or "refused". The pointers are to const, so a config
// shared with many readers cannot be changed through them.
struct UserDataHub::Configs {
    std::shared_ptr<const Levels> levels;
    std::shared_ptr<const Levels> developLevels;
    std::shared_ptr<const ColorTypes> colorTypes;
    std::shared_ptr<const UserConfigs> userConfigs;
    std::shared_ptr<const ShopConfigs> shopConfigs;
    std::shared_ptr<const FeatureConfigs> featureConfigs;
    std::shared_ptr<const TutorialConfigs> tutorialConfigs;
    std::shared_ptr<const AdventurerConfigs> adventurerConfigs;
    std::shared_ptr<const BattlePassConfigs> battlePassConfigs;
    std::shared_ptr<const ProfileConfigs> profileConfigs;
    std::shared_ptr<const IslandQuestConfigs> islandQuestConfigs;
    std::shared_ptr<const AncientClimbConfigs> ancientClimbConfigs;
    std::shared_ptr<const PlayersConfigs> playersConfigs;
    std::shared_ptr<const QuestConfigs> questConfigs;
    std::shared_ptr<const RewardConfigs> rewardConfigs;
    std::shared_ptr<const InfinityGameConfigs> infinityGameConfigs;
};

namespace {

// Reads "configs/<typeName>.json" into a new record and checks it; null (logged) when refused.
template <class T, class Check>
std::shared_ptr<const T> LoadConfig(std::string_view typeName, Check check) {
    std::string file = "configs/" + std::string(typeName) + ".json";
    std::optional<std::string> text = assets::Read(file);
    if (!text) {
        log::Error("UserManager - Get{} - {}: no such asset", typeName, file);
        return nullptr;
    }
    std::string error;
    std::optional<T> config = records::ParseJson<T>(*text, &error);
    // An empty text from check means accepted. When parsing failed, error keeps the parser's
    // message.
    if (config) error = check(*config);
    if (!config || !error.empty()) {
        log::Error("UserManager - Get{} - {}: {}", typeName, file, error);
        return nullptr;
    }
    return std::make_shared<const T>(std::move(*config));
}

// Only a success is stored. After a refusal the cache stays null, so the next call reads the file
// and logs the error again.
template <class T>
std::shared_ptr<const T> Cached(std::shared_ptr<const T>& cache, std::string_view typeName) {
    if (!cache) cache = LoadConfig<T>(typeName, [](const T& config) { return ValidateConfig(config); });
    return cache;
}

}  // namespace

UserDataHub::UserDataHub() : configs(std::make_unique<Configs>()) {}
// Defined here and not in the header, because unique_ptr needs the full Configs type to delete it.
UserDataHub::~UserDataHub() = default;

void UserDataHub::UseSaveStore(PreferenceStore& store, SaveConfigs settings) {
    std::string fault = ValidateSaveConfigs(settings);
    if (!fault.empty()) {
        log::Error("UserManager - UseSaveStore - integrity setting refused: {}", fault);
        // An earlier manager is dropped as well, and the refused mark keeps GetSaveManager from
        // quietly building one on the default store instead.
        saveManager.reset();
        saveManagerRefused = true;
        return;
    }
    saveManager = std::make_unique<SaveManager>(store, std::move(settings));
    saveManagerRefused = false;
    // Makes the next GetUserData load from the new store and not hand out the tree of the former
    // one.
    isUserDataUpdated = true;
}

SaveManager* UserDataHub::GetSaveManager() {
    // After a refusal saveManager is empty, so this returns null without reading the setting
    // again.
    if (saveManager || saveManagerRefused) return saveManager.get();
    std::shared_ptr<const SaveConfigs> settings = LoadConfig<SaveConfigs>("SaveConfigs", ValidateSaveConfigs);
    if (!settings) {
        // Without the setting nothing can be checked: the run keeps its tree in memory only.
        saveManagerRefused = true;
        return nullptr;
    }
    // Reached only when UseSaveStore has not supplied a store: the platform's preferences are the
    // default.
    saveManager = std::make_unique<SaveManager>(Preferences(), *settings);
    return saveManager.get();
}

std::shared_ptr<UserData> UserDataHub::GetUserData() {
    if (isUserDataUpdated) {
        // Without a manager the flag stays set and the tree kept in memory is returned.
        if (SaveManager* manager = GetSaveManager()) {
            // Cleared once per load. If nothing is stored the result is null, and the store is not
            // asked again until the next save or change of store.
            isUserDataUpdated = false;
            currentUserData = manager->Load<UserData>(userDataKey);
        }
    }
    return currentUserData;
}

void UserDataHub::SaveUserData(const UserData& userData) {
    // Counts the saves that end in memory only as well.
    ++saveCount;
    SaveManager* manager = GetSaveManager();
    if (!manager) {
        log::Error("UserManager - SaveUserData - no integrity setting, the tree stays in memory only");
        // A new object takes the place of the old one, so whoever still holds the former tree sees
        // no change.
        currentUserData = std::make_shared<UserData>(userData);
        return;
    }
    // The saved tree is not kept here: the next GetUserData loads it back from the store.
    isUserDataUpdated = true;
    manager->Save(userDataKey, userData);
}

// False means that nothing was saved, either because there is no tree yet or because change
// declined. The operation name is used only in the log.
bool UserDataHub::ChangeUserData(const char* operation, const std::function<bool(UserData&)>& change) {
    std::shared_ptr<UserData> current = GetUserData();
    if (!current) {
        log::Error("UserManager - {} - no user data: CreateUserData has not run", operation);
        return false;
    }
    // A copy is changed, so that whoever holds the current tree keeps it as it was: out of date after the
    // save, but never changed under its reader.
    UserData data = *current;
    // Declining costs nothing, even after fields were altered: only the copy was touched, and it
    // is dropped.
    if (!change(data)) return false;
    SaveUserData(data);
    return true;
}

std::shared_ptr<const UserData> UserDataHub::ReadUserData() {
    std::shared_ptr<const UserData> data = GetUserData();
    if (data) return data;
    // One shared tree of struct defaults stands in before the first build, so readers need no null
    // check. They then see values such as level 0, which the build would replace.
    static const auto empty = std::make_shared<const UserData>();
    return empty;
}

void UserDataHub::SaveBattlePassPremium(bool state) {
    // Nothing is stored here; the call leaves only this log entry.
    log::Warning("UserManager - SaveBattlePassPremium - no battle-pass concern; premium {} not granted", state);
}

void UserDataHub::SaveBattlePassTotalKey(bool isReset, int key) {
    log::Warning("UserManager - SaveBattlePassTotalKey - no battle-pass concern; reset {} key {} not granted", isReset,
                 key);
}

namespace {
// A static inside the function is created at first use and shared by every hub in the process.
// Null means that no replacement is set.
std::shared_ptr<const Levels>& ReplacedLevels() {
    static std::shared_ptr<const Levels> levels;
    return levels;
}
}  // namespace

// Passing null brings back the levels loaded from the folder.
void UserDataHub::ReplaceLevels(std::shared_ptr<const Levels> levels) {
    ReplacedLevels() = std::move(levels);
}

std::shared_ptr<const Levels> UserDataHub::GetLevels() {
    // A replacement wins over the loaded list and is given out as it is, without the level-number
    // filter below.
    if (ReplacedLevels()) return ReplacedLevels();
    if (!configs->levels) {
        std::shared_ptr<const ColorTypes> palette = GetColorTypes();
        std::shared_ptr<Levels> loaded = LevelLoader::LoadFolder("levels", palette.get(), true);
        // The two folders split the numbers between them: 1 and up here, 0 and below in
        // levels/develop. A level 0 found here is logged and left out, and the rest still load.
        std::erase_if(loaded->levels, [](const LevelData& entry) {
            if (entry.levelNumber >= 1) return false;
            log::Error("UserManager - GetLevels - levels: level {} belongs under levels/develop", entry.levelNumber);
            return true;
        });
        // An empty list is kept, so that the error is not repeated on every lookup.
        if (loaded->levels.empty()) log::Error("UserManager - GetLevels - levels: no level");
        configs->levels = std::move(loaded);
    }
    return configs->levels;
}

std::shared_ptr<const Levels> UserDataHub::GetDevelopLevels() {
    if (!configs->developLevels) {
        std::shared_ptr<const ColorTypes> palette = GetColorTypes();
        std::shared_ptr<Levels> loaded = LevelLoader::LoadFolder("levels/develop", palette.get());
        // The mirror of the filter in GetLevels, so a number cannot come from both folders. An
        // empty result is not reported here.
        std::erase_if(loaded->levels, [](const LevelData& entry) {
            if (entry.levelNumber <= 0) return false;
            log::Error("UserManager - GetDevelopLevels - levels/develop: level {} must be 0 or below",
                       entry.levelNumber);
            return true;
        });
        configs->developLevels = std::move(loaded);
    }
    return configs->developLevels;
}

// The name given to Cached is also the file name, so this reads configs/ColorTypes.json.
std::shared_ptr<const ColorTypes> UserDataHub::GetColorTypes() {
    return Cached(configs->colorTypes, "ColorTypes");
}
std::shared_ptr<const UserConfigs> UserDataHub::GetUserConfigs() {
    return Cached(configs->userConfigs, "UserConfigs");
}
std::shared_ptr<const ShopConfigs> UserDataHub::GetShopConfigs() {
    return Cached(configs->shopConfigs, "ShopConfigs");
}
std::shared_ptr<const FeatureConfigs> UserDataHub::GetFeatureConfigs() {
    // Does not go through Cached, because its check needs a second config: the shop is loaded
    // first and handed to the validation.
    if (!configs->featureConfigs) {
        std::shared_ptr<const ShopConfigs> shop = GetShopConfigs();
        configs->featureConfigs = LoadConfig<FeatureConfigs>("FeatureConfigs", [&](const FeatureConfigs& config) {
            // Without the shop the features are refused too. Their cache stays null, so a later
            // call tries both again.
            if (!shop) return std::string("its shop keys cannot be checked: ShopConfigs is missing or refused");
            return ValidateConfig(config, shop.get());
        });
    }
    return configs->featureConfigs;
}
std::shared_ptr<const TutorialConfigs> UserDataHub::GetTutorialConfigs() {
    return Cached(configs->tutorialConfigs, "TutorialConfigs");
}
std::shared_ptr<const AdventurerConfigs> UserDataHub::GetAdventurerConfigs() {
    return Cached(configs->adventurerConfigs, "AdventurerConfigs");
}
std::shared_ptr<const BattlePassConfigs> UserDataHub::GetBattlePassConfigs() {
    return Cached(configs->battlePassConfigs, "BattlePassConfigs");
}
// Null leaves avatar ids unchecked in UserDataBuilder.
std::shared_ptr<const ProfileConfigs> UserDataHub::GetProfileConfigs() {
    return Cached(configs->profileConfigs, "ProfileConfigs");
}
// On null UserDataBuilder falls back on a default IslandQuestValue.
std::shared_ptr<const IslandQuestConfigs> UserDataHub::GetIslandQuestConfigs() {
    return Cached(configs->islandQuestConfigs, "IslandQuestConfigs");
}
std::shared_ptr<const AncientClimbConfigs> UserDataHub::GetAncientClimbConfigs() {
    return Cached(configs->ancientClimbConfigs, "AncientClimbConfigs");
}
std::shared_ptr<const PlayersConfigs> UserDataHub::GetPlayersConfigs() {
    return Cached(configs->playersConfigs, "PlayersConfigs");
}
std::shared_ptr<const QuestConfigs> UserDataHub::GetQuestConfigs() {
    return Cached(configs->questConfigs, "QuestConfigs");
}
std::shared_ptr<const RewardConfigs> UserDataHub::GetRewardConfigs() {
    return Cached(configs->rewardConfigs, "RewardConfigs");
}
std::shared_ptr<const InfinityGameConfigs> UserDataHub::GetInfinityGameConfigs() {
    return Cached(configs->infinityGameConfigs, "InfinityGameConfigs");
}

}  // namespace vorn
