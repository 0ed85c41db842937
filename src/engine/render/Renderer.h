#pragma once
// Draws textured quads through SDL's 2D renderer, on a window or on an off-screen surface. A frame is gathered
// first and drawn at its end, and only where it differs from the frame before: a frame in which nothing moved
// draws nothing, and one in which a little moved draws again only the rectangles around what moved.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace vorn {

// Which parts of a picture are wholly opaque, in blocks of 8 x 8 pixels. What an opaque picture covers on screen
// no change beneath it can show through, so a frame need not draw such a change again.
class Opacity {
  public:
    // Of a 32-bit surface with alpha; nullptr for any other.
    static std::shared_ptr<const Opacity> Of(const SDL_Surface* surface);
    // Whether every pixel of the rectangle (picture pixels, y down) is opaque.
    bool Opaque(const SDL_Rect& r) const;
    // The colour of a picture whose every pixel has the same (a flat shade), RGBA 8 bits each.
    std::optional<std::uint32_t> Flat() const { return flat; }

  private:
    static constexpr int kBlock = 8;
    int width = 0, height = 0, columns = 0, rows = 0;
    std::vector<bool> blocks;
    std::optional<std::uint32_t> flat;
};

// Moves the pixels of a w x h picture (rows down) into `to` as SDL's renderer turns it: mirrored across first when
// `mirrored`, then turned clockwise on screen by `quarterTurns` (0..3); `to` is h x w for an odd number of turns.
void TurnQuarters(const std::uint32_t* from, int w, int h, int quarterTurns, bool mirrored, std::uint32_t* to);
// Multiplies 32-bit pixels, alpha in the top byte and red in the next (in the lowest when `redLow`), by an RGBA
// tint (8 bits each), as SDL's renderer tints a picture copied unblended.
void TintPixels(std::uint32_t* pixels, size_t count, std::uint32_t tint, bool redLow);

class Renderer {
  public:
    // Takes no ownership of the SDL renderer, nor of `screen`, the surface a software renderer draws on when it
    // has no window (a window's own surface is found through SDL).
    explicit Renderer(SDL_Renderer* sdl, SDL_Surface* screen = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return sdl; }
    bool Software() const { return software; }
    // The drawing surface in pixels.
    Vector2 OutputSize() const;

    // Begins a frame on a background of `color`.
    void Clear(Color color);
    // A clip rectangle in screen pixels with y up (the engine's screen space) for what follows in the frame.
    void SetClip(std::optional<Rect> clip);
    // Draws the gathered frame where it differs from the last one drawn. The rectangles drawn again (pixels, y
    // down) are then in Changed(): none when the frame is as the last, the whole target when it was drawn whole.
    void Finish();
    const std::vector<SDL_Rect>& Changed() const { return state.changed; }
    // The next frame is drawn whole: the target lost its pixels (a new window surface), or is read.
    void Invalidate();
    // The next frame is the last one drawn again, whole, to be read (a picture taken): it makes no kept copy the
    // last one had not, so that its pixels are those of the frame as it was shown, and not of the frame after.
    void DrawAgainWhole();

    // What is drawn between BeginLayer and EndLayer is drawn at its own size into an off-screen picture the size
    // of what it holds, and that picture is drawn through `shownAs` (screen pixels, y up, to screen pixels): a
    // page that pops in is then rasterised, tinted and blended once, and only its picture is scaled each frame.
    // The layer keeps its pixels from frame to frame under `key` and draws again only what changed in it; it is
    // made anew when what it holds outgrows it. A layer begun within another (a card that bounces in a page that
    // pops in) is drawn into that one's picture, `shownAs` then mapping its own picture into the other's. The
    // picture is shown under the clip set when it began. A layer not drawn in a frame is freed.
    void BeginLayer(const void* key, const Matrix4& shownAs);
    void EndLayer();

    // A fresh name for a texture's pixels, never given twice in the life of the program.
    static std::uint64_t NewPixelsId();

    // Draws the `source` rectangle of the texture (texture pixels, y down) onto `local`, a rectangle in a local
    // space that `toScreen` maps to screen pixels (y up), tinted. `pixelsId`, when not 0, names the texture's
    // pixels (see NewPixelsId): then the software renderer keeps a copy scaled to the drawn size, tinted and
    // turned of what is drawn alike more than once, since its blending of a tinted, scaled or turned texture
    // takes several times as long as that of a plain one. An upright picture's edges snap to whole pixels each on
    // its own, so that the pieces of a sliced or tiled picture meet; with `wholeSize` its size is rounded once and
    // its centre snapped instead, so that the picture is drawn alike wherever it stands (the pieces of a Vorn).
    // `opacity`, when known, tells where the texture is opaque.
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& source, const Rect& local, const Matrix4& toScreen,
                     Color tint, std::uint64_t pixelsId = 0, bool wholeSize = false, const Opacity* opacity = nullptr);
    // A flat rectangle.
    void FillRect(const Rect& local, const Matrix4& toScreen, Color color);
    // Triangles in local space (three points a triangle), with texture coordinates 0..1 over `uvRect`.
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                       const Matrix4& toScreen, Color tint, std::uint64_t pixelsId = 0);

    // Pixels that their owner may let go while they are drawn only from kept copies (a large picture at rest):
    // a draw given no texture for pixels so named has `source` bring them back, and draws nothing without them.
    void SetPixelsSource(std::function<SDL_Texture*(std::uint64_t)> source) { pixelsSource = std::move(source); }
    // The frames gathered so far, and whether every draw of the pixels so named in the last of them came from
    // a kept copy (false when none drew them).
    int Frame() const { return frame; }
    bool DrawnFromCopiesOnly(std::uint64_t pixelsId) const;
    // The copies of these pixels drawn in the last frame stay, undrawn or over the budget, while `keep` holds
    // (their pixels let go, they are all there is of them); without it they go as any copy does.
    void KeepCopiesOf(std::uint64_t pixelsId, bool keep);
    // Between these, what is drawn is hidden (beneath an opaque screen, see Painter::SetCover): nothing is drawn or
    // kept for the frame, but its pictures count as drawn for their kept copies, so that these are ready as soon as
    // the screen is lifted, as when the hidden was drawn.
    // With `copyPixels` above 0, the hidden is what the screen will show when it is lifted (a scene just built
    // beneath it): its copies are made at once, at their first draw, up to about that many pixels read and
    // written in the frame (at least one copy); the rest are left for the next such frame.
    void BeginUnseen(long copyPixels = 0) {
        unseen = true;
        unseenAhead = copyPixels > 0;
        unseenBudget = copyPixels;
        unseenMade = unseenLeft = 0;
    }
    void EndUnseen() {
        unseen = false;
        unseenAhead = false;
        lastUnseen = frame;
    }
    // The frame of the last hidden draw, and the copies it left for later (see BeginUnseen).
    int LastUnseenFrame() const { return lastUnseen; }
    int UnseenCopiesLeft() const { return unseenLeft; }

    // The number of draw calls since the last Clear (for benchmarks).
    int DrawCalls() const { return drawCalls; }
    // The scaled copies kept, and their bytes.
    size_t ScaledCopies() const { return scaled.size(); }
    size_t ScaledBytes() const { return scaledBytes; }

  private:
    // One call to SDL, kept until the end of the frame and, without its texture, for the next frame to compare.
    struct Command {
        // Beneath: the kept picture of what lies beneath a layer drawn on the screen (see KeepBeneath). Scaled: a
        // layer's picture scaled and blended onto the screen by the renderer itself (see ScaleOver).
        enum class Kind : std::uint8_t { Fill, Copy, Turned, Triangles, Beneath, Scaled };
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;        // alive during its own frame only
        const SDL_Surface* surface = nullptr;  // a Scaled call's pixels, the same
        std::uint64_t pixels = 0;  // names the texture's pixels; 0: unnamed, unlike those of any other frame
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        bool mirrored = false;
        std::uint32_t tint = 0;  // RGBA, 8 bits each
        bool clipped = false;
        SDL_Rect clip{};
        size_t firstVertex = 0, vertexCount = 0;
        SDL_Rect bounds{};    // the pixels it may touch, clip and target included
        bool exact = false;   // drawn under a narrower clip, it gives the same pixels inside that clip
        bool opaque = false;  // every pixel of its bounds takes the texture's (or the fill's) colour
        bool layer = false;   // a layer's picture
        // A Scaled call's pixels that come out wholly opaque, whatever lies beneath them (screen pixels): what
        // is drawn before it need not be drawn there.
        SDL_Rect core{};
    };
    bool Same(const Command& now, const Command& before) const;
    // This frame's calls are the last frame's, one for one.
    bool SameCallsAsLast() const;
    static size_t Hash(const Command& c);
    void Record(Command command);
    // The rectangles where this frame differs from the last one, or false when it must be drawn whole.
    bool Differences(std::vector<SDL_Rect>& rects) const;
    void Issue(const Command& c, const SDL_Rect* within);
    // The surface drawn on now, when SDL draws on the CPU onto one this renderer may blend into itself, else null.
    SDL_Surface* TargetSurface() const;
    void UseClip(const SDL_Rect* clip);
    // Draws the gathered calls onto the current target where they differ from the last ones, filling `changed`;
    // the rectangles of `alsoChanged` are drawn again too.
    void DrawGathered();
    // A place that a call covers opaquely (screen pixels), and the call's index: what is drawn before it there is
    // never seen.
    struct Hiding {
        SDL_Rect rect;
        size_t from;
    };
    // Draws the gathered call `n` within `within` (the whole target when null), but where a call drawn after it
    // covers it opaquely (a popping page's picture, a page's flat panel, the cards that bounce over either).
    void IssueUncovered(size_t n, const SDL_Rect* within);
    // While a layer's picture is drawn on the screen with the software renderer (a page that pops in), what the
    // frame draws before it, but for the flat fills just before it (the page's dimmed backdrop as it fades), is
    // kept as a picture of its own: drawn again only where it changes, and copied onto the screen where the layer
    // or the fills changed. The layer's picture changes size every frame, and the scene beneath it would
    // otherwise be drawn again whole with it, though little of it moves.
    void KeepBeneath();

    // What is drawn on a target from frame to frame: this frame's calls and the last drawn frame's, with their
    // triangles, backgrounds and target sizes, whether the next is drawn whole, the rectangles drawn again, and
    // the clip of what is gathered now. The screen has one, and so has each layer's picture.
    struct FrameState {
        std::vector<Command> commands, previous;
        std::vector<SDL_Vertex> vertices, previousVertices;
        std::uint32_t background = 0, previousBackground = 0;
        int previousWidth = -1, previousHeight = -1;
        bool whole = true;
        std::vector<SDL_Rect> changed;
        std::optional<SDL_Rect> clipRect;
    };
    // A layer's pixels and the state of its frames, swapped with the renderer's own while it is drawn.
    struct Layer {
        SDL_Texture* target = nullptr;  // drawn on: colours multiplied by their alpha, as blending leaves them
        // The same pixels with plain colours, as every picture has them: a texture, or with the software renderer
        // a surface, which is scaled here into `scaled` at the size drawn. With the software renderer drawing
        // on a surface of 8-bit channels, `own`: the surface keeps the colours multiplied by their alpha, in the
        // screen's order of channels, and is scaled and blended onto the screen in one pass (see ScaleOver).
        SDL_Texture* shown = nullptr;
        SDL_Surface* plain = nullptr;
        bool own = false;
        SDL_Texture* scaled = nullptr;
        std::uint64_t pixels = 0;
        // What `scaled` holds: the part of the pixels named `pixels`, at that size, under this name.
        std::uint64_t scaledFrom = 0, scaledPixels = 0;
        SDL_Rect scaledPart{};
        int scaledWidth = 0, scaledHeight = 0;
        int lastFrame = 0;
        Matrix4 shownAs{1};
        FrameState state;
        // A rectangle of the picture (its own pixels) that is wholly opaque: the largest opaque call drawn in it.
        SDL_Rect opaque{};
        // The part of the target the picture holds: its pixels are those of this rectangle, from its corner.
        SDL_Rect box{};
        Layer* outer = nullptr;        // the layer it is drawn into while it is gathered, or none
        std::optional<SDL_Rect> clip;  // the clip its picture is shown under
    };
    void SwapFrame(Layer& layer);
    // Draws the layer's picture of `part` (its own pixels) through its `shownAs`.
    void DrawLayer(Layer& layer, const SDL_Rect& part);
    static void FreeLayer(Layer& layer);
    void DropUnusedLayers();

    // The drawn size of a part of a picture.
    struct ScaledKey {
        std::uint64_t pixelsId;
        int x, y, w, h, width, height;
        std::uint32_t tint;    // RGBA, 8 bits each
        int quarterTurns = 0;  // 0..3, after a mirror when `mirrored`
        bool mirrored = false;
        bool operator==(const ScaledKey&) const = default;
        bool Turned() const { return quarterTurns != 0 || mirrored; }
        // The copy's size: the drawn size, across when turned a quarter either way.
        int BoxWidth() const { return quarterTurns % 2 ? height : width; }
        int BoxHeight() const { return quarterTurns % 2 ? width : height; }
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t pixels = 0;
        int lastFrame = 0;
        bool opaque = false;
        bool kept = false;  // see KeepCopiesOf
        // A large copy of one opaque shade (the middle of a framed panel, stretched) keeps only that shade, RGBA:
        // filled, it gives the same pixels.
        std::optional<std::uint32_t> flat;
        bool Made() const { return texture || flat; }
    };
    // How long a copy (or the sight of a draw that may get one) lasts undrawn, and the most all copies may take.
    static constexpr int kKeepFrames = 30;
    static constexpr size_t kCopyBudget = 32u << 20;
    // The copy at that size, tint and turn once it has been asked for twice within kKeepFrames, else nullptr.
    const ScaledCopy* Scaled(SDL_Texture* texture, const ScaledKey& key, const Opacity* opacity);
    // Makes the copy of a picture kept at its own size, tinted and turned by quarters, into `made`, the current
    // target; false when it is left to SDL.
    bool UprightCopy(SDL_Texture* texture, const SDL_Rect& src, const ScaledKey& key, SDL_Texture* made);
    // Makes the copy of a picture scaled and tinted, upright, into `made`, the current target: scaled plain by SDL
    // and tinted by the game. False when it is left to SDL.
    bool TintedScaledCopy(SDL_Texture* texture, const SDL_Rect& src, const ScaledKey& key, SDL_Texture* made);
    void DropUnusedCopies();
    // The texture to draw of pixels so named: `texture`, or when their owner let them go, brought back.
    SDL_Texture* Pixels(SDL_Texture* texture, std::uint64_t pixelsId);
    // Notes a draw of the pixels so named in this frame, from a kept copy or not.
    void NoteSource(std::uint64_t pixelsId, bool fromCopy);

    SDL_Renderer* sdl;
    SDL_Surface* screen;
    SDL_Texture* white = nullptr;
    bool software = false;
    int drawCalls = 0;
    float height = 0;
    int width = 0;
    int frame = 0;
    bool again = false, drawingAgain = false;  // the next frame, and this one, are drawn again (DrawAgainWhole)
    bool unseen = false;                       // see BeginUnseen
    bool unseenAhead = false;                  // a hidden draw makes its copies ahead, within:
    long unseenBudget = 0;                     // the pixels it may still copy in this frame
    int unseenMade = 0, unseenLeft = 0, lastUnseen = -1;
    // The frame state of what is drawn on now: the screen's, or a layer's while it is drawn.
    FrameState state;
    // The clip SDL holds while a frame is drawn.
    bool sdlClipped = false;
    SDL_Rect sdlClip{};
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled;
    size_t scaledBytes = 0;
    std::function<SDL_Texture*(std::uint64_t)> pixelsSource;
    std::unordered_map<std::uint64_t, bool> sources;  // the pixels drawn in this frame: only from copies?
    std::unordered_map<const void*, Layer> layers;
    Layer* drawingLayer = nullptr;
    // What lies beneath the layer drawn on the screen (its `target` only), and where it changed this frame.
    Layer beneath;
    std::vector<SDL_Rect> alsoChanged;
    // While the picture beneath is drawn: the part of it the layer's picture hides this frame, where a change
    // need not be drawn yet; and the parts of it not drawn again so, which are drawn once they show.
    std::optional<SDL_Rect> hiddenBeneath;
    std::vector<SDL_Rect> staleBeneath;
    // The screen's frame drawn now is the one a page comes to rest in, drawing beneath it from the kept picture.
    bool restingOnBeneath = false;
    // The places hidden in the frame drawn now (see IssueUncovered), and room for the pieces a call is cut into.
    std::vector<Hiding> hidings;
    std::vector<SDL_Rect> pieces, piecesLeft;
};

}  // namespace vorn
