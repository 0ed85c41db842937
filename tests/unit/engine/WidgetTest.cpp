#include <gtest/gtest.h>
#include <cmath>

#include "EngineFixture.h"

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollRect.h"

namespace vorn {
namespace {

class WidgetTest : public EngineFixture {
  protected:
    Button& MakeButton(Object& parent, const std::string& name, Vector2 size, int* clicks) {
        Object& o = MakeRect(parent, name, size);
        o.Add<Image>();
        Button& b = o.Add<Button>();
        b.onClick.Connect([clicks] { ++*clicks; });
        return b;
    }
    // A list of `items` buttons in a view of 600 x 600 under `parent`, its content a column from the top.
    ScrollRect& MakeList(Object& parent, int items, int* clicks, bool background) {
        Object& view = MakeRect(parent, "View", {600, 600});
        if (background) view.Add<Image>();
        view.Add<RectMask>();
        ScrollRect& scroll = view.Add<ScrollRect>();
        Object& content = MakeRect(view, "Content", {600, 0});
        content.Layout().anchorMin = {0, 1};
        content.Layout().anchorMax = {1, 1};
        content.Layout().pivot = {0.5f, 1};
        content.Layout().sizeDelta = {0, 0};
        auto& column = content.Add<ColumnLayout>();
        column.controlWidth = column.expandWidth = true;
        content.Add<ContentSizeFitter>();
        scroll.content = &content;
        for (int i = 0; i < items; ++i) MakeButton(content, "Item", {600, 150}, clicks);
        return scroll;
    }
};

TEST_F(WidgetTest, TheTopmostElementTakesThePointer) {
    int under = 0, over = 0;
    MakeButton(*canvasObject, "Under", {400, 400}, &under);
    Button& top = MakeButton(*canvasObject, "Over", {200, 200}, &over);
    Frame();
    Tap(At(0, 0));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap(At(150, 0));
    EXPECT_EQ(under, 1);

    // A non-interactive cover still swallows the tap; a group that lets the pointer through does not.
    Object& cover = MakeRect(*canvasObject, "Cover", {1080, 1920});
    cover.Add<Image>().color = Color{0, 0, 0, 0.5f};
    Frame();
    Tap(At(0, 0));
    EXPECT_EQ(over, 1);
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    Frame();
    Tap(At(0, 0));
    EXPECT_EQ(over, 2);

    top.interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(over, 2) << "a switched-off button ignores the tap";
}

TEST_F(WidgetTest, ARowRunsFromTheStartOfTheReadingDirection) {
    Object& row = MakeRect(*canvasObject, "Row", {600, 100});
    row.Add<RowLayout>().spacing = 0;
    Object& first = MakeRect(row, "First", {100, 100});
    Object& second = MakeRect(row, "Second", {100, 100});
    LayoutDirection::rightToLeft = false;
    Frame();
    EXPECT_LT(first.Position().x, second.Position().x);
    LayoutDirection::rightToLeft = true;
    Frame();
    EXPECT_GT(first.Position().x, second.Position().x);
    LayoutDirection::rightToLeft = false;
}

TEST_F(WidgetTest, AListScrollsByDragWithInertiaAndAPressedItemLetsGo) {
    int clicks = 0;
    ScrollRect& scroll = MakeList(*canvasObject, 20, &clicks, true);
    Object& content = *scroll.content;
    Frame();
    EXPECT_FLOAT_EQ(content.Size().y, 3000);

    // Drag up by 200 canvas units over a button: the list moves, the button does not click.
    Input::PointerDown(At(0, 0));
    Frame();
    for (int step = 1; step <= 10; ++step) {
        Input::PointerMove(At(0, step * 20.0f));
        Frame();
    }
    Input::PointerUp(At(0, 200));
    Frame();
    EXPECT_EQ(clicks, 0);
    float released = content.Layout().anchoredPosition.y;
    EXPECT_GT(released, 150);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(content.Layout().anchoredPosition.y, released) << "inertia carries it on";

    // Pulled past the top it springs back.
    scroll.SetNormalizedPosition({0, 0});
    content.Layout().anchoredPosition.y -= 100;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-3);

    Object& last = content.Child(19);
    scroll.ScrollIntoView(last);
    Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-3);
}

TEST_F(WidgetTest, AListAtRestStaysPutWhileItsPageScales) {
    // A page popping in scales its list with it: float noise in the list's bounds is no overshoot to spring back
    // from, and the list stays exactly where it rests.
    Object& page = MakeRect(*canvasObject, "Page", {700, 700});
    int clicks = 0;
    ScrollRect& scroll = MakeList(page, 8, &clicks, false);
    scroll.GetObject().SetLocalPosition({13.3f, -7.9f, 0});
    Object& content = *scroll.content;
    Frame();
    const Vector2 rest = content.Layout().anchoredPosition;
    for (int step = 0; step <= 40; ++step) {
        const float scale = 0.3f + 0.7f * std::sin(step * 0.0471f) + 0.00037f * step;
        page.localScale = {scale, scale, 1};
        Frame();
        ASSERT_EQ(content.Layout().anchoredPosition, rest) << "at scale " << scale;
    }
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAndAToggleFlips) {
    Object& track = MakeRect(*canvasObject, "Track", {400, 60});
    track.Add<Image>();
    Slider& slider = track.Add<Slider>();
    float heard = -1;
    slider.onValueChanged.Connect([&](float v) { heard = v; });
    Frame();
    Tap(At(100, 0));
    EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
    EXPECT_NEAR(heard, 0.75f, 0.01f);

    Object& box = MakeRect(*canvasObject, "Box", {100, 100});
    box.SetLocalPosition({0, 400, 0});
    box.Add<Image>();
    Toggle& toggle = box.Add<Toggle>();
    Frame();
    Tap(At(0, 400));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetTest, AFieldTakesPersianWithinItsLimitAndEndsItsEditOnATapElsewhere) {
    Object& field = MakeRect(*canvasObject, "nameInput", {600, 120});
    field.Add<Image>();
    Label& shown = MakeRect(field, "Text", {560, 100}).Add<Label>();
    InputField& input = field.Add<InputField>();
    input.textLabel = &shown;
    input.characterLimit = 5;
    std::string ended;
    input.onEndEdit.Connect([&](const std::string& t) { ended = t; });
    Frame();
    Tap(At(0, 0));
    EXPECT_TRUE(input.IsFocused());
    Input::typed = "سلام دنیا";  // nine characters
    Frame();
    EXPECT_EQ(input.Text(), "سلام ");
    Input::backspace = true;
    Input::typed = "<b>";
    Frame();
    EXPECT_EQ(input.Text(), "سلام") << "backspace takes one whole letter; the rest is cut at the limit";
    Input::typed = "\n\t";
    Frame();
    EXPECT_EQ(input.Text(), "سلام") << "control characters are dropped";
    Tap(At(0, 700));
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(ended, "سلام");
    EXPECT_FALSE(shown.localizeDigits);
}

// The software renderer draws a tinted or scaled picture from a copy made once it is steady; the copy must look
// as the direct draw did, and follow a new tint.
TEST_F(WidgetTest, TintedScaledAndTurnedPicturesLookTheSameFromTheirKeptCopies) {
    assets::SetFolders({VORN_ASSETS_DIR});
    Image& picture = MakeRect(*canvasObject, "Picture", {500, 300}).Add<Image>();
    picture.sprite = "art/ui/button-green.svg";
    picture.color = Color{1, 0.5f, 0.8f, 0.7f};
    Label& words = MakeRect(*canvasObject, "Words", {600, 120}).Add<Label>();
    words.SetText("سلام Vorn 123");
    words.color = Color{0.2f, 0.9f, 1, 0.8f};
    Frame();
    auto capture = [&] {
        SDL_Surface* shot = engine.Capture();
        std::vector<uint8_t> pixels(static_cast<uint8_t*>(shot->pixels),
                                    static_cast<uint8_t*>(shot->pixels) + shot->pitch * shot->h);
        SDL_FreeSurface(shot);
        return pixels;
    };
    auto largestDifference = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int largest = 0;
        for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
        return largest;
    };
    std::vector<uint8_t> direct = capture();  // a first sight: drawn with the tint applied by SDL
    capture();
    std::vector<uint8_t> kept = capture();
    EXPECT_GE(engine.GetRenderer()->ScaledCopies(), 2u);
    EXPECT_LE(largestDifference(direct, kept), 6) << "rounding aside";

    picture.color = Color{0.3f, 1, 1, 1};
    std::vector<uint8_t> retinted = capture();
    capture();
    EXPECT_GT(largestDifference(kept, retinted), 40) << "a new tint is seen at once";
    EXPECT_LE(largestDifference(retinted, capture()), 6);

    // Quarter turns and mirrors (as the Vorns' pieces are drawn) are kept turned; the picture is not square, so a
    // copy turned the wrong way or placed off centre shows.
    for (Vector3 turn :
         {Vector3{0, 0, 90}, Vector3{0, 0, 180}, Vector3{0, 0, 270}, Vector3{0, 180, 0}, Vector3{0, 180, 90}}) {
        picture.GetObject().localRotation = EulerDegrees(turn.x, turn.y, turn.z);
        std::vector<uint8_t> turned = capture();
        capture();
        EXPECT_LE(largestDifference(turned, capture()), 6) << turn.y << " about y, " << turn.z << " about z";
    }
}

// A page held until it is ready and then popped in is drawn at its own size from the copies of its pictures in
// its very first frame: drawn there from the pictures themselves, it would be drawn whole again from the copies in
// the frame after, two costly frames in a row.
TEST_F(WidgetTest, AHeldPageIsDrawnFromItsPicturesCopiesInItsFirstFrame) {
    assets::SetFolders({VORN_ASSETS_DIR});
    Object& page = MakeRect(*canvasObject, "Page", {500, 700});
    Object& content = MakeRect(page, "Content", {500, 700});
    content.Add<CanvasGroup>().drawnAsOne = true;
    content.localScale = {0.5f, 0.5f, 1};  // popping in
    Image& picture = MakeRect(content, "Picture", {400, 240}).Add<Image>();
    picture.sprite = "art/ui/button-green.svg";  // rasterised at a step of sizes, drawn at its own: a copy
    bool ready = false;
    engine.GetPainter().HoldUntilReady(page, [&] { ready = true; });
    auto drawn = [&] {
        clock->Advance(1.0 / 60);
        engine.RunFrame(1.0 / 60, true);
    };
    for (int frame = 0; frame < 30 && !ready; ++frame) {
        drawn();
        if (!ready) {
            EXPECT_EQ(engine.GetRenderer()->ScaledBytes(), 0u) << "nothing of it is drawn while held";
        }
    }
    ASSERT_TRUE(ready);
    const size_t copied = engine.GetRenderer()->ScaledBytes();
    EXPECT_EQ(copied, 200u * 120 * 4) << "its first frame drew the picture from its copy";
    drawn();
    EXPECT_EQ(engine.GetRenderer()->ScaledBytes(), copied) << "and the next one from the same";
}

// A hidden part got ready along with its held page (an explanation a tap shows while the page pops in) is laid out
// and its texts rendered before the page shows, and the page waits for them; a picture a touch switches to is asked
// ahead with its own. Showing them then renders and rasterises nothing.
TEST_F(WidgetTest, AHiddenPartReadiedAlongItsHeldPageShowsWithNothingLeftToRender) {
    assets::SetFolders({VORN_ASSETS_DIR});
    Object& page = MakeRect(*canvasObject, "Page", {500, 700});
    Object& content = MakeRect(page, "Content", {500, 700});
    content.Add<CanvasGroup>().drawnAsOne = true;
    content.localScale = {0.5f, 0.5f, 1};  // popping in
    Image& button = MakeRect(content, "Button", {300, 120}).Add<Image>();
    button.sprite = "art/ui/button-green.svg";
    button.alsoReady = "art/ui/button-green-pressed.svg";
    Object& note = MakeRect(content, "Note", {400, 600});
    note.Add<ColumnLayout>().controlHeight = true;  // the text's height is what it measures
    Label& words = MakeRect(note, "Words", {380, 10}).Add<Label>();
    words.SetText(
        "هر مرحله‌ای که پشت سر هم ببری، هدیه‌ای بزرگ‌تر می‌گیری");
    words.wrap = true;
    MakeRect(note, "Picture", {200, 200}).Add<Image>().sprite = "art/icons/lock.svg";
    note.SetActive(false);
    bool ready = false;
    engine.GetPainter().HoldUntilReady(page, [&] { ready = true; });
    engine.GetPainter().ReadyAlong(note);
    auto drawn = [&] {
        clock->Advance(1.0 / 60);
        engine.RunFrame(1.0 / 60, true);
    };
    int frames = 0;
    for (; frames < 30 && !ready; ++frames) drawn();
    ASSERT_TRUE(ready);
    EXPECT_FALSE(note.ActiveSelf()) << "getting it ready shows nothing";
    drawn();
    const text::TextCacheStats before = Label::Engine()->CacheStats();
    const size_t rasters = TextureCache::Instance().RasterCount();
    note.SetActive(true);
    button.sprite = button.alsoReady;
    drawn();
    drawn();
    const text::TextCacheStats after = Label::Engine()->CacheStats();
    EXPECT_EQ(after.shapeHits + after.shapeMisses, before.shapeHits + before.shapeMisses) << "nothing measured";
    EXPECT_EQ(after.glyphHits + after.glyphMisses, before.glyphHits + before.glyphMisses) << "nor rendered";
    EXPECT_EQ(TextureCache::Instance().RasterCount(), rasters) << "nor rasterised";
}

TEST(LabelDigits, DigitsFollowTheLanguageButNeverInsideMarkupOrTypedNames) {
    Label label;
    Label::digitLocale = "fa-IR";
    label.SetText("<color=#1E90FF>12</color> از 30");
    EXPECT_EQ(label.ShownText(), "<color=#۱E۹۰FF>۱۲</color> از ۳۰") << "without markup it is all text";
    label.richText = true;
    EXPECT_EQ(label.ShownText(), "<color=#1E90FF>۱۲</color> از ۳۰");
    label.localizeDigits = false;
    EXPECT_EQ(label.ShownText(), "<color=#1E90FF>12</color> از 30");
}

}  // namespace
}  // namespace vorn
