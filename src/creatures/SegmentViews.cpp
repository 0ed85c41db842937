/*
 * Builds the object trees of the segments and of the scissor cut, and registers them as templates.
 * Each view adds a root under the parent, puts its component on that root, hangs sprites on child
 * objects and stores pointers to them in the component, which is how the component reaches the
 * pictures it has to paint, show or hide. Straight and bent shapes lie in the same place, so the
 * bent one starts inactive. Registering only stores functions; the pictures are looked up through
 * Art when a template is made.
 */
#include "creatures/SegmentViews.h"

#include "creatures/Body.h"
#include "creatures/CharacterManager.h"
#include "creatures/FeatureViews.h"
#include "creatures/Head.h"
#include "creatures/ScissorTailBooster.h"
#include "creatures/Tail.h"
#include "engine/scene/Templates.h"
#include "game/GameManager.h"

namespace vorn {

namespace {

// A piece picture spans two cells, so that a moving end can reach into the next cell.
constexpr Vector2 pieceSize{2, 2};
constexpr Vector2 faceSize{0.8f, 0.8f};
constexpr Vector2 knotSize{0.55f, 0.55f};

// The size also decides the fit: a sprite left at pieceSize gets exactSize, while a face of 0.8 or
// a knot of 0.55 does not.
SpriteRenderer& Sprite(Object& object, const std::string& picture, int order, Vector2 size = pieceSize) {
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    sprite.sortingLayer = Segment::layer;
    sprite.sortingOrder = order;
    sprite.style.exactSize = size == pieceSize;  // the pieces meet their neighbours to the pixel at any turn
    return sprite;
}

HoleSprites HolesOf(const SegmentArt& art) {
    // Filled by position, so the list must keep the field order of HoleSprites: left, right, up,
    // down, each fill before its outline. All are strings, so a swapped pair would still compile
    // and show the wrong picture.
    return {art.holeLeft, art.holeLeftOutline, art.holeRight, art.holeRightOutline,
            art.holeUp,   art.holeUpOutline,   art.holeDown,  art.holeDownOutline};
}

// The piece, its outline and its face under `normal`.
void EndLook(EndSegment& end, Object& root, const SegmentArt& art, const std::string& facePicture) {
    Object& normal = root.AddChild("Normal");
    end.normalSegment = &normal;
    end.outlineSprite = &Sprite(normal.AddChild("Outline"), art.bodyStraightOutline, Segment::outlineOrder);
    end.fillSprite = &Sprite(normal.AddChild("Fill"), art.bodyStraight, Segment::fillOrder);
    end.faceSprite = &Sprite(normal.AddChild("Face"), facePicture, Segment::faceOrder, faceSize);
    Object& link = root.AddChild("Link");
    // An end starts in its free look; Tail::Init, for one, turns Link on for an end that is
    // connected in a state other than Free.
    link.SetActive(false);
    end.linkSegment = &link;
    Object& straight = link.AddChild("Straight");
    end.linkStraightObject = &straight;
    end.linkStraightOutline = &Sprite(straight.AddChild("Outline"), art.bodyStraightOutline, Segment::outlineOrder);
    end.linkStraightSprite = &Sprite(straight.AddChild("Fill"), art.bodyStraight, Segment::fillOrder);
    Object& bent = link.AddChild("Bent");
    bent.SetActive(false);
    end.linkRotateObject = &bent;
    end.linkRotateOutline = &Sprite(bent.AddChild("Outline"), art.bodyBentOutline, Segment::outlineOrder);
    end.linkRotateSprite = &Sprite(bent.AddChild("Fill"), art.bodyBent, Segment::fillOrder);
    // The knot that ties two members: a bead in the neighbour's colour over the join.
    Object& knot = link.AddChild("Knot");
    knot.SetActive(false);
    end.linkKnotSprite = &Sprite(knot, "art/vorn/badge-disc.svg", Segment::faceOrder, knotSize);
    end.holeSprites = HolesOf(art);
    end.segment = &root;
}

const SegmentArt& Art() {
    // Static, because Art returns a reference to it that must outlive the call.
    static const SegmentArt none;
    // The chain is tested link by link, so that a view can also be built with no game manager,
    // roster or asset in place.
    if (GameManager::Instance && GameManager::Instance->characterManager &&
        GameManager::Instance->characterManager->character)
        return GameManager::Instance->characterManager->character->segmentArt;
    std::shared_ptr<const Character> character = LoadCharacter();
    return character ? character->segmentArt : none;
}

}  // namespace

namespace vornviews {

Object& HeadView(Object& parent, const SegmentArt& art) {
    Object& root = parent.AddChild("Head");
    Head& head = root.Add<Head>();
    head.face = art.face;
    // The last face in the list is the one shown at first; the empty test is needed because back()
    // on an empty list is undefined.
    EndLook(head, root, art, art.face.empty() ? "" : art.face.back());
    // Has to follow EndLook, which sets normalSegment. As a child of Normal the sleeping face
    // disappears with it; it has the order and size of the ordinary face, so it starts inactive to
    // keep the two from overlapping.
    head.sleepFace = &Sprite(head.normalSegment->AddChild("SleepFace"), art.sleepFace, Segment::faceOrder, faceSize);
    head.sleepFace->GetObject().SetActive(false);
    Object& arrows = root.AddChild("Arrows");
    arrows.SetActive(false);
    // The picker's arrow points down at the head from the cell above.
    Object& arrow = arrows.AddChild("Arrow");
    arrow.SetLocalPosition({0, 0.78f, 0});
    Sprite(arrow, "art/icons/arrow-down.svg", Segment::faceOrder + 6, {0.6f, 0.6f});
    head.arrowObject = &arrows;
    return root;
}

Object& TailView(Object& parent, const SegmentArt& art) {
    Object& root = parent.AddChild("Tail");
    Tail& tail = root.Add<Tail>();
    EndLook(tail, root, art, art.tailFace);
    return root;
}

// A body has no face and no Normal and Link pair, so it does not go through EndLook and sets
// segment and holeSprites here.
Object& BodyView(Object& parent, const SegmentArt& art) {
    Object& root = parent.AddChild("Body");
    Body& body = root.Add<Body>();
    body.segment = &root;
    body.holeSprites = HolesOf(art);
    Object& straight = root.AddChild("Straight");
    body.bodyStraightObject = &straight;
    body.outlineSprite = &Sprite(straight.AddChild("Outline"), art.bodyStraightOutline, Segment::outlineOrder);
    body.bodySprite = &Sprite(straight.AddChild("Fill"), art.bodyStraight, Segment::fillOrder);
    Object& bent = root.AddChild("Bent");
    bent.SetActive(false);
    body.bodyRotateObject = &bent;
    body.outlineRotateSprite = &Sprite(bent.AddChild("Outline"), art.bodyBentOutline, Segment::outlineOrder);
    body.bodyRotateSprite = &Sprite(bent.AddChild("Fill"), art.bodyBent, Segment::fillOrder);
    return root;
}

// The scissor booster's cut: the tail's pieces in the tail's own orders (its outline stays under the Vorn's fills),
// the blades over its face.
Object& ScissorTailBoosterView(Object& parent, const SegmentArt& art) {
    Object& root = parent.AddChild("ScissorTailBooster");
    ScissorTailBooster& cut = root.Add<ScissorTailBooster>();
    cut.outlineSprite = &Sprite(root.AddChild("Outline"), art.bodyStraightOutline, Segment::outlineOrder);
    cut.tailSprite = &Sprite(root.AddChild("Fill"), art.bodyStraight, Segment::fillOrder);
    cut.faceSprite = &Sprite(root.AddChild("Face"), art.tailFace, Segment::faceOrder, faceSize);
    Object& blades = root.AddChild("Scissor");
    // Order 9, well above the face at 3. Unlike the head's arrow, the blades are active from the
    // start.
    Sprite(blades, "art/icons/scissors.svg", Segment::faceOrder + 6, {0.8f, 0.8f});
    cut.scissor = &blades;
    return root;
}

}  // namespace vornviews

void RegisterVornTemplates() {
    RegisterFeatureTemplates();
    // "Vorn/Head" stands for all four names, since they are registered together below. The test
    // comes after RegisterFeatureTemplates, so that call is made every time.
    if (templates::Has("Vorn/Head")) return;
    templates::Register("Vorn/Head", [](Object& parent) -> Object& { return vornviews::HeadView(parent, Art()); });
    templates::Register("Vorn/Body", [](Object& parent) -> Object& { return vornviews::BodyView(parent, Art()); });
    templates::Register("Vorn/Tail", [](Object& parent) -> Object& { return vornviews::TailView(parent, Art()); });
    templates::Register("Vorn/ScissorTailBooster",
                        [](Object& parent) -> Object& { return vornviews::ScissorTailBoosterView(parent, Art()); });
}

}  // namespace vorn
