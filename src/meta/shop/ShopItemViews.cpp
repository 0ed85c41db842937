/*
 * Builds the item cards and wires them to the components that run them. ItemCard lays out picture,
 * info column and button space; a card function then attaches an item component, fills the info
 * column and connects the button to Buy. Contents are read from the catalogue while the card is
 * built, and the labels made for them are handed to the item, whose Init rewrites their texts
 * later. FitCard comes last for the shop's keyed cards, since it measures what the info column
 * already holds.
 */
#include "meta/shop/ShopItemViews.h"

#include <algorithm>

#include "meta/rewards/PackInfo.h"
#include "meta/shop/Offers.h"
#include "meta/shop/ShopItems.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"
#include "userdata/configs/ShopConfigs.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {
namespace {

constexpr float cardHeight = 250;
constexpr float pictureSize = 190;
constexpr float endWidth = 200;

// The first reward of each type in the entry, in order: what the card lists.
std::vector<RewardValue> Contents(const std::vector<RewardValue>& rewards) {
    // Coin 100, Heart 1, Coin 50 comes out as Coin 100, Heart 1. Keeping the first amount agrees
    // with BundleLabels::Set, which also writes the first reward of a type.
    std::vector<RewardValue> shown;
    for (const RewardValue& reward : rewards) {
        // Extra seconds get no picture cell; the offer cards show them on a text line of their
        // own.
        if (reward.type == RewardType::KeepPlaying) continue;
        bool seen = false;
        for (const RewardValue& kept : shown) seen = seen || kept.type == reward.type;
        if (!seen) shown.push_back(reward);
    }
    return shown;
}

// The flag chooses between the offers and the shop items of the catalogue. A missing catalogue or
// key gives an empty list, so the card is still built, just without contents.
std::vector<RewardValue> CatalogueEntry(const std::string& key, bool offer) {
    auto shop = UserManager::Instance().GetShopConfigs();
    if (!shop) return {};
    if (offer) {
        const OfferData* entry = shop->FindOffer(key);
        return entry ? FlattenRewards(entry->receiveData) : std::vector<RewardValue>{};
    }
    const ShopItemData* entry = shop->FindShopItem(key);
    return entry ? FlattenRewards(entry->receiveData) : std::vector<RewardValue>{};
}

// Small pictures with their amounts, each cell as wide as its amount needs, filled into as few lines as fit
// (a smaller size when two lines are not enough); returns the labels by type for the item's Init to fill.
std::vector<BundleShopData> ContentsRow(Object& parent, const std::vector<RewardValue>& rewards, float width) {
    constexpr float spacing = 10, glyphWidth = 0.55f;  // a digit or "X" is about half the font size wide
    std::vector<BundleShopData> labels;
    const std::vector<RewardValue> shown = Contents(rewards);
    struct Cell {
        const RewardValue* reward;
        std::string text;
        float textWidth;
    };
    float font = 0, icon = 0;
    std::vector<std::vector<Cell>> lines;
    // Size 42 is tried first and kept if the cells fit in two lines; otherwise the layout is
    // redone at 36 and taken however many lines it needs. The icon follows the font: 52.5 at 42
    // and 45 at 36.
    for (float size : {42.0f, 36.0f}) {
        font = size;
        icon = size * 1.25f;
        // Starts with one empty line, so back() is valid and an empty reward list still yields a
        // block one line high.
        lines.assign(1, {});
        float used = 0;
        for (const RewardValue& reward : shown) {
            Cell cell{&reward, RewardAmountText(reward), 0};
            // "X3" at size 42 takes (2 * 0.55 + 0.2) * 42 = 54.6, and its cell 52.5 + 4 + 54.6 =
            // 111.1. A width of 368 holds three of these with their gaps (353.3); a fourth starts
            // a new line.
            cell.textWidth = cell.text.empty() ? 0 : (static_cast<float>(cell.text.size()) * glyphWidth + 0.2f) * font;
            const float cellWidth = icon + (cell.text.empty() ? 0 : 4 + cell.textWidth);
            // A cell wider than the whole line still goes on an empty line, so no line is left
            // without cells.
            if (!lines.back().empty() && used + spacing + cellWidth > width) {
                lines.emplace_back();
                used = 0;
            }
            used += (lines.back().empty() ? 0 : spacing) + cellWidth;
            lines.back().push_back(cell);
        }
        if (lines.size() <= 2 || size < 40) break;  // below that the card grows a line rather than shrink more
    }
    const float lineHeight = icon + 12;
    Object& block = kit::Column(parent, "Contents", width, 2);
    // The column's gap of 2 counts between lines only: two lines at size 42 give 2 * 66.5 - 2 =
    // 131.
    block.SetSize({width, static_cast<float>(lines.size()) * (lineHeight + 2) - 2});  // known now, for FitCard
    for (size_t l = 0; l < lines.size(); ++l) {
        Object& row = kit::Row(block, "Line" + std::to_string(l), {width, lineHeight}, spacing);
        for (const Cell& cell : lines[l]) {
            const RewardValue& reward = *cell.reward;
            const float cellWidth = icon + (cell.text.empty() ? 0 : 4 + cell.textWidth);
            Object& item = kit::Row(row, std::string(records::EnumName(reward.type)), {cellWidth, lineHeight - 4}, 4);
            // Keeps the picture to the left of its amount in right-to-left languages too.
            item.Get<RowLayout>()->followReadingDirection = false;
            kit::Picture(item, RewardArt(reward), {icon, icon});
            // A reward without amount text is a picture alone and adds no label, so Init has
            // nothing to write for it.
            if (cell.text.empty()) continue;
            Label& amount = kit::Plain(item, cell.text, font, kit::palette::Ink, {cell.textWidth, lineHeight - 8});
            amount.direction = text::Direction::LeftToRight;
            labels.push_back({reward.type, &amount});
        }
    }
    return labels;
}

// What ItemCard built, held by reference: the struct owns none of these objects and is just passed
// between the helpers while a card is put together.
struct CardParts {
    Object& card;
    Object& info;
    Object& end;
    float infoWidth;
};

// A cream card: picture at the start, title and contents in the middle, the end kept for the button.
CardParts ItemCard(Object& parent, const std::string& name, const std::string& art, const std::string& titleKey,
                   Vector2 size = {shopCardWidth, cardHeight}) {
    Object& card = kit::Card(parent, name, size);
    Object& row = kit::Row(card, "Row", {size.x - 50, size.y - 30}, 16);
    const float picture = std::min(pictureSize, size.y - 60);
    // What remains after the 50 of side margin, the picture, the end and two gaps of 16. The
    // default card gives 840 - 50 - 190 - 200 - 32 = 368. In a slot 200 high the picture shrinks
    // to 140, and the info column gains those 50.
    const float infoWidth = size.x - 50 - picture - endWidth - 32;
    kit::Picture(row, art, {picture, picture});
    Object& info = kit::Column(row, "Info", infoWidth, 6);
    kit::Key(info, titleKey, 46, kit::palette::Ink, {infoWidth, 70});
    Object& end = kit::Element(row, "End", {endWidth, size.y - 40});
    return {card, info, end, infoWidth};
}

// A card whose contents run to a third line grows to hold them rather than letting them spill.
void FitCard(const CardParts& parts) {
    constexpr float columnSpacing = 6, margin = 60;
    float needed = 0;
    for (size_t i = 0; i < parts.info.ChildCount(); ++i)
        needed += parts.info.Child(i).Size().y + (i ? columnSpacing : 0);
    const Vector2 size = parts.card.Size();
    if (needed + margin <= size.y) return;
    parts.card.SetSize({size.x, needed + margin});
    // The row stays 30 shorter than the card, the same inset ItemCard gives it.
    if (Object* row = parts.info.Parent()) row->SetSize({row->Size().x, needed + margin - 30});
}

// The component lives on the given object, which is also its back. Shop cards pass the card
// itself, the offers pass the carousel slot around it. The key must match a catalogue entry for
// keyed items; the free kinds pass an empty one, as their Init and Buy do not look anything up.
template <class Item>
Item& Attach(Object& card, const std::string& key) {
    Item& item = card.Add<Item>();
    item.key = key;
    item.back = &card;
    return item;
}

// Takes the base class and connects its Buy, so one helper serves keyed, free and offer items
// alike.
void BuyButton(Object& end, BaseShopItem& item, const std::string& key = "SHOP_GET") {
    kit::WideButton(end, "Buy", kit::Tone::Green, key, {end.Size().x, 130}).OnClick(item, &BaseShopItem::Buy);
}

// The heart maximum before and after the premium pass: a heart with "5", an arrow, a heart with "6".
std::pair<Label*, Label*> HeartRaise(Object& parent, float width) {
    Object& row = kit::Row(parent, "HeartRaise", {width, 86}, 10);
    row.Get<RowLayout>()->followReadingDirection = false;  // from the old maximum to the new one in any language
    auto heart = [&](const char* name) {
        Object& cell = kit::Element(row, name, {84, 80});
        kit::Picture(cell, "icons/heart", {84, 80});
        // The "5" is a placeholder in both hearts; the item's Init writes the real maximums.
        Label& value = kit::Plain(cell, "5", 36, colors::White, {60, 50});
        kit::Outlined(value, 4);
        return &value;
    };
    Label* before = heart("Before");
    kit::Picture(row, "icons/arrow-right", {56, 56}).color = kit::palette::Wood;
    Label* after = heart("After");
    // The hearts, the arrow and three gaps take 84 + 56 + 84 + 30 = 254, so reserving 260 keeps
    // the caption inside the row.
    kit::Key(row, "SHOP_MAX_HEARTS", 34, kit::palette::Muted, {width - 260, 70});
    return {before, after};
}

}  // namespace

// Adds the component and its labels, then the button, then fits the height. The returned item
// still needs its Init, which the page calls.
BaseShopItem& ShopItemCard(Object& parent, const std::string& kind, const std::string& key, const std::string& art,
                           const std::string& titleKey) {
    CardParts parts = ItemCard(parent, key, art, titleKey);
    const std::vector<RewardValue> rewards = CatalogueEntry(key, false);
    BaseShopItem* item = nullptr;
    if (kind == "CoinShopItem") {
        CoinShopItem& coins = Attach<CoinShopItem>(parts.card, key);
        std::vector<BundleShopData> labels = ContentsRow(parts.info, rewards, parts.infoWidth);
        // A coin pack rewrites a single label, so only the coin one is kept; labels of other types
        // keep the text they were built with.
        for (BundleShopData& label : labels)
            if (label.type == RewardType::Coin) coins.countText = label.countText;
        item = &coins;
    } else if (kind == "BundleShopItem") {
        BundleShopItem& bundle = Attach<BundleShopItem>(parts.card, key);
        bundle.values = ContentsRow(parts.info, rewards, parts.infoWidth);
        item = &bundle;
    } else if (kind == "RemoveAdsShopItem") {
        RemoveAdsShopItem& noAds = Attach<RemoveAdsShopItem>(parts.card, key);
        noAds.values = ContentsRow(parts.info, rewards, parts.infoWidth);
        item = &noAds;
    } else {
        // Any kind not matched above lands here, so a misspelt kind becomes a battle pass card. It
        // shows the heart raise in place of the catalogue contents.
        BattlePassShopItem& pass = Attach<BattlePassShopItem>(parts.card, key);
        auto [before, after] = HeartRaise(parts.info, parts.infoWidth);
        pass.lastHeartText = before;
        pass.newHeartText = after;
        item = &pass;
    }
    BuyButton(parts.end, *item);
    FitCard(parts);
    return *item;
}

BaseShopItem& FreeBoosterCard(Object& parent, Booster booster) {
    CardParts parts = ItemCard(parent, std::string(records::EnumName(booster)),
                               booster == Booster::Timer ? "icons/stopwatch" : "icons/scissors",
                               booster == Booster::Timer ? "TIMER" : "SCISSOR");
    BoosterShopItem& item = Attach<BoosterShopItem>(parts.card, "");
    item.boosterType = booster;
    // Empty until Init writes the count the player owns.
    item.count = &kit::Plain(parts.info, "", 38, kit::palette::Muted, {parts.infoWidth, 60});
    BuyButton(parts.end, item, "SHOP_ADD");
    return item;
}

BaseShopItem& FreePowerUpCard(Object& parent, PowerUp powerUp) {
    // The last branch catches whatever is neither Hammer nor TimeFreezer, so a new power-up would
    // get the magnet and its title unless it is added to both chains.
    const char* art = powerUp == PowerUp::Hammer        ? "icons/hammer"
                      : powerUp == PowerUp::TimeFreezer ? "icons/snowflake"
                                                        : "icons/magnet";
    const char* title = powerUp == PowerUp::Hammer        ? "HAMMER"
                        : powerUp == PowerUp::TimeFreezer ? "TIMEFREEZER"
                                                          : "CHARACTERPICKER";
    CardParts parts = ItemCard(parent, std::string(records::EnumName(powerUp)), art, title);
    PowerUpShopItem& item = Attach<PowerUpShopItem>(parts.card, "");
    item.powerUpType = powerUp;
    item.count = &kit::Plain(parts.info, "", 38, kit::palette::Muted, {parts.infoWidth, 60});
    BuyButton(parts.end, item, "SHOP_ADD");
    return item;
}

BaseShopItem& FreeCurrencyCard(Object& parent, CurrencyType currency, int amount) {
    const bool heart = currency == CurrencyType::Heart;
    CardParts parts =
        ItemCard(parent, heart ? "FreeHearts" : "FreeCoins", heart ? "rewards/heart-pack" : "rewards/coin-pile",
                 heart ? "SHOP_FREE_HEARTS" : "SHOP_FREE_COINS");
    CurrencyShopItem& item = Attach<CurrencyShopItem>(parts.card, "");
    item.currencyType = currency;
    item.value = amount;
    item.count = &kit::Plain(parts.info, "", 38, kit::palette::Muted, {parts.infoWidth, 60});
    // The end of a default card is 250 - 40 = 210 high, which two heart buttons of 100 and the gap
    // of 10 fill exactly. Coins have one button and can give it 130.
    Object& buttons = kit::Column(parts.end, "Buttons", parts.end.Size().x, 10);
    kit::ButtonRef add =
        kit::IconTextButton(buttons, "Buy", kit::Tone::Green, heart ? "icons/heart" : "icons/coin",
                            "+" + std::to_string(amount), {parts.end.Size().x, heart ? 100.0f : 130.0f});
    add.OnClick(item, &BaseShopItem::Buy);
    // Kept so that Init can enable or disable the heart buttons; for coins buyInfinityButon is not
    // set here.
    item.buyButon = &add.button;
    if (heart) {
        kit::ButtonRef unlimited = kit::IconTextButton(buttons, "BuyInfinity", kit::Tone::Purple,
                                                       "icons/heart-infinite", "5m", {parts.end.Size().x, 100});
        unlimited.OnClick(item, &CurrencyShopItem::BuyInfinity);
        item.buyInfinityButon = &unlimited.button;
    }
    return item;
}

BattlePassOffer& BattlePassOfferCard(Object& slot, const std::string& key) {
    const Vector2 size = slot.Size();
    CardParts parts = ItemCard(slot, "Card", "rewards/battle-pass-ticket", "OFFER_BATTLEPASS", size);
    // The card fills its slot, whose size is given, so the offers are not passed through FitCard.
    parts.card.Stretch();
    BattlePassOffer& offer = Attach<BattlePassOffer>(slot, key);
    offer.isScale = false;  // the carousel moves it; it does not bounce in
    auto [before, after] = HeartRaise(parts.info, parts.infoWidth);
    offer.lastHeartText = before;
    offer.newHeartText = after;
    offer.keepPlayingText = &kit::Plain(parts.info, "", 40, kit::palette::Wood, {parts.infoWidth, 56});
    // The line comes from a localized entry, so its direction follows the text, unlike the bare
    // amounts, which are fixed left to right.
    offer.keepPlayingText->direction = text::Direction::Auto;
    BuyButton(parts.end, offer, "OFFER_TAKE");
    return offer;
}

FailOffer& FailOfferCard(Object& slot, const std::string& key) {
    const Vector2 size = slot.Size();
    CardParts parts = ItemCard(slot, "Card", "rewards/gift-box", "OFFER_FAIL", size);
    parts.card.Stretch();
    FailOffer& offer = Attach<FailOffer>(slot, key);
    offer.isScale = false;
    offer.values = ContentsRow(parts.info, CatalogueEntry(key, true), parts.infoWidth);
    Label& seconds = kit::Plain(parts.info, "", 40, kit::palette::Wood, {parts.infoWidth, 56});
    // Contents dropped the KeepPlaying reward, so this is the only label of that type, and
    // FailOffer::Init finds it by the type.
    offer.values.push_back({RewardType::KeepPlaying, &seconds});
    BuyButton(parts.end, offer, "OFFER_TAKE");
    return offer;
}

}  // namespace vorn
