/*
 * Assembles the shared pieces of event pages from the kit's elements: overlaid panels, prize
 * glows, ribbons, board tops and countdown pills. Each builder creates its objects under the given
 * parent and returns the part that the caller goes on to fill or move. Panels start hidden, and
 * their callers reach the object to show or hide through PanelOf. Sizes inside a piece are derived
 * from the width or size passed in, so very small values leave no room for the text.
 */
#include "meta/climb/EventKit.h"

namespace vorn::kit {

Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

// Builds content, then panel with the dim, then frame with the column. The frame is returned so
// that rows can be added straight to it, while showing and hiding has to go to the panel, or the
// dim would stay behind.
Object& OverPanel(Object& content, const std::string& name, const std::string& titleKey, float width) {
    Object& panel = Element(content, name, {1080, 1920});
    panel.Stretch();
    Image& dim = panel.Add<Image>();
    dim.sprite = "art/ui/dim.svg";  // takes the pointer: the page beneath waits
    dim.color = colors::White.WithAlpha(0.85f);
    Object& frame = Element(panel, "Frame", {width, 600});
    Image& back = frame.Add<Image>();
    back.sprite = "art/ui/popup-frame.svg";
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = 1.2f;
    back.raycastTarget = false;
    ColumnLayout& column = frame.Add<ColumnLayout>();
    column.padding = {60, 60, 150, 70};
    column.spacing = 30;
    column.alignment = {0.5f, 0};
    // The frame's height of 600 is only a start; the fitter makes it follow the rows that callers
    // add.
    frame.Add<ContentSizeFitter>().fitHeight = true;
    Object& ribbon = Element(frame, "Ribbon", {width + 120, 170});
    // The ribbon is a child of the column's own object, so without this the layout would place it
    // as the first row instead of leaving it on the top edge.
    ribbon.Add<LayoutElement>().ignoreLayout = true;
    Place(ribbon, {0.5f, 1}, {0, 0});
    Image& band = ribbon.Add<Image>();
    band.sprite = "art/ui/ribbon.svg";
    band.style.mode = DrawMode::Sliced;
    band.style.unitScale = 170.0f / 130;
    band.raycastTarget = false;
    Label& title = Key(ribbon, titleKey, 68, colors::White, {width - 140, 110});
    title.GetObject().Layout().anchoredPosition = {0, 8};
    Outlined(title, 7);
    panel.SetActive(false);
    return frame;
}

// The column from OverPanel is the frame, a direct child of the panel, so one step up is enough.
// The column must have a parent.
Object& PanelOf(Object& column) {
    return *column.Parent();
}

Object& PrizeGlow(Object& column, Vector2 size, float raysSize) {
    Object& glow = Element(column, "Prize", size);
    // The rays are the first child, so a prize added to the returned object afterwards is drawn
    // over them.
    Picture(glow, "backdrop/rays", {raysSize, raysSize}).color = colors::White.WithAlpha(0.6f);
    return glow;
}

std::pair<Object&, Label&> BoardTop(Object& content, const std::string& ribbonName, const std::string& key) {
    Object& top = Place(Element(content, "Top", {1080, 420}), {0.5f, 1}, {0, -210});
    Label& title = Ribbon(top, ribbonName, key, 760);
    // Ribbon returns its title, so the band to be moved is the title's parent.
    Place(*title.GetObject().Parent(), {0.5f, 1}, {0, -110});
    return {top, title};
}

Label& Ribbon(Object& parent, const std::string& name, const std::string& key, float width) {
    Object& ribbon = Element(parent, name, {width, 170});
    Image& band = ribbon.Add<Image>();
    band.sprite = "art/ui/ribbon.svg";
    band.style.mode = DrawMode::Sliced;
    band.style.unitScale = 170.0f / 130;
    band.raycastTarget = false;
    // An empty key gives a plain label without a text key, for a title that is set at run time.
    Label& title = key.empty() ? Plain(ribbon, "", 70, colors::White, {width - 200, 110})
                               : Key(ribbon, key, 70, colors::White, {width - 200, 110});
    title.GetObject().Layout().anchoredPosition = {0, 8};
    Outlined(title, 7);
    return title;
}

TimerManager& TimerPill(Object& parent, Vector2 size) {
    Object& pill = Element(parent, "Timer", size);
    Image& back = pill.Add<Image>();
    back.sprite = "art/ui/panel-dark.svg";
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = 0.6f;
    back.raycastTarget = false;
    // With the default 340 by 90 the row is 310 by 80: a clock of 64.8, a gap of 12 and a text of
    // 340 - 90 - 40 = 210 take 286.8 of its width. A new size has to be wider than its height plus
    // 40, or no width is left for the text.
    Object& row = Row(pill, "Row", {size.x - 30, size.y - 10}, 12);
    row.Get<RowLayout>()->followReadingDirection = false;  // a clock before its time in every language
    Picture(row, "icons/stopwatch", {size.y * 0.72f, size.y * 0.72f});
    Label& text = Plain(row, "", size.y * 0.46f, palette::Cream, {size.x - size.y - 40, size.y * 0.7f});
    text.direction = text::Direction::LeftToRight;
    TimerManager& timer = pill.Add<TimerManager>();
    timer.timer = &text;
    return timer;
}

}  // namespace vorn::kit
