#pragma once
// Gathers what a frame shows, in drawing order: the world by sorting layer and order through the main camera,
// then each canvas by its layer and order, its elements in hierarchy order. The same order, reversed, is what
// the pointer hits.
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Weak.h"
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

    // Keeps an interface object off the screen until all it would draw at its own size is ready: each Prepare asks
    // its pictures ahead (rasterised on worker threads) and renders a share of its texts, and in the frame all of
    // it is ready `ready` is called and the object is drawn. Meanwhile it takes the pointer as if shown. An object
    // that goes away first is forgotten.
    void HoldUntilReady(Object& object, std::function<void()> ready);
    // A hidden part of a page that a tap may show while the page pops in (the explanation behind its button): while
    // a page that holds it is held, it is got ready as if shown, and the page waits for it too. Its texts are then
    // not rendered in the frame it shows in, when the page's picture is drawn again and scaled.
    void ReadyAlong(Object& hidden);
    // Called once a frame after Collect: moves the held objects on.
    void Prepare(Renderer& renderer);
    // Gets ready, drawing nothing, all the frame would draw outside `except` (a screen lifted off a scene that has
    // just been built); true when all of it is.
    bool PrepareShown(Renderer& renderer, const Object* except);
    // An interface object that, while shown, covers the whole screen with an opaque picture first (the loading
    // screen): what is beneath it is not drawn at all; nullptr for none.
    void SetCover(Object* cover) { this->cover = Weak<Object>(cover); }
    // The next frame's draw beneath the cover, if there is one, makes the kept copies of what it hides at once,
    // up to about that many pixels (see Renderer::BeginUnseen): what is beneath is what the screen shows when the
    // cover is lifted.
    void CopyUnderCover(long pixels) { coverCopyPixels = pixels; }
    // The next frame's draw does not go over what the cover hides at all (a frame already full of other work).
    void LeaveUnderCover() { coverCopyPixels = -1; }
    // In this frame (Time::frameCount) `object` is gone over unseen instead of drawn, and the kept copies of its
    // pictures are made at once, up to about that many pixels (see Renderer::BeginUnseen): a screen shown in the
    // frame after (the loading screen) is then drawn from them, as it is drawn at rest. It is no cover meanwhile.
    void GoOverFirst(Object& object, long copyPixels);
    // Text pixels rendered ahead per frame for a scene got ready: some one or two milliseconds' work.
    static constexpr long kTextPixelsPerFrame = 60000;
    // For a held page, counted in pixels and in what new glyphs cost beside them (see Label): about a
    // millisecond's work, so that its frames stay light as it waits.
    static constexpr long kHeldTextPerFrame = 150000;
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
        int asOne = -1;       // the object drawn as one picture that holds it (index in `asOne`), or -1
        int hold = -1;        // the held object it belongs to (index in `holds`), or -1
        bool hidden = false;  // under a hidden part got ready along with its held object: prepared, never drawn
    };
    struct Hold {
        Weak<Object> object;
        std::function<void()> ready;
        bool gathered = false;  // met by the last Collect: what it draws is known
        int passes = 0;
        std::vector<Object*> hiddenParts;  // met by the last Collect (see ReadyAlong)
        bool hiddenReady = false;          // in this pass: what shows is ready, and the hidden parts are got ready
    };
    // A held object is shown after this many passes whatever is still not ready (texts that change every frame).
    static constexpr int kMostHeldPasses = 20;
    // An object drawn as one picture while it is scaled (see CanvasGroup::drawnAsOne).
    // One such object may hold others (a page that pops in, and a card in it that bounces): each is drawn into
    // its own picture at its own size, and that picture into the picture of the one that holds it.
    struct AsOne {
        Object* object;
        // From the screen as drawn to the screen as the object, and every one that holds it, would be at its
        // own size.
        Matrix4 toRest;
        int outer = -1;  // the one that holds it, or -1
        // The clip it was gathered under (screen as drawn): its picture is shown under it, and its elements
        // gathered under no narrower one are drawn into that picture unclipped.
        std::optional<Rect> clip;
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
    // A clip gathered on the screen as drawn, on the screen as the object drawn as one (index in `asOne`) and
    // those that hold it would be at their own sizes.
    std::optional<Rect> AtRest(std::optional<Rect> clip, int one) const;
    // An item's matrix from its canvas's world (or the world) to the screen as it is drawn.
    Matrix4 ToScreen(const Item& item) const;
    void PrepareItem(const Item& item, DrawContext& context) const;
    // Goes over what the held objects that are now ready draw, drawing nothing, as their first frame will draw it:
    // the copies their pictures are drawn from are then made in that frame, and their first picture is drawn
    // from them, where it would otherwise be drawn from the pictures themselves and drawn again from the copies in
    // the frame after.
    void GoOverUnseen(Renderer& renderer, const std::vector<size_t>& ready);

    std::vector<Item> world, ui;
    Matrix4 worldToScreen{1};  // the main camera's, as the lists were gathered
    std::vector<Item> held;    // gathered under held objects: prepared, not drawn
    std::vector<Hold> holds;
    int gatheringHold = -1;
    std::vector<Weak<Object>> along;  // see ReadyAlong
    bool gatheringHidden = false;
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
    Weak<Object> cover;
    long coverCopyPixels = 0;
    Weak<Object> first;  // see GoOverFirst
    long firstFrame = -1, firstCopyPixels = 0;
};

}  // namespace vorn
