/*
 * Shows the player's name, avatar and statistics, and lets the name and avatar be changed.
 * UserManager holds the values; the widgets only mirror them. A change is saved there first and
 * then announced with the global event "UpdateProfile", on which the menu button, both pages and
 * the avatar slots read the saved values again. Each listener removes its registration when it is
 * destroyed.
 */
#include "meta/profile/Profile.h"

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

constexpr double backdropFadeSeconds = 0.2;

// Call this after saving: the listeners in this file ignore the payload and ask UserManager, so an
// earlier event would make them redraw the old value.
void Send(const EventPayload& payload = {}) {
    EventManager::Instance().SendGlobalEvent("UpdateProfile", payload);
}

std::string Number(int value) {
    return LocalizeSetting::GetLocalizationNumber(std::to_string(value));
}

}  // namespace

std::string AvatarSprite(int id) {
    auto configs = UserManager::Instance().GetProfileConfigs();
    // The empty list is ruled out here because the fallback below calls front(), which needs at
    // least one entry.
    if (!configs || configs->avatars.empty()) return "";
    const AvatarData* data = configs->Find(id);
    return (data ? data->avatar : configs->avatars.front().avatar) + ".svg";
}

void TypedName(Label& label) {
    label.richText = false;
    label.localizeDigits = false;
}

// --- The menu's button ---------------------------------------------------------------------------------------

void ProfileButton::Init() {
    if (avatar) avatar->sprite = AvatarSprite(UserManager::Instance().GetAvatarId());
}

void ProfileButton::UpdateProfile(const EventPayload&) {
    Init();
}

void ProfileButton::Start() {
    // The event reports only later changes, so the first picture has to be set here.
    Init();
    EventManager::Instance().RegisterGlobalEvent("UpdateProfile", *this, &ProfileButton::UpdateProfile);
}

void ProfileButton::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateProfile", *this, &ProfileButton::UpdateProfile);
}

// --- "Profile" -----------------------------------------------------------------------------------------------

void ProfileController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("UpdateProfile", *this, &ProfileController::UpdateProfile);
}

void ProfileController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateProfile", *this, &ProfileController::UpdateProfile);
}

void ProfileController::SetProfile() {
    UserManager& user = UserManager::Instance();
    if (avatar) avatar->sprite = AvatarSprite(user.GetAvatarId());
    if (nameText) nameText->SetText(user.GetUserName());
}

// Refreshes the avatar and name only; the level and the statistics are filled in by ShowPage and
// keep their text until the next showing.
void ProfileController::UpdateProfile(const EventPayload&) {
    SetProfile();
}

void ProfileController::ShowPage(const PageData&) {
    SetProfile();
    UserManager& user = UserManager::Instance();
    // The fade reads its starting alpha from the image, so the backdrop is made transparent first.
    if (background) background->color.a = 0;
    if (levelText)
        levelText->SetText(
            LocalizeSetting::GetLocalizationString("UI", "LEVEL", {{"{value}", std::to_string(user.GetLevel())}}));
    if (firstTryText) firstTryText->SetText(Number(user.GetFirstTryWin()));
    if (collectText) collectText->SetText(Number(user.GetCollectedCharacter()));
    if (streakText) streakText->SetText(Number(user.GetLongestWinStreak()));
    if (background) {
        Image* image = background;
        // Ends a fade left from an earlier showing, so that two tweens never write the same alpha.
        fade.Kill();
        // backgroundFade counts from 0 to 255 while the image's alpha runs from 0 to 1: a value of
        // 204 would end the fade at 0.8.
        fade = TweenTo<float>(
                   image->Life(), [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
                   backgroundFade / 255.0f, backdropFadeSeconds)
                   .SetEase(Ease::Linear);
    }
}

void ProfileController::HidePage(const PageData&) {
    fade.Kill();
}

// The profile stays beneath its editor (a closed template page is gone), so the way back finds it.
void ProfileController::Edit() {
    if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("EditProfile", true, {}, nullptr, false);
}

// --- Avatar slots ----------------------------------------------------------------------------------------------

void AvatarComponent::Init(int id) {
    EventManager& events = EventManager::Instance();
    // Removing before registering keeps one registration per slot, even when Init runs again with
    // another id.
    events.RemoveGlobalEvent("UpdateProfile", *this, &AvatarComponent::UpdateProfile);
    events.RegisterGlobalEvent("UpdateProfile", *this, &AvatarComponent::UpdateProfile);
    avatarId = id;
    GetObject().SetActive(true);
    UserManager& user = UserManager::Instance();
    auto configs = user.GetProfileConfigs();
    // An id the catalogue lacks leaves the pictures, the lock and avatarData as they were, though
    // avatarId has already changed.
    if (const AvatarData* data = configs ? configs->Find(id) : nullptr) {
        avatarData = *data;
        if (avatar) avatar->sprite = data->avatar + ".svg";
        if (deActiveAvatar) deActiveAvatar->sprite = data->avatar + ".svg";
        // The lock shows only when both hold: a premium avatar and no unlock. A free avatar never
        // gets it.
        if (disable) disable->SetActive(data->isPremium && !user.IsAvatarUnlocked());
    }
    UpdateProfile();
}

void AvatarComponent::Select() {
    UserManager& user = UserManager::Instance();
    // The lock object is only a picture of the state, so the rule is tested again here; a refused
    // tap saves nothing and sends no event.
    if (avatarData.isPremium && !user.IsAvatarUnlocked()) return;
    user.SaveAvatarId(avatarId);
    Send(avatarId);
}

void AvatarComponent::UpdateProfile(const EventPayload&) {
    // Each slot compares its own id with the saved one, so a single event clears the old mark and
    // sets the new one.
    if (selected) selected->SetActive(avatarId == UserManager::Instance().GetAvatarId());
}

void AvatarComponent::OnDestroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateProfile", *this, &AvatarComponent::UpdateProfile);
}

void AvatarLayoutComponent::SetAvatar(int index, int id) {
    // An index outside the row, or a slot that is null, is ignored.
    if (index >= 0 && index < static_cast<int>(avatars.size()) && avatars[index]) avatars[index]->Init(id);
}

// --- "EditProfile" -----------------------------------------------------------------------------------------

void EditProfileController::SetPageEvents() {
    EventManager::Instance().RegisterGlobalEvent("UpdateProfile", *this, &EditProfileController::UpdateProfile);
}

void EditProfileController::Destroy() {
    EventManager::Instance().RemoveGlobalEvent("UpdateProfile", *this, &EditProfileController::UpdateProfile);
}

void EditProfileController::SetProfile() {
    UserManager& user = UserManager::Instance();
    if (avatar) avatar->sprite = AvatarSprite(user.GetAvatarId());
    const std::string name = user.GetUserName();
    if (nameText) nameText->SetText(name);
    if (nameInput) nameInput->SetText(name, false);
}

void EditProfileController::ShowPage(const PageData&) {
    SetProfile();
    if (!content) return;
    for (size_t i = 0; i < content->ChildCount(); ++i) vorn::Destroy(content->Child(i));  // a kept page rebuilds
    auto configs = UserManager::Instance().GetProfileConfigs();
    // Without a catalogue the list is empty and no rows are built.
    const std::vector<AvatarData> avatars = configs ? configs->avatars : std::vector<AvatarData>{};
    // One row per step of three. With 7 avatars, i is 0, 3 and 6, which gives three rows; in the
    // last only slot 0 is set, since 7 and 8 are past the end.
    for (size_t i = 0; i < avatars.size(); i += AvatarLayoutComponent::slots) {
        AvatarLayoutComponent& row = AvatarRowView(*content);
        for (size_t s = 0; s < AvatarLayoutComponent::slots; ++s)
            if (i + s < avatars.size()) row.SetAvatar(static_cast<int>(s), avatars[i + s].id);
    }
    // Started after the rows are added, because the wait inside is counted from here.
    StartCoroutine(ScrollToEnd(this));
}

Task EditProfileController::ScrollToEnd(EditProfileController* self) {
    co_await Frames(2);
    if (self->scrollRect) self->scrollRect->SetNormalizedPosition({0, 1});  // 1 is the end
}

void EditProfileController::UpdateProfile(const EventPayload&) {
    SetProfile();
}

// A preview while typing: only the label follows the text, and the saved name stays until
// EditedName accepts it.
void EditProfileController::EditingName(const std::string& text) {
    if (nameText) nameText->SetText(text);
}

void EditProfileController::EditedName(const std::string& text) {
    if (text.empty()) {
        SetProfile();  // an empty name is refused: the saved one comes back
        return;
    }
    // Saved before the event goes out; this page hears it too and writes the saved name back into
    // its label and field.
    UserManager::Instance().SaveUserName(text);
    Send();
}

}  // namespace vorn
