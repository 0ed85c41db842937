#pragma once
// The player's public face: the menu's avatar button, the "Profile" page (name, avatar, four statistics) and
// the "EditProfile" page (name field and the grid of avatars, premium ones locked until the premium pass).
// A typed name is shown as typed: never read as colour markup, digits untouched.
#include <vector>

#include "core/EventManager.h"
#include "engine/async/Task.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/Page.h"
#include "userdata/SavedRanges.h"
#include "userdata/configs/ProfileConfigs.h"

namespace vorn {

class ProfileButton : public Component {
  public:
    Image* avatar = nullptr;
    void Init();
    void UpdateProfile(const EventPayload& = {});
    void Start() override;
    void OnDestroy() override;
};

class ProfileController : public Page {
  public:
    Image* avatar = nullptr;
    Label* nameText = nullptr;
    Label* levelText = nullptr;
    Label* firstTryText = nullptr;
    Label* collectText = nullptr;
    Label* streakText = nullptr;

    void SetPageEvents() override;
    void ShowPage(const PageData& data) override;
    void HidePage(const PageData& data) override;
    void Destroy() override;

    void SetProfile();
    void UpdateProfile(const EventPayload& = {});
    void Edit();

  private:
    Tween fade;
};

class AvatarComponent : public Component {
  public:
    Image* avatar = nullptr;
    Image* deActiveAvatar = nullptr;
    Object* disable = nullptr;
    Object* selected = nullptr;
    AvatarData avatarData;
    int avatarId = 0;

    void Init(int id);
    void Select();
    void UpdateProfile(const EventPayload& = {});
    void OnDestroy() override;
};

class AvatarLayoutComponent : public Component {
  public:
    static constexpr int slots = 3;
    std::vector<AvatarComponent*> avatars;
    void SetAvatar(int index, int id);
};

class EditProfileController : public Page {
  public:
    // Long enough for a first and last name, short enough for the rivals' boards.
    static constexpr int nameLimit = static_cast<int>(saved::userNameLimit);

    Image* avatar = nullptr;
    InputField* nameInput = nullptr;
    Label* nameText = nullptr;
    ScrollRect* scrollRect = nullptr;
    Object* content = nullptr;

    void SetPageEvents() override;
    void ShowPage(const PageData& data) override;
    void Destroy() override;

    void SetProfile();
    void UpdateProfile(const EventPayload& = {});
    void EditingName(const std::string& text);
    void EditedName(const std::string& text);

  private:
    // The grid opens at its end, once the new rows are laid out (before that the list's size is the old one's).
    static Task ScrollToEnd(EditProfileController* self);
};

// The picture of an avatar id under art/, or the first avatar's when the catalogue has no such id.
std::string AvatarSprite(int id);
// A label for a name someone typed.
void TypedName(Label& label);

Object& ProfileView(Object& parent);
// One row of three avatar slots under the grid's content.
AvatarLayoutComponent& AvatarRowView(Object& content);
Object& EditProfileView(Object& parent);
// The menu's avatar button: the picture in a purple frame.
ProfileButton& ProfileButtonView(Object& parent, float size);

}  // namespace vorn
