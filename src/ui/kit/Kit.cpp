/*
 * Builds the interface pieces that pages are made of and hands back references to the parts a page
 * goes on to change. Larger pieces are made from smaller ones: Element makes the rectangle, Plain
 * and Picture put text and art on it, and the buttons, counters, cards and pop-ups combine these.
 * Buttons share MakeButtonBase, whose ButtonLook swaps the picture while the button is held. Sizes
 * inside a piece are mostly fractions of the size asked for, so a piece scales as a whole. A page
 * made by PopUp or FullPage stays inactive until Finish wakes it.
 */
#include "ui/kit/Kit.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/kit/LocalizedText.h"

namespace vorn::kit {
namespace {

// The word becomes part of an art file's name, as in "button-green" and "button-green-pressed", so
// it must match the files exactly. A value outside the enum falls through to green.
const char* ToneName(Tone tone) {
    switch (tone) {
        case Tone::Green:
            return "green";
        case Tone::Purple:
            return "purple";
        case Tone::Red:
            return "red";
        case Tone::Orange:
            return "orange";
        case Tone::Blue:
            return "blue";
        case Tone::White:
            return "white";
    }
    return "green";
}

// Shows the pressed picture (no lip) while its button is held.
class ButtonLook : public Component {
  public:
    Button* button = nullptr;
    Image* image = nullptr;
    // Full paths as Art returns them, not short kit names, since they go to the sprite unchanged.
    std::string normal, pressed;
    // Writes the sprite anew each time it runs, so a picture set directly on the image is lost.
    // Change `normal` and `pressed` through SetButtonArt instead.
    void LateUpdate() override {
        if (button && image) image->sprite = button->IsPressed() ? pressed : normal;
    }
};

// Puts the image, the button and its look on one object, with a separate "Face" child for what
// should sink on a press. `shape` ends in a hyphen, because the tone's name is appended to it
// directly.
Object& MakeButtonBase(Object& parent, const std::string& operation, const std::string& shape, Tone tone, Vector2 size,
                       float svgHeight, DrawMode mode) {
    Object& o = Element(parent, operation, size);
    Image& image = o.Add<Image>();
    image.sprite = Art("ui/" + shape + ToneName(tone));
    image.style.mode = mode;
    // Scales the art from its drawn height to the button's: a 150 high button over art 120 high
    // gives 1.25.
    image.style.unitScale = size.y / svgHeight;
    image.style.preserveAspect = mode == DrawMode::Simple;
    Button& button = o.Add<Button>();
    // A scale of 1 keeps the button's size while held; the press shows by the face sinking 7% of
    // the height, 10.5 units on a button 150 high.
    button.pressedScale = 1;
    button.sinkDepth = size.y * 0.07f;
    ButtonLook& look = o.Add<ButtonLook>();
    look.button = &button;
    look.image = &image;
    look.normal = image.sprite;
    look.pressed = Art("ui/" + shape + ToneName(tone) + "-pressed");
    image.alsoReady = look.pressed;
    Object& face = Element(o, "Face", size);
    face.Stretch(0, size.y * 0.06f, 0, 0);  // the face sits above the lip
    button.face = &face;
    return o;
}

// Needs an object from MakeButtonBase: both the Button and its face are dereferenced unchecked.
// Label and icon start null, and each builder fills in the ones it makes.
ButtonRef Ref(Object& o) {
    Button& button = *o.Get<Button>();
    return {button, o, *button.face, nullptr, nullptr};
}

}  // namespace

// Takes a name without folder prefix or extension. Passing in a path that has already been through
// here would add both twice.
std::string Art(const std::string& name) {
    return "art/" + name + ".svg";
}

Object& Element(Object& parent, const std::string& name, Vector2 size) {
    return MakeRect(parent, name, size);
}

Label& Plain(Object& parent, const std::string& text, float size, Color color, Vector2 box) {
    Object& o = Element(parent, "Text", box);
    Label& label = o.Add<Label>();
    label.SetText(text);
    label.fontSize = size;
    label.maxFontSize = size;
    // Long text shrinks to half the asked size but not below 18: size 52 may go down to 26, while
    // size 30 stops at 18 instead of 15.
    label.minFontSize = std::max(18.0f, size * 0.5f);
    label.autoSize = true;
    label.color = color;
    return label;
}

Label& Key(Object& parent, const std::string& key, float size, Color color, Vector2 box, const std::string& table) {
    Label& label = Plain(parent, "", size, color, box);
    label.GetObject().name = key;
    LocalizedText& text = label.GetObject().Add<LocalizedText>();
    // The table must be set before Set, which looks the key up at once. Text written straight to
    // this label later is replaced at the next language change.
    text.table = table;
    text.Set(key);
    return label;
}

// Overwrites the colour the label was made with, so a different colour has to be set after this
// call.
void Outlined(Label& label, float width) {
    label.color = colors::White;
    label.outlineColor = palette::Ink;
    label.outlineWidth = width;
}

Label& WhiteKey(Object& parent, const std::string& key, float size, Vector2 box, float outline) {
    Label& label = Key(parent, key, size, colors::White, box);
    Outlined(label, outline);
    return label;
}

Label& WhiteText(Object& parent, const std::string& text, float size, Vector2 box, float outline) {
    Label& label = Plain(parent, text, size, colors::White, box);
    Outlined(label, outline);
    // Fixed so that figures such as "3/5" keep their order when the language reads right to left.
    label.direction = text::Direction::LeftToRight;
    return label;
}

Label& Title(Object& parent, const std::string& key) {
    Label& label = Key(parent, key, 64, palette::Ink, {780, 100});
    return label;
}

Label& Paragraph(Object& parent, const std::string& key, float width) {
    Label& label = Key(parent, key, 44, palette::Muted, {width, 60});
    // The type stays at 44 and the text wraps at `width` instead of shrinking; the fitter then
    // replaces the starting height of 60 with what the lines need.
    label.autoSize = false;
    label.wrap = true;
    label.GetObject().Add<ContentSizeFitter>().fitHeight = true;
    return label;
}

Image& Picture(Object& parent, const std::string& art, Vector2 size) {
    // Names the object after the last part of the path: "icons/coin" gives "coin". Without a slash
    // rfind returns npos, and adding 1 wraps to 0, so the whole name is kept.
    Object& o = Element(parent, art.substr(art.rfind('/') + 1), size);
    Image& image = o.Add<Image>();
    image.sprite = Art(art);
    image.style.preserveAspect = true;
    // Lets the pointer through, so an icon on a button does not take the press from it.
    image.raycastTarget = false;
    return image;
}

void SetButtonArt(ButtonRef& button, const std::string& normal, const std::string& pressed) {
    // The look sits on the button's own object, not on its face.
    SetButtonArt(button.object, normal, pressed);
}

void SetButtonArt(Object& button, const std::string& normal, const std::string& pressed) {
    // An object without a ButtonLook is left as it is. Otherwise the new picture appears at the
    // look's next LateUpdate.
    if (ButtonLook* look = button.Get<ButtonLook>()) {
        look->normal = normal;
        look->pressed = pressed;
    }
}

ButtonRef WideButton(Object& parent, const std::string& operation, Tone tone, const std::string& key, Vector2 size) {
    ButtonRef ref = Ref(MakeButtonBase(parent, operation, "button-", tone, size, 120, DrawMode::Sliced));
    // Placed on the face so that it sinks with it. At the default 440 x 150 the box is 380 x 105
    // with type of 63, which Plain lets shrink to 31.5 for long words.
    Label& label = Key(ref.face, key, size.y * 0.42f, colors::White, {size.x - 60, size.y * 0.7f});
    Outlined(label, size.y * 0.05f);
    ref.label = &label;
    return ref;
}

ButtonRef IconTextButton(Object& parent, const std::string& operation, Tone tone, const std::string& icon,
                         const std::string& text, Vector2 size) {
    ButtonRef ref = Ref(MakeButtonBase(parent, operation, "button-", tone, size, 120, DrawMode::Sliced));
    Object& row = Row(ref.face, "Row", {size.x - 50, size.y * 0.8f}, 18);
    row.Get<RowLayout>()->followReadingDirection = false;  // an icon and a price read the same in every language
    // At 440 x 150 the icon takes 93, the gap 18 and the label's box 198: 309 in all, within the
    // row's 390.
    ref.icon = &Picture(row, icon, {size.y * 0.62f, size.y * 0.62f});
    Label& label = Plain(row, text, size.y * 0.42f, colors::White, {size.x * 0.45f, size.y * 0.7f});
    Outlined(label, size.y * 0.05f);
    ref.label = &label;
    return ref;
}

ButtonRef RoundButton(Object& parent, const std::string& operation, Tone tone, const std::string& icon, float size) {
    ButtonRef ref = Ref(MakeButtonBase(parent, operation, "round-button-", tone, {size, size}, 140, DrawMode::Simple));
    ref.icon = &Picture(ref.face, "icons/" + icon, {size * 0.58f, size * 0.58f});
    return ref;
}

ButtonRef SquareButton(Object& parent, const std::string& operation, Tone tone, const std::string& icon, float size) {
    ButtonRef ref = Ref(MakeButtonBase(parent, operation, "square-button-", tone, {size, size}, 140, DrawMode::Simple));
    ref.icon = &Picture(ref.face, "icons/" + icon, {size * 0.62f, size * 0.62f});
    return ref;
}

Object& Row(Object& parent, const std::string& name, Vector2 size, float spacing) {
    Object& o = Element(parent, name, size);
    RowLayout& row = o.Add<RowLayout>();
    row.spacing = spacing;
    row.alignment = {0.5f, 0.5f};
    return o;
}

Object& Column(Object& parent, const std::string& name, float width, float spacing) {
    // The height of 10 is only a start; the fitter sets it from what the column holds.
    Object& o = Element(parent, name, {width, 10});
    ColumnLayout& column = o.Add<ColumnLayout>();
    column.spacing = spacing;
    column.alignment = {0.5f, 0};
    o.Add<ContentSizeFitter>().fitHeight = true;
    return o;
}

CounterRef Counter(Object& parent, const std::string& name, const std::string& icon, const std::string& plusOperation,
                   Vector2 size) {
    // The icon sits over the pill's start, inside the counter's own rectangle, so neighbours never overlap it.
    Object& o = Element(parent, name, size);
    // For 330 x 100 the icon is 110 wide and the pill starts 49.5 in, so the icon covers its
    // beginning. The pill is inset 10 above and below, which leaves it 80 high.
    float iconSize = size.y * 1.1f;
    Object& pillObject = Element(o, "Pill", size);
    pillObject.Stretch(iconSize * 0.45f, size.y * 0.1f, 0, size.y * 0.1f);
    Image& pill = pillObject.Add<Image>();
    pill.sprite = Art("ui/counter-pill");
    pill.style.mode = DrawMode::Sliced;
    pill.style.unitScale = size.y * 0.8f / 72;
    pill.raycastTarget = false;
    Image& picture = Picture(o, "icons/" + icon, {iconSize, iconSize});
    picture.GetObject().Layout().anchorMin = picture.GetObject().Layout().anchorMax = {0, 0.5f};
    // With the anchor on the left edge, moving the centre in by half the icon's width brings the
    // icon's left side flush with the counter's.
    picture.GetObject().Layout().anchoredPosition = {iconSize / 2, 0};
    float plusSize = plusOperation.empty() ? 0 : size.y * 0.72f;
    // The number gets what the icon and plus leave, less 20: at 330 x 100 that is 128 with a plus
    // (72 wide) and 200 without. The offset below centres it between the two, here 19 to the
    // right.
    Label& value = Plain(o, "0", size.y * 0.46f, colors::White, {size.x - iconSize - plusSize - 20, size.y * 0.7f});
    value.GetObject().Layout().anchoredPosition = {(iconSize - plusSize) / 2, 0};
    Outlined(value, 5);
    value.direction = text::Direction::LeftToRight;
    value.wrap = false;  // a pill holds one line: a long time shrinks rather than spill over the pill's edge
    // Replaces the floor set by Plain, whose minimum of 18 is too large for small pills: a counter
    // 60 high may now shrink to 13.2.
    value.minFontSize = size.y * 0.22f;
    CounterRef ref{o, value, picture, nullptr};
    // Without an operation there is no button, and `plus` stays null in the result.
    if (!plusOperation.empty()) {
        ButtonRef plus = SquareButton(o, plusOperation, Tone::Green, "plus", plusSize);
        plus.object.Layout().anchorMin = plus.object.Layout().anchorMax = {1, 0.5f};
        plus.object.Layout().anchoredPosition = {-plusSize / 2 - 4, 0};
        ref.plus = &plus.button;
    }
    return ref;
}

BarRef Bar(Object& parent, const std::string& name, Vector2 size, const std::string& fill) {
    Object& o = Element(parent, name, size);
    Image& frame = o.Add<Image>();
    frame.sprite = Art("ui/progress-frame");
    frame.style.mode = DrawMode::Sliced;
    frame.style.unitScale = size.y / 50;
    frame.raycastTarget = false;
    Object& inside = Element(o, "Inside", size);
    // The inset of 12% on each side leaves 76% of the height for the fill. Dividing that by 38
    // gives the same scale as the frame's height over 50 (1.28 at 64 high), so change these
    // numbers together.
    inside.Stretch(size.y * 0.12f, size.y * 0.12f, size.y * 0.12f, size.y * 0.12f);
    Object& fillObject = Element(inside, "Fill", size);
    Image& fillImage = fillObject.Add<Image>();
    fillImage.sprite = Art("ui/progress-fill-" + fill);
    fillImage.style.mode = DrawMode::Sliced;
    fillImage.style.unitScale = size.y * 0.76f / 38;
    fillImage.raycastTarget = false;
    // The fill covers the whole inside at first, so a new bar looks full until its fill is
    // resized, as by the slider from BarSlider.
    fillObject.Stretch();
    // A child of the bar rather than of the fill, so resizing the fill does not move or squeeze
    // the caption.
    Label& caption = Plain(o, "", size.y * 0.6f, colors::White, {size.x - 40, size.y});
    Outlined(caption, 4);
    return {o, fillImage, caption};
}

Slider& BarSlider(BarRef& bar) {
    Slider& slider = bar.object.Add<Slider>();
    slider.interactable = false;
    slider.fillRect = &bar.fill.GetObject();
    return slider;
}

Object& Card(Object& parent, const std::string& name, Vector2 size) {
    Object& o = Element(parent, name, size);
    Image& image = o.Add<Image>();
    image.sprite = Art("ui/card");
    image.style.mode = DrawMode::Sliced;
    image.raycastTarget = false;
    return o;
}

Object& DarkPlate(Object& parent, const std::string& name, Vector2 size, float unitScale) {
    Object& o = Element(parent, name, size);
    Image& back = o.Add<Image>();
    back.sprite = Art("ui/panel-dark");
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = unitScale;
    back.raycastTarget = false;
    return o;
}

Image& DarkCover(Object& parent, const std::string& name, Vector2 size, float inset, float opacity) {
    Object& o = DarkPlate(parent, name, size, 0.5f);
    o.Stretch(inset, inset, inset, inset);
    Image& dim = *o.Get<Image>();
    // A white tint keeps the plate's own colours and changes only how opaque it is.
    dim.color = colors::White.WithAlpha(opacity);
    return dim;
}

void AboveLoadingScreen(Object& o) {
    // Reuses a Canvas the object already has, so it can be called on such an object without adding
    // a second one.
    Canvas& layer = o.Get<Canvas>() ? *o.Get<Canvas>() : o.Add<Canvas>();
    layer.sortingLayer = "Top";
    layer.overrideSorting = true;
}

Object& FramedColumn(Object& parent, float width, float spacing) {
    Object& card = Element(parent, "Card", {width, 400});
    Image& frame = card.Add<Image>();
    frame.sprite = Art("ui/popup-frame");
    frame.style.mode = DrawMode::Sliced;
    ColumnLayout& column = card.Add<ColumnLayout>();
    column.padding = {60, 60, 70, 70};
    column.spacing = spacing;
    column.alignment = {0.5f, 0};
    card.Add<ContentSizeFitter>().fitHeight = true;
    return card;
}

Object& ShadeLayer(Object& parent, const std::string& name) {
    Object& o = Element(parent, name, {1080, 1920});
    o.Stretch();
    // No sprite, just the flat shade. Unlike the plates and cards, it leaves raycastTarget alone,
    // since this layer has to take the pointer.
    o.Add<Image>().color = palette::Shade;
    return o;
}

Object& ScrollList(Object& parent, const std::string& name, Vector2 size, float spacing) {
    Object& view = Element(parent, name, size);
    Image& catcher = view.Add<Image>();
    catcher.color = colors::Clear;  // takes the finger for dragging, shows nothing
    view.Add<RectMask>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    Object& content = Element(view, "Content", {size.x, 0});
    RectLayout& layout = content.Layout();
    // Ties the content to the view's full width and hangs it from the top edge. With the pivot at
    // the top, added rows make it grow downward and the first row stays in place.
    layout.anchorMin = {0, 1};
    layout.anchorMax = {1, 1};
    layout.pivot = {0.5f, 1};
    layout.sizeDelta = {0, 0};
    ColumnLayout& column = content.Add<ColumnLayout>();
    column.spacing = spacing;
    column.padding = {10, 10, 10, 10};
    column.alignment = {0.5f, 0};
    content.Add<ContentSizeFitter>().fitHeight = true;
    scroll.content = &content;
    // Rows go in here, but the list's own place and size belong to its parent, the view.
    return content;
}

RewardCardRef RewardCard(Object& parent, const std::string& art, const std::string& amount, float size) {
    Object& card = Card(parent, "Reward", {size, size * 1.2f});
    // The card's art is at scale 1 when `size` is 220. That card is 220 x 264, with its picture
    // raised 26.4 and the amount centred 88 below the middle.
    card.Get<Image>()->style.unitScale = size / 220;
    Image& picture = Picture(card, art, {size * 0.78f, size * 0.78f});
    picture.GetObject().Layout().anchoredPosition = {0, size * 0.12f};
    Label& label = Plain(card, amount, size * 0.26f, colors::White, {size * 0.9f, size * 0.32f});
    Outlined(label, size * 0.03f);
    label.direction = text::Direction::LeftToRight;
    label.GetObject().Layout().anchoredPosition = {0, -size * 0.4f};
    return {card, picture, label};
}

Label& Badge(Object& owner, const std::string& value) {
    Object& o = Element(owner, "Badge", {70, 70});
    o.Layout().anchorMin = o.Layout().anchorMax = {1, 1};
    // The badge's centre lies 12 inside the corner on both axes, so a badge 70 wide reaches 23
    // past the owner's edges.
    o.Layout().anchoredPosition = {-12, -12};
    Image& image = o.Add<Image>();
    image.sprite = Art("ui/badge-circle");
    image.raycastTarget = false;
    Label& label = Plain(o, value, 40, colors::White, {60, 60});
    Outlined(label, 4);
    // The label changes the count; to hide the whole badge, switch off the label's parent object.
    return label;
}

PopUpParts PopUpFrame(Page& page, const std::string& pageName, const std::string& titleKey, bool closable,
                      float width) {
    Object& root = page.GetObject();
    root.Stretch();
    page.pageName = pageName;
    page.pageType = PageType::PopUp;
    page.isPrefab = true;
    Image& dim = root.Add<Image>();
    dim.sprite = Art("ui/dim");                                          // translucent: the game shows dimly through
    dim.color = colors::White.WithAlpha(Page::backgroundFade / 255.0f);  // takes the pointer: nothing below is reached
    page.background = &dim;

    Object& content = Element(root, "Content", {1080, 1920});
    content.Stretch();
    Object& frame = Element(content, "Frame", {width, 600});
    Image& panel = frame.Add<Image>();
    panel.sprite = Art("ui/popup-frame");
    panel.style.mode = DrawMode::Sliced;
    panel.style.unitScale = 1.2f;
    ColumnLayout& column = frame.Add<ColumnLayout>();
    // The 150 at the top keeps the body clear of the ribbon, which is 190 high and centred on the
    // frame's top edge, so 95 of it lies over the frame.
    column.padding = {70, 70, 150, 80};
    column.spacing = 36;
    column.alignment = {0.5f, 0};
    frame.Add<ContentSizeFitter>().fitHeight = true;

    Object& ribbon = Element(frame, "Ribbon", {width + 150, 190});
    // Without this the column would stack the ribbon as its first row and count it in the frame's
    // height. The close button needs the same.
    ribbon.Add<LayoutElement>().ignoreLayout = true;
    ribbon.Layout().anchorMin = ribbon.Layout().anchorMax = {0.5f, 1};
    ribbon.Layout().anchoredPosition = {0, 0};
    Image& band = ribbon.Add<Image>();
    band.sprite = Art("ui/ribbon");
    band.style.mode = DrawMode::Sliced;
    band.style.unitScale = 190.0f / 130;
    band.raycastTarget = false;
    // Frame and body are the same object, so whatever is added to the body becomes a row of this
    // column.
    PopUpParts parts{root, frame, frame, nullptr};
    // An empty key leaves a bare ribbon and a null `title`, so check it before use.
    if (!titleKey.empty()) {
        Label& title = Key(ribbon, titleKey, 76, colors::White, {width - 160, 120});
        title.GetObject().Layout().anchoredPosition = {0, 8};
        Outlined(title, 8);
        parts.title = &title;
    }
    if (closable) {
        ButtonRef close = RoundButton(frame, "Back", Tone::Red, "close", 120);
        close.object.Add<LayoutElement>().ignoreLayout = true;
        close.object.Layout().anchorMin = close.object.Layout().anchorMax = {1, 1};
        close.object.Layout().anchoredPosition = {-20, 0};
        close.OnClick(page, &Page::Back);
    }
    return parts;
}

// Call this once everything is in place. The page's components then wake with their fields and
// children already set.
Object& Finish(Page& page) {
    page.GetObject().SetActive(true);
    return page.GetObject();
}

}  // namespace vorn::kit
