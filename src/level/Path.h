#pragma once
// A walkable cell: the cream tile, and the busy look while a Vorn lies on it. Coloured paths, ropes,
// sliding gates and buckets add companions to it (CreateColoredPathState and SetCellValue are their hooks).
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/BaseCell.h"

namespace vorn {

class BoardSegment;
class BucketPath;
class ColoredPath;
class RopePath;
class SlidingGatePath;

class Path : public BaseCell {
  public:
    Weak<Object> path;                // the visible cell; scaled by the busy look
    Weak<SpriteRenderer> pathSprite;  // its picture; the alpha is animated
    Vector3 defaultScale{1, 1, 1};
    Vector3 animateScale{0.96f, 0.96f, 1};
    bool isAnimate = false;
    bool isFirstTime = true;
    Tween pathTween;
    // The obstacles of the cell; null when absent.
    Weak<ColoredPath> coloredPath;
    Weak<RopePath> ropePath;
    Weak<SlidingGatePath> slidingGatePath;
    Weak<BucketPath> bucketPath;

    // The two shades of the board's checker, by (x + y) parity.
    static constexpr const char* tileSprite = "art/board/path.svg";
    static constexpr const char* tileAltSprite = "art/board/path-alt.svg";

    void Init(const CellValue& value, Int2 idx, Vector3 position, bool effect) override;
    void SetCellValue() override;

    // Obstacles of a path, made from the catalogue's Path entry; each acts only when its flag is set.
    void CreateColoredPathState();
    void CreateRopePathState();
    void CreateSlidingGatePathState();
    void CreateBucketState();

    // The busy look on and off, called by the Vorn's controller as it marks and frees the cell.
    void AnimateColoredPath();
    void UnAnimateColoredPath();
    void Animate();
    void UnAnimate();
    // A dirty Vorn has moved up to this bucket: wash it. `segments` start at the end next to the bucket.
    void UnBucket(const std::vector<BoardSegment*>& segments);

  private:
    const PathCellValue& Value() const;
};

}  // namespace vorn
