#pragma once
// Gathers what a frame shows, in drawing order: the world by sorting layer and order through the main camera,
// then each canvas by its layer and order, its elements in hierarchy order. The same order, reversed, is what
// the pointer hits.
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"

namespace vorn {

class Painter {
  public:
    struct RaycastItem {
        Graphic* graphic;
        std::optional<Rect> clip;
    };

    // Fits the canvases to the screen, lays the interface out and gathers the lists.
    void Collect();
    void Draw(Renderer& renderer);
    // The frame (Time::frameCount) last drawn, or -1.
    long DrawnFrame() const { return drawnFrame; }
    // Top first: what covers the screen point. Only elements that take the pointer.
    const std::vector<RaycastItem>& RaycastOrder() const { return raycast; }
    size_t ItemCount() const { return world.size() + ui.size(); }

  private:
    struct Item {
        Drawable* drawable;
        std::optional<Rect> clip;
        float alpha;
        int layer, order, sequence;
        bool inCanvas;
        int asOne = -1;  // the object drawn as one picture that holds it (index in `asOne`), or -1
    };
    // An object drawn as one picture while it is scaled (see CanvasGroup::drawnAsOne).
    struct AsOne {
        Object* object;
        Matrix4 toRest;  // from the screen as drawn to the screen as the object would be at its own size
    };
    struct CanvasBatch {
        Canvas* canvas;
        std::optional<Rect> clip;
        float alpha;
        bool blocks;
        int layer, order, sequence;
    };
    void GatherWorld(Object& object, std::optional<Rect> clip, const Matrix4& toScreen);
    void GatherCanvas(Object& object, std::optional<Rect> clip, float alpha, bool blocks, bool top);

    std::vector<Item> world, ui;
    std::vector<AsOne> asOne;
    int gatheringAsOne = -1;
    std::vector<CanvasBatch> canvases;
    std::vector<RaycastItem> raycast;
    std::vector<RaycastItem> canvasHits;  // of the canvas being gathered, in drawing order
    // Kept from frame to frame for their room: the hits of each canvas, the range of `ui` of each, the canvases
    // in drawing order, and the interface's items in that order.
    std::vector<std::vector<RaycastItem>> hitsPerCanvas;
    std::vector<std::pair<size_t, size_t>> spans;
    std::vector<size_t> order;
    std::vector<Item> sorted;
    int sequence = 0;
    long drawnFrame = -1;
};

}  // namespace vorn
