// The island quest's templates. The island page is the island itself: the stepping stones from the landing
// to the treasure, and the crowd of little travellers standing on the stone of the player's streak.
#include <algorithm>
#include <cmath>

#include "meta/climb/EventKit.h"
#include "meta/island/IslandQuestPages.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Where the stones and the chest stand in the island picture (its own units, y down), the landing first.
constexpr Vector2 mapSize{1080, 1600};
// RoutePoint draws straight legs from each entry to the next, so the order is the walking order,
// and moving a point here moves the markers with it. The list needs at least two entries, because
// the interpolation reads route[i + 1].
constexpr Vector2 route[] = {{520, 1430}, {320, 1290}, {520, 1150}, {760, 1010},
                             {560, 880},  {320, 740},  {520, 600},  {560, 400}};
// The island picture is placed at this height and RoutePoint adds the same offset to its results.
// Both have to use it, or the markers slide off the painted stones.
constexpr float mapY = -90;
constexpr float travellerSize = 50;
// Both crowds pick tint i % 6, so the seventh walker wears the first colour again.
constexpr Color travellerTints[] = {Color::Rgb(0xFF8A5C), Color::Rgb(0x5CC8FF), Color::Rgb(0xFFD23F),
                                    Color::Rgb(0x9A66EC), Color::Rgb(0x5FD35A), Color::Rgb(0xFF78B8)};

// Gives a copy of the quest's settings. While the configs are absent a default-made value stands
// in, so the templates can still be built.
IslandQuestValue Quest() {
    auto configs = UserManager::Instance().GetIslandQuestConfigs();
    return configs ? configs->islandQuestValue : IslandQuestValue{};
}

// The point k / (count - 1) of the way along the route, counted in its stones.
Vector2 RoutePoint(int k, int count) {
    // Eight route points make seven legs, however many markers there are. With 5 markers, k = 1
    // lies at 1 * 7 / 4 = 1.75, which is three quarters along leg 1. A single marker stays on the
    // landing, which also avoids dividing by zero.
    constexpr int last = static_cast<int>(std::size(route)) - 1;
    const float at = count > 1 ? static_cast<float>(k) * last / static_cast<float>(count - 1) : 0;
    // The last marker comes to exactly 7. Held to leg 6 it gets t = 1, the end of that leg, and
    // route[i + 1] stays inside the array.
    const int i = std::min(static_cast<int>(at), last - 1);
    const float t = at - static_cast<float>(i);
    Vector2 p{route[i].x + (route[i + 1].x - route[i].x) * t, route[i].y + (route[i + 1].y - route[i].y) * t};
    // Changes from the picture's corner with y down to offsets from its middle with y up. The
    // marker at 1.75 has the picture point {470, 1185} and becomes {470 - 540, 800 - 1185 - 90} =
    // {-70, -475}.
    return {p.x - mapSize.x / 2, mapSize.y / 2 - p.y + mapY};
}

// The crowd: the middle ones first, so the ones who fall out are those at the edge.
void Crowd(IslandQuestController& page, Object& scene) {
    Object& crowd = kit::Element(scene, "Crowd", {300, 200});
    // Built for the full crowd the quest starts with: 100 players need 25 walkers, 101 need 26.
    const int count = IslandQuestController::IconsFor(Quest().requirePlayerCount);
    struct Spot {
        Vector2 at;
        float distance;
    };
    std::vector<Spot> spots;
    // Makes the block wider than it is deep: 25 walkers give ceil(sqrt(40)) = 7 to a row, so three
    // full rows and one of 4. The floor of 3 keeps a very small crowd from standing in a single
    // column.
    const int perRow = std::max(3, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        // Columns are 41 apart, less than a walker's 50, so neighbours overlap. The row is centred
        // on x = 0, and odd rows shift by 20 to stand in the gaps of the rows around them.
        const float x = (static_cast<float>(column) - (perRow - 1) * 0.5f) * travellerSize * 0.82f +
                        (row % 2 ? travellerSize * 0.4f : 0);
        // Rows go down in steps of 25: row 0 at y 80, row 1 at 55, row 2 at 30. Row 2 is therefore
        // the centre for the distance below, which takes off the same 30; the two numbers must
        // change together. The factor 1.6 makes one row count as 40, about as much as one column.
        const float y = (static_cast<float>(row) - 2) * -travellerSize * 0.5f + 30;
        spots.push_back({{x, y}, std::hypot(x, (y - 30) * 1.6f)});
    }
    // Stable, so walkers at equal distance keep their grid order and the same count gives the same
    // arrangement in each build.
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.distance < b.distance; });
    for (int i = 0; i < count; ++i) {
        Image& walker = kit::Picture(crowd, "icons/traveller", {travellerSize, travellerSize});
        walker.color = travellerTints[i % std::size(travellerTints)];
        walker.GetObject().Layout().anchoredPosition = spots[i].at;
        // The list keeps the sorted order, so its front is the centre of the crowd and its back
        // the rim.
        page.icons.push_back(&walker);
    }
    page.iconsObject = &crowd;
}

// Fills the caller's label pointer through the reference; the text itself starts empty and is left
// to the page.
void Stat(Object& parent, const std::string& name, const std::string& icon, Label*& value) {
    Object& pill = kit::DarkPlate(parent, name, {300, 100});
    Object& row = kit::Row(pill, "Row", {270, 90}, 10);
    // The row is not mirrored for right-to-left languages, and the number below is likewise fixed
    // to run left to right.
    row.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(row, icon, {76, 76});
    value = &kit::Plain(row, "", 50, colors::White, {170, 76});
    kit::Outlined(*value, 4);
    value->direction = text::Direction::LeftToRight;
}

void IslandTop(IslandQuestController& page, Object& content) {
    Object& top = kit::BoardTop(content, "Title", "ISLAND_QUEST").first;
    Object& stats = kit::Place(kit::Row(top, "Stats", {1000, 110}, 20), {0.5f, 1}, {0, -260});
    Stat(stats, "Streak", "icons/island-flag", page.levelText);
    Stat(stats, "Players", "icons/traveller", page.playerText);
    // The countdown while the quest runs; a warning when a lost level has ended it.
    Object& active = kit::Place(kit::Element(top, "ActiveTop", {340, 90}), {0.5f, 1}, {0, -375});
    page.timerManager = &kit::TimerPill(active, {340, 90});
    page.activeTop = &active;
    // Stands on the same spot as ActiveTop, so only one of the two can be visible at a time.
    // Neither is hidden here; that choice belongs to the page.
    Object& fail = kit::Place(kit::Element(top, "FailTop", {760, 90}), {0.5f, 1}, {0, -375});
    Image& warn = fail.Add<Image>();
    warn.sprite = "art/ui/button-red.svg";
    warn.style.mode = DrawMode::Sliced;
    warn.style.unitScale = 0.75f;
    // The banner only informs, so it lets touches through.
    warn.raycastTarget = false;
    Label& lost = kit::Key(fail, "ISLAND_QUEST_FAILED", 40, colors::White, {700, 70});
    kit::Outlined(lost, 4);
    page.failTop = &fail;
    kit::CornerButtons(page, top, &IslandQuestController::Info);
}

void IslandPanels(IslandQuestController& page, Object& content) {
    // The whole island takes the tap that continues, beneath the top bar.
    Object& tap = kit::Place(kit::Element(content, "Continue", {1080, 1400}), {0.5f, 0}, {0, 700});
    // An invisible image gives the button an area that can be touched.
    Image& catcher = tap.Add<Image>();
    catcher.color = colors::Clear;
    tap.Add<Button>().onClick.Connect(page, [target = &page] { target->Continue(); });
    Label& note = kit::Key(tap, "TAP_TO_CONTINUE", 50, colors::White, {900, 80});
    kit::Outlined(note, 6);
    kit::Place(note.GetObject(), {0.5f, 0}, {0, 110});
    page.tapToContinue = &tap;
    // Starts switched off, so a tap cannot continue before the page asks for it. The prompt is a
    // child of this object, so text and touch area appear and vanish together.
    tap.SetActive(false);

    page.infoPanel = &kit::InfoPanel(page, content, "ISLAND_QUEST", "rewards/chest", "ISLAND_QUEST_INFO",
                                     &IslandQuestController::HideInfo);

    Object& share = kit::OverPanel(content, "CollectPanel", "ISLAND_QUEST_SHARE");
    kit::Picture(kit::PrizeGlow(share, {500, 280}, 380), "rewards/coin-pile", {240, 240});
    page.collectValueText = &kit::Plain(share, "", 80, colors::White, {500, 100});
    kit::Outlined(*page.collectValueText, 7);
    // The amount keeps its left-to-right order in each language, while the description below is
    // ordinary text that may wrap.
    page.collectValueText->direction = text::Direction::LeftToRight;
    page.shareDescriptionText = &kit::Plain(share, "", 44, kit::palette::Muted, {740, 120});
    page.shareDescriptionText->wrap = true;
    kit::WideButton(share, "HideCollect", kit::Tone::Green, "COLLECT")
        .OnClick(page, &IslandQuestController::HideCollect);
    page.collectPanel = &kit::PanelOf(share);
}

// C must derive from Page, whose Back the button calls, and own a timerManager for the countdown.
// The button merely closes the page and leaves the quest's state alone.
template <class C>
Object& ReloadView(Object& parent, const std::string& name, const std::string& art, const std::string& key) {
    auto [page, body] = kit::PopUp<C>(parent, name, "ISLAND_QUEST");
    kit::Picture(body, art, {260, 260});
    kit::Paragraph(body, key);
    page.timerManager = &kit::TimerPill(body, {380, 100});
    kit::WideButton(body, "Done", kit::Tone::Green, "OK").OnClick(page, &Page::Back);
    return kit::Finish(page);
}

}  // namespace

Object& StartIslandQuestView(Object& parent) {
    auto [page, body] = kit::PopUp<StartIslandQuestController>(parent, "StartIslandQuest", "ISLAND_QUEST");
    Object& heading = kit::Row(body, "Heading", {780, 230}, 10);
    kit::Picture(heading, "icons/island-flag", {200, 200});
    kit::Picture(heading, "rewards/chest", {230, 230});
    struct Rule {
        const char* icon;
        const char* key;
    };
    // Each key serves twice, as the name of the card object and as the text shown on it.
    const Rule rules[] = {{"icons/flame", "ISLAND_QUEST_RULE_STREAK"},
                          {"icons/traveller", "ISLAND_QUEST_RULE_CROWD"},
                          {"icons/coin", "ISLAND_QUEST_RULE_SHARE"}};
    for (const Rule& rule : rules) {
        Object& card = kit::Card(body, rule.key, {780, 130});
        Object& row = kit::Row(card, "Row", {730, 120}, 20);
        kit::Picture(row, rule.icon, {90, 90});
        Label& text = kit::Key(row, rule.key, 38, kit::palette::Ink, {600, 110});
        text.wrap = true;
    }
    kit::ButtonRef start = kit::WideButton(body, "Done", kit::Tone::Green, "ISLAND_QUEST_START", {520, 150});
    start.OnClick(page, &StartIslandQuestController::Done);
    // The hand is a child of the button, so it is placed from the button's left edge and follows
    // it when the layout moves.
    Image& hand = kit::Picture(start.object, "icons/hand", {140, 140});
    kit::Place(hand.GetObject(), {0, 0.5f}, {-60, -40});
    page.handTutorial = &hand.GetObject();
    return kit::Finish(page);
}

Object& FindIslandQuestView(Object& parent) {
    auto [page, body] =
        kit::PopUp<FindIslandQuestController>(parent, "FindIslandQuest", "ISLAND_QUEST_SEARCH", false, 900);
    // The width comes to 9 * 110 - 8 * 30 = 750 of the 760 available; a tenth walker would need
    // 830.
    Object& crowd = kit::Row(body, "Crowd", {760, 150}, -30);  // nine walkers of 110 overlapping fit the row
    for (int i = 0; i < 9; ++i) {
        Image& walker = kit::Picture(crowd, "icons/traveller", {110, 110});
        walker.color = travellerTints[i % std::size(travellerTints)];
    }
    page.countText = &kit::Plain(body, "", 96, colors::White, {600, 120});
    kit::Outlined(*page.countText, 8);
    page.countText->direction = text::Direction::LeftToRight;
    kit::Paragraph(body, "ISLAND_QUEST_SEARCHING", 760);
    kit::WideButton(body, "Done", kit::Tone::Green, "ISLAND_QUEST_GO").OnClick(page, &FindIslandQuestController::Done);
    return kit::Finish(page);
}

Object& IslandQuestView(Object& parent) {
    auto [page, content] = kit::ScenePage<IslandQuestController>(parent, "IslandQuest");
    Image& sea = content.Add<Image>();
    sea.sprite = "art/illustrations/island-sea.svg";
    Object& scene = kit::Element(content, "Scene", {1080, 1920});
    Image& island = kit::Picture(scene, "illustrations/island-steps", mapSize);
    island.GetObject().Layout().anchoredPosition = {0, mapY};
    // One more than the streak, for the landing. A streak of 7 gives 8 markers, one on each route
    // point; other lengths are spread evenly over the route.
    const int markers = Quest().requireWinStreak + 1;
    Object& steps = kit::Element(scene, "Steps", {1080, 1920});
    for (int k = 0; k < markers; ++k) {
        Object& marker = kit::Element(steps, "Step" + std::to_string(k), {10, 10});
        marker.Layout().anchoredPosition = RoutePoint(k, markers);
        // Has to be filled in ascending order, since the position in this list is the streak the
        // marker stands for.
        page.iconsParent.push_back(&marker);
    }
    Crowd(page, scene);
    IslandTop(page, content);
    IslandPanels(page, content);
    return kit::Finish(page);
}

Object& LoseReloadIslandQuestView(Object& parent) {
    return ReloadView<ReloadIslandQuestController>(parent, "LoseReloadIslandQuest", "icons/broken-heart",
                                                   "ISLAND_QUEST_LOSE_RELOAD");
}

Object& WinReloadIslandQuestView(Object& parent) {
    return ReloadView<ReloadIslandQuestController>(parent, "WinReloadIslandQuest", "rewards/chest-open",
                                                   "ISLAND_QUEST_WIN_RELOAD");
}

}  // namespace vorn
