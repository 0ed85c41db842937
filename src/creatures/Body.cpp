/*
 * Poses and draws a middle segment, as a straight or a bent picture under one object. Rotate looks
 * up the pose for the two neighbours in TurnBetween and hands it to SetBodyRotate, which switches
 * the pictures, turns the object and passes the angle to the features. Rotate also stores the
 * travel direction that SetToHole later uses to choose the hole picture. Changes that concern only
 * certain features are forwarded to those, if the segment has them.
 */
#include "creatures/Body.h"

#include <cmath>

#include "creatures/CharacterController.h"
#include "creatures/MarkerFeatures.h"
#include "level/ColorTypes.h"
#include "platform/Log.h"

namespace vorn {

void Body::Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
                int id) {
    Segment::Init(baseCharacter, value, connected, state, id);
    type = SegmentType::Body;
    GetObject().name = "Body";
    CreateFeatures();
    RefreshLook();
}

std::optional<LinkTurn> TurnBetween(bool byHead, Vector3 direction, DirectionType one, DirectionType two) {
    using D = DirectionType;
    // Puts the pair in head-to-tail order, so one table serves both drags. Dragging the tail with
    // one = Left and two = Down gives a = Down and b = Left, the first row.
    const D a = byHead ? one : two, b = byHead ? two : one;
    const float theta = glm::degrees(std::atan2(direction.y, direction.x));
    struct Row {
        D a, b;
        bool bent;
        Vector3 rotate;
        float angle;
    };
    // The bent picture joins the right and the bottom edges; the others are its turns and mirrors.
    static const Row rows[] = {
        {D::Down, D::Left, true, {0, 0, -90}, -90}, {D::Left, D::Down, true, {0, 180, 0}, -180},
        {D::Up, D::Left, true, {0, 180, 90}, 90},   {D::Left, D::Up, true, {0, 0, 180}, -180},
        {D::Right, D::Down, true, {0, 0, 0}, 0},    {D::Down, D::Right, true, {180, 0, 90}, -90},
        {D::Up, D::Right, true, {0, 0, 90}, 90},    {D::Right, D::Up, true, {180, 0, 0}, 0},
        {D::Right, D::Left, false, {0, 0, 0}, 0},   {D::Left, D::Right, false, {0, 0, 0}, 0},
        {D::Up, D::Down, false, {0, 0, 0}, 90},     {D::Down, D::Up, false, {0, 0, 0}, -90},
    };
    // The twelve rows cover every ordered pair of two different directions among the four; a pair
    // of equal directions finds no row and gives an empty result.
    for (const Row& row : rows) {
        if (row.a != a || row.b != b) continue;
        if (row.bent) return LinkTurn{true, row.rotate, row.angle};
        // A straight piece is turned by the real direction, not by the row. With a = Left and
        // direction (-1, 0), theta is 180, so the object turns by 180 and the features get -180.
        // Vertical pieces take the features' angle from the row.
        return LinkTurn{false, {0, 0, theta}, row.a == D::Up || row.a == D::Down ? row.angle : -theta};
    }
    return std::nullopt;
}

void Body::Rotate(Vector3 direction, DirectionType one, DirectionType two) {
    // Without a character the pair is read as if the head were dragged.
    const bool byHead = !character || character->IsDraggingHead();
    const std::optional<LinkTurn> turn = TurnBetween(byHead, direction, one, two);
    // For a pair without a pose the last look and travel direction stay.
    if (!turn) return;
    SetBodyRotate(turn->bent, turn->rotate, turn->angle);
    // The way of travel (towards the dragged end's side), whichever end is dragged: it chooses the side from
    // which the body's hole picture enters the hole.
    directionType = one;
}

void Body::SetBodyRotate(bool bent, Vector3 rotate, float angle) {
    isRotate = bent;
    if (bodyStraightObject) bodyStraightObject->SetActive(!bent);
    if (bodyRotateObject) bodyRotateObject->SetActive(bent);
    // Turns the whole object, so the straight and the bent picture share this rotation; only one
    // of them is active.
    GetObject().localRotation = EulerDegrees(rotate.x, rotate.y, rotate.z);
    ForFeatures([bent, angle](FeatureComponent& f) { f.SetRotate(bent, angle); });
}

void Body::Disconnect() {
    isConnected = false;
    segmentState = SegmentState::Link;
    ForFeatures([](FeatureComponent& f) { f.Disconnect(); });
}

std::string Body::SetToHole(int) {
    // Once in the hole, further calls change nothing, so the sprites and features are handled
    // once.
    if (isHole) return "";
    // The hole picture goes on the straight renderer, so a bent body must switch to it first.
    if (bodyStraightObject) bodyStraightObject->SetActive(true);
    if (bodyRotateObject) bodyRotateObject->SetActive(false);
    // Uses the direction stored by the last successful Rotate. When there is no fill picture for
    // it, the body keeps its sprites and its rotation.
    auto [fill, outline] = holeSprites.For(directionType);
    if (!fill.empty()) {
        // The hole pictures are drawn the way they travel, so the body stands unturned in the hole.
        GetObject().localRotation = Quaternion{1, 0, 0, 0};
        if (bodySprite) bodySprite->sprite = fill;
        if (outlineSprite) outlineSprite->sprite = outline;
    }
    isHole = true;
    UnFeatures();
    return "";
}

void Body::UnFeatures() {
    ForFeatures([](FeatureComponent& f) { f.UnFeatures(); });
}

void Body::UnLinkFeatures() {
    if (auto* straight = Feature<StraightComponent>(VornFeature::Straight)) straight->UnStraight();
}

void Body::SetMovementStep(const MovementStep* step, const std::string& stateName, bool) {
    // A step must match the body's state: hole steps are taken only when it is in a hole, the
    // others only outside one.
    if (!step || isIntoHole || step->isHole != isHole || !character) return;
    // Only a stacked body's layers follow the frames, those of the end next to it: a trailing end plays the
    // reversed animations, the leading end the others.
    auto* stacked = Feature<StackedComponent>(VornFeature::Stacked);
    if (!stacked) return;
    try {
        const std::vector<Segment*>& list = character->GetSegments();
        // With fewer than three segments there is none between the two ends.
        if (list.size() < 3) return;
        const bool trailing = stateName.ends_with("_Reverse");
        Segment* end = trailing ? list.back() : list.front();
        // Only the direct neighbour of the animated end goes on: index 1 for the leading end, size
        // - 2 for the trailing one. In a list of three both are the same body, which then follows
        // either end.
        if (list[trailing ? list.size() - 2 : 1] != this) return;
        stacked->SetMovementStep(*step, end == character->GetHead());
    } catch (const std::exception& error) {
        log::Error("Body - SetMovementStep - Exception: {}", error.what());
    }
}

void Body::SetUnderStack(bool state) {
    GetObject().SetActive(!state);
    // Coming out from under a stack also clears the over-stack state, through the virtual call.
    if (!state) SetOverStack(false);
}

// Empty on purpose of the interface: a body changes nothing when it lies over a stack.
void Body::SetOverStack(bool) {}

// Tints the straight and the bent pictures together, so a later change of pose needs no new tint.
// Fills take `color`, outlines `colorTwo`.
void Body::ShowLook(const ColorData& colour) {
    Tint(bodySprite.Get(), colour.color);
    Tint(bodyRotateSprite.Get(), colour.color);
    Tint(outlineSprite.Get(), colour.colorTwo);
    Tint(outlineRotateSprite.Get(), colour.colorTwo);
}

// Called on the last body left after a scissor cut; without the stacked feature it does nothing.
void Body::SetScissor() {
    if (auto* stacked = Feature<StackedComponent>(VornFeature::Stacked)) stacked->SetScissor();
}

}  // namespace vorn
