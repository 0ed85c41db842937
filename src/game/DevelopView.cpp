// The developer panel: a slim column at the start edge of the screen, one small button per shortcut.
#include "app/App.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "game/DevelopMode.h"
#include "ui/kit/Kit.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {

constexpr Vector2 itemSize{300, 96};
// In a level the panel is one slim row under the top bar, clear of the board.
constexpr Vector2 rowItemSize{228, 84};
constexpr const char* table = "DEVELOP";

// Makes one shortcut: a button named after its operation, with a caption from the panel's own text
// table, whose click calls `action` on `panel`.
kit::ButtonRef Item(Object& column, DevelopMode& panel, const std::string& operation, const std::string& key,
                    void (DevelopMode::*action)(), Vector2 size = itemSize) {
    // Made without a key, which would be looked up in the "UI" table first, then given its own table and key.
    kit::ButtonRef button = kit::WideButton(column, operation, kit::Tone::Blue, "", size);
    button.label->GetObject().name = key;
    // A label without a LocalizedText keeps the empty caption it was made with.
    if (LocalizedText* text = button.label->GetObject().Get<LocalizedText>()) {
        text->table = table;
        text->Set(key);
    }
    button.OnClick(panel, action);
    return button;
}

// Makes a text box with a hint, on a card that stretches to `size`. The caller keeps the returned
// field in the panel, where the matching action reads it.
InputField& Field(Object& column, const std::string& name, const std::string& hintKey, Vector2 size = itemSize) {
    Object& box = kit::Element(column, name, size);
    Image& back = box.Add<Image>();
    back.sprite = "art/ui/card.svg";
    back.style.mode = DrawMode::Sliced;
    InputField& field = box.Add<InputField>();
    // Eight digits give at most 99999999, which still fits the int that ParseLevel reads into.
    field.characterLimit = 8;
    // The text is 40 narrower and 20 lower than the box: 260 by 76 in a 300 by 96 one.
    Label& text = kit::Plain(box, "", 40, kit::palette::Ink, {size.x - 40, size.y - 20});
    // Neither the text nor the hint takes taps, so they don't cover the box that has the
    // InputField.
    text.raycastTarget = false;
    field.textLabel = &text;
    Label& hint = kit::Key(box, hintKey, 36, kit::palette::Muted, {size.x - 40, size.y - 20}, table);
    hint.raycastTarget = false;
    field.placeholder = &hint.GetObject();
    return field;
}

// The log viewer's switch: the whole row takes the tap, the track and its knob show the state.
Toggle& Switch(Object& column, DevelopMode& panel, const std::string& name, const std::string& key) {
    Object& row = kit::Element(column, name, itemSize);
    Image& back = row.Add<Image>();
    back.sprite = "art/ui/card.svg";
    back.style.mode = DrawMode::Sliced;
    Toggle& toggle = row.Add<Toggle>();
    // The caption is 130 wide and moved 70 to the left, so it ends 5 before the middle and stays
    // clear of the track.
    Label& caption = kit::Key(row, key, 36, kit::palette::Ink, {itemSize.x - 170, itemSize.y - 20}, table);
    caption.raycastTarget = false;
    caption.GetObject().Layout().anchoredPosition = {-70, 0};
    // Both looks are built, the off one first, and handed to the toggle as its two marks. Each
    // track carries its own knob, so no knob has to move when the state changes.
    for (bool on : {false, true}) {
        Image& track = kit::Picture(row, on ? "ui/toggle-on" : "ui/toggle-off", {112, 58});
        // 300 / 2 - 76 puts the track's centre at 74; half its width of 112 brings its end to 130,
        // 20 short of the row's edge.
        track.GetObject().Layout().anchoredPosition = {itemSize.x / 2 - 76, 0};
        Image& knob = kit::Picture(track.GetObject(), "ui/toggle-knob", {58, 58});
        // The track is 112 wide and the knob 58, so (112 - 58) / 2 = 27 sets the knob flush with
        // one end.
        knob.GetObject().Layout().anchoredPosition = {on ? 27.0f : -27.0f, 0};
        (on ? toggle.checkmark : toggle.offMark) = &track.GetObject();
    }
    // The new value is ignored because Reporter reads the toggle itself, so `panel.reporterToggle`
    // must be set before a tap comes; DevelopPanel does that right after Switch returns.
    toggle.onValueChanged.Connect(panel, [p = &panel](bool) { p->Reporter(); });
    return toggle;
}

}  // namespace

void DevelopPanel(Object& canvas, const std::string& scene) {
    // Without the option no DevelopMode is made at all, so its Awake does not run and the log
    // stays as it was.
    if (!App::Instance().Options().develop) return;
    if (scene == "Game") {
        // Four items of 228 with three gaps of 12 take 948 of the 1040; a fifth would not fit.
        Object& root = kit::Element(canvas, "DevelopMode", {1040, rowItemSize.y});
        // Anchored to the middle of the top edge, so the row keeps its distance from the top on a
        // screen of another height.
        root.Layout().anchorMin = root.Layout().anchorMax = {0.5f, 1};
        root.Layout().anchoredPosition = {0, -290};
        DevelopMode& panel = root.Add<DevelopMode>();
        // Besides marking the scene, this flag is what makes OnDestroy bring the speed back to
        // normal.
        panel.isGame = true;
        Object& row = kit::Row(root, "Shortcuts", {1040, rowItemSize.y}, 12);
        panel.timeScale = &Field(row, "timeScale", "DEV_SPEED_HINT", rowItemSize);
        Item(row, panel, "SetTimeScale", "DEV_SET_SPEED", &DevelopMode::SetTimeScale, rowItemSize);
        Item(row, panel, "PlayAgain", "DEV_PLAY_AGAIN", &DevelopMode::PlayAgain, rowItemSize);
        kit::ButtonRef next = Item(row, panel, "NextLevel", "DEV_NEXT_LEVEL", &DevelopMode::NextLevel, rowItemSize);
        // NextLevel needs the button, its image and its label to show that no further level
        // exists; it skips those left null.
        panel.nextButton = &next.button;
        panel.nextButtonImage = next.object.Get<Image>();
        panel.nextButtonText = next.label;
        return;
    }
    // The Menu column is the tallest: seven items of 96 and six gaps of 14 make 756, just inside
    // 760. One more shortcut needs a taller root.
    Object& root = kit::Element(canvas, "DevelopMode", {itemSize.x, 760});
    root.Layout().anchorMin = root.Layout().anchorMax = {0, 0.5f};
    // Half the item's width plus 16 leaves a gap of 16 between the column and the screen's left
    // edge.
    root.Layout().anchoredPosition = {itemSize.x / 2 + 16, -120};
    DevelopMode& panel = root.Add<DevelopMode>();
    Object& column = kit::Column(root, "Shortcuts", itemSize.x, 14);
    // A scene name other than the three known ones still gets a panel, with an empty column.
    if (scene == "Loading") {
        panel.isLoading = true;
        panel.reporterToggle = &Switch(column, panel, "Reporter", "DEV_LOGS");
        Item(column, panel, "ClearData", "DEV_CLEAR_DATA", &DevelopMode::ClearData);
        // Must come after the flag and the toggle are set: InitLoading returns at once without the
        // flag and passes over a null toggle.
        panel.InitLoading();
    } else if (scene == "Menu") {
        panel.isMenu = true;
        // SetLevel reads this field when its button is pressed, so typing alone changes nothing.
        panel.inputField = &Field(column, "levelInput", "DEV_LEVEL_HINT");
        Item(column, panel, "SetLevel", "DEV_SET_LEVEL", &DevelopMode::SetLevel);
        Item(column, panel, "PlayTestZero", "DEV_LEVEL_ZERO", &DevelopMode::PlayTestZero);
        Item(column, panel, "PlayTestMinesOne", "DEV_LEVEL_MINUS_ONE", &DevelopMode::PlayTestMinesOne);
        Item(column, panel, "PlayTestMinesTwo", "DEV_LEVEL_MINUS_TWO", &DevelopMode::PlayTestMinesTwo);
        Item(column, panel, "InitShop", "DEV_SHOP", &DevelopMode::InitShop);
        Item(column, panel, "ClearData", "DEV_CLEAR_DATA", &DevelopMode::ClearData);
    }
}

}  // namespace vorn
