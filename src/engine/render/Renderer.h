#pragma once
// Draws textured quads through SDL's 2D renderer, on a window or on an off-screen surface.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace vorn {

class Renderer {
  public:
    // Takes no ownership of the SDL renderer.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return sdl; }
    // The drawing surface in pixels.
    Vector2 OutputSize() const;

    void Clear(Color color);
    // A clip rectangle in screen pixels with y up (the engine's screen space); nothing clears it.
    void SetClip(std::optional<Rect> clip);

    // A fresh name for a texture's pixels, never given twice in the life of the program.
    static std::uint64_t NewPixelsId();

    // Draws the `source` rectangle of the texture (texture pixels, y down) onto `local`, a rectangle in a local
    // space that `toScreen` maps to screen pixels (y up), tinted. `pixelsId`, when not 0, names the texture's
    // pixels (see NewPixelsId): then the software renderer keeps a copy scaled to the drawn size, tinted and
    // turned of what is drawn alike more than once, since its blending of a tinted, scaled or turned texture
    // takes several times as long as that of a plain one. An upright picture's edges snap to whole pixels each on
    // its own, so that the pieces of a sliced or tiled picture meet; with `wholeSize` its size is rounded once and
    // its centre snapped instead, so that the picture is drawn alike wherever it stands (the pieces of a Vorn).
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& source, const Rect& local, const Matrix4& toScreen,
                     Color tint, std::uint64_t pixelsId = 0, bool wholeSize = false);
    // A flat rectangle.
    void FillRect(const Rect& local, const Matrix4& toScreen, Color color);
    // Triangles in local space (three points a triangle), with texture coordinates 0..1 over `uvRect`.
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                       const Matrix4& toScreen, Color tint);

    // The number of draw calls since the last Clear (for benchmarks).
    int DrawCalls() const { return drawCalls; }
    // The scaled copies kept, and their bytes.
    size_t ScaledCopies() const { return scaled.size(); }
    size_t ScaledBytes() const { return scaledBytes; }

  private:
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
        int lastFrame = 0;
    };
    // How long a copy (or the sight of a draw that may get one) lasts undrawn, and the most all copies may take.
    static constexpr int kKeepFrames = 30;
    static constexpr size_t kCopyBudget = 32u << 20;
    // The copy at that size, tint and turn once it has been asked for twice within kKeepFrames, else nullptr.
    SDL_Texture* Scaled(SDL_Texture* texture, const ScaledKey& key);
    void DropUnusedCopies();

    SDL_Renderer* sdl;
    SDL_Texture* white = nullptr;
    bool software = false;
    int drawCalls = 0;
    float height = 0;
    std::optional<SDL_Rect> clipRect;
    int frame = 0;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled;
    size_t scaledBytes = 0;
};

}  // namespace vorn
