#pragma once
// Pieces that the live events' pages share: a page that fills the screen with its own scene, the panels that
// rise over such a page (information, a won prize, a lost race), a ribbon and a countdown pill.
#include <string>
#include <utility>

#include "core/TimerManager.h"
#include "ui/kit/Kit.h"

namespace vorn::kit {

// Anchors an element at `anchor` of its parent, at `position` from there.
Object& Place(Object& o, Vector2 anchor, Vector2 position);

// A pop-up page whose content covers the whole screen (a scene, not a framed card): it takes the pointer,
// fades in and closes as pop-ups do. Its content is stretched over the screen.
template <class C>
std::pair<C&, Object&> ScenePage(Object& parent, const std::string& pageName) {
    Object& root = parent.AddChild(pageName);
    root.SetActive(false);
    root.Stretch();
    C& page = root.Add<C>();
    page.pageName = pageName;
    page.pageType = PageType::PopUp;
    page.isPrefab = true;
    page.isScale = false;
    Image& dim = root.Add<Image>();
    dim.sprite = "art/ui/dim.svg";
    dim.color = colors::White.WithAlpha(Page::backgroundFade / 255.0f);
    page.background = &dim;
    Object& content = root.AddChild("Content");
    content.Stretch();
    return {page, content};
}

// A panel over the whole page: a dim that takes the pointer and a framed column, hidden until shown.
// Returns the column; the panel itself is its parent's parent.
Object& OverPanel(Object& content, const std::string& name, const std::string& titleKey, float width = 880);
// The panel object that holds a column made by OverPanel.
Object& PanelOf(Object& column);

// An event page's information panel: its art, a paragraph and an OK button that hides it. Returns the panel.
template <class C>
Object& InfoPanel(C& page, Object& content, const std::string& titleKey, const std::string& art,
                  const std::string& textKey, void (C::*hide)()) {
    Object& info = OverPanel(content, "InfoPanel", titleKey);
    Picture(info, art, {200, 200});
    Paragraph(info, textKey, 740);
    WideButton(info, "HideInfo", Tone::Green, "OK").OnClick(page, hide);
    return PanelOf(info);
}

// The place of a won prize in a panel's column: `size` under light rays `raysSize` wide.
Object& PrizeGlow(Object& column, Vector2 size, float raysSize);

// The top of an event's board: a band with the ribbon (`key` empty for a title set later) at its head.
std::pair<Object&, Label&> BoardTop(Object& content, const std::string& ribbonName, const std::string& key);
// The board top's corner buttons, made last so that they lie over the rest: close, and one that shows the
// information panel.
template <class C>
void CornerButtons(C& page, Object& top, void (C::*info)()) {
    ButtonRef close = RoundButton(top, "Back", Tone::Red, "close", 120);
    Place(close.object, {1, 1}, {-90, -110});
    close.OnClick(page, &Page::Back);
    ButtonRef button = RoundButton(top, "Info", Tone::Blue, "info", 120);
    Place(button.object, {0, 1}, {90, -110});
    button.OnClick(page, info);
}

// The red ribbon with a title, `width` wide.
Label& Ribbon(Object& parent, const std::string& name, const std::string& key, float width = 860);

// A dark pill with a clock and a countdown.
TimerManager& TimerPill(Object& parent, Vector2 size = {340, 90});

}  // namespace vorn::kit
