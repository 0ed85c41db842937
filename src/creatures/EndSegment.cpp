/*
 * Drives how an end of a Vorn looks as it turns, bumps, moves and enters a hole. An end linked
 * inside a chain turns its link objects directly, while a free or unlinked one returns the name of
 * an animation for the caller and takes its pictures from movement frames. The flags isConnected,
 * segmentState, isHole and isIntoHole decide which of these paths still responds.
 */
#include "creatures/EndSegment.h"

#include "creatures/Body.h"
#include "creatures/CharacterController.h"
#include "creatures/MarkerFeatures.h"
#include "level/ColorTypes.h"
#include "platform/Log.h"

namespace vorn {

void EndSegment::ShowLook(const ColorData& colour) {
    Tint(fillSprite.Get(), colour.color);
    Tint(linkStraightSprite.Get(), colour.color);
    Tint(linkRotateSprite.Get(), colour.color);
    Tint(outlineSprite.Get(), colour.colorTwo);
    Tint(linkStraightOutline.Get(), colour.colorTwo);
    Tint(linkRotateOutline.Get(), colour.colorTwo);
    if (movementParticle) movementParticle->colors = {colour.color};
    // The tail's ring is drawn in the second tint.
    if (type == SegmentType::Tail) Tint(faceSprite.Get(), colour.colorTwo);
}

void EndSegment::Rotate(Vector3 direction, DirectionType one, DirectionType two) {
    // Only an inner end of a chain lies between two others; it turns its link like a body piece.
    if (!isConnected || segmentState == SegmentState::Free || isHole) return;
    // Without a character the turn is worked out as if the head were being dragged.
    const bool byHead = !character || character->IsDraggingHead();
    const std::optional<LinkTurn> turn = TurnBetween(byHead, direction, one, two);
    // No turn between the two directions leaves the link and directionType as they were.
    if (!turn) return;
    if (linkStraightObject) linkStraightObject->SetActive(!turn->bent);
    if (linkRotateObject) linkRotateObject->SetActive(turn->bent);
    if (linkSegment) linkSegment->localRotation = EulerDegrees(turn->rotate.x, turn->rotate.y, turn->rotate.z);
    directionType = one;
}

std::string EndSegment::Rotate(DirectionType one, DirectionType two, bool isReverse) {
    const std::string suffix = isReverse ? "_Reverse" : "";
    // The reverse of the test in the other overload: a linked end gets no animation name, because
    // its link is turned there instead.
    if (isHole || (isConnected && segmentState != SegmentState::Free)) return "";
    std::string name = TurnName(one, two);
    if (!name.empty()) directionType = two;
    return name + suffix;
}

std::string EndSegment::BlockMovement(DirectionType one, DirectionType two) {
    // A bump is named only while the character is at rest, neither moving nor already bumping.
    if (!character || character->IsMovement() || character->IsBlockMovement()) return "";
    std::string name = TurnName(one, two);
    return name.empty() ? "" : "MoveBlock_" + name;
}

void EndSegment::Disconnect() {
    // Both fields change together, since the two Rotate overloads test them: from here on this end
    // is turned by animation name and no longer through its link.
    isConnected = false;
    segmentState = SegmentState::Free;
    if (linkSegment) linkSegment->SetActive(false);
    if (normalSegment) normalSegment->SetActive(true);
    ForFeatures([](FeatureComponent& f) { f.Disconnect(); });
}

std::string EndSegment::SetToHole(int count) {
    // A second call does nothing, so the features are ended once.
    if (isHole) return "";
    isHole = true;
    UnFeatures();
    // The trailing end travels opposite to the way it points, so its hole animation is named the other way.
    static constexpr const char* holeNames[] = {"", "Hole_Right", "Hole_Left", "Hole_Down", "Hole_Up"};
    if (directionType == DirectionType::None) return "";
    // The table is indexed by the direction's enum value, so value 3 with a count of 1 returns
    // "Hole_Down". From a count of 2 the end gets a fixed pair of hole sprites and no animation
    // name.
    if (count < 2) return holeNames[static_cast<int>(directionType)];
    auto [fill, outline] = holeSprites.For(directionType);
    if (fillSprite) fillSprite->sprite = fill;
    if (outlineSprite) outlineSprite->sprite = outline;
    // Makes SetMovementStep ignore later frames, which would otherwise replace the hole sprites
    // just set.
    isIntoHole = true;
    return "";
}

void EndSegment::UnFeatures() {
    if (faceSprite) faceSprite->GetObject().SetActive(false);
    ForFeatures([](FeatureComponent& f) { f.UnFeatures(); });
}

void EndSegment::UnLinkFeatures() {
    if (auto* straight = Feature<StraightComponent>(VornFeature::Straight)) straight->UnStraight();
}

void EndSegment::PlaceFace(Vector3 position, Vector3 rotation) {
    if (!faceSprite) return;
    Object& face = faceSprite->GetObject();
    face.SetLocalPosition(position);
    face.localRotation = EulerDegrees(rotation.x, rotation.y, rotation.z);
}

void EndSegment::SetMovementStep(const MovementStep* step, const std::string&, bool) {
    // A frame must match the end's hole state: ordinary frames are dropped once it is in a hole,
    // and hole frames before that.
    if (!step || IsDestroyed() || isIntoHole || step->isHole != isHole) return;
    try {
        movementStep = *step;
        hasStep = true;
        if (fillSprite) fillSprite->sprite = step->sprite;
        if (outlineSprite) outlineSprite->sprite = step->outline;
        // Head and tail take different positions from the frame but share tailRotation.
        PlaceFace(type == SegmentType::Head ? step->facePosition : step->tailPosition, step->tailRotation);
        if (type == SegmentType::Head)
            for (VornFeature marker : {VornFeature::Key, VornFeature::Scissor, VornFeature::TimeBonus})
                if (auto* necklace = Feature<FlightMarkerComponent>(marker)) necklace->SetRotate(*step);
    } catch (const std::exception& error) {
        log::Error("SetMovementStep - Exception: {}", error.what());
    }
}

void EndSegment::SetMovementParticle(bool state) {
    if (movementParticle) movementParticle->GetObject().SetActive(state);
}

void EndSegment::SetUnderStack(bool state) {
    // Switches off the whole object, so its children vanish with it.
    GetObject().SetActive(!state);
}

void EndSegment::SetOverStack(bool) {
    // Only a stacked body shows anything over the layer below.
}

}  // namespace vorn
