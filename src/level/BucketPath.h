#pragma once
// A bucket on a path cell: only a dirty Vorn may enter, and the bucket's sponge washes it, segment by segment,
// from the end next to the bucket. A bucket is used once; the cell is then a plain path.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "level/BaseCell.h"
#include "level/BoardSegment.h"

namespace vorn {

class BucketPath : public CellCompanion {
  public:
    Weak<Object> bucketObject;            // everything of the bucket
    Weak<Object> bucket;                  // the pail; shrinks away when used
    Weak<Object> bucketSponge;            // the sponge resting on the pail
    Weak<Object> sponge;                  // the sponge that travels along the Vorn
    Weak<ParticleSystem> bubbleParticle;  // suds along the way of the sponge
    CellValue cellValue;
    Vector3 worldPosition{0, 0, 0};
    Int2 index;
    bool isBucket = false;  // not used yet

    static constexpr double counterTime = 0.1;  // a segment's wash
    static constexpr double spongeMoveTime = 0.11;
    static constexpr double shrinkTime = 0.15;
    static constexpr int firstWashAt = 80;  // of the counter's 100, for the segment next to the bucket

    void Init(const CellValue& value, Int2 idx, Vector3 position) override;
    // `segments` start at the end next to the bucket. Does nothing once the bucket is used.
    void UnBucket(const std::vector<BoardSegment*>& segments);
    void CleanDirty(std::vector<WeakSegment> segments, std::vector<Vector3> path, int idx);
    // Ends the washing: every segment stops being dirty, then the bucket is shown or hidden.
    void SetState(bool state, const std::vector<WeakSegment>& segments);
};

}  // namespace vorn
