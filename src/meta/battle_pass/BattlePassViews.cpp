// The battle pass's templates: the page (header with the tier and its keys, the two tracks' heads, the rows,
// the bottom area with the premium button), its overlays (activation, information, tutorial, what a claim
// brought), one row, the cells of each reward kind, the bonus bank, and the menu's bar.
#include "engine/scene/Templates.h"
#include "engine/widgets/ScrollRect.h"
#include "meta/battle_pass/BattlePassButton.h"
#include "meta/battle_pass/BattlePassController.h"
#include "meta/battle_pass/BattlePassPages.h"
#include "meta/battle_pass/SeasonPages.h"
#include "meta/menu/MenuController.h"
#include "meta/rewards/CollectPackRewardComponent.h"
#include "meta/rewards/PackInfo.h"
#include "meta/rewards/ParticleCollector.h"
#include "ui/kit/Kit.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {

constexpr float frameWidth = 980;
// Rows are measured against this width. A tier row takes 320 for the free cell, 180 for the node
// and 320 for the premium cell, so 820 of the 840; a wider cell or node has to fit in the 20 that
// remain.
constexpr float innerWidth = 840;
constexpr Vector2 cellSize{320, 250};
constexpr float nodeWidth = 150;
// 20 more than a cell's height, which leaves the gap between cells of neighbouring rows. The node
// takes the full height, so its lines can reach the row's edges.
constexpr float rowHeight = 270;
constexpr float bankHeight = 410;
inline constexpr Color premiumTint = Color::Rgb(0xC7A6FF);
inline constexpr Color lineIdle = Color::Rgb(0x5B4A78);
inline constexpr Color lineLit = Color::Rgb(0xFFC93C);

// Each name is used twice, to tell the page what to build and to register the builder in
// RegisterBattlePassPages. Sharing the constant keeps the two in step.
const char* const rowTemplate = "BattlePass/Step";
const char* const bankTemplate = "BattlePass/BonusBank";

// Both anchors go to the same point, so the object keeps its own size and the position is an
// offset from that point of the parent. Anchors run from 0 to 1 with y upwards: {0.5, 1} is the
// middle of the top edge, and a negative y moves down from it. Returns the object so that a call
// can wrap its creation.
Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

Image& Flat(Object& parent, const std::string& name, Vector2 size, Color color) {
    Object& o = kit::Element(parent, name, size);
    Image& image = o.Add<Image>();
    image.color = color;
    // The shape is decoration and must not take the pointer from what lies behind it.
    image.raycastTarget = false;
    return image;
}

// The dark plate laid twice over: cards shown on it read clearly over the cell's own words.
Object& SolidPlate(Object& parent, const std::string& name, Vector2 size) {
    Object& plate = kit::DarkPlate(parent, name, size);
    // The second plate is a stretched child, so it follows whatever size the caller gives the
    // outer one, and it shows and hides with it. Two layers cover more than one: a half-opaque
    // plate laid twice hides three quarters of what is behind.
    kit::DarkPlate(plate, "Under", size).Stretch();
    return plate;
}

// An overlay over the whole page: a dim that takes the pointer, and a cream card in the middle.
std::pair<Object&, Object&> Overlay(Object& pageContent, const std::string& name, const std::string& titleKey,
                                    float width = 860) {
    Object& overlay = kit::ShadeLayer(pageContent, name);
    Object& card = kit::FramedColumn(overlay, width);
    if (!titleKey.empty()) kit::Title(card, titleKey);
    // Overlays start hidden. The callers go on filling the card after this, so its contents are
    // built while the overlay is inactive.
    overlay.SetActive(false);
    return {overlay, card};
}

// --- Header ----------------------------------------------------------------------------------------------------

void Header(BattlePassController& page, Object& body) {
    // Builds the widgets and leaves pointers to them in the page's fields, which is how the
    // controller reaches them; the other builders that take the page work the same way. A widget
    // rebuilt here must be assigned to its field again.
    Object& header = kit::Card(body, "Header", {innerWidth, 220});
    // The widths fill this row exactly: 170 for the medal, 470 for the progress column, 110 for
    // the info button and two gaps of 20 make 790, which is innerWidth less 50. Widening one part
    // means narrowing another.
    Object& row = kit::Row(header, "Row", {innerWidth - 50, 200}, 20);
    // The tier medallion: a gold star with the number on it.
    Object& medal = kit::Element(row, "Tier", {170, 170});
    kit::Picture(medal, "icons/star", {170, 170});
    page.tierText = &kit::WhiteText(medal, "1", 62, {110, 80}, 6);
    page.tierText->GetObject().Layout().anchoredPosition = {0, -6};

    Object& middle = kit::Column(row, "Progress", 470, 12);
    Object& keys = kit::Row(middle, "Keys", {470, 80}, 10);
    keys.Get<RowLayout>()->followReadingDirection = false;  // the key leads the bar in both languages
    page.keyObject = &keys;
    kit::Picture(keys, "rewards/key-gold", {80, 80});
    kit::BarRef bar = kit::Bar(keys, "KeyBar", {380, 60}, "gold");
    page.keySlider = &kit::BarSlider(bar);
    page.keyText = &bar.caption;
    // Numbers on the bar keep their left-to-right order even when the page's language reads the
    // other way. The timer below is set the same way.
    bar.caption.direction = text::Direction::LeftToRight;

    Object& time = kit::Row(middle, "Season", {470, 70}, 10);
    kit::Picture(time, "icons/hourglass", {60, 60});
    kit::Key(time, "PASS_ENDS_IN", 36, kit::palette::Muted, {200, 60});
    Label& timer = kit::Plain(time, "", 40, kit::palette::Ink, {190, 60});
    timer.direction = text::Direction::LeftToRight;
    // The timer component sits on the label it writes to. The activation panel has a label and a
    // TimerManager of its own, so the page has two to keep going, battlePassTimer and
    // activateTimer.
    TimerManager& manager = timer.GetObject().Add<TimerManager>();
    manager.timer = &timer;
    page.battlePassTimer = &manager;

    kit::RoundButton(row, "Info", kit::Tone::Blue, "info", 110).OnClick(page, &BattlePassController::Info);
}

// The heads of the two tracks over their columns.
void TrackHeads(Object& body) {
    // The same three widths as a row in StepView, 320, 180 and 320 with no gaps, so each head
    // stands over its column. Change the two together.
    Object& heads = kit::Row(body, "Tracks", {innerWidth, 80}, 0);
    Object& free = kit::DarkPlate(heads, "Free", {cellSize.x, 72});
    kit::WhiteKey(free, "PASS_FREE", 38, {cellSize.x - 30, 60});
    kit::Element(heads, "Gap", {nodeWidth + 30, 72});
    Object& premium = kit::Element(heads, "Premium", {cellSize.x, 72});
    Image& back = premium.Add<Image>();
    back.sprite = "art/ui/button-purple.svg";
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = 0.6f;
    back.raycastTarget = false;
    Object& inner = kit::Row(premium, "Row", {cellSize.x - 20, 64}, 8);
    kit::Picture(inner, "icons/crown", {54, 54});
    kit::WhiteKey(inner, "PASS_PREMIUM", 38, {cellSize.x - 90, 60});
}

void Bottom(BattlePassController& page, Object& body) {
    Object& down = kit::Element(body, "Down", {innerWidth, 150});
    page.down = &down;
    // The group lets the whole bottom area be faded or blocked as one, without touching the button
    // inside it.
    page.downGroup = &down.Add<CanvasGroup>();
    kit::ButtonRef activate = kit::IconTextButton(down, "Activate", kit::Tone::Purple, "icons/crown", "", {620, 140});
    activate.label->GetObject().SetSize({440, 90});
    // The button is made with an empty caption and the words come from a LocalizedText on its
    // label. The direction is left to the text itself, since the words can be in either script.
    activate.label->GetObject().Add<LocalizedText>().Set("PASS_ACTIVATE");
    activate.label->direction = text::Direction::Auto;
    activate.OnClick(page, &BattlePassController::Activate);
    page.activate = &activate.object;
}

// --- Overlays --------------------------------------------------------------------------------------------------

void Benefit(Object& card, const std::string& art, const std::string& key) {
    // The key names the row as well as its text, so a card should not list the same key twice if
    // its rows are to be told apart by name. Picture, gap and text take 90 + 20 + 580 = 690 of the
    // row's 700.
    Object& row = kit::Row(card, key, {700, 100}, 20);
    kit::Picture(row, art, {90, 90});
    Label& text = kit::Key(row, key, 38, kit::palette::Ink, {580, 96});
    text.hAlign = text::HAlign::Start;
}

void ActivatePanel(BattlePassController& page, Object& content) {
    auto [overlay, card] = Overlay(content, "ActivatePanel", "PASS_ACTIVATE_TITLE");
    page.activatePanel = &overlay;
    Object& hero = kit::Element(card, "Hero", {700, 300});
    // The rays are made first so that the ticket is drawn over them. At 420 they are taller than
    // the 300 reserved for the hero, so the glow spreads past it without pushing the rows below
    // further down.
    kit::Picture(hero, "backdrop/rays", {420, 420}).color = colors::White.WithAlpha(0.8f);
    kit::Picture(hero, "rewards/battle-pass-ticket", {280, 280});
    Benefit(card, "icons/crown", "PASS_BENEFIT_REWARDS");
    Benefit(card, "icons/heart", "PASS_BENEFIT_HEARTS");
    Benefit(card, "icons/profile-premium", "PASS_BENEFIT_AVATARS");
    Object& time = kit::Row(card, "Season", {700, 70}, 10);
    kit::Picture(time, "icons/hourglass", {60, 60});
    kit::Key(time, "PASS_ENDS_IN", 36, kit::palette::Muted, {220, 60});
    Label& timer = kit::Plain(time, "", 40, kit::palette::Ink, {200, 60});
    timer.direction = text::Direction::LeftToRight;
    TimerManager& manager = timer.GetObject().Add<TimerManager>();
    manager.timer = &timer;
    page.activateTimer = &manager;
    // The two buttons and their gap take 440 + 30 + 240 = 710 of 720, so a longer caption has to
    // fit its button instead of widening it.
    Object& buttons = kit::Row(card, "Buttons", {720, 150}, 30);
    kit::WideButton(buttons, "ReceiveData", kit::Tone::Purple, "PASS_ACTIVATE_CONFIRM", {440, 140})
        .OnClick(page, &BattlePassController::ReceiveData);
    kit::WideButton(buttons, "HideActivate", kit::Tone::Red, "PASS_LATER", {240, 140})
        .OnClick(page, &BattlePassController::HideActivate);
}

void InfoPanel(BattlePassController& page, Object& content) {
    auto [overlay, card] = Overlay(content, "InfoPanel", "PASS_INFO_TITLE");
    page.infoPanel = &overlay;
    Benefit(card, "rewards/key-gold", "PASS_INFO_KEYS");
    Benefit(card, "icons/star", "PASS_INFO_TIERS");
    Benefit(card, "icons/crown", "PASS_INFO_PREMIUM");
    Benefit(card, "rewards/chest-open", "PASS_INFO_BANK");
    kit::WideButton(card, "HideInfo", kit::Tone::Green, "PASS_GOT_IT").OnClick(page, &BattlePassController::HideInfo);
}

void TutorialOverlay(BattlePassController& page, Object& content) {
    // Uses the bare shade layer instead of Overlay, because the tutorial has no card: its note and
    // button are placed straight on the dim, around the part of the page it explains.
    Object& overlay = kit::ShadeLayer(content, "Tutorial");
    Object& spot = kit::Element(overlay, "Spot", {1080, 1920});
    // Stretched over the overlay, so the spot covers the whole page whatever the screen's size;
    // the size given above is just a starting value.
    spot.Stretch();
    page.tutorialSpot = &spot;
    // The note stands over the page's own title and header, wherever the page's middle is on the screen: a dark
    // plate keeps their words from showing through.
    Object& note = Place(kit::Column(overlay, "Note", 900, 20), {0.5f, 0.5f}, {0, 720});
    note.Get<ColumnLayout>()->padding = {20, 20, 24, 30};
    Image& plate = note.Add<Image>();
    plate.sprite = "art/ui/panel-dark.svg";
    plate.style.mode = DrawMode::Sliced;
    plate.raycastTarget = false;
    Label& title = kit::WhiteKey(note, "PASS_TUTORIAL_TITLE", 64, {820, 100}, 7);
    (void)title;
    Label& text = kit::WhiteKey(note, "PASS_TUTORIAL", 44, {820, 200}, 5);
    text.wrap = true;
    kit::ButtonRef ok = kit::WideButton(overlay, "EndTutorial", kit::Tone::Green, "PASS_GOT_IT", {440, 150});
    Place(ok.object, {0.5f, 0.5f}, {0, -480});  // above the premium button, which the dim still shows
    ok.OnClick(page, &BattlePassController::EndTutorial);
    overlay.SetActive(false);
    page.tutorial = &overlay;
}

void CollectPanel(BattlePassController& page, Object& content) {
    auto [overlay, card] = Overlay(content, "CollectPanel", "PASS_COLLECTED_TITLE");
    CollectPackRewardComponent& collect = RewardGrid(card, overlay, 740);
    // The component's content is the whole overlay, the same object the page keeps as
    // collectPanel. Both therefore refer to the dim and the card together, not to the grid of
    // rewards alone.
    collect.content = &overlay;
    page.collectPanel = &overlay;
    page.collectPackRewardPanel = &collect;
    kit::WideButton(card, "CloseCollected", kit::Tone::Green, "PASS_COLLECTED_OK")
        .OnClick(page, &BattlePassController::CloseCollected);
}

// --- Row and cells ---------------------------------------------------------------------------------------------

Object& StepView(Object& parent) {
    // Builds a row with empty roots for its two rewards. The cells are not made here:
    // BattlePassStep looks up their template in itemsData once it knows the tier's rewards, and
    // puts them under FreeRoot and PremiumRoot.
    Object& row = kit::Row(parent, "Step", {innerWidth, rowHeight}, 0);
    BattlePassStep& step = row.Add<BattlePassStep>();
    step.freeRewardRoot = &kit::Element(row, "FreeRoot", {cellSize.x, cellSize.y});
    Object& node = kit::Element(row, "Node", {nodeWidth + 30, rowHeight});
    auto line = [&](const char* name, Color color, bool up) -> Object* {
        Image& bar = Flat(node, name, {22, rowHeight / 2}, color);
        // Each bar is half a row high, 135, and its centre sits a quarter of a row, 67.5, in from
        // the edge. The upper bar thus runs from the top edge to the middle and the lower one from
        // the middle to the bottom edge, so the halves can be lit separately.
        Place(bar.GetObject(), {0.5f, up ? 1.0f : 0.0f}, {0, up ? -rowHeight / 4 : rowHeight / 4});
        return &bar.GetObject();
    };
    step.upLine = line("UpLine", lineIdle, true);
    step.downLine = line("DownLine", lineIdle, false);
    // The lit bars have the same place and size as the idle ones and are made after them, so a lit
    // bar hides the idle one under it. The circle comes later still and covers the joint in the
    // middle.
    step.upLineActive = line("UpLineActive", lineLit, true);
    step.downLineActive = line("DownLineActive", lineLit, false);
    Object& circle = kit::Element(node, "Circle", {120, 120});
    Image& disc = circle.Add<Image>();
    disc.sprite = "art/ui/round-button-white.svg";
    disc.style.preserveAspect = true;
    disc.raycastTarget = false;
    Image& lit = kit::Picture(circle, "icons/star", {120, 120});
    // The star lies over the plain disc at the same size, and the number is made after both so
    // that it stays readable whether or not the star is shown.
    step.activeTier = &lit.GetObject();
    step.tierText = &kit::WhiteText(circle, "1", 48, {90, 70}, 5);
    step.tierText->GetObject().Layout().anchoredPosition = {0, -2};
    step.premiumRewardRoot = &kit::Element(row, "PremiumRoot", {cellSize.x, cellSize.y});
    // Maps a reward to its cell's template. Pack entries are told apart by pack type, and their
    // Coin is just a filler. The template names must match those in RegisterBattlePassPages, and a
    // type sent to PowerUpItem also needs a picture in PowerUpItemView; the compiler checks
    // neither.
    step.itemsData = {
        {PackType::None, RewardType::Coin, "BattlePass/CoinItem"},
        {PackType::None, RewardType::Heart, "BattlePass/HeartItem"},
        {PackType::None, RewardType::HammerPowerUp, "BattlePass/PowerUpItem"},
        {PackType::None, RewardType::FreezingTimePowerUp, "BattlePass/PowerUpItem"},
        {PackType::None, RewardType::CharacterPickerPowerUp, "BattlePass/PowerUpItem"},
        {PackType::None, RewardType::TimerBooster, "BattlePass/PowerUpItem"},
        {PackType::None, RewardType::ScissorBooster, "BattlePass/PowerUpItem"},
        {PackType::None, RewardType::BattlePassKey, "BattlePass/PowerUpItem"},
        {PackType::BasicPack, RewardType::Coin, "BattlePass/PackItem"},
        {PackType::RarePack, RewardType::Coin, "BattlePass/PackItem"},
        {PackType::EpicPack, RewardType::Coin, "BattlePass/PackItem"},
    };
    return row;
}

// References into a cell that already hangs under its parent, handed to the view functions so that
// they can add their own parts while they run.
struct CellParts {
    Object& cell;
    Object& face;  // where the reward's picture and amount go
};

// The frame every cell shares: the two backs, the claimed mark, the lock and the claim button.
template <class Item>
std::pair<Item&, CellParts> Cell(Object& parent, const std::string& name) {
    // Later children are drawn over earlier ones, so the order matters: the backs, the face with
    // the reward, the claimed cover that dims them, then the lock and the claim button above the
    // cover. Both tracks share this template, so both backs are built and handed to the item,
    // which learns its track in Init.
    Object& cell = kit::Element(parent, name, cellSize);
    Item& item = cell.template Add<Item>();
    Object& freeBack = kit::Card(cell, "FreeBack", cellSize);
    freeBack.Stretch();
    Object& premiumBack = kit::Card(cell, "PremiumBack", cellSize);
    premiumBack.Stretch();
    premiumBack.Get<Image>()->color = premiumTint;
    item.freeBack = &freeBack;
    item.premiumBack = &premiumBack;
    Object& face = kit::Element(cell, "Face", cellSize);
    face.Stretch();
    // Claimed: the cell dims under a big tick.
    Object& claimed = kit::DarkCover(cell, "Claimed", cellSize, 8, 0.55f).GetObject();
    kit::Picture(claimed, "icons/check-green", {130, 130});
    item.deActive = &claimed;
    Image& lock = kit::Picture(cell, "icons/lock", {84, 84});
    // The lock's centre is 34 in from the corner and half its width is 42, so it overhangs the
    // cell by 8 on both sides.
    Place(lock.GetObject(), {1, 1}, {-34, -34});
    item.premiumLock = &lock.GetObject();
    kit::ButtonRef claim = kit::WideButton(cell, "Claim", kit::Tone::Green, "CLAIM", {210, 80});
    Place(claim.object, {0.5f, 0}, {0, 42});
    // Bound through the concrete item type. Claim is virtual, so a pack cell runs its own version
    // and the other kinds the base one.
    claim.OnClick(item, &Item::Claim);
    item.claim = &claim.object;
    return {item, CellParts{cell, face}};
}

// The picture at the top, the amount under it, and room for the claim button at the bottom.
Image& CellPicture(Object& face, const std::string& art) {
    // Picture, amount and claim button stacked without touching in the cell's 250 units.
    Image& picture = kit::Picture(face, art, {100, 100});
    // Measured up from the cell's bottom, the button covers 2 to 82, the amount 84 to 136 and the
    // picture 138 to 238. The gaps are 2 units, so enlarging one of the three means moving the
    // others.
    Place(picture.GetObject(), {0.5f, 1}, {0, -62});
    return picture;
}

Label& CellAmount(Object& face) {
    Label& amount = kit::WhiteText(face, "", 44, {280, 52}, 5);
    Place(amount.GetObject(), {0.5f, 0}, {0, 110});
    return amount;
}

Object& CoinItemView(Object& parent) {
    auto [item, parts] = Cell<CoinBattlePassItem>(parent, "CoinItem");
    CellPicture(parts.face, "rewards/coin-pile");
    item.value = &CellAmount(parts.face);
    return parts.cell;
}

Object& HeartItemView(Object& parent) {
    auto [item, parts] = Cell<HeartBattlePassItem>(parent, "HeartItem");
    item.icon = &CellPicture(parts.face, "rewards/heart-pack");
    item.value = &CellAmount(parts.face);
    return parts.cell;
}

Object& PowerUpItemView(Object& parent) {
    // One template serves six reward types. Each has its own picture, all in the same place and
    // hidden, while the amount label is shared; the item is left to show the picture that matches
    // its reward.
    auto [item, parts] = Cell<PowerUpBattlePassItem>(parent, "PowerUpItem");
    Label& amount = CellAmount(parts.face);
    for (RewardType type :
         {RewardType::HammerPowerUp, RewardType::FreezingTimePowerUp, RewardType::CharacterPickerPowerUp,
          RewardType::TimerBooster, RewardType::ScissorBooster, RewardType::BattlePassKey}) {
        // No reward is known while the template is being built, so the art is asked for with a
        // value that carries the type and an amount of 0.
        Image& picture = CellPicture(parts.face, RewardArt({type, HeartRewardType::Count, 0}));
        picture.GetObject().SetActive(false);
        item.powerUpIcons.push_back({type, &picture.GetObject(), &amount});
    }
    return parts.cell;
}

// A pack shows its chest and its name; its info button opens the cards of what is inside, over the cell.
Object& PackItemView(Object& parent) {
    auto [item, parts] = Cell<PackBattlePassItem>(parent, "PackItem");
    item.icon = &CellPicture(parts.face, "rewards/gift-box");
    Label& name = CellAmount(parts.face);
    // The amount label is reused for the pack's name, so it is made a little smaller and takes its
    // direction from the text, as a name is words and not a number.
    name.fontSize = name.maxFontSize = 40;
    name.direction = text::Direction::Auto;
    item.value = &name;
    item.packIcons = {{PackType::BasicPack, "art/rewards/gift-box.svg"},
                      {PackType::RarePack, "art/rewards/chest.svg"},
                      {PackType::EpicPack, "art/rewards/chest-open.svg"}};
    // The plate is made after the frame from Cell, so when shown it covers the picture, the name,
    // the lock and the claim button.
    Object& info = SolidPlate(parts.cell, "Info", cellSize);
    info.Stretch(4, 4, 4, 4);
    Object& cards = kit::Element(info, "Cards", {460, 560});
    GridLayout& grid = cards.Add<GridLayout>();
    grid.cellSize = {220, 264};
    grid.cellSpacing = {20, 20};
    grid.columns = 2;
    grid.alignment = {0.5f, 0.5f};
    // Cards are laid out at full size and then shrunk. Two by two they need 460 by 548, and the
    // 460 by 560 area becomes about 193 by 235 at 0.42, within the 312 by 242 that the plate
    // leaves inside its margins. A third row would not fit.
    cards.localScale = Vector3(0.42f, 0.42f, 1);
    info.SetActive(false);
    item.info = &info;
    item.infoCards = &cards;
    // Made after the plate, so the button stays on top of the open panel and can still be pressed.
    kit::ButtonRef more = kit::RoundButton(parts.cell, "PackInfo", kit::Tone::Blue, "info", 76);
    Place(more.object, {0, 1}, {34, -34});
    more.OnClick(item, &PackBattlePassItem::Info);
    return parts.cell;
}

Object& BonusBankView(Object& parent) {
    // The bank spans the list's full row width and has its own component, not a
    // BaseBattlePassItem, so it cannot use Cell and repeats the claimed cover, the lock and the
    // claim button at its own sizes.
    Object& bank = kit::Element(parent, "BonusBank", {innerWidth, bankHeight});
    BonusBankBattlePassItem& item = bank.Add<BonusBankBattlePassItem>();
    Object& back = kit::Card(bank, "Back", {innerWidth, bankHeight});
    back.Stretch();
    back.Get<Image>()->color = premiumTint;
    // The chest and its words above, the claim button in a band of its own below them.
    Object& row = Place(kit::Row(bank, "Row", {innerWidth - 60, 290}, 24), {0.5f, 1}, {0, -150});
    Object& art = kit::Element(row, "Chest", {240, 240});
    kit::Picture(art, "backdrop/rays", {260, 260}).color = colors::White.WithAlpha(0.6f);
    kit::Picture(art, "rewards/chest-open", {220, 220});
    Object& words = kit::Column(row, "Words", 520, 10);
    kit::WhiteKey(words, "PASS_BONUS_BANK", 52, {520, 80}, 6);
    Label& description = kit::Key(words, "PASS_BONUS_BANK_DESCRIPTION", 34, kit::palette::Ink, {520, 110});
    description.wrap = true;

    Object& claimed = kit::DarkCover(bank, "Claimed", {innerWidth, bankHeight}, 8, 0.55f).GetObject();
    kit::Picture(claimed, "icons/check-green", {150, 150});
    item.deActive = &claimed;
    Image& lock = kit::Picture(bank, "icons/lock", {96, 96});
    Place(lock.GetObject(), {1, 1}, {-44, -44});
    item.premiumLock = &lock.GetObject();
    kit::ButtonRef claim = kit::WideButton(bank, "ClaimBonusBank", kit::Tone::Green, "CLAIM", {280, 100});
    Place(claim.object, {0.5f, 0}, {0, 50});
    claim.OnClick(item, &BonusBankBattlePassItem::Claim);
    item.claim = &claim.object;
    kit::ButtonRef more = kit::RoundButton(bank, "BankInfo", kit::Tone::Blue, "info", 86);
    Place(more.object, {0, 1}, {44, -44});
    more.OnClick(item, &BonusBankBattlePassItem::Info);

    // What the bank holds, over the bank itself.
    Object& info = SolidPlate(bank, "Info", {innerWidth, bankHeight});
    info.Stretch(4, 4, 4, 4);
    // Up to two rows of four cards fit the bank at this scale.
    Object& cards = kit::Element(info, "Cards", {1080, 544});
    GridLayout& grid = cards.Add<GridLayout>();
    grid.cellSize = {220, 264};
    grid.cellSpacing = {16, 16};
    grid.alignment = {0.5f, 0.5f};
    // Four cards with their gaps take 928 of the 1080 and a fifth would need 1164; two rows take
    // exactly 544. At 0.72 the area is about 778 by 392, inside the 832 by 402 of the plate.
    cards.localScale = Vector3(0.72f, 0.72f, 1);
    info.SetActive(false);
    item.info = &info;
    item.infoCards = &cards;
    // The info button was made before the plate, which would otherwise cover it when opened. In
    // PackItemView the order of creation does this.
    more.object.SetAsLastSibling();
    return bank;
}

// --- Menu bar --------------------------------------------------------------------------------------------------

// The keys won in the last levels fly from the play button into the bar's key.
void KeyFlight(Object& menuContent, Object& button, Object& keyHolder, BattlePassButton& bar) {
    // The flight hangs under the menu's content and not under the bar, because it starts at a
    // point 300 below the middle of the menu and crosses it to the bar.
    Object& root = Place(kit::Element(menuContent, "KeyFlight", {10, 10}), {0.5f, 0.5f}, {0, -300});
    bar.battlePassParticleCollector =
        &CollectFlight(root, button, &keyHolder, keyHolder,
                       {.particle = [](Object& under) -> Object& {
                            return kit::Picture(under, "rewards/key-gold", {90, 90}).GetObject();
                        },
                        .count = 10,
                        .secondsApart = 0.08f,
                        .flight = {.startRadius = 60,
                                   .startScale = 0.6f,
                                   .burstRadius = 240,
                                   .burstClear = 100,
                                   .burstScale = 1.1f,
                                   .burstSeconds = 0.35f,
                                   .arriveScale = 0.7f,
                                   .arriveDelay = 0.1f,
                                   .arriveSeconds = 0.7f},
                        .shake = {.wiggleDegrees = 12, .wiggleScale = 0.12f, .wiggleHz = 7}});
}

}  // namespace

Object& BattlePassView(Object& parent) {
    auto [page, body] =
        kit::PopUp<BattlePassController>(parent, BattlePassController::name, "PASS_TITLE", true, frameWidth);
    // The page gets template names, not objects: rows and bank are built from them later and go
    // under content, the scroll list made below.
    page.battlePassStep = rowTemplate;
    page.bonusBankBattlePassItem = bankTemplate;
    Header(page, body);
    TrackHeads(body);
    Object& list = kit::ScrollList(body, "Tiers", {innerWidth + 40, 820}, 0);
    // ScrollList returns the object that holds the rows, while the ScrollRect that moves it sits
    // on its parent.
    page.scrollRect = list.Parent()->Get<ScrollRect>();
    page.content = &list;
    Bottom(page, body);
    // The overlays go beside the body and after it, not into its column, so they take no room in
    // the layout and are drawn over everything built so far. The collect panel comes last and so
    // lies above the other three.
    Object& content = *body.Parent();
    ActivatePanel(page, content);
    InfoPanel(page, content);
    TutorialOverlay(page, content);
    CollectPanel(page, content);
    return kit::Finish(page);
}

Object& BattlePassMenuButtonView(Object& slot) {
    // The holder stays active so that the set-up can run while the bar is hidden.
    Object& holder = kit::Element(slot, "BattlePassHolder", slot.Size());
    holder.Stretch();
    BattlePassButton& bar = holder.Add<BattlePassButton>();
    Object& barParent = kit::Element(holder, "Bar", slot.Size());
    barParent.Stretch();
    bar.battlePassParent = &barParent;
    kit::ButtonRef button = kit::WideButton(barParent, "BattlePass", kit::Tone::Purple, "", {720, 150});
    // The button's own caption is not needed, since the row below fills its face; left in place it
    // would be one more label on the button.
    if (button.label) vorn::Destroy(button.label->GetObject());
    bar.battlePassObject = &button.object;
    Object& row = kit::Row(button.face, "Row", {660, 130}, 16);
    row.Get<RowLayout>()->followReadingDirection = false;  // key, bar, tier: one picture in both languages
    Object& key = kit::Element(row, "Key", {110, 110});
    bar.battlePassKey = &kit::Picture(key, "rewards/key-gold", {110, 110}).GetObject();
    // A lighter, slightly larger copy over the normal key, hidden until it is needed. Having two
    // objects lets the shaking one be shown without disturbing the key under it.
    Image& shaking = kit::Picture(key, "rewards/key-gold", {120, 120});
    shaking.color = Color::Rgb(0xFFF1B0);
    shaking.GetObject().SetActive(false);
    bar.shakingKey = &shaking.GetObject();
    Object& middle = kit::Column(row, "Middle", 380, 2);
    kit::BarRef progress = kit::Bar(middle, "KeyBar", {380, 58}, "gold");
    bar.keySlider = &kit::BarSlider(progress);
    bar.keyText = &progress.caption;
    progress.caption.direction = text::Direction::LeftToRight;
    Label& timer = kit::WhiteText(middle, "", 34, {380, 46}, 4);
    TimerManager& manager = timer.GetObject().Add<TimerManager>();
    manager.timer = &timer;
    bar.timerManager = &manager;
    Object& tier = kit::Element(row, "Tier", {110, 110});
    kit::Picture(tier, "icons/star", {110, 110});
    bar.tierText = &kit::WhiteText(tier, "1", 44, {80, 60}, 5);
    Label& badge = kit::Badge(button.object, "0");
    // Badge returns its label, so the object to show or hide is the label's parent; hiding the
    // label alone would leave the empty badge on the bar.
    bar.battlePassNotif = badge.GetObject().Parent();
    bar.battlePassNotifText = &badge;
    bar.battlePassNotif->SetActive(false);

    // The slot may stand outside a menu. The bar is then built without click, tutorial or key
    // flight, and stays hidden because nothing registers its Init. With a menu but no child named
    // "Content", the click and Init still work and just the tutorial and flight are left out.
    MenuController* menu = slot.GetInParent<MenuController>();
    Object* menuContent = menu ? menu->GetObject().FindChild("Content") : nullptr;
    if (menuContent) {
        // The first visit's pointer: a dim over the menu, the bar lifted above it, a hand and a word.
        Object& overlay = kit::ShadeLayer(*menuContent, "BattlePassTutorial");
        Label& note = kit::WhiteKey(overlay, "PASS_MENU_TUTORIAL", 50, {820, 200}, 6);
        note.wrap = true;
        Place(note.GetObject(), {0.5f, 1}, {0, -720});  // clear of the hand under the bar
        // The hand is a child of the button and not of the dim, so it moves with the bar when that
        // is lifted and has to be shown and hidden separately from the overlay.
        Image& hand = kit::Picture(button.object, "icons/hand", {150, 150});
        Place(hand.GetObject(), {0.5f, 0}, {60, -70});
        hand.GetObject().SetActive(false);
        bar.battlePassTutorialHand = &hand.GetObject();
        overlay.SetActive(false);
        bar.battlePassTutorial = &overlay;
        KeyFlight(*menuContent, button.object, key, bar);
    }
    if (menu) {
        button.OnClick(*menu, &MenuController::BattlePass);
        // The menu's list can outlive the bar, so it holds a weak reference: if the bar has been
        // destroyed by the time the entry runs, the call does nothing.
        menu->featureInits.push_back([weak = Weak<BattlePassButton>(&bar)] {
            if (BattlePassButton* b = weak.Get()) b->Init();
        });
    }
    barParent.SetActive(false);  // shown by its set-up once the pass is reached
    return holder;
}

void RegisterBattlePassPages() {
    using Builder = Object& (*)(Object&);
    // A new template needs a line here to be found by name. The cell names must equal those in
    // StepView's itemsData, and the season pages' builders come from SeasonPages.
    const std::pair<const char*, Builder> pages[] = {
        {"PopUps/BattlePass", &BattlePassView},
        {"PopUps/EndBattlePass", &EndBattlePassView},
        {"PopUps/UnclaimedBattlePass", &UnclaimedBattlePassView},
        {"PopUps/StartBattlePass", &StartBattlePassView},
        {rowTemplate, &StepView},
        {bankTemplate, &BonusBankView},
        {"BattlePass/CoinItem", &CoinItemView},
        {"BattlePass/HeartItem", &HeartItemView},
        {"BattlePass/PowerUpItem", &PowerUpItemView},
        {"BattlePass/PackItem", &PackItemView},
        {"MenuButtons/BattlePass", &BattlePassMenuButtonView},
    };
    // The builder is captured by value, because the loop's variables are gone by the time a
    // template is built.
    for (auto [name, builder] : pages)
        templates::Register(name, [builder](Object& parent) -> Object& { return builder(parent); });
}

}  // namespace vorn
