#pragma once
// The "Setting" page, from the menu and, in a level, as its pause page (the clock stops while it is open):
// sound and vibration switches, the language list, the version, privacy and support links, the support mail,
// the remove-ads entry, and in a level an exit (before the level started or after it was won) or a leave.
#include <functional>
#include <string>

#include "core/EventManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/Page.h"

namespace vorn {

// One row of the language list.
class LanguageItem : public Component {
  public:
    std::string languageCode;
    Label* languageText = nullptr;
    std::function<void(const std::string&)> closeAction;
    Image* back = nullptr;
    std::string selectedBack;  // the row of the current language
    std::string defaultBack;   // the other rows
    // The tint of the current language's row.
    static constexpr Color selectedColor{0, 191 / 255.0f, 1, 1};

    void Init(const std::string& code, std::function<void(const std::string&)> close);
    void SelectLanguage();
};

class SettingController : public Page {
  public:
    Object* soundSilent = nullptr;
    Object* vibrationSilent = nullptr;
    Label* versionText = nullptr;
    Object* removeAds = nullptr;
    Object* exitGame = nullptr;
    Object* leaveGame = nullptr;
    Object* languageScroll = nullptr;
    Object* languageContent = nullptr;
    Object* languageArrowClose = nullptr;
    Object* languageArrowOpen = nullptr;
    Label* currentLanguage = nullptr;
    bool isLanguageOpen = false;

    void SetPageEvents() override;
    void SetPageProperty() override;
    void ShowPage(const PageData& data) override;
    void HidePage(const PageData& data) override;
    void Destroy() override;

    void ChangeVoiceState();
    void ChangeVibrationState();
    void Privacy();
    void Support();
    void SupportEmail();
    void RemoveAds();
    void ExitGame();
    void LeaveGame();
    void OpenLanguagePanel();

    void SilentAudio();
    void UnsilentAudio();
    void SilentVibration();
    void UnsilentVibration();
    void UpdateAds(const EventPayload& = {});
    void SetDynamicTexts();
    void CloseLanguagePanel(bool state);
    void CloseLanguagePanelBySelect(const std::string& languageCode);

    // Sound counts as on only at full volume; "off" is saved as 0.01.
    static bool IsSoundOn(float volume);

  private:
    int localeListener = 0;
};

Object& SettingView(Object& parent);
// The template of a language row, "LanguageItem".
void RegisterLanguageItem();

}  // namespace vorn
