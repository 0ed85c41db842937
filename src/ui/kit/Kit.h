#pragma once
// The shared kit of interface pieces. A view lists what is on its page; everything two views share is here:
// the pop-up frame with its ribbon, buttons with a lip that sink when pressed, counters, bars, badges, cards.
// Sizes are canvas units of the 1080 x 1920 reference screen.
#include <string>
#include <utility>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "ui/Page.h"

namespace vorn::kit {

enum class Tone { Green, Purple, Red, Orange, Blue, White };

namespace palette {
inline constexpr Color Ink = Color::Rgb(0x2B1B3D);
inline constexpr Color Cream = Color::Rgb(0xFFF4DC);
inline constexpr Color Wood = Color::Rgb(0x7A4A2B);
inline constexpr Color Gold = Color::Rgb(0xFFC93C);
inline constexpr Color Dim = Color::Rgb(0x120C24);
inline constexpr Color Muted = Color::Rgb(0x6B5A7A);
// The dim under an introduction or an overlay: the ink of the dusk, two thirds opaque.
inline constexpr Color Shade = Color::Rgb(0x0E0A24, 0.66f);
}  // namespace palette

// An element of `size` under `parent`, anchored at its centre.
Object& Element(Object& parent, const std::string& name, Vector2 size);

// Text. `Key` labels follow the language; `Plain` ones show what they are given.
Label& Plain(Object& parent, const std::string& text, float size = 52, Color color = palette::Ink,
             Vector2 box = {800, 90});
Label& Key(Object& parent, const std::string& key, float size = 52, Color color = palette::Ink, Vector2 box = {800, 90},
           const std::string& table = "UI");
// Light text with an ink outline, as on buttons and ribbons.
void Outlined(Label& label, float width = 7);
// White outlined text over art or the night sky: a key's words, or figures shown left to right ("X20", "3/5").
Label& WhiteKey(Object& parent, const std::string& key, float size, Vector2 box, float outline = 5);
Label& WhiteText(Object& parent, const std::string& text, float size, Vector2 box, float outline = 5);
Label& Title(Object& parent, const std::string& key);
Label& Paragraph(Object& parent, const std::string& key, float width = 780);

// A picture from assets/art, e.g. "icons/coin".
Image& Picture(Object& parent, const std::string& art, Vector2 size = {200, 200});

struct ButtonRef {
    Button& button;
    Object& object;
    Object& face;  // holds the label and icon; it sinks while pressed
    Label* label = nullptr;
    Image* icon = nullptr;

    // The click calls an operation of `owner` (a page, say) and ends with it.
    template <class C, class B>
    requires std::is_base_of_v<B, C> ButtonRef& OnClick(C& owner, void (B::*operation)()) {
        B* target = &owner;
        button.onClick.Connect(owner, [target, operation] { (target->*operation)(); });
        return *this;
    }
    template <class F>
    requires std::is_invocable_v<F> ButtonRef& OnClick(const Component& owner, F call) {
        button.onClick.Connect(owner, std::move(call));
        return *this;
    }
};

// Gives a kit button other pictures (art paths as sprites take them), resting and pressed.
// The file of a kit picture: "illustrations/loading" is "art/illustrations/loading.svg".
std::string Art(const std::string& name);
void SetButtonArt(ButtonRef& button, const std::string& normal, const std::string& pressed);
void SetButtonArt(Object& button, const std::string& normal, const std::string& pressed);

// A wide button named after its operation, with a text key.
ButtonRef WideButton(Object& parent, const std::string& operation, Tone tone, const std::string& key,
                     Vector2 size = {440, 150});
// A wide button with an icon beside its text (an ad button: a film icon and a price).
ButtonRef IconTextButton(Object& parent, const std::string& operation, Tone tone, const std::string& icon,
                         const std::string& text, Vector2 size = {440, 150});
// A round or square button showing one icon.
ButtonRef RoundButton(Object& parent, const std::string& operation, Tone tone, const std::string& icon,
                      float size = 130);
ButtonRef SquareButton(Object& parent, const std::string& operation, Tone tone, const std::string& icon,
                       float size = 150);

// Rows and columns of what follows; a row runs from the start of the reading direction.
Object& Row(Object& parent, const std::string& name, Vector2 size, float spacing = 30);
Object& Column(Object& parent, const std::string& name, float width, float spacing = 30);

// A pill with an icon and a number (coins, hearts), with an optional plus button named `plusOperation`.
struct CounterRef {
    Object& object;
    Label& value;
    Image& icon;
    Button* plus = nullptr;
};
CounterRef Counter(Object& parent, const std::string& name, const std::string& icon, const std::string& plusOperation,
                   Vector2 size = {330, 100});

// A progress bar with an optional caption inside it ("3/5").
struct BarRef {
    Object& object;
    Image& fill;
    Label& caption;
};
BarRef Bar(Object& parent, const std::string& name, Vector2 size = {620, 64}, const std::string& fill = "green");
// A slider that stretches a bar's fill from its start; the player cannot drag it.
Slider& BarSlider(BarRef& bar);

// A cream card panel that holds other pieces.
Object& Card(Object& parent, const std::string& name, Vector2 size);
// A dark, rounded plate (pills and panels on the night sky); `unitScale` sets how round its corners are.
Object& DarkPlate(Object& parent, const std::string& name, Vector2 size, float unitScale = 0.6f);
// The dark cover of a claimed or locked cell or row: `opacity` opaque, `inset` in from its parent's edges. It lets
// the pointer through; a cover that must keep taps from what lies beneath takes them itself.
Image& DarkCover(Object& parent, const std::string& name, Vector2 size, float inset, float opacity);
// A layer stretched over the whole of `parent` under the shade; it takes the pointer.
Object& ShadeLayer(Object& parent, const std::string& name);
// A card framed as a pop-up in the middle of `parent` (an overlay), `width` wide: a column of what it holds,
// `spacing` apart, that sets its height.
Object& FramedColumn(Object& parent, float width = 860, float spacing = 28);

// Draws `o` and what it holds over the loading screen, and lets it take the pointer there: the developer's tools,
// which serve while a scene is loading too.
void AboveLoadingScreen(Object& o);

// A vertical list that scrolls; returns its content, into which rows go.
Object& ScrollList(Object& parent, const std::string& name, Vector2 size, float spacing = 20);

// A reward as the player sees it: its picture on a card with the amount below ("+40", "x3", "24h").
struct RewardCardRef {
    Object& object;
    Image& picture;
    Label& amount;
};
RewardCardRef RewardCard(Object& parent, const std::string& art, const std::string& amount, float size = 220);

// A red badge with a count at the top corner of `owner`.
Label& Badge(Object& owner, const std::string& value);

// The frame of a pop-up page made from a template: a dim backdrop that takes the pointer, the page's content
// (its first child) with a cream frame, a red ribbon with the title, and a close button named "Back" when
// `closable`. The body is a column that sizes the frame to what it holds.
struct PopUpParts {
    Object& root;
    Object& frame;
    Object& body;
    Label* title = nullptr;
};
PopUpParts PopUpFrame(Page& page, const std::string& pageName, const std::string& titleKey, bool closable = true,
                      float width = 920);

template <class C>
std::pair<C&, Object&> PopUp(Object& parent, const std::string& pageName, const std::string& titleKey,
                             bool closable = true, float width = 920) {
    Object& root = parent.AddChild(pageName);
    root.SetActive(false);  // the page wakes when it is complete, as a template's copy does
    C& page = root.Add<C>();
    return {page, PopUpFrame(page, pageName, titleKey, closable, width).body};
}

// A full page: stretched over the screen, its content the first child.
template <class C>
std::pair<C&, Object&> FullPage(Object& parent, const std::string& pageName) {
    Object& root = parent.AddChild(pageName);
    root.SetActive(false);
    root.Stretch();
    C& page = root.Add<C>();
    page.pageName = pageName;
    page.pageType = PageType::FullPage;
    Object& content = root.AddChild("Content");
    content.Stretch();
    return {page, content};
}

// Wakes a page built by a view (the last step of every view).
Object& Finish(Page& page);

}  // namespace vorn::kit
