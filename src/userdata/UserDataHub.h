#pragma once
// The common base of every concern of UserManager: the one saved tree of the run, the config assets and the
// store settings. A concern (Wallet, Inventory, RunState, ...) derives virtually from this class and adds one
// family of Get/Save/Is operations; UserManager derives from all concerns.
//
// The saved document is the truth. Every operation that changes user data reads the tree, changes it and saves
// the whole tree before it returns (ChangeUserData does the three). A save marks the cached tree stale, so the
// next GetUserData parses the stored document into a new tree: a tree obtained before a save is out of date,
// but stays alive as long as its reader holds it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "userdata/SaveConfigs.h"
#include "userdata/StoreSettings.h"
#include "userdata/UserData.h"

namespace vorn {

class PreferenceStore;
class SaveManager;
struct Levels;
struct ColorTypes;
struct UserConfigs;
struct ShopConfigs;
struct FeatureConfigs;
struct TutorialConfigs;
struct AdventurerConfigs;
struct BattlePassConfigs;
struct ProfileConfigs;
struct IslandQuestConfigs;
struct AncientClimbConfigs;
struct PlayersConfigs;
struct QuestConfigs;
struct RewardConfigs;
struct InfinityGameConfigs;

class UserDataHub {
  public:
    static constexpr const char* userDataKey = "UserData";

    UserDataHub();
    virtual ~UserDataHub();
    UserDataHub(const UserDataHub&) = delete;
    UserDataHub& operator=(const UserDataHub&) = delete;

    // The tree of the store, parsed again after every save; null while there is no readable saved game.
    // Editing it changes nothing until it is handed to SaveUserData.
    std::shared_ptr<UserData> GetUserData();
    // Serialises the whole tree, stores it with its digest and flushes once.
    void SaveUserData(const UserData& userData);
    // Saves since the manager was made (tests and the headless player check that a no-op wrote nothing).
    std::uint64_t GetSaveCount() const { return saveCount; }

    // Config getters: each loads its asset "configs/<TypeName>.json" on first use, checks it and caches it for
    // the life of the manager. A missing or faulty asset is logged with the file and the reason and gives
    // null; the next call tries again.
    std::shared_ptr<const Levels> GetLevels();  // levels/NNN.json
    // A list that stands for the shipped levels in this run (one level file under test); null gives them back.
    static void ReplaceLevels(std::shared_ptr<const Levels> levels);
    std::shared_ptr<const Levels> GetDevelopLevels();  // levels/develop/*.json
    std::shared_ptr<const ColorTypes> GetColorTypes();
    std::shared_ptr<const UserConfigs> GetUserConfigs();
    std::shared_ptr<const ShopConfigs> GetShopConfigs();
    std::shared_ptr<const FeatureConfigs> GetFeatureConfigs();
    std::shared_ptr<const TutorialConfigs> GetTutorialConfigs();
    std::shared_ptr<const AdventurerConfigs> GetAdventurerConfigs();
    std::shared_ptr<const BattlePassConfigs> GetBattlePassConfigs();
    std::shared_ptr<const ProfileConfigs> GetProfileConfigs();
    std::shared_ptr<const IslandQuestConfigs> GetIslandQuestConfigs();
    std::shared_ptr<const AncientClimbConfigs> GetAncientClimbConfigs();
    std::shared_ptr<const PlayersConfigs> GetPlayersConfigs();
    std::shared_ptr<const QuestConfigs> GetQuestConfigs();
    std::shared_ptr<const RewardConfigs> GetRewardConfigs();
    std::shared_ptr<const InfinityGameConfigs> GetInfinityGameConfigs();

    // The selected store's settings (language of a first run, daily cap of forced advertisements).
    void SetStoreSettings(std::optional<StoreSettings> settings) { storeSettings = std::move(settings); }
    const std::optional<StoreSettings>& GetStoreSettings() const { return storeSettings; }

    // Uses this store and integrity setting instead of the program's store and configs/SaveConfigs.json
    // (tests, the headless player). The store must outlive the manager.
    void UseSaveStore(PreferenceStore& store, SaveConfigs settings);
    // The save manager in use, made on first use; null when the integrity setting is refused.
    SaveManager* GetSaveManager();

    // Grants of the battle pass that reward granting needs. The battle-pass concern overrides them; until it
    // does they only log that nothing was granted.
    virtual void SaveBattlePassPremium(bool state);
    virtual void SaveBattlePassTotalKey(bool isReset, int key);

  protected:
    // Reads the tree, lets `change` edit it and saves it when `change` returns true. Nothing happens (and an
    // error is logged) while there is no tree, i.e. before CreateUserData ran.
    bool ChangeUserData(const char* operation, const std::function<bool(UserData&)>& change);
    // The current tree for a read, or a default one while there is none.
    std::shared_ptr<const UserData> ReadUserData();

  private:
    struct Configs;

    std::unique_ptr<SaveManager> saveManager;
    bool saveManagerRefused = false;
    std::shared_ptr<UserData> currentUserData;
    bool isUserDataUpdated = true;
    std::uint64_t saveCount = 0;  // the store holds a newer tree than currentUserData
    std::optional<StoreSettings> storeSettings;
    std::unique_ptr<Configs> configs;
};

}  // namespace vorn
