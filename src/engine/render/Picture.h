#pragma once
// How a picture fills a rectangle: stretched, nine-sliced, tiled or partly filled.
#include <string>

#include "engine/render/Drawable.h"

namespace vorn {

enum class DrawMode { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

struct PictureStyle {
    DrawMode mode = DrawMode::Simple;
    bool preserveAspect = false;
    // Sliced and tiled: local units per picture unit, for the borders and the tile.
    float unitScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Rasterised at the size it is drawn, not at the nearest of the shared steps: pictures that overlap their
    // neighbours at any quarter turn (a Vorn's pieces) then meet to the pixel, since a picture scaled again is not
    // the mirror image of itself turned.
    bool exactSize = false;
    // Each edge snaps to its nearest whole pixel on its own, as the pieces of a sliced picture do, instead of the
    // picture keeping one rounded size wherever it stands: pictures that meet their neighbours edge to edge on a grid
    // whose pitch is not a whole number of pixels (the board's joined blocks) then leave no seam between them.
    bool snapEdges = false;
};

// Draws the picture at `path` into `local` (a rectangle of the space that `toScreen` maps to the screen).
void DrawPicture(DrawContext& context, const std::string& path, const Rect& local, const Matrix4& toScreen, Color tint,
                 const PictureStyle& style);

}  // namespace vorn
