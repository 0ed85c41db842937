// The menu's template: the top bar (profile, hearts, coins, settings), the battle-pass slot, the four feature
// buttons beside the island (the event buttons come into their slots later), the turning season emblem behind
// the island, the play button with the level under it, the shop and the no-ads button.
#include "engine/scene/Templates.h"
#include "game/pages/CurrencyCounters.h"
#include "meta/currency/CoinController.h"
#include "meta/currency/HeartController.h"
#include "meta/infinity/InfinityGame.h"
#include "meta/menu/IconController.h"
#include "meta/menu/MenuController.h"
#include "meta/profile/Profile.h"
#include "meta/rewards/ParticleCollector.h"
#include "meta/shop/AdsController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/LocalizedText.h"

namespace vorn {
namespace {

// The pass's bar under the top bar ends 365 canvas units down the menu; the feature buttons hang a little lower.
constexpr float featureColumnTop = 395;

Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

// A round feature button with its caption on a dark pill beneath.
Object& FeatureButton(Object& parent, MenuController& page, const std::string& operation, kit::Tone tone,
                      const std::string& icon, const std::string& captionKey, void (MenuController::*action)()) {
    Object& cell = kit::Element(parent, operation + "Button", {220, 230});
    kit::ButtonRef button = kit::RoundButton(cell, operation, tone, icon, 170);
    Place(button.object, {0.5f, 1}, {0, -90});
    button.OnClick(page, action);
    Object& pill = Place(kit::DarkPlate(cell, "Caption", {210, 64}, 0.5f), {0.5f, 0}, {0, 32});
    Label& caption = kit::Key(pill, captionKey, 34, kit::palette::Cream, {190, 54});
    caption.outlineWidth = 0;
    return cell;
}

// The slot of an event button; the feature that has one registers it as "MenuButtons/<name>".
Object& FeatureSlot(Object& parent, const std::string& name, Vector2 size) {
    Object& slot = kit::Element(parent, name + "Slot", size);
    if (templates::Has("MenuButtons/" + name)) templates::Instantiate("MenuButtons/" + name, &slot);
    return slot;
}

// A column of feature buttons hung from its top edge.
Object& FeatureColumn(Object& content, const std::string& name, Vector2 anchor, Vector2 position) {
    Object& column = Place(kit::Column(content, name, 230, 30), anchor, position);
    column.Layout().pivot = {0.5f, 1};
    return column;
}

// The coins won in the last level burst from the play button and fly to the coin counter.
void CoinFlight(Object& content, CoinController& coins) {
    Object& root = Place(kit::Element(content, "CoinFlight", {10, 10}), {0.5f, 0.5f}, {0, -300});
    Object& counter = coins.GetObject();
    ParticleCollector& collector = CollectFlight(root, counter, counter.Find("coin"), counter,
                                                 {.particle = [](Object& under) -> Object& {
                                                      return kit::Picture(under, "icons/coin", {90, 90}).GetObject();
                                                  },
                                                  .count = 10,
                                                  .secondsApart = 0.06f,
                                                  .flight = {.startRadius = 60,
                                                             .startScale = 0.6f,
                                                             .burstRadius = 260,
                                                             .burstClear = 120,
                                                             .burstScale = 1.2f,
                                                             .burstSeconds = 0.35f,
                                                             .arriveScale = 0.8f,
                                                             .arriveDelay = 0.1f,
                                                             .arriveSeconds = 0.6f},
                                                  .shake = {.wiggleDegrees = 8, .wiggleHz = 6}});
    Label& gained = kit::Plain(counter, "", 50, colors::White, {200, 70});
    kit::Outlined(gained, 5);
    gained.direction = text::Direction::LeftToRight;
    Place(gained.GetObject(), {0.5f, 0}, {0, -40});
    gained.GetObject().SetActive(false);
    collector.collectParticleUI.value = &gained;
    collector.collectParticleUI.isValue = true;
    coins.isMenu = true;
    coins.particleCollector = &collector;
}

void TopBar(MenuController& page, Object& content) {
    Object& top = Place(kit::Row(content, "Top", {1040, 150}, 20), {0.5f, 1}, {0, -110});
    page.profileButton = &ProfileButtonView(top, 140);
    if (Button* profile = page.profileButton->GetObject().Get<Button>())
        profile->onClick.Connect(page, [menu = &page] { menu->Profile(); });
    page.heartController = &HeartCounter(top, {340, 100});
    page.coinController = &CoinCounter(top, {290, 100});
    kit::RoundButton(top, "Setting", kit::Tone::Blue, "gear", 130).OnClick(page, &MenuController::Setting);
}

// The emblem of each season over its own light; only the current one shows and turns.
void SeasonEmblem(Object& content) {
    Object& holder = Place(kit::Element(content, "Season", {440, 440}), {0.5f, 0.5f}, {0, 440});
    IconController& icon = holder.Add<IconController>();
    Image& catcher = holder.Add<Image>();
    catcher.color = colors::Clear;  // takes the drags that turn the emblem
    const char* names[] = {"spring", "summer", "autumn", "winter"};
    for (int i = 0; i < 4; ++i) {
        Image& back = kit::Picture(holder, "backdrop/rays", {900, 900});
        back.color = colors::White.WithAlpha(0.5f);
        Image& emblem = kit::Picture(holder, std::string("illustrations/season-") + names[i], {300, 300});
        icon.seasons.push_back({static_cast<Season>(i), &emblem.GetObject(), &back.GetObject()});
    }
}

void Infinity(MenuController& page, Object& content, Object& slot) {
    Object& cell = FeatureButton(slot, page, "InfinityGame", kit::Tone::Red, "infinity", "INFINITY_SHORT",
                                 &MenuController::InfinityGame);
    InfinityGameButton& infinity = cell.Add<InfinityGameButton>();
    infinity.infinityObject = cell.FindChild("InfinityGame");
    infinity.infinityParent = &cell;
    infinity.count = &kit::Badge(*infinity.infinityObject, "10");
    InfinityInfoButton(cell, infinity);
    // The introduction: a dim over the menu, the button lifted above it, a hand pointing at it.
    Object& overlay = kit::Element(content, "InfinityTutorial", {1080, 1920});
    overlay.Stretch();
    Image& dim = overlay.Add<Image>();
    dim.sprite = "art/ui/dim.svg";
    dim.color = colors::White.WithAlpha(0.8f);
    Label& note = kit::Key(overlay, "INFINITY_TUTORIAL", 50, colors::White, {800, 200});
    note.wrap = true;
    kit::Outlined(note, 6);
    Place(note.GetObject(), {0.5f, 0.5f}, {0, -150});
    Image& hand = kit::Picture(overlay, "icons/hand", {150, 150});
    hand.GetObject().SetActive(false);
    infinity.infinityTutorialHand = &hand.GetObject();
    Place(hand.GetObject(), {1, 0.5f}, {-230, 60});
    overlay.SetActive(false);
    infinity.infinityTutorial = &overlay;
    page.infinityButton = &infinity;
    cell.SetActive(false);  // shown by its set-up once the mode is reached
}

void PlayButton(MenuController& page, Object& content) {
    kit::ButtonRef play = kit::WideButton(content, "Play", kit::Tone::Green, "PLAY", {600, 230});
    Place(play.object, {0.5f, 0}, {0, 430});
    play.OnClick(page, &MenuController::Play);
    page.playButton = &play.button;
    page.playButtonImage = play.object.Get<Image>();
    // The difficulty word large, the level beneath it; both are written by the menu.
    if (LocalizedText* fixed = play.label->GetObject().Get<LocalizedText>()) vorn::Destroy(*fixed);
    play.label->GetObject().SetSize({520, 120});
    play.label->fontSize = play.label->maxFontSize = 96;
    play.label->GetObject().Layout().anchoredPosition = {0, 30};
    page.difficultyText = play.label;
    Label& level = kit::Plain(play.face, "", 46, kit::palette::Cream, {480, 64});
    level.outlineColor = kit::palette::Ink;
    level.outlineWidth = 4;
    level.GetObject().Layout().anchoredPosition = {0, -58};
    page.levelText = &level;
}

}  // namespace

Object& MenuView(Object& parent) {
    auto [page, content] = kit::FullPage<MenuController>(parent, MenuController::name);
    page.pageName = MenuController::name;
    Object& leaves = kit::Element(content, "Leaves", {1080, 1920});
    leaves.Stretch();
    Place(kit::Picture(leaves, "backdrop/leaves-left", {420, 420}).GetObject(), {0, 0}, {170, 170});
    Place(kit::Picture(leaves, "backdrop/leaves-right", {420, 420}).GetObject(), {1, 0}, {-170, 170});

    // The emblem rises behind the island like the season's sun, so the island's Vorn stays in view.
    SeasonEmblem(content);
    Image& island = kit::Picture(content, "illustrations/menu-island", {820, 820});
    island.raycastTarget = false;  // a drag over the island still turns the emblem
    Place(island.GetObject(), {0.5f, 0.5f}, {0, 20});

    TopBar(page, content);
    // The battle pass's bar stands here once the season pass comes in.
    Place(FeatureSlot(content, "BattlePass", {720, 150}), {0.5f, 1}, {0, -290});

    // The feature buttons hang from just under the pass's bar, so on no screen do they reach into it.
    Object& start = FeatureColumn(content, "StartFeatures", {0, 1}, {140, -featureColumnTop});
    FeatureSlot(start, "Quest", {220, 230});
    FeatureSlot(start, "IslandQuest", {220, 230});
    Object& end = FeatureColumn(content, "EndFeatures", {1, 1}, {-140, -featureColumnTop});
    FeatureSlot(end, "AncientClimb", {220, 230});
    Infinity(page, content, kit::Element(end, "InfinityGameSlot", {220, 230}));

    PlayButton(page, content);
    kit::ButtonRef shop = kit::IconTextButton(content, "Shop", kit::Tone::Orange, "icons/coin", "", {380, 130});
    Place(shop.object, {0.5f, 0}, {0, 230});
    shop.label->GetObject().Add<LocalizedText>().Set("SHOP_TITLE");
    shop.OnClick(page, &MenuController::Shop);

    Object& noAdsHolder = Place(kit::Element(content, "NoAdsHolder", {150, 150}), {0, 0}, {150, 240});
    kit::ButtonRef noAds = kit::RoundButton(noAdsHolder, "Ads", kit::Tone::Purple, "no-ads", 140);
    noAds.OnClick(page, &MenuController::Ads);
    // It hides its holder, so it lives on the page object, which stays active, and keeps hearing "UpdateAds".
    NoAdsButton& noAdsButton = page.GetObject().Add<NoAdsButton>();
    noAdsButton.noAdsObject = &noAds.object;
    noAdsButton.noAdsParent = &noAdsHolder;
    page.noAdsButton = &noAdsButton;

    CoinFlight(content, *page.coinController);
    // The introduction overlay goes over everything.
    if (Object* overlay = content.FindChild("InfinityTutorial")) overlay->SetAsLastSibling();
    return kit::Finish(page);
}

Object& UpdateView(Object& parent) {
    auto [page, body] = kit::PopUp<UpdateController>(parent, "Update", "UPDATE_TITLE");
    kit::Picture(body, "rewards/gift-box", {260, 260});
    kit::Paragraph(body, "UPDATE_DESCRIPTION");
    kit::WideButton(body, "UpdateNow", kit::Tone::Green, "UPDATE_NOW").OnClick(page, &UpdateController::UpdateNow);
    return kit::Finish(page);
}

}  // namespace vorn
