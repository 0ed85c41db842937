#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorn {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Vector2 Apply(const Matrix4& m, float x, float y) {
    glm::vec4 p = m * glm::vec4(x, y, 0, 1);
    return {p.x, p.y};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl(sdl) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Uint32 pixel = 0xFFFFFFFF;
    white = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white) {
        SDL_UpdateTexture(white, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
}

Renderer::~Renderer() {
    for (auto& [key, copy] : scaled)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    if (white) SDL_DestroyTexture(white);
}

size_t Renderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<std::uint64_t>()(k.pixelsId);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.quarterTurns * 2 + k.mirrored})
        h = h * 1000003u ^ static_cast<size_t>(v);
    return h * 1000003u ^ k.tint;
}

std::uint64_t Renderer::NewPixelsId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Scaling in SDL's software renderer blends through a temporary surface at every draw, and a tint takes its
// general per-pixel path: each several times slower than blending a plain picture at its size. Most pictures keep
// their size and tint from frame to frame, so the copy is made once: the pixels scaled and multiplied by the tint,
// alpha included, with no blending.
SDL_Texture* Renderer::Scaled(SDL_Texture* texture, const ScaledKey& key) {
    constexpr long kLargest = 1024 * 1024;
    if (static_cast<long>(key.width) * key.height > kLargest) return nullptr;
    auto [it, fresh] = scaled.try_emplace(key);
    ScaledCopy& copy = it->second;
    bool steady = !fresh && copy.lastFrame >= frame - kKeepFrames;
    copy.lastFrame = frame;
    if (copy.texture || !steady) return copy.texture;
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    const int boxWidth = key.BoxWidth(), boxHeight = key.BoxHeight();
    SDL_Texture* made = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, boxWidth, boxHeight);
    if (!made) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(sdl);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetRenderTarget(sdl, made);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the pixels as they are, alpha included
    SDL_SetTextureColorMod(texture, key.tint >> 24, (key.tint >> 16) & 0xFF, (key.tint >> 8) & 0xFF);
    SDL_SetTextureAlphaMod(texture, key.tint & 0xFF);
    SDL_Rect src{key.x, key.y, key.w, key.h};
    if (!key.Turned()) {
        SDL_RenderCopy(sdl, texture, &src, nullptr);
    } else {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        SDL_Rect inside{(boxWidth - key.width) / 2, (boxHeight - key.height) / 2, key.width, key.height};
        SDL_RenderCopyEx(sdl, texture, &src, &inside, 90.0 * key.quarterTurns, nullptr,
                         key.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(sdl, target);  // back on the screen, its viewport and clip restored
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    copy.texture = made;
    scaledBytes += static_cast<size_t>(boxWidth) * boxHeight * 4;
    return made;
}

// A copy lives while its picture is drawn at that size, tint and turn now and then (the frames of the Vorns'
// animations come back again and again), within a budget; what is least recently drawn goes first.
void Renderer::DropUnusedCopies() {
    int keepFrom = frame - kKeepFrames;
    if (scaledBytes > kCopyBudget) {
        std::vector<int> frames;
        for (const auto& [key, copy] : scaled)
            if (copy.texture) frames.push_back(copy.lastFrame);
        std::sort(frames.begin(), frames.end());
        if (!frames.empty()) keepFrom = std::max(keepFrom, frames[frames.size() / 2]);  // the older half
    }
    for (auto it = scaled.begin(); it != scaled.end();) {
        if (it->second.lastFrame >= keepFrom) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            SDL_DestroyTexture(it->second.texture);
            scaledBytes -= static_cast<size_t>(it->first.BoxWidth()) * it->first.BoxHeight() * 4;
        }
        it = scaled.erase(it);
    }
}

Vector2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::Clear(Color color) {
    height = OutputSize().y;
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(sdl);
    drawCalls = 0;
    clipRect.reset();
    ++frame;
    DropUnusedCopies();
}

void Renderer::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(sdl, nullptr);
        clipRect.reset();
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height - clip->YMax())),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};  // an empty clip shows nothing
    SDL_RenderSetClipRect(sdl, &r);
    clipRect = r;
}

void Renderer::DrawTexture(SDL_Texture* texture, const SDL_FRect& source, const Rect& local, const Matrix4& toScreen,
                           Color tint, std::uint64_t pixelsId, bool wholeSize) {
    if (!texture || tint.a <= 0 || local.width == 0 || local.height == 0) return;
    if (height == 0) height = OutputSize().y;
    Vector2 origin = Apply(toScreen, local.x, local.y);
    Vector2 ax = Apply(toScreen, local.XMax(), local.y) - origin;  // the local x edge on screen
    Vector2 ay = Apply(toScreen, local.x, local.YMax()) - origin;  // the local y edge on screen
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
    if (src.w <= 0 || src.h <= 0) return;
    ++drawCalls;
    const std::uint32_t packed = static_cast<std::uint32_t>(Channel(tint.r)) << 24 |
                                 static_cast<std::uint32_t>(Channel(tint.g)) << 16 |
                                 static_cast<std::uint32_t>(Channel(tint.b)) << 8 | Channel(tint.a);
    constexpr float kFlat = 1e-3f;
    if (std::abs(ax.y) < kFlat && std::abs(ay.x) < kFlat && ax.x > 0 && ay.y > 0) {
        // Edges snap to whole pixels, each on its own, so that the pieces of a sliced picture meet without a seam.
        float x0 = std::round(origin.x), x1 = std::round(origin.x + ax.x);
        float y0 = std::round(height - origin.y - ay.y), y1 = std::round(height - origin.y);
        if (wholeSize) {
            // One size wherever the picture stands: pictures that overlap their neighbours (a Vorn's pieces) would
            // otherwise be scaled a pixel apart and meet with a step.
            const float w = std::round(ax.x), h = std::round(ay.y);
            x0 = std::round(origin.x + (ax.x - w) / 2), x1 = x0 + w;
            y0 = std::round(height - origin.y - ay.y + (ay.y - h) / 2), y1 = y0 + h;
        }
        if (x1 <= x0 || y1 <= y0) return;
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (clipRect && (x1 <= clipRect->x || x0 >= clipRect->x + clipRect->w || y1 <= clipRect->y ||
                         y0 >= clipRect->y + clipRect->h))
            return;  // scrolled out of its list
        if (texture == white && software) {
            // A flat colour: SDL fills it directly, where a stretched texture would take the slow way.
            SDL_SetRenderDrawColor(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
            SDL_RenderFillRectF(sdl, &dst);
            return;
        }
        int drawnWidth = static_cast<int>(dst.w), drawnHeight = static_cast<int>(dst.h);
        if (software && pixelsId && (drawnWidth != src.w || drawnHeight != src.h || packed != 0xFFFFFFFFu)) {
            ScaledKey key{pixelsId, src.x, src.y, src.w, src.h, drawnWidth, drawnHeight, packed};
            if (SDL_Texture* copy = Scaled(texture, key)) {
                SDL_RenderCopyF(sdl, copy, nullptr, &dst);  // the tint is in its pixels
                return;
            }
        }
        SDL_RenderCopyF(sdl, texture, &src, &dst);
        return;
    }
    // Rotated or mirrored: SDL mirrors first and then turns about the centre.
    float det = ax.x * ay.y - ax.y * ay.x;
    bool mirrored = det < 0;
    float angle = mirrored ? std::atan2(-ax.y, -ax.x) : std::atan2(ax.y, ax.x);
    float w = glm::length(ax), h = glm::length(ay);
    Vector2 center = origin + (ax + ay) * 0.5f;
    double degrees = -glm::degrees(angle);
    long quarter = std::lround(degrees / 90);
    if (software && pixelsId && std::abs(degrees - 90.0 * quarter) < 0.01) {
        // Quarter turns and mirrors (the Vorns' pieces on the board) are kept turned, as sizes and tints are.
        int drawnWidth = static_cast<int>(std::lround(w)), drawnHeight = static_cast<int>(std::lround(h));
        ScaledKey key{pixelsId, src.x, src.y, src.w, src.h, drawnWidth, drawnHeight, packed};
        key.quarterTurns = static_cast<int>((quarter % 4 + 4) % 4);
        key.mirrored = mirrored;
        float boxWidth = static_cast<float>(key.BoxWidth()), boxHeight = static_cast<float>(key.BoxHeight());
        SDL_FRect box{std::round(center.x - boxWidth / 2), std::round(height - center.y - boxHeight / 2), boxWidth,
                      boxHeight};
        if (drawnWidth > 0 && drawnHeight > 0)
            if (SDL_Texture* copy = Scaled(texture, key)) {
                SDL_RenderCopyF(sdl, copy, nullptr, &box);
                return;
            }
    }
    SDL_FRect dst{center.x - w / 2, height - center.y - h / 2, w, h};
    SDL_RenderCopyExF(sdl, texture, &src, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::FillRect(const Rect& local, const Matrix4& toScreen, Color color) {
    DrawTexture(white, {0, 0, 1, 1}, local, toScreen, color);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                             const Matrix4& toScreen, Color tint) {
    if (points.size() < 3 || tint.a <= 0) return;
    if (height == 0) height = OutputSize().y;
    std::vector<SDL_Vertex> vertices(points.size());
    SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 p = Apply(toScreen, points[i].x, points[i].y);
        vertices[i].position = {p.x, height - p.y};
        vertices[i].color = color;
        vertices[i].tex_coord = i < uvs.size() ? SDL_FPoint{uvs[i].x, uvs[i].y} : SDL_FPoint{0, 0};
    }
    ++drawCalls;
    SDL_RenderGeometry(sdl, texture ? texture : white, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace vorn
