// The looks of the Vorn features: one template per feature and segment kind, "VornFeature/<Feature>/<Kind>", named
// by the `Character` asset. Markers lie over the segment's face; counts are white digits with an ink outline.
#include "creatures/FeatureViews.h"
#include "creatures/CountedFeatures.h"
#include "creatures/MarkerFeatures.h"
#include "creatures/Segment.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "level/ColorTypes.h"

namespace vorn {

namespace {

// Over the face (3), under a hole's crate; the ice covers everything of the Vorn.
constexpr int coreOrder = Segment::fillOrder;
// With the face at 3, markers come to 5, the ice to 7 and counts to 9, so a number stays readable
// over the ice.
constexpr int markerOrder = Segment::faceOrder + 2;
constexpr int iceOrder = Segment::faceOrder + 4;
constexpr int countOrder = Segment::faceOrder + 6;
// Head badges sit in the corner of the head's cell, clear of the eyes.
constexpr Vector3 badgeCorner{0.3f, 0.3f, 0};
// Centred at 0.3, a badge 0.5 wide reaches from 0.05 to 0.55 on both axes, which keeps it off the
// centre of the segment.
constexpr Vector2 badgeSize{0.5f, 0.5f};

// Returns the renderer so that a caller can keep it, move its object or hand either to a
// component.
SpriteRenderer& Picture(Object& object, const std::string& picture, int order, Vector2 size) {
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    sprite.sortingLayer = Segment::layer;
    sprite.sortingOrder = order;
    return sprite;
}

Label& Count(Object& parent, float size) {
    Object& count = MakeRect(parent, "Count", {0.9f, 0.7f});
    Label& text = count.Add<Label>();
    text.fontSize = size;
    text.color = colors::White;
    text.outlineColor = colors::Ink;
    text.outlineWidth = 0.08f;
    text.sortingLayer = Segment::layer;
    text.sortingOrder = countOrder;
    // Keeps the digits from catching pointer hits meant for what lies beneath them.
    text.raycastTarget = false;
    return text;
}

// Sets the defaults for the ice and padlock effects; callers change colours, speed or gravity on
// the returned system. The count is the number of particles in one burst.
ParticleSystem& Burst(Object& parent, const char* name, const std::string& picture, int count) {
    ParticleSystem& particles = parent.AddChild(name).Add<ParticleSystem>();
    particles.sprites = {picture};
    particles.sortingLayer = "Effects";
    particles.duration = 0.3f;
    particles.lifetime = {0.35f, 0.6f};
    particles.speed = {1.2f, 2.6f};
    particles.size = {0.12f, 0.24f};
    particles.radius = 0.2f;
    particles.fadeStart = 0.4f;
    particles.burst = count;
    return particles;
}

const char* KindName(SegmentType kind) {
    return kind == SegmentType::Head ? "Head" : kind == SegmentType::Body ? "Body" : "Tail";
}

// The component sits on the same object it uses as featureObject, so SetState(false) switches off
// everything built under it, label and icons included. The object also comes back through marker,
// for the caller to add children to.
template <class T>
T& Root(Object& parent, VornFeature feature, Object*& marker) {
    Object& root = parent.AddChild(FeatureName(feature));
    T& component = root.Add<T>();
    marker = &root;
    component.featureObject = &root;
    return component;
}

Object& FrozenView(Object& parent, SegmentType kind) {
    Object* root = nullptr;
    auto& frozen = Root<FrozenComponent>(parent, VornFeature::Frozen, root);
    Picture(root->AddChild("Ice"), "art/vorn/ice.svg", iceOrder, {1.04f, 1.04f});
    // Body and tail get no label; they still count, and ShowCount skips the missing text.
    if (kind == SegmentType::Head) frozen.countText = &Count(*root, 0.56f);
    frozen.hitParticle = &Burst(*root, "HitParticle", "art/board/ice-shard.svg", 5);
    // The last burst is heavier than a hit: 14 shards against 5, thrown faster and pulled down by
    // gravity, replacing the defaults from Burst.
    ParticleSystem& destruct = Burst(*root, "DestructParticle", "art/board/ice-shard.svg", 14);
    destruct.gravity = 6;
    destruct.speed = {2, 4};
    frozen.destructParticle = &destruct;
    return *root;
}

// The tail gets the plate with the number and the head a corner mark. A body gets an empty root,
// which is still needed because its component counts and writes the state of its own segment.
Object& HiddenView(Object& parent, SegmentType kind) {
    Object* root = nullptr;
    auto& hidden = Root<HiddenComponent>(parent, VornFeature::Hidden, root);
    if (kind == SegmentType::Tail) {
        Picture(root->AddChild("Plate"), "art/vorn/hidden-plate.svg", markerOrder, {0.62f, 0.62f});
        hidden.countText = &Count(*root, 0.46f);
    }
    if (kind == SegmentType::Head)
        Picture(root->AddChild("Mark"), "art/vorn/hidden-mark.svg", markerOrder, {0.42f, 0.42f})
            .GetObject()
            .SetLocalPosition(badgeCorner);
    return *root;
}

// The kind is ignored because it cannot tell who carries the padlock: that depends on the cell
// count and the body's index, which LockComponent::Init checks before hiding the marker on the
// others.
Object& LockView(Object& parent, SegmentType) {
    Object* root = nullptr;
    auto& lock = Root<LockComponent>(parent, VornFeature::Lock, root);
    // Both icons are built because a template does not know the colour; Init later leaves one of
    // them active.
    lock.goldIcon = &Picture(root->AddChild("Gold"), "art/vorn/lock-gold.svg", markerOrder, {0.66f, 0.66f}).GetObject();
    lock.silverIcon =
        &Picture(root->AddChild("Silver"), "art/vorn/lock-silver.svg", markerOrder, {0.66f, 0.66f}).GetObject();
    Label& count = Count(*root, 0.34f);
    // Moves the number 0.08 below the centre of the padlock.
    count.GetObject().SetLocalPosition({0, -0.08f, 0});
    lock.countText = &count;
    // Gold and silver bursts differ only in tint, and OpenLater plays the one that matches isGold.
    ParticleSystem& gold = Burst(*root, "GoldParticle", "art/board/spark.svg", 14);
    gold.colors = {Color::Rgb(0xF6C445)};
    lock.goldParticle = &gold;
    ParticleSystem& silver = Burst(*root, "SilverParticle", "art/board/spark.svg", 14);
    silver.colors = {Color::Rgb(0xD5DDE6)};
    lock.silverParticle = &silver;
    return *root;
}

Object& KeyView(Object& parent, SegmentType) {
    Object* root = nullptr;
    auto& key = Root<KeyComponent>(parent, VornFeature::Key, root);
    // Moves the root and not the pictures, so both keys share the same corner.
    root->SetLocalPosition(badgeCorner);
    key.keyGold = &Picture(root->AddChild("Gold"), "art/rewards/key-gold.svg", markerOrder, badgeSize).GetObject();
    key.keySilver =
        &Picture(root->AddChild("Silver"), "art/rewards/key-silver.svg", markerOrder, badgeSize).GetObject();
    return *root;
}

// Builds a badge from a disc and an icon one order above it. The icon is 0.74 of the badge, so
// 0.37 wide on a disc of 0.5. The template argument decides which component sits on the root.
template <class T>
Object& BadgeView(Object& parent, VornFeature feature, const char* picture) {
    Object* root = nullptr;
    Root<T>(parent, feature, root);
    root->SetLocalPosition(badgeCorner);
    Picture(root->AddChild("Badge"), "art/vorn/badge-disc.svg", markerOrder, badgeSize);
    Picture(root->AddChild("Icon"), picture, markerOrder + 1, badgeSize * 0.74f);
    return *root;
}

Object& StraightView(Object& parent, SegmentType) {
    Object* root = nullptr;
    auto& straight = Root<StraightComponent>(parent, VornFeature::Straight, root);
    // The component is given the renderer itself, not its object as with the key and padlock
    // icons.
    straight.straightArrow = &Picture(root->AddChild("Arrow"), "art/vorn/straight-arrow.svg", markerOrder, {1, 0.5f});
    return *root;
}

// An end gets a single dot and returns early. A body gets two complete sets, straight and bent,
// each with two stripes and two end discs, and all of these are handed to the component.
Object& StackedView(Object& parent, SegmentType kind) {
    Object* root = nullptr;
    auto& stacked = Root<StackedComponent>(parent, VornFeature::Stacked, root);
    if (kind != SegmentType::Body) {
        // A Vorn of two cells shows the layer as a dot at the centre of each end.
        stacked.core = &Picture(root->AddChild("Dot"), "art/vorn/stack-dot.svg", Segment::faceOrder + 1, {0.4f, 0.4f});
        return *root;
    }
    // The stripe over the body's fill; the discs that round its ends off lie under it, so that only their outer
    // half (and its ink) shows.
    constexpr Vector2 span{2, 2};
    const int disc = coreOrder + 1, stripe = coreOrder + 2;
    Object& straight = root->AddChild("Straight");
    stacked.straightObject = &straight;
    stacked.sprite1 = &Picture(straight.AddChild("One"), "art/vorn/stack-straight-one.svg", stripe, span);
    stacked.sprite1Circle = &Picture(straight.AddChild("OneEnd"), "art/vorn/stack-disc.svg", disc, span);
    stacked.sprite2 = &Picture(straight.AddChild("Two"), "art/vorn/stack-straight-two.svg", stripe, span);
    stacked.sprite2Circle = &Picture(straight.AddChild("TwoEnd"), "art/vorn/stack-disc.svg", disc, span);
    Object& bent = root->AddChild("Bent");
    // The bent set starts switched off, so a new body shows the straight one.
    bent.SetActive(false);
    stacked.bentObject = &bent;
    // The picture names are kept on the component as well as used for the first sprites, so the
    // whole stripes can still be named after a sprite has changed.
    stacked.wholeBentOne = "art/vorn/stack-bent-one-whole.svg";
    stacked.wholeBentTwo = "art/vorn/stack-bent-two-whole.svg";
    stacked.rotateSprite1 = &Picture(bent.AddChild("One"), stacked.wholeBentOne, stripe, span);
    stacked.rotateSprite1Circle = &Picture(bent.AddChild("OneEnd"), "art/vorn/stack-disc.svg", disc, span);
    stacked.rotateSprite2 = &Picture(bent.AddChild("Two"), stacked.wholeBentTwo, stripe, span);
    stacked.rotateSprite2Circle = &Picture(bent.AddChild("TwoEnd"), "art/vorn/stack-disc.svg", disc, span);
    return *root;
}

// The mud lies one order above the face and one below the markers, 4 against 5, so badges and
// padlocks stay visible on a dirty segment.
Object& DirtyView(Object& parent, SegmentType) {
    Object* root = nullptr;
    Root<DirtyComponent>(parent, VornFeature::Dirty, root);
    Picture(root->AddChild("Mud"), "art/vorn/mud.svg", Segment::faceOrder + 1, {0.9f, 0.9f});
    return *root;
}

// A new feature needs a case here as well as an entry in the FeatureName table and a higher
// featureCount.
Object& MakeFeature(Object& parent, VornFeature feature, SegmentType kind) {
    switch (feature) {
        case VornFeature::Stacked:
            return StackedView(parent, kind);
        case VornFeature::Hidden:
            return HiddenView(parent, kind);
        case VornFeature::Frozen:
            return FrozenView(parent, kind);
        case VornFeature::Key:
            return KeyView(parent, kind);
        case VornFeature::Lock:
            return LockView(parent, kind);
        case VornFeature::Scissor:
            return BadgeView<ScissorComponent>(parent, feature, "art/icons/scissors.svg");
        case VornFeature::TimeBonus:
            return BadgeView<TimeBonusComponent>(parent, feature, "art/icons/stopwatch.svg");
        case VornFeature::Straight:
            return StraightView(parent, kind);
        case VornFeature::Dirty:
            return DirtyView(parent, kind);
    }
    // Reached only by a value outside the enum's named ones; the result is a bare object with no
    // feature component.
    return parent.AddChild("Unknown");
}

}  // namespace

// Lock on a body gives "VornFeature/Lock/Body". Registration uses this same function, so a lookup
// should build its name here too.
std::string FeatureTemplateName(VornFeature feature, SegmentType kind) {
    return std::string("VornFeature/") + FeatureName(feature) + "/" + KindName(kind);
}

void RegisterFeatureTemplates() {
    // Nine features and three kinds make 27 names, including pairs whose view looks the same for
    // each kind.
    for (int f = 0; f < featureCount; ++f)
        for (SegmentType kind : {SegmentType::Head, SegmentType::Body, SegmentType::Tail}) {
            const std::string name = FeatureTemplateName(static_cast<VornFeature>(f), kind);
            // A name already registered keeps its template, so calling this again adds nothing.
            if (templates::Has(name)) continue;
            // The feature and kind are captured by value because the builder can run long after
            // the loop variables are gone.
            templates::Register(name, [f, kind](Object& parent) -> Object& {
                return MakeFeature(parent, static_cast<VornFeature>(f), kind);
            });
        }
}

}  // namespace vorn
