#pragma once
// The looks of the board: the cell templates of the catalogue and the board object with its frame.
#include <memory>

#include "level/Cell.h"

namespace vorn {

class MapManager;

// The catalogue with every cell and companion template built so far and the full block tiling table.
std::shared_ptr<Cell> MakeCellCatalogue();

// A board under `parent` (the scene's root when null): the MapManager with its cell root, its frame and the
// catalogue. Its object stands at the origin; one cell is one world unit.
MapManager& BoardView(Object* parent = nullptr);

namespace cellviews {
Object& PathView(Object& parent);
Object& BlockView(Object& parent);
Object& HoleView(Object& parent);
Object& FrozenHoleView(Object& parent);
Object& MultiHoleView(Object& parent);
Object& PermanentHoleView(Object& parent);
Object& StoneWallView(Object& parent);
Object& ColoredStoneView(Object& parent);
Object& ColoredPathView(Object& parent);
Object& RopePathView(Object& parent);
Object& BucketPathView(Object& parent);
Object& SlidingGatePathView(Object& parent);
Object& CrateView(Object& parent);
Object& MovableBoxView(Object& parent);
}  // namespace cellviews

}  // namespace vorn
