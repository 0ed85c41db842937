/*
 * Takes the game from launch to its first scene. Awake starts the services through a chain of
 * callbacks and, beside it, a coroutine that polls for the store's data rather than being called
 * by that chain. Once the data is there, the coroutine sets up the user data, checks the config
 * assets, applies vibration, sound and language, and hands the chosen scene to LoadingController.
 * A failed config check ends in Engine's Fail, and no scene is requested.
 */
#include "ui/LoadingManager.h"

#include "audio/AudioManager.h"
#include "core/LocalizeSetting.h"
#include "engine/app/Engine.h"
#include "engine/async/Awaiters.h"
#include "platform/Log.h"
#include "platform/Vibration.h"
#include "services/ads/AdsManager.h"
#include "services/region/RegionManager.h"
#include "services/store/MarketplaceManager.h"
#include "ui/LoadingController.h"
#include "userdata/UserManager.h"

namespace vorn {

namespace {
// What the user data needs of the chosen store's settings.
StoreSettings StoreSettingsOf(const MarketplaceData& data) {
    StoreSettings settings;
    settings.defaultLanguageCode = data.storeConfig.defaultLanguageCode;
    settings.showAdsLimitPerDay = data.storeConfig.showAdsLimitPerDay;
    return settings;
}
}  // namespace

void LoadingManager::Awake() {
    // Region detection first; when it ends, the store service and then the ads, in that order.
    if (RegionManager* region = RegionManager::Instance()) {
        region->Init([] {
            if (MarketplaceManager* store = MarketplaceManager::Instance()) {
                // Init has to leave the current marketplace data set by the time it returns,
                // because the next statement tests for it at once.
                store->Init();
                // The start-up waits for the chosen store: without one it would wait for ever.
                if (!store->GetCurrentMarketPlaceData()) {
                    Engine::Instance().Fail(
                        "The store list (configs/services/MarketplaceManager.json) has no entry "
                        "for this build; the log says why.");
                    return;
                }
            }
            if (AdsManager* ads = AdsManager::Instance()) ads->Init();
        });
    }
    StartCoroutine(Sequence(this));
}

// The && chain stops at the first getter that returns nothing, so when several assets are faulty a
// single run reports just the first of them.
bool LoadingManager::LoadConfigs() {
    UserManager& user = UserManager::Instance();
    // Each getter logs the file and the reason when its asset is missing or faulty.
    bool loaded = user.GetSaveManager() && user.GetLevels() && user.GetDevelopLevels() && user.GetColorTypes() &&
                  user.GetUserConfigs() && user.GetShopConfigs() && user.GetFeatureConfigs() &&
                  user.GetTutorialConfigs() && user.GetAdventurerConfigs() && user.GetBattlePassConfigs() &&
                  user.GetProfileConfigs() && user.GetIslandQuestConfigs() && user.GetAncientClimbConfigs() &&
                  user.GetPlayersConfigs() && user.GetQuestConfigs() && user.GetRewardConfigs() &&
                  user.GetInfinityGameConfigs();
    return loaded;
}

Task LoadingManager::Sequence(LoadingManager*) {
    co_await Until([] {
        MarketplaceManager* store = MarketplaceManager::Exists() ? MarketplaceManager::Instance() : nullptr;
        return store && store->GetCurrentMarketPlaceData();
    });
    MarketplaceManager* store = MarketplaceManager::Instance();
    UserManager& user = UserManager::Instance();
    // Goes in before CreateUserData, so that the user data is created with the chosen store's
    // language and ad limit already known.
    user.SetStoreSettings(StoreSettingsOf(*store->GetCurrentMarketPlaceData()));
    user.CreateUserData();
    if (!LoadConfigs()) {
        Engine::Instance().Fail("A config asset is missing or faulty; the log names it.");
        co_return;
    }
    Vibration::SetEnabled(user.GetVibrationState());
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetAudioMixerState(AudioType::Music, user.GetSoundVolume());
        audio->SetAudioMixerState(AudioType::SFX, user.GetSoundVolume());
    }
    co_await Until([] { return !LocalizeSetting::GetLocalizationCode().empty(); });
    std::optional<std::string> saved = user.GetLanguage();
    // A saved language wins over the detected one: saved "fr" with detected "en" gives "fr", while
    // a missing or empty saved value gives "en". A code with no locale is logged and the start-up
    // goes on.
    std::string code = saved && !saved->empty() ? *saved : LocalizeSetting::GetLocalizationCode();
    if (!LocalizeSetting::SelectNow(code)) log::Warning("LoadingManager - No Locale For Language: {}", code);
    if (Marketplace* market = store->GetCurrentMarketplace()) market->CheckForUpdate(nullptr);
    std::string scene = "Menu";
    // Without the menu state the player goes straight into a level, so the level to play is stored
    // before the Game scene is asked for.
    if (!user.GetMenuState()) {
        user.SaveRuntimeLevel(user.GetLevel());
        scene = "Game";
    }
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{"Loading", scene}));
}

}  // namespace vorn
