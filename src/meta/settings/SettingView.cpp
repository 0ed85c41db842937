// The settings page's template: two switches, the language row with its list, the links, and the way out of
// a level. The language rows are a template of their own, made when the list opens.
#include "engine/scene/Templates.h"
#include "meta/settings/SettingController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {

// The common width that the rows, buttons and texts below are measured from.
constexpr float bodyWidth = 780;

// A round button with a red slash over its icon while the setting is off.
Object& Switch(Object& parent, SettingController& page, const std::string& operation, const std::string& icon,
               const std::string& captionKey, void (SettingController::*action)()) {
    // The operation names both the cell and its button: "ChangeVoiceState" gives a cell called
    // "ChangeVoiceStateCell".
    Object& cell = kit::Column(parent, operation + "Cell", 240, 6);
    kit::ButtonRef button = kit::RoundButton(cell, operation, kit::Tone::Blue, icon, 160);
    button.OnClick(page, action);
    Image& off = kit::Picture(button.face, "icons/close", {90, 90});
    // Equal minimum and maximum anchors pin the mark to one corner of the button's face without
    // stretching it; the next line moves it 30 units from that corner on each axis.
    off.GetObject().Layout().anchorMin = off.GetObject().Layout().anchorMax = {1, 0};
    off.GetObject().Layout().anchoredPosition = {-30, 30};
    // Starts hidden; the controller shows it once it has read the saved setting.
    off.GetObject().SetActive(false);
    kit::Key(cell, captionKey, 38, kit::palette::Muted, {240, 56});
    // The caller stores the mark, not the cell, as the object that the controller switches.
    return off.GetObject();
}

// Builds a row without a language. Its code, name and callback come from LanguageItem::Init,
// called after the template is instantiated.
Object& LanguageItemView(Object& parent) {
    Object& row = kit::Element(parent, "LanguageItem", {bodyWidth - 80, 110});
    Image& back = row.Add<Image>();
    // Sliced drawing keeps the corners of the background undistorted at the row's size.
    back.style.mode = DrawMode::Sliced;
    LanguageItem& item = row.Add<LanguageItem>();
    item.back = &back;
    // Every row starts with the ordinary background; Init swaps in the selected one for the
    // current language.
    item.defaultBack = back.sprite = "art/ui/list-row.svg";
    item.selectedBack = "art/ui/list-row-selected.svg";
    Button& select = row.Add<Button>();
    // The handler holds a plain pointer, which works because the button and the item sit on the
    // same row object.
    select.onClick.Connect(item, [i = &item] { i->SelectLanguage(); });
    item.languageText = &kit::Plain(row, "", 48, kit::palette::Ink, {bodyWidth - 160, 80});
    return row;
}

}  // namespace

// Builds the page from top to bottom and hands the controller pointers to the parts it will
// change. The order of the calls on body is the order of the blocks on the page.
Object& SettingView(Object& parent) {
    auto [page, body] = kit::PopUp<SettingController>(parent, "Setting", "SETTING_TITLE");
    // Three cells of 240 with two gaps of 30 fill the width exactly: 720 + 60 = 780. A fourth cell
    // would not fit.
    Object& switches = kit::Row(body, "Switches", {bodyWidth, 240}, 30);
    page.soundSilent =
        &Switch(switches, page, "ChangeVoiceState", "speaker", "SETTING_SOUND", &SettingController::ChangeVoiceState);
    page.vibrationSilent = &Switch(switches, page, "ChangeVibrationState", "vibration", "SETTING_VIBRATION",
                                   &SettingController::ChangeVibrationState);
    // The mail stands with the switches, so that the two links below have room for their words.
    Object& mail = kit::Column(switches, "SupportEmailCell", 240, 6);
    kit::RoundButton(mail, "SupportEmail", kit::Tone::Orange, "mail", 160)
        .OnClick(page, &SettingController::SupportEmail);
    kit::Key(mail, "SETTING_EMAIL", 38, kit::palette::Muted, {240, 56});

    // The language: the chosen one on a wide button with an arrow; the list opens beneath it.
    kit::ButtonRef language =
        kit::IconTextButton(body, "OpenLanguagePanel", kit::Tone::White, "icons/globe", "", {bodyWidth, 130});
    language.OnClick(page, &SettingController::OpenLanguagePanel);
    language.label->color = kit::palette::Ink;
    language.label->outlineWidth = 0;
    // The label is 480 wide, which leaves 300 of the button for the globe and the arrow.
    language.label->GetObject().SetSize({bodyWidth - 300, 90});
    // The button's own label doubles as the current language's name, which the controller writes.
    page.currentLanguage = language.label;
    Image& closed = kit::Picture(language.face, "icons/arrow-right", {64, 64});
    closed.GetObject().Layout().anchorMin = closed.GetObject().Layout().anchorMax = {1, 0.5f};
    closed.GetObject().Layout().anchoredPosition = {-60, 0};
    closed.color = kit::palette::Wood;
    page.languageArrowClose = &closed.GetObject();
    // Both arrows share one spot, and CloseLanguagePanel shows one at a time. This one starts
    // hidden to match isLanguageOpen being false.
    Image& open = kit::Picture(language.face, "icons/arrow-down", {64, 64});
    open.GetObject().Layout().anchorMin = open.GetObject().Layout().anchorMax = {1, 0.5f};
    open.GetObject().Layout().anchoredPosition = {-60, 0};
    open.color = kit::palette::Wood;
    open.GetObject().SetActive(false);
    page.languageArrowOpen = &open.GetObject();
    Object& list = kit::ScrollList(body, "Languages", {bodyWidth - 40, 250}, 12);
    // Rows go into the content object, whose child count tells OpenLanguagePanel whether to build
    // them.
    page.languageContent = &list;
    // The content's parent is what gets shown and hidden, so the scrolling frame disappears
    // together with its rows.
    page.languageScroll = list.Parent();
    page.languageScroll->SetActive(false);

    // Two links and the gap make up the full width: (780 - 30) / 2 = 375 each, and 375 + 30 + 375
    // = 780.
    constexpr float linkSpacing = 30, linkWidth = (bodyWidth - linkSpacing) / 2;
    Object& links = kit::Row(body, "Links", {bodyWidth, 150}, linkSpacing);
    kit::WideButton(links, "Support", kit::Tone::Blue, "SETTING_SUPPORT", {linkWidth, 140})
        .OnClick(page, &SettingController::Support);
    kit::WideButton(links, "Privacy", kit::Tone::Blue, "SETTING_PRIVACY", {linkWidth, 140})
        .OnClick(page, &SettingController::Privacy);

    kit::ButtonRef noAds =
        kit::IconTextButton(body, "RemoveAds", kit::Tone::Purple, "icons/no-ads", "", {bodyWidth, 140});
    noAds.OnClick(page, &SettingController::RemoveAds);
    noAds.label->GetObject().SetSize({bodyWidth - 220, 100});
    // The caption is bound to a text key through a component, while the language button's label
    // gets its text from the controller.
    noAds.label->GetObject().Add<LocalizedText>().Set("SETTING_REMOVE_ADS");
    page.removeAds = &noAds.object;

    // The whole button object is kept, so that hiding it removes its face and caption as well.
    page.exitGame = &kit::WideButton(body, "ExitGame", kit::Tone::Red, "SETTING_EXIT", {bodyWidth, 140})
                         .OnClick(page, &SettingController::ExitGame)
                         .object;
    page.leaveGame = &kit::WideButton(body, "LeaveGame", kit::Tone::Red, "SETTING_LEAVE", {bodyWidth, 140})
                          .OnClick(page, &SettingController::LeaveGame)
                          .object;
    // Both ways out stay hidden until SetPageProperty has looked at the scene and the game's
    // state.
    page.exitGame->SetActive(false);
    page.leaveGame->SetActive(false);
    // The version is written by SetDynamicTexts, again after each change of locale, because its
    // wording is localized.
    page.versionText = &kit::Plain(body, "", 34, kit::palette::Muted, {bodyWidth, 50});
    return kit::Finish(page);
}

// Must run before the language list is first opened, since the rows are instantiated by this name.
void RegisterLanguageItem() {
    templates::Register("LanguageItem", [](Object& parent) -> Object& { return LanguageItemView(parent); });
}

}  // namespace vorn
