#pragma once
// What the head and the tail share: either can lead a drag or trail behind it, so both name the same step, bump
// and hole animations and show the same frames; a frame places the piece of tube and the end's face (eyes or
// ring), turned the way the end points.
#include "creatures/Segment.h"
#include "engine/render/ParticleSystem.h"

namespace vorn {

class EndSegment : public Segment {
  public:
    Weak<Object> normalSegment;  // the ordinary look
    Weak<SpriteRenderer> fillSprite, outlineSprite;
    Weak<SpriteRenderer> faceSprite;  // eyes or ring; placed and turned by the frames
    Weak<Object> linkSegment;         // the link look of an inner end of a chain
    // Under linkSegment: the straight and the bent piece of tube in the end's own colour, and the knot where it
    // joins the next member, drawn in that member's colour (only an inner head has one to show).
    Weak<Object> linkStraightObject, linkRotateObject;
    Weak<SpriteRenderer> linkStraightSprite, linkRotateSprite, linkKnotSprite;
    Weak<SpriteRenderer> linkStraightOutline, linkRotateOutline;
    Weak<ParticleSystem> movementParticle;

    void Rotate(Vector3 direction, DirectionType one, DirectionType two) override;
    std::string Rotate(DirectionType one, DirectionType two, bool isReverse) override;
    std::string BlockMovement(DirectionType one, DirectionType two) override;
    void Disconnect() override;
    std::string SetToHole(int count) override;
    void UnFeatures() override;
    void UnLinkFeatures() override;
    void SetMovementStep(const MovementStep* step, const std::string& stateName, bool isComplete) override;
    void SetMovementParticle(bool state) override;
    void SetUnderStack(bool state) override;
    void SetOverStack(bool state) override;
    const MovementStep* GetMovementStep() const override { return hasStep ? &movementStep : nullptr; }

  protected:
    // Fill and particles take the main tint, the outlines (and the tail's ring) the second one.
    void ShowLook(const ColorData& colour) override;
    // Places the face objects (the head also moves its sleeping face).
    virtual void PlaceFace(Vector3 position, Vector3 rotation);
    MovementStep movementStep;
    bool hasStep = false;
};

}  // namespace vorn
