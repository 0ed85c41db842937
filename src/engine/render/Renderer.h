#pragma once
// Draws textured quads through SDL's 2D renderer, on a window or on an off-screen surface.
#include <SDL.h>

#include <optional>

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

    // Draws the `source` rectangle of the texture (texture pixels, y down) onto `local`, a rectangle in a local
    // space that `toScreen` maps to screen pixels (y up), tinted.
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& source, const Rect& local, const Matrix4& toScreen,
                     Color tint);
    // A flat rectangle.
    void FillRect(const Rect& local, const Matrix4& toScreen, Color color);
    // Triangles in local space (three points a triangle), with texture coordinates 0..1 over `uvRect`.
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                       const Matrix4& toScreen, Color tint);

    // The number of draw calls since the last Clear (for benchmarks).
    int DrawCalls() const { return drawCalls; }

  private:
    SDL_Renderer* sdl;
    SDL_Texture* white = nullptr;
    int drawCalls = 0;
    float height = 0;
};

}  // namespace vorn
