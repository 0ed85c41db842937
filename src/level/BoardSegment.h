#pragma once
// What the board's cells need of one segment of a Vorn. The Vorn's Segment derives from this; "CharacterDraggingDone"
// (sent by a head when its Vorn is done) carries a pointer to this base: send
// `EventPayload(static_cast<BoardSegment*>(head))`. A bucket washes the segments it is handed through it.
#include "core/EventManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "level/Level.h"

namespace vorn {

class BoardSegment {
  public:
    // The highest sorting order a Vorn's pictures take in the board's layer (its markers, over two stacked
    // layers); a hole's rim and whatever covers a Vorn lie above it.
    static constexpr int topOrder = 18;

    virtual ~BoardSegment() = default;
    // The segment's own component: where it stands and how long it lives.
    virtual Component& SegmentComponent() = 0;
    // The record of the segment's Vorn; its `normalCharacterValue.colorType` is the Vorn's colour.
    virtual const CharacterValue& GetCharacterValue() const = 0;
    virtual bool IsScissor() const = 0;
    // false: the segment is no longer dirty, and its Vorn leaves its bucket state.
    virtual void SetDirtyState(bool state) = 0;
    // The bucket's sponge has passed: the segment takes its colours back.
    virtual void SetUnDirtyState() = 0;
    // A head that carries a scissor marker sends it flying to `position`, once; other segments do nothing.
    virtual void PlayScissorAnimation(Vector3 position) { (void)position; }

    // The segment of a "CharacterDraggingDone" payload, or null for any other payload.
    static BoardSegment* FromPayload(const EventPayload& payload) {
        BoardSegment* const* segment = std::any_cast<BoardSegment*>(&payload);
        return segment ? *segment : nullptr;
    }
};

// A segment held across frames: reads as null once the segment is gone.
class WeakSegment {
  public:
    WeakSegment() = default;
    explicit WeakSegment(BoardSegment* segment)
        : segment(segment), life(segment ? &segment->SegmentComponent() : nullptr) {}
    BoardSegment* Get() const { return life ? segment : nullptr; }

  private:
    BoardSegment* segment = nullptr;
    Weak<Component> life;
};

}  // namespace vorn
