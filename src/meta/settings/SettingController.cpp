/*
 * Runs the settings page and the rows of its language list. A switch saves its new value in
 * UserManager, passes it to the audio or vibration service and updates the mark over its icon. For
 * languages, OpenLanguagePanel gives each row a callback; a tapped row selects its locale, calls
 * back to close the panel, then saves the choice. SetPageEvents and Destroy must stay a pair for
 * the listeners, as must ShowPage and HidePage for the level clock.
 */
#include "meta/settings/SettingController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/AudioManager.h"
#include "core/LocalizeSetting.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/GameManager.h"
#include "meta/settings/SendMail.h"
#include "meta/shop/BaseShopItem.h"
#include "meta/shop/ShopController.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Vibration.h"
#include "services/store/MarketplaceManager.h"
#include "ui/LoadingController.h"
#include "ui/PageManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// A copy of the current store's settings, or the defaults when no marketplace data exists, so
// callers need no null check.
StoreConfigs Store() {
    MarketplaceManager* store = MarketplaceManager::Exists() ? MarketplaceManager::Instance() : nullptr;
    const MarketplaceData* data = store ? store->GetCurrentMarketPlaceData() : nullptr;
    return data ? data->storeConfig : StoreConfigs{};
}

void Show(Object* object, bool state) {
    if (object) object->SetActive(state);
}

void Sound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::SFX, name);
}

bool InGameScene() {
    Scene* scene = SceneManager::Instance().Active();
    return scene && scene->Name() == "Game";
}

// The "UI" texts are keyed by the code in capitals: "en" is looked up as "EN". The lambda takes an
// unsigned char because toupper is undefined for negative values other than EOF.
std::string LanguageName(const std::string& code) {
    std::string key = code;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return LocalizeSetting::GetLocalizationString("UI", key);
}

}  // namespace

// --- Language rows -------------------------------------------------------------------------------------------

void LanguageItem::Init(const std::string& code, std::function<void(const std::string&)> close) {
    languageCode = code;
    closeAction = std::move(close);
    if (languageText) languageText->SetText(LanguageName(languageCode));
    // The background is optional; without one the row still has its code, callback and name.
    if (!back) return;
    const bool current = languageCode == LocalizeSetting::GetLocalizationCode();
    back->sprite = current ? selectedBack : defaultBack;
    back->color = current ? selectedColor : colors::White;
}

void LanguageItem::SelectLanguage() {
    Sound("SFX_Correct_Button");
    const std::string chosen = languageCode;  // the close action destroys this row
    // The locale changes before the panel closes, because the close handler looks up the
    // language's name at once and should find it in the new language.
    LocalizeSetting::SelectNow(chosen);
    // The callback is copied out as well, since it would otherwise be destroyed with the row while
    // still running.
    auto close = closeAction;
    std::string upper = chosen;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (close) close(upper);
    UserManager::Instance().SaveLanguage(chosen);
}

// --- The page --------------------------------------------------------------------------------------------------

bool SettingController::IsSoundOn(float volume) {
    // Compares with 1 within a tolerance that grows with the volume but is at least one millionth.
    // At 1 the difference is 0, so sound is on; at 0.5 it is 0.5, far above the tolerance, so
    // sound is off.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(volume), 1.0f), 8 * std::numeric_limits<float>::min());
    return std::fabs(volume - 1.0f) <= tolerance;
}

void SettingController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("UpdateAds", *this, &SettingController::UpdateAds);
    // The listener holds a weak handle, so a locale change that arrives after the page is gone
    // finds null and does nothing. Its number is kept for removal in Destroy.
    Weak<SettingController> self(this);
    localeListener = LocalizeSetting::Service().AddLocaleChangedListener([self](const std::string&) {
        if (SettingController* page = self.Get()) page->SetDynamicTexts();
    });
}

void SettingController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateAds", *this, &SettingController::UpdateAds);
    // Zero means that no listener is registered; resetting to it keeps a second Destroy from
    // removing the same number twice.
    if (localeListener) LocalizeSetting::Service().RemoveLocaleChangedListener(localeListener);
    localeListener = 0;
}

void SettingController::SetDynamicTexts() {
    if (versionText)
        versionText->SetText(
            LocalizeSetting::GetLocalizationString("UI", "VERSION", {{"{value}", Device::AppVersion()}}));
}

void SettingController::SetPageProperty() {
    UserManager& user = UserManager::Instance();
    Show(soundSilent, !IsSoundOn(user.GetSoundVolume()));
    // Outside the "Game" scene game stays null, and both ways out are hidden.
    GameManager* game = InGameScene() ? GameManager::Instance : nullptr;
    const GameState state = game ? game->gameState : GameState::None;
    // At most one of the two buttons shows. In a level, None, Available and Winning give exit;
    // every other state gives leave.
    const bool exit =
        game && (state == GameState::None || state == GameState::Available || state == GameState::Winning);
    const bool leave = game && !exit;
    Show(exitGame, exit);
    Show(leaveGame, leave);
    // Before a language has been saved, the current locale's code supplies the name.
    if (currentLanguage)
        currentLanguage->SetText(LanguageName(user.GetLanguage().value_or(LocalizeSetting::GetLocalizationCode())));
    UpdateAds();
}

void SettingController::ShowPage(const PageData&) {
    // Must be matched by the ResumeLevelClock in HidePage, or the level's clock would stay
    // stopped.
    PauseLevelClock();
    Show(vibrationSilent, !UserManager::Instance().GetVibrationState());
    SetDynamicTexts();
    UpdateAds();
}

void SettingController::HidePage(const PageData&) {
    ResumeLevelClock();
}

// Runs both as the event's handler and directly when the page is refreshed, so the entry also
// follows purchases made while the page is open.
void SettingController::UpdateAds(const EventPayload&) {
    Show(removeAds, RemoveAdsOffered());
}

void SettingController::ChangeVoiceState() {
    // Anything below full volume counts as off here, so a saved 0.5 goes up to 1 on the first
    // press rather than down.
    if (IsSoundOn(UserManager::Instance().GetSoundVolume()))
        SilentAudio();
    else
        UnsilentAudio();
}

void SettingController::SilentAudio() {
    UserManager::Instance().SaveSoundVolume(0);
    Show(soundSilent, true);
    // The choice is saved and the mark shown even when there is no audio manager; only the mixer
    // step is left out.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetAudioMixerState(AudioType::Music, 0);
        audio->SetAudioMixerState(AudioType::SFX, 0);
    }
}

void SettingController::UnsilentAudio() {
    UserManager::Instance().SaveSoundVolume(1);
    Show(soundSilent, false);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetAudioMixerState(AudioType::Music, 1);
        audio->SetAudioMixerState(AudioType::SFX, 1);
    }
}

void SettingController::ChangeVibrationState() {
    // Stops a vibration still running before the switch gives its own feedback.
    Vibration::Cancel();
    if (UserManager::Instance().GetVibrationState())
        SilentVibration();
    else
        UnsilentVibration();
}

void SettingController::SilentVibration() {
    // The parting pulse is asked for while vibration is still enabled; after the next line it
    // would come too late.
    Vibration::Peek();
    Vibration::SetEnabled(false);
    UserManager::Instance().SaveVibrationState(false);
    Show(vibrationSilent, true);
}

void SettingController::UnsilentVibration() {
    // Enabling comes first, so that the confirming vibration is requested with the service already
    // on.
    Vibration::SetEnabled(true);
    Vibration::VibrateDefault();
    UserManager::Instance().SaveVibrationState(true);
    Show(vibrationSilent, false);
}

void SettingController::Privacy() {
    Links::OpenURL(Store().privacyURL);
}

void SettingController::Support() {
    Links::OpenURL(Store().supportURL);
}

void SettingController::SupportEmail() {
    SendMail::SendDefaultMail();
}

void SettingController::RemoveAds() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("Ads", true, {}, nullptr, false);
}

void SettingController::ExitGame() {
    // The two steps are guarded separately: the menu state is set even if no loading controller is
    // there to change the scene.
    if (GameManager* game = GameManager::Instance) game->SetMenuState(true);
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{"Game", "Menu"}));
}

void SettingController::LeaveGame() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("Leave", true, {}, nullptr, false);
}

void SettingController::OpenLanguagePanel() {
    Sound("SFX_Correct_Button");
    // Rows are made when the panel opens on an empty list. Closing it with the same button leaves
    // them in place, so reopening does not add duplicates.
    if (!isLanguageOpen && languageContent && languageContent->ChildCount() == 0) {
        // A store that lists no languages offers every known locale; otherwise the store's list
        // and its order are used.
        const std::vector<std::string> codes =
            Store().supportLanguages.empty() ? LocalizeSetting::Service().Locales() : Store().supportLanguages;
        // Rows call back through a weak handle, so a row that outlives the page cannot reach a
        // destroyed one.
        Weak<SettingController> self(this);
        for (const std::string& code : codes) {
            // A store may list a language that has no locale here; it gets no row, since selecting
            // it could not work.
            if (!LocalizeSetting::Service().HasLocale(code)) continue;
            Object* row = templates::Instantiate("LanguageItem", languageContent);
            if (LanguageItem* item = row ? row->Get<LanguageItem>() : nullptr)
                item->Init(code, [self](const std::string& chosen) {
                    if (SettingController* page = self.Get()) page->CloseLanguagePanelBySelect(chosen);
                });
        }
    }
    // Despite its name, the call takes the state to move to: true opens the panel, false closes
    // it.
    CloseLanguagePanel(!isLanguageOpen);
}

// The one place that changes isLanguageOpen, together with the list and both arrows, so the four
// stay in step.
void SettingController::CloseLanguagePanel(bool state) {
    Show(languageScroll, state);
    Show(languageArrowClose, !state);
    Show(languageArrowOpen, state);
    isLanguageOpen = state;
}

void SettingController::CloseLanguagePanelBySelect(const std::string& languageCode) {
    Sound("SFX_Click");
    // The code arrives in capitals from SelectLanguage, so it serves as the text key directly,
    // without LanguageName.
    if (currentLanguage) currentLanguage->SetText(LocalizeSetting::GetLocalizationString("UI", languageCode));
    if (languageContent)
        for (size_t i = 0; i < languageContent->ChildCount(); ++i) vorn::Destroy(languageContent->Child(i));
    CloseLanguagePanel(false);
}

}  // namespace vorn
