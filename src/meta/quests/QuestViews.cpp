// The quest page's template: two tabs, each with its panel (countdown, points, three bars with their gift
// markers and the gifts' previews) and its task rows; an information panel and the panel that shows the gifts
// a claim brought. Also the menu's quest button.
#include "engine/scene/Templates.h"
#include "engine/widgets/ScrollRect.h"
#include "meta/menu/MenuController.h"
#include "meta/quests/QuestButton.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestPages.h"
#include "meta/rewards/CollectPackRewardComponent.h"
#include "meta/rewards/ParticleCollector.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Sizes are in the page's layout units, in which the full-page layers further down are 1080 by
// 1920. The widths nest: the 980 frame holds an 840 column, and the 820 task rows leave 10 on each
// side of it, so a change to one needs a look at the others.
constexpr float frameWidth = 980;
constexpr float innerWidth = 840;
constexpr float rowWidth = 820;
constexpr float rowHeight = 210;
constexpr float barWidth = 150;
constexpr float markerSize = 112;
inline constexpr Color tabOn = Color::Rgb(0xFFFFFF);
inline constexpr Color tabOff = Color::Rgb(0xE9DCC4);

// Both anchors are set to the same point, so the object keeps its own size instead of stretching
// with its parent, and the position is an offset from that point. The object is returned so that
// the call can wrap a creation, as the menu button's caption does.
Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

// The panel's icon and the flying particles both take their picture from here, so what flies
// matches what it lands on. Any type other than Daily gets the weekly art.
const char* PointArt(QuestType type) {
    return type == QuestType::Daily ? "icons/quest-point-daily" : "icons/quest-point-weekly";
}

// A small pill with a point icon and "X20".
std::pair<Object*, Label*> PointBadge(Object& parent, const std::string& name, const std::string& icon) {
    // The caller gets both parts because they serve different needs: the pill to show or hide the
    // badge as a whole, the label to set its number. The row ignores the reading direction so that
    // the icon stays before the number in right-to-left languages too.
    Object& pill = kit::DarkPlate(parent, name, {98, 58});
    Object& row = kit::Row(pill, "Row", {94, 56}, 0);
    row.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(row, icon, {44, 44});
    Label& value = kit::WhiteText(row, "X0", 30, {50, 50}, 3);
    return {&pill, &value};
}

// --- Panel -----------------------------------------------------------------------------------------------------

void Marker(BaseQuestComponent& panel, Object& row, Object& previews, QuestType type, QuestStep step) {
    // The holder is 40 taller than the round button, 152 against 112. The button hangs from the
    // top edge and the strip left at the bottom takes the required points.
    Object& holder = kit::Element(row, "Step" + std::string(records::EnumName(step)), {markerSize, markerSize + 40});
    QuestStepComponent& marker = holder.Add<QuestStepComponent>();
    marker.type = type;
    marker.step = step;
    // One gets the gift box, Two the closed chest, and whatever remains, which is Three, the open
    // chest.
    const char* art = step == QuestStep::One   ? "rewards/gift-box"
                      : step == QuestStep::Two ? "rewards/chest"
                                               : "rewards/chest-open";
    kit::ButtonRef gift = kit::RoundButton(holder, "GiftInfo", kit::Tone::White, "star", markerSize);
    Place(gift.object, {0.5f, 1}, {0, -markerSize / 2});
    // The button is built with a stand-by star icon, whose sprite is then replaced by the gift's
    // picture at 0.8 of the button, about 90 units. The icon is a pointer and may be null, in
    // which case the button keeps working without a picture.
    if (gift.icon) {
        gift.icon->sprite = std::string("art/") + art + ".svg";
        gift.icon->GetObject().SetSize({markerSize * 0.8f, markerSize * 0.8f});
    }
    gift.OnClick(marker, &QuestStepComponent::ShowInfo);
    Image& tik = kit::Picture(gift.object, "icons/check-green", {60, 60});
    Place(tik.GetObject(), {1, 0}, {-10, 10});
    marker.tik = &tik.GetObject();
    Label& points = kit::Plain(holder, "0", 32, kit::palette::Ink, {markerSize + 20, 40});
    // Numbers are pinned to left-to-right so that a right-to-left language doesn't reorder them.
    points.direction = text::Direction::LeftToRight;
    Place(points.GetObject(), {0.5f, 0}, {0, 18});
    marker.pointCount = &points;
    // The preview hangs under the panel, over the top of the task list; one at a time shows.
    Object& preview = kit::DarkPlate(previews, "Preview" + std::string(records::EnumName(step)), {760, 210});
    // The preview's parent is the tab's content column. Without this flag it would take a slot
    // there and push the task list down whenever it showed.
    preview.Add<LayoutElement>().ignoreLayout = true;
    // The column starts with the 370-high panel and a gap of 16, so the list begins at about 386
    // and an offset of 410 lands just past its top edge.
    Place(preview, {0.5f, 1}, {0, -410});
    Object& cards = kit::Element(preview, "Cards", {1400, 264});
    GridLayout& grid = cards.Add<GridLayout>();
    grid.cellSize = {220, 264};
    grid.cellSpacing = {24, 0};
    grid.alignment = {0.5f, 0.5f};
    // Cards are laid out at full size and shrunk together, which keeps their inner proportions. A
    // 264-high card becomes about 174 and fits the 210-high plate; four cards with their gaps take
    // 952 units, about 628 once scaled, inside the plate's 760.
    cards.localScale = Vector3(0.66f, 0.66f, 1);
    preview.SetActive(false);
    marker.packInfo = &preview;
    marker.packCards = &cards;
    // PanelView adds the markers as One, Two, Three, so a marker's index here equals the index of
    // the bar that leads to it.
    panel.questSteps.push_back(&marker);
}

// Panel is the concrete daily or weekly component. It must derive from BaseQuestComponent, since
// Marker and the page's tab state handle it through that base.
template <class Panel>
Panel& PanelView(Object& content, QuestType type) {
    Object& card = kit::Card(content, "Panel", {innerWidth, 370});
    Panel& panel = card.Add<Panel>();
    panel.type = type;
    Object& column = kit::Column(card, "Column", innerWidth - 40, 10);
    Object& top = kit::Row(column, "Top", {innerWidth - 60, 80}, 20);
    Object& time = kit::DarkPlate(top, "Time", {380, 72});
    Object& timeRow = kit::Row(time, "Row", {360, 66}, 8);
    timeRow.Get<RowLayout>()->followReadingDirection = false;
    kit::Picture(timeRow, "icons/hourglass", {56, 56});
    Label& timer = kit::WhiteText(timeRow, "", 36, {280, 60}, 4);
    // The countdown component sits on the label's own object and writes to that label; the panel
    // keeps the component rather than the text.
    TimerManager& manager = timer.GetObject().Add<TimerManager>();
    manager.timer = &timer;
    panel.timer = &manager;
    Object& points = kit::DarkPlate(top, "Points", {300, 72});
    Object& pointRow = kit::Row(points, "Row", {280, 66}, 8);
    pointRow.Get<RowLayout>()->followReadingDirection = false;
    panel.pointIcon = &kit::Picture(pointRow, PointArt(type), {60, 60}).GetObject();
    panel.value = &kit::WhiteText(pointRow, "0", 44, {200, 60}, 5);

    Object& track = kit::Row(column, "Track", {innerWidth - 40, markerSize + 60}, 4);
    // Each pass adds a bar and then its gift, so the row reads bar, gift, bar, gift. For i = 0
    // that is "Bar1", sliders[0] and step One; the cast relies on One, Two and Three having the
    // values 1, 2 and 3. The slider order matches the three fills that QuestGifts::BarFills
    // returns.
    for (int i = 0; i < 3; ++i) {
        kit::BarRef bar = kit::Bar(track, "Bar" + std::to_string(i + 1), {barWidth, 46}, "gold");
        panel.sliders[i] = &kit::BarSlider(bar);
        // The previews are parented to the tab's content and not to the card, which lets them hang
        // below the panel and be raised above the list later.
        Marker(panel, track, content, type, static_cast<QuestStep>(i + 1));
    }
    return panel;
}

// --- Task row --------------------------------------------------------------------------------------------------

void TaskRow(Object& list, std::vector<TaskComponent*>& rows) {
    // A row is built empty, with no task bound to it. The TaskComponent on the holder is handed
    // pointers to the parts it has to fill, show or hide, so a part added to the row must be
    // stored in it as well.
    Object& holder = kit::Element(list, "Task", {rowWidth, rowHeight});
    TaskComponent& task = holder.Add<TaskComponent>();
    Object& back = kit::Card(holder, "Back", {rowWidth, rowHeight});
    task.back = &back;
    // The green card is created before the row's contents. Later siblings draw on top, so it tints
    // the background without hiding the icon and text.
    Object& done = kit::Card(back, "Complete", {rowWidth, rowHeight});
    done.Stretch();
    done.Get<Image>()->color = Color::Rgb(0xC9F2B5);
    task.completeObject = &done;
    // The columns must fit 780 units: icon 150, middle 390 and end 200, with two gaps of 16, make
    // 772. Widening one of them means narrowing another.
    Object& row = kit::Row(back, "Row", {rowWidth - 40, rowHeight - 20}, 16);
    Object& tile = kit::Element(row, "Icon", {150, 150});
    Image& disc = tile.Add<Image>();
    disc.sprite = "art/ui/round-button-orange.svg";
    disc.style.preserveAspect = true;
    disc.raycastTarget = false;
    Image& icon = kit::Picture(tile, "icons/task-beat-level", {104, 104});
    icon.GetObject().Layout().anchoredPosition = {0, 6};
    task.icon = &icon;

    Object& middle = kit::Column(row, "Middle", 390, 6);
    Label& text = kit::Plain(middle, "", 36, colors::White, {390, 110});
    kit::Outlined(text, 4);
    // TaskText puts its coloured values in color tags; without rich text the tags themselves would
    // appear in the description.
    text.richText = true;
    text.wrap = true;
    text.lineSpacing = 0.95f;
    task.description = &text;
    kit::BarRef bar = kit::Bar(middle, "Progress", {390, 48}, "green");
    task.progressObject = &bar.object;
    task.progress = &kit::BarSlider(bar);
    task.progressValue = &bar.caption;
    bar.caption.direction = text::Direction::LeftToRight;

    Object& end = kit::Column(row, "End", 200, 8);
    // Two badges of 98 with a gap of 4 fill the 200 units exactly.
    Object& badges = kit::Row(end, "Badges", {200, 72}, 4);
    auto [daily, dailyText] = PointBadge(badges, "DailyPoint", "icons/quest-point-daily");
    auto [weekly, weeklyText] = PointBadge(badges, "WeeklyPoint", "icons/quest-point-weekly");
    task.dailyPoint = daily;
    task.dailyPointText = dailyText;
    task.weeklyPoint = weekly;
    task.weeklyPointText = weeklyText;
    // Claim and reroll share one plain element instead of a column, so they lie on the same spot
    // and would overlap if both were active.
    Object& actions = kit::Element(end, "Actions", {200, 100});
    kit::ButtonRef claim = kit::WideButton(actions, "Claim", kit::Tone::Green, "CLAIM", {196, 96});
    claim.OnClick(task, &TaskComponent::Claim);
    task.claim = &claim.object;
    kit::ButtonRef reroll = kit::IconTextButton(actions, "Reroll", kit::Tone::Purple, "icons/video-ad", "", {196, 96});
    // The button kit supplies an icon with a caption, but here two icons are wanted. The empty
    // caption is destroyed so that it takes no room, and the reload picture joins the video icon
    // in the same inner row.
    if (reroll.label) vorn::Destroy(reroll.label->GetObject());
    if (Object* inner = reroll.face.FindChild("Row")) kit::Picture(*inner, "icons/reload", {58, 58});
    reroll.OnClick(task, &TaskComponent::Reroll);
    task.reroll = &reroll.object;

    // Claimed: dimmed under a tick. Locked: dimmed under a lock, with a word on what opens it.
    // The mark sits at the row's end, over the badges and buttons, so that the task's icon and words stay
    // readable in either reading direction.
    auto cover = [&](const char* name, const std::string& art, bool solid) -> std::pair<Object&, Object&> {
        Image& dim = kit::DarkCover(back, name, {rowWidth, rowHeight}, 6, solid ? 1.0f : 0.6f);
        dim.raycastTarget = true;  // a covered row's buttons take no tap
        Object& o = dim.GetObject();
        if (solid) kit::DarkPlate(o, "Under", {rowWidth, rowHeight}, 0.5f).Stretch();  // the plate twice over
        Object& line = kit::Row(o, "Row", {rowWidth - 60, rowHeight - 20}, 20);
        // The words element is added even when it stays empty, because it is the spacer that
        // pushes the mark to the row's end. Words 600, gap 20 and mark 120 make 740 of the 760
        // available.
        Object& words = kit::Element(line, "Words", {rowWidth - 220, rowHeight - 40});
        kit::Picture(line, art, {120, 120});
        return {o, words};
    };
    // A claimed task still shows what was done; a locked one hides the task under its word on what opens it.
    Object& collected = cover("Collected", "icons/check-green", false).first;
    task.completedObject = &collected;
    auto [locked, lockWords] = cover("Lock", "icons/lock", true);
    Label& why = kit::WhiteKey(lockWords, "QUEST_LOCKED", 38, {rowWidth - 220, 150}, 4);
    why.wrap = true;
    task.lockObject = &locked;
    // The list keeps plain pointers; the rows belong to the object tree.
    rows.push_back(&task);
}

// Builds one tab, button and content together, and gathers the pointers the controller needs in a
// single state entry. The given member function is what a tap on the tab button runs.
template <class Panel>
void Tab(QuestController& page, Object& body, Object& tabs, QuestType type, const std::string& key,
         void (QuestController::*select)()) {
    QuestTypeState state;
    state.questType = type;
    kit::ButtonRef button = kit::WideButton(tabs, type == QuestType::Daily ? "DailyQuest" : "WeeklyQuest",
                                            kit::Tone::White, key, {400, 120});
    button.OnClick(page, select);
    // The selected look lies over the button's own picture; the page switches its sprite.
    Object& look = kit::Element(button.object, "Look", {400, 120});
    look.Stretch();
    // As the first child, the look draws over the button's own picture but under its caption.
    look.SetAsFirstSibling();
    Image& image = look.Add<Image>();
    image.style.mode = DrawMode::Sliced;
    image.style.unitScale = 1.0f;
    image.raycastTarget = false;
    state.buttonImage = &image;
    state.buttonSelectSprite = "art/ui/button-orange.svg";
    state.buttonUnSelectSprite = "art/ui/button-white.svg";
    // Both tabs start with the unselected sprite; choosing one is left to the controller.
    image.sprite = state.buttonUnSelectSprite;
    state.buttonText = button.label;
    state.selectColor = tabOn;
    state.unSelectColor = tabOff;

    Object& content = kit::Column(body, type == QuestType::Daily ? "DailyContent" : "WeeklyContent", innerWidth, 16);
    state.questContent = &content;
    Panel& panel = PanelView<Panel>(content, type);
    state.questComponent = &panel;
    Object& list = kit::ScrollList(content, "Tasks", {innerWidth, 900}, 14);
    // Rows are created once, when the page is built, and their number is fixed from then on.
    // Without a config five rows are made; a count of zero gives an empty list.
    auto config = UserManager::Instance().GetQuestTypeConfig(type);
    const int count = config ? config->taskCount : 5;
    for (int i = 0; i < count; ++i) TaskRow(list, state.quests);
    // The previews come last so that they draw over the list.
    for (QuestStepComponent* marker : panel.questSteps)
        if (marker->packInfo) marker->packInfo->SetAsLastSibling();
    // The state is copied into the page, so it has to be complete by now; changes to the local one
    // after this line would be lost. Entries keep the order of the Tab calls, daily first.
    page.questTypes.push_back(state);
}

// --- Point flights ---------------------------------------------------------------------------------------------

// One badge's flight: its points burst from the badge (the claim puts the emitter there) and fly to the goal.
// The collector sits on the emitter, which stays active while the claimed row's badges hide.
ParticleCollector& PointFlight(Object& layer, QuestType type, Object& goal) {
    Object& root = kit::Element(layer, std::string(records::EnumName(type)) + "Points", {10, 10});
    // The picture name is copied into the particle maker, which must not depend on this function's
    // locals once it has returned.
    const std::string art = PointArt(type);
    // Ten particles start 0.05 s apart, so the last leaves 0.45 s after the first. Each needs 0.3
    // s to burst, 0.05 s of waiting and 0.55 s to arrive, which makes about 1.35 s for the whole
    // flight.
    return CollectFlight(root, root, &goal, goal,
                         {.particle = [art](Object& under) -> Object& {
                              return kit::Picture(under, art, {64, 64}).GetObject();
                          },
                          .count = 10,
                          .secondsApart = 0.05f,
                          .targetSize = {24, 24},
                          .flight = {.startRadius = 24,
                                     .startScale = 0.7f,
                                     .burstRadius = 130,
                                     .burstClear = 60,
                                     .burstScale = 1.1f,
                                     .burstSeconds = 0.3f,
                                     .arriveScale = 0.6f,
                                     .arriveDelay = 0.05f,
                                     .arriveSeconds = 0.55f},
                          .shake = {.wiggleDegrees = 5, .wiggleScale = 0.1f, .wiggleHz = 7}});
}

// Points of a row's own quest fly to its panel's points; the other quest's points fly to that quest's tab.
void PointFlights(QuestController& page, Object& pageContent) {
    Object& layer = kit::Element(pageContent, "PointFlights", {1080, 1920});
    layer.Stretch();
    // Picks the landing place from the row's tab and the kind of points. A weekly row's daily
    // points, for example, go to the daily tab button, because the daily panel's icon belongs to
    // the other tab's content.
    auto goalFor = [&](const QuestTypeState& row, QuestType points) -> Object* {
        for (const QuestTypeState& state : page.questTypes) {
            if (state.questType != points) continue;
            if (state.questType == row.questType)
                return state.questComponent ? state.questComponent->pointIcon : nullptr;
            // The stored image is the look laid over the button, so its parent is the tab button
            // itself.
            return state.buttonImage ? state.buttonImage->GetObject().Parent() : nullptr;  // the tab button
        }
        return nullptr;
    };
    // Each row gets its own emitter for each kind of points, so claims in quick succession don't
    // share one. With five rows in each tab that makes twenty emitters. Where no goal is found,
    // none is built and the task's pointer is left as it was.
    for (const QuestTypeState& state : page.questTypes)
        for (TaskComponent* task : state.quests) {
            if (Object* goal = goalFor(state, QuestType::Daily))
                task->dailyPointParticles = &PointFlight(layer, QuestType::Daily, *goal);
            if (Object* goal = goalFor(state, QuestType::Weekly))
                task->weeklyPointParticles = &PointFlight(layer, QuestType::Weekly, *goal);
        }
}

// Both tabs share this one overlay and its card grid. The tabs must exist beforehand, since the
// loop hands the overlay to each panel and the close button is bound to the first.
void CollectPanel(QuestController& page, Object& pageContent) {
    Object& overlay = kit::ShadeLayer(pageContent, "CollectPanel");
    Object& card = kit::FramedColumn(overlay);
    kit::Picture(card, "rewards/star-burst", {220, 220});
    kit::Title(card, "QUEST_GIFT_TITLE");
    CollectPackRewardComponent& collect = RewardGrid(card, overlay, 740);
    // The reward component sits on the overlay and also has it as content. Show therefore opens
    // the overlay, and turning the overlay off disables the component, which clears the old cards.
    collect.content = &overlay;
    kit::ButtonRef ok = kit::WideButton(card, "CloseCollected", kit::Tone::Green, "PASS_COLLECTED_OK");
    for (QuestTypeState& state : page.questTypes) {
        state.questComponent->collectReward = &collect;
        state.questComponent->collectPanel = &overlay;
    }
    BaseQuestComponent* panel = page.questTypes.front().questComponent;
    // This is bound to CloseCollected and not to the component's own Collect, because Collect
    // grants the listed rewards and the hand-out has already paid them. The first panel can close
    // it for both, as they point to the same overlay.
    ok.OnClick(*panel, &BaseQuestComponent::CloseCollected);
    overlay.SetActive(false);
}

void InfoPanel(QuestController& page, Object& pageContent) {
    Object& overlay = kit::ShadeLayer(pageContent, "Info");
    Object& card = kit::FramedColumn(overlay, 860, 26);
    kit::Title(card, "QUEST_INFO_TITLE");
    // Each key doubles as the row object's name and the text's localization key. Picture 90, gap
    // 20 and text 620 make 730 of the row's 740.
    for (auto [art, key] :
         {std::pair{"icons/clipboard", "QUEST_INFO_TASKS"}, std::pair{"icons/quest-point-daily", "QUEST_INFO_POINTS"},
          std::pair{"rewards/chest", "QUEST_INFO_GIFTS"}, std::pair{"icons/video-ad", "QUEST_INFO_REROLL"}}) {
        Object& row = kit::Row(card, key, {740, 110}, 20);
        kit::Picture(row, art, {90, 90});
        Label& text = kit::Key(row, key, 36, kit::palette::Ink, {620, 106});
        text.hAlign = text::HAlign::Start;
    }
    kit::WideButton(card, "HideInfo", kit::Tone::Green, "PASS_GOT_IT").OnClick(page, &QuestController::HideInfo);
    overlay.SetActive(false);
    page.info = &overlay;
}

}  // namespace

// The order of building matters. The tabs come first because the flights and the collect panel
// walk through page.questTypes, and the layers follow from lowest to highest.
Object& QuestView(Object& parent) {
    auto [page, body] = kit::PopUp<QuestController>(parent, QuestController::name, "QUEST_TITLE", true, frameWidth);
    page.pageName = QuestController::name;
    kit::ButtonRef info = kit::RoundButton(body, "ShowInfo", kit::Tone::Blue, "info", 110);
    // The info button is pinned to the corner of the body; without this flag the body's layout
    // would give it a place among the tabs and lists.
    info.object.Add<LayoutElement>().ignoreLayout = true;
    Place(info.object, {0, 1}, {20, 0});
    info.OnClick(page, &QuestController::ShowInfo);
    Object& tabs = kit::Row(body, "Tabs", {innerWidth, 130}, 30);
    Tab<DailyQuestComponent>(page, body, tabs, QuestType::Daily, "QUEST_DAILY", &QuestController::DailyQuest);
    Tab<WeeklyQuestComponent>(page, body, tabs, QuestType::Weekly, "QUEST_WEEKLY", &QuestController::WeeklyQuest);
    // The layers go on the body's parent so that they can cover the whole page instead of being
    // stacked as items in the body.
    Object& content = *body.Parent();
    PointFlights(page, content);
    InfoPanel(page, content);
    // Added last, so the gifts a claim brought draw above the flights and the information panel.
    CollectPanel(page, content);
    return kit::Finish(page);
}

// Three nested objects split the work: the cell carries QuestButton, "Parent" is what gets shown
// or hidden, and "Button" is the part that can be lifted out over the introduction.
Object& QuestMenuButtonView(Object& slot) {
    Object& cell = kit::Element(slot, "QuestHolder", slot.Size());
    cell.Stretch();
    QuestButton& quest = cell.Add<QuestButton>();
    Object& parent = kit::Element(cell, "Parent", slot.Size());
    parent.Stretch();
    quest.questParent = &parent;
    Object& lifted = kit::Element(parent, "Button", slot.Size());  // a fixed size: it keeps it in the overlay
    quest.questObject = &lifted;  // the button with its caption: both are lifted above the introduction's dim
    kit::ButtonRef button = kit::RoundButton(lifted, "Quest", kit::Tone::Orange, "clipboard", 170);
    Place(button.object, {0.5f, 1}, {0, -90});
    Object& pill = Place(kit::DarkPlate(lifted, "Caption", {210, 64}, 0.5f), {0.5f, 0}, {0, 32});
    Label& caption = kit::Key(pill, "QUEST_SHORT", 34, kit::palette::Cream, {190, 54});
    caption.outlineWidth = 0;
    Label& badge = kit::Badge(button.object, "!");
    // The label's parent is the badge's plate, so switching it off hides the plate along with the
    // exclamation mark.
    quest.badge = badge.GetObject().Parent();
    quest.badge->SetActive(false);

    MenuController* menu = slot.GetInParent<MenuController>();
    // A slot outside a menu, or a menu without "Content", still gets a button, but the tutorial
    // pointers are not set and must be checked before use.
    Object* menuContent = menu ? menu->GetObject().FindChild("Content") : nullptr;
    if (menuContent) {
        Object& overlay = kit::Element(*menuContent, "QuestTutorial", {1080, 1920});
        overlay.Stretch();
        kit::ShadeLayer(overlay, "Dim");
        Label& note = kit::WhiteKey(overlay, "QUEST_MENU_TUTORIAL", 50, {800, 200}, 6);
        note.wrap = true;
        Place(note.GetObject(), {0.5f, 0.5f}, {0, -150});
        // The hand is a child of the lifted button, not of the overlay, so it moves with the
        // button above the dim. Hiding the overlay doesn't reach it, which is why it is switched
        // off separately.
        Image& hand = kit::Picture(lifted, "icons/hand", {150, 150});
        Place(hand.GetObject(), {1, 0.5f}, {40, -30});
        hand.GetObject().SetActive(false);
        quest.questTutorialHand = &hand.GetObject();
        overlay.SetActive(false);
        quest.questTutorial = &overlay;
    }
    if (menu) {
        button.OnClick(*menu, &MenuController::Quest);
        // The menu holds this callback and may outlive the button. The weak reference makes the
        // call do nothing once the button is gone.
        menu->featureInits.push_back([weak = Weak<QuestButton>(&quest)] {
            if (QuestButton* q = weak.Get()) q->Init();
        });
    }
    // Turning off "Parent" and not the cell keeps the object that carries QuestButton active while
    // nothing is visible.
    parent.SetActive(false);
    return cell;
}

// Has to run before either name is instantiated. Each instantiation builds a fresh tree under the
// given parent.
void RegisterQuestPages() {
    templates::Register("PopUps/Quest", [](Object& parent) -> Object& { return QuestView(parent); });
    templates::Register("MenuButtons/Quest", [](Object& slot) -> Object& { return QuestMenuButtonView(slot); });
}

}  // namespace vorn
