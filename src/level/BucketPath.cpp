/*
 * Washes a Vorn at a bucket cell, once. UnBucket notes where the segments stand, clears the bucket
 * flag here and in the board's record and starts the sponge; CleanDirty then calls itself for one
 * stop after another, washing segments on the way, and SetState ends the dirty state. The segments
 * are held weakly, since the animation spans frames in which they may vanish.
 */
#include "level/BucketPath.h"

#include <memory>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "level/CellEffects.h"
#include "level/MapManager.h"

namespace vorn {

namespace {
// The Vorn dips into the water with the soft drop of a hole; no power-up cue, so a wash during a freeze is
// not heard as the freeze ending.
constexpr const char* washSound = "SFX_Vorn_Hole";

// An index past the end is ignored: CleanDirty asks for idx + 1, which is 1 even when there is a
// single segment.
void Wash(const std::vector<WeakSegment>& segments, size_t at) {
    if (at >= segments.size()) return;
    if (BoardSegment* segment = segments[at].Get()) segment->SetUnDirtyState();
}
}  // namespace

void BucketPath::Init(const CellValue& value, Int2 idx, Vector3 position) {
    cellValue = value;
    index = idx;
    worldPosition = position;
    isBucket = value.pathCellValue && value.pathCellValue->isBucket;
    if (Object* pail = bucket.Get()) pail->SetActive(true);
    if (Object* travelling = sponge.Get()) travelling->SetActive(false);
}

void BucketPath::UnBucket(const std::vector<BoardSegment*>& segments) {
    if (!isBucket) return;
    std::vector<WeakSegment> held;
    std::vector<Vector3> path;
    for (BoardSegment* segment : segments) {
        held.emplace_back(segment);
        // Positions are taken once, now: the sponge goes to where the segments stood, even if they
        // move or vanish later. A null segment takes the bucket's own place.
        path.push_back(segment ? segment->SegmentComponent().GetObject().Position() : worldPosition);
    }
    isBucket = false;
    MapManager* map = board.Get();
    if (PathCellConfig* config = map ? map->GetPathConfig(map->WorldToCellIndex(worldPosition, false)) : nullptr)
        config->cellValue.isBucket = false;
    if (Object* resting = bucketSponge.Get()) resting->SetActive(false);
    if (Object* travelling = sponge.Get()) {
        travelling->SetActive(true);
        travelling->SetPosition(worldPosition);
    }
    if (ParticleSystem* bubbles = bubbleParticle.Get()) bubbles->Play();
    PlayCellSound(washSound);
    CleanDirty(held, path, 0);
    if (Object* pail = bucket.Get()) {
        Weak<Object> weak = pail;
        DOScale(*pail, 0.0f, shrinkTime).SetEase(Ease::InCubic).OnComplete([weak] {
            if (weak) weak->SetActive(false);
        });
    }
}

void BucketPath::CleanDirty(std::vector<WeakSegment> segments, std::vector<Vector3> path, int idx) {
    if (path.empty()) {
        // Without a stop there is no path[0] to move to, and segments.size() - 1 would wrap
        // around.
        SetState(false, segments);
        return;
    }
    // Each step has its own counter and its own note that the first segment was washed.
    auto firstWashed = std::make_shared<bool>(false);
    Weak<BucketPath> self = this;
    TweenInt(Life(), 0, 100, counterTime,
             [segments, idx, firstWashed](int counter) {
                 // Tests for at least, since a tween may jump over the exact value; the note then
                 // keeps later ticks from washing again.
                 if (counter >= firstWashAt && idx == 0 && !*firstWashed) {
                     *firstWashed = true;
                     Wash(segments, 0);
                 }
             })
        .OnStart([self, segments, path, idx] {
            BucketPath* washer = self.Get();
            Object* travelling = washer ? washer->sponge.Get() : nullptr;
            if (!travelling) return;
            if (ParticleSystem* bubbles = washer->bubbleParticle.Get())
                bubbles->GetObject().SetPosition(path[static_cast<size_t>(idx)]);
            DOMove(*travelling, path[static_cast<size_t>(idx)], spongeMoveTime)
                .SetEase(Ease::Linear)
                .OnComplete([self, segments, path, idx] {
                    BucketPath* next = self.Get();
                    if (!next) return;
                    const int at = idx + 1;
                    // The sponge stops one short of the last segment: with four segments it visits
                    // 0, 1 and 2, and segment 3 is washed when the last move ends. With one
                    // segment it visits 0 and washes that.
                    if (at < static_cast<int>(path.size()) - 1) {
                        next->CleanDirty(segments, path, at);
                        return;
                    }
                    Wash(segments, segments.size() - 1);
                    next->SetState(false, segments);
                });
        })
        .OnComplete([segments, idx] { Wash(segments, static_cast<size_t>(idx) + 1); });
}

// Only bucketObject follows the state passed in; the segments still alive are told they are no
// longer dirty whichever value it has.
void BucketPath::SetState(bool state, const std::vector<WeakSegment>& segments) {
    for (const WeakSegment& held : segments)
        if (BoardSegment* segment = held.Get()) segment->SetDirtyState(false);
    if (Object* all = bucketObject.Get()) all->SetActive(state);
}

}  // namespace vorn
