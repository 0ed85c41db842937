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
constexpr const char* table = "DEVELOP";

kit::ButtonRef Item(Object& column, DevelopMode& panel, const std::string& operation, const std::string& key,
                    void (DevelopMode::*action)()) {
    kit::ButtonRef button = kit::WideButton(column, operation, kit::Tone::Blue, key, itemSize);
    if (LocalizedText* text = button.label->GetObject().Get<LocalizedText>()) {
        text->table = table;
        text->Set(key);
    }
    button.OnClick(panel, action);
    return button;
}

InputField& Field(Object& column, const std::string& name, const std::string& hintKey) {
    Object& box = kit::Element(column, name, itemSize);
    Image& back = box.Add<Image>();
    back.sprite = "art/ui/card.svg";
    back.style.mode = DrawMode::Sliced;
    InputField& field = box.Add<InputField>();
    field.characterLimit = 8;
    Label& text = kit::Plain(box, "", 40, kit::palette::Ink, {itemSize.x - 40, itemSize.y - 20});
    text.raycastTarget = false;
    field.textLabel = &text;
    Label& hint = kit::Key(box, hintKey, 36, kit::palette::Muted, {itemSize.x - 40, itemSize.y - 20}, table);
    hint.raycastTarget = false;
    field.placeholder = &hint.GetObject();
    return field;
}

}  // namespace

void DevelopPanel(Object& canvas, const std::string& scene) {
    if (!App::Instance().Options().develop) return;
    Object& root = kit::Element(canvas, "DevelopMode", {itemSize.x, 760});
    root.Layout().anchorMin = root.Layout().anchorMax = {0, 0.5f};
    root.Layout().anchoredPosition = {itemSize.x / 2 + 16, -120};
    DevelopMode& panel = root.Add<DevelopMode>();
    Object& column = kit::Column(root, "Shortcuts", itemSize.x, 14);
    if (scene == "Loading") {
        panel.isLoading = true;
        Item(column, panel, "ClearData", "DEV_CLEAR_DATA", &DevelopMode::ClearData);
    } else if (scene == "Menu") {
        panel.isMenu = true;
        panel.inputField = &Field(column, "levelInput", "DEV_LEVEL_HINT");
        Item(column, panel, "SetLevel", "DEV_SET_LEVEL", &DevelopMode::SetLevel);
        Item(column, panel, "PlayTestZero", "DEV_LEVEL_ZERO", &DevelopMode::PlayTestZero);
        Item(column, panel, "PlayTestMinesOne", "DEV_LEVEL_MINUS_ONE", &DevelopMode::PlayTestMinesOne);
        Item(column, panel, "PlayTestMinesTwo", "DEV_LEVEL_MINUS_TWO", &DevelopMode::PlayTestMinesTwo);
        Item(column, panel, "InitShop", "DEV_SHOP", &DevelopMode::InitShop);
        Item(column, panel, "ClearData", "DEV_CLEAR_DATA", &DevelopMode::ClearData);
    } else if (scene == "Game") {
        panel.isGame = true;
        panel.timeScale = &Field(column, "timeScale", "DEV_SPEED_HINT");
        Item(column, panel, "SetTimeScale", "DEV_SET_SPEED", &DevelopMode::SetTimeScale);
        Item(column, panel, "PlayAgain", "DEV_PLAY_AGAIN", &DevelopMode::PlayAgain);
        kit::ButtonRef next = Item(column, panel, "NextLevel", "DEV_NEXT_LEVEL", &DevelopMode::NextLevel);
        panel.nextButton = &next.button;
        panel.nextButtonImage = next.object.Get<Image>();
        panel.nextButtonText = next.face.GetInChildren<Label>();
    }
}

}  // namespace vorn
