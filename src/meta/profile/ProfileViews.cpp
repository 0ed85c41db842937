// The profile's templates: the menu's avatar button, the "Profile" card and the "EditProfile" grid.
#include "meta/profile/Profile.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

// Side of one square avatar slot; the row, the picture, the shade and the frame below are all
// sized from it.
constexpr float avatarSlot = 220;

// The returned image is what callers keep, so that the picture can be changed later; until then it
// shows AvatarSprite(1).
Image& Avatar(Object& parent, float size) {
    Object& ring = kit::Element(parent, "Avatar", {size, size});
    Image& picture = ring.Add<Image>();
    picture.sprite = AvatarSprite(1);
    picture.style.preserveAspect = true;
    // The picture takes no touches itself, so a tap on it can reach the button it lies on.
    picture.raycastTarget = false;
    return picture;
}

Label& NameLabel(Object& parent, float width) {
    Label& name = kit::Plain(parent, "", 60, kit::palette::Ink, {width, 90});
    TypedName(name);
    return name;
}

// A statistic: its picture, the number, and what it counts below.
Label& Statistic(Object& parent, const std::string& icon, const std::string& captionKey) {
    // The caption key also serves as the card's name. Inside, the heights 90 + 70 + 60 with two
    // gaps of 4 make 228, which fits the card's 250.
    Object& card = kit::Card(parent, captionKey, {250, 250});
    Object& column = kit::Column(card, "Column", 230, 4);
    kit::Picture(column, icon, {90, 90});
    Label& value = kit::Plain(column, "0", 56, kit::palette::Ink, {220, 70});
    kit::Key(column, captionKey, 30, kit::palette::Muted, {220, 60});
    return value;
}

}  // namespace

ProfileButton& ProfileButtonView(Object& parent, float size) {
    kit::ButtonRef button = kit::SquareButton(parent, "Profile", kit::Tone::Purple, "profile", size);
    // The stock icon is hidden because the avatar takes its place on the face, at 0.78 of the
    // button's size: a button of 200 gets a picture of 156.
    if (button.icon) button.icon->GetObject().SetActive(false);
    ProfileButton& profile = button.object.Add<ProfileButton>();
    profile.avatar = &Avatar(button.face, size * 0.78f);
    return profile;
}

Object& ProfileView(Object& parent) {
    auto [page, body] = kit::PopUp<ProfileController>(parent, "Profile", "PROFILE_TITLE");
    page.avatar = &Avatar(body, 280);
    page.nameText = &NameLabel(body, 760);
    page.levelText = &kit::Key(body, "LEVEL", 46, kit::palette::Wood, {600, 70});
    // Three cards of 250 with two gaps of 24 take 798 of the 800, so a wider card or gap would no
    // longer fit.
    Object& stats = kit::Row(body, "Statistics", {800, 250}, 24);
    page.firstTryText = &Statistic(stats, "icons/star", "PROFILE_FIRST_TRY");
    page.collectText = &Statistic(stats, "icons/trophy", "PROFILE_COLLECTED");
    page.streakText = &Statistic(stats, "icons/flame", "PROFILE_STREAK");
    kit::WideButton(body, "Edit", kit::Tone::Green, "PROFILE_EDIT").OnClick(page, &ProfileController::Edit);
    return kit::Finish(page);
}

AvatarLayoutComponent& AvatarRowView(Object& content) {
    // The width is three slots and two gaps of 30: 3 * 220 + 60 = 720. The loop below runs to
    // AvatarLayoutComponent::slots, so a change to that constant needs a new width here.
    Object& row = kit::Row(content, "AvatarRow", {3 * avatarSlot + 60, avatarSlot}, 30);
    AvatarLayoutComponent& layout = row.Add<AvatarLayoutComponent>();
    for (int s = 0; s < AvatarLayoutComponent::slots; ++s) {
        Object& slot = kit::Element(row, "Slot" + std::to_string(s), {avatarSlot, avatarSlot});
        Image& frame = slot.Add<Image>();
        frame.sprite = "art/ui/tile.svg";
        frame.style.mode = DrawMode::Sliced;
        AvatarComponent& avatar = slot.Add<AvatarComponent>();
        Button& select = slot.Add<Button>();
        // The lambda stores the component's address, because the local reference ends with this
        // pass of the loop.
        select.onClick.Connect(avatar, [a = &avatar] { a->Select(); });
        avatar.deActiveAvatar = &Avatar(slot, avatarSlot * 0.86f);
        // Both fields point at the same image, so a sprite set through one is also seen through
        // the other.
        avatar.avatar = avatar.deActiveAvatar;
        Object& lock = kit::Element(slot, "Locked", {avatarSlot, avatarSlot});
        Image& shade = lock.Add<Image>();
        // The tile's own rounded shape, darkened, so that the shade keeps to the slot's corners.
        shade.sprite = "art/ui/tile.svg";
        shade.style.mode = DrawMode::Sliced;
        shade.color = kit::palette::Ink.WithAlpha(0.45f);
        shade.raycastTarget = false;
        kit::Picture(lock, "icons/lock", {100, 100});
        lock.SetActive(false);
        avatar.disable = &lock;
        Image& mark = kit::Picture(slot, "icons/check-green", {80, 80});
        // Equal anchors pin the mark to one corner of the slot, and the offset of -30 and 30 then
        // pulls it inwards along both axes.
        mark.GetObject().Layout().anchorMin = mark.GetObject().Layout().anchorMax = {1, 0};
        mark.GetObject().Layout().anchoredPosition = {-30, 30};
        mark.GetObject().SetActive(false);
        avatar.selected = &mark.GetObject();
        slot.SetActive(false);  // a slot past the catalogue's end stays empty
        layout.avatars.push_back(&avatar);
    }
    return layout;
}

Object& EditProfileView(Object& parent) {
    auto [page, body] = kit::PopUp<EditProfileController>(parent, "EditProfile", "EDIT_PROFILE_TITLE");
    Object& top = kit::Row(body, "Top", {800, 200}, 30);
    page.avatar = &Avatar(top, 190);
    Object& field = kit::Element(top, "nameInput", {560, 120});
    Image& back = field.Add<Image>();
    back.sprite = "art/ui/card.svg";
    back.style.mode = DrawMode::Sliced;
    InputField& input = field.Add<InputField>();
    // The limit comes from the controller, so the field and the page's own code share one number.
    input.characterLimit = EditProfileController::nameLimit;
    Label& typed = kit::Plain(field, "", 50, kit::palette::Ink, {500, 90});
    TypedName(typed);
    typed.raycastTarget = false;
    input.textLabel = &typed;
    Label& hint = kit::Key(field, "EDIT_PROFILE_HINT", 40, kit::palette::Muted, {500, 90});
    hint.raycastTarget = false;
    input.placeholder = &hint.GetObject();
    page.nameInput = &input;
    // EditingName hears each change while typing, EditedName the final text once editing ends.
    input.onValueChanged.Connect(page, [p = &page](const std::string& text) { p->EditingName(text); });
    input.onEndEdit.Connect(page, [p = &page](const std::string& text) { p->EditedName(text); });
    page.nameText = &NameLabel(body, 760);
    kit::Key(body, "EDIT_PROFILE_AVATARS", 44, kit::palette::Wood, {760, 64});
    Object& grid = kit::ScrollList(body, "Avatars", {800, 760}, 24);
    page.content = &grid;
    // ScrollList returns the inner content object; the ScrollRect is looked up on its parent. The
    // content starts empty, as no avatar rows are added here.
    page.scrollRect = grid.Parent()->Get<ScrollRect>();
    kit::WideButton(body, "Done", kit::Tone::Green, "OK").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

}  // namespace vorn
