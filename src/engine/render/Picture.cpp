/*
 * Draws a picture into a rectangle: stretched, nine-sliced, tiled or partly filled. DrawPicture
 * turns away what cannot show, applies the canvas alpha, looks up the picture's info and chooses
 * one of three helpers. Each helper works out the scale on screen, asks the texture cache for a
 * raster and lets Prepared decide whether to go on to the renderer. A preparing pass takes the
 * same path up to that point, so it asks for the rasters that drawing would use. Local space has y
 * upwards and texture rows run downwards, hence the flipped vertical coordinates throughout.
 */
#include "engine/render/Picture.h"

#include <cmath>
#include <numbers>

#include "engine/render/TextureCache.h"

namespace vorn {
namespace {

Ask AskFor(const DrawContext& context) {
    return context.preparing ? Ask::Ahead : Ask::Now;
}

// True when there is nothing to draw: no raster, or a pass that only gets pictures ready. A picture still unseen
// (about to fade in) is asked ahead but holds nothing back: should it show before its worker is done, its draw
// waits for that worker.
bool Prepared(DrawContext& context, const RasterTexture& raster, const Color& tint) {
    if (!context.preparing) return raster.Empty();
    if (raster.pending && tint.a > 0) ++context.preparing->unready;
    return true;
}

void DrawSimple(DrawContext& context, const std::string& path, Rect local, const Matrix4& toScreen, Color tint,
                const PictureStyle& style, const SvgInfo& info) {
    float ppu = context.PixelsPerUnit(toScreen);
    if (style.preserveAspect) {
        float aspect = info.width / info.height;
        // The rectangle shrinks along its longer side and stays centred: a picture twice as wide
        // as high in 300 by 100 becomes 200 wide, moved in by 50.
        if (local.width / local.height > aspect) {
            float w = local.height * aspect;
            local.x += (local.width - w) / 2;
            local.width = w;
        } else {
            float h = local.width / aspect;
            local.y += (local.height - h) / 2;
            local.height = h;
        }
    }
    const float pixelWidth = std::abs(local.width) * ppu, pixelHeight = std::abs(local.height) * ppu;
    // A filled picture at full amount is drawn as a simple one, in a single call. Only whole
    // pictures may ask for the exact size; a partial fill uses the shared sizes.
    const bool whole = style.mode != DrawMode::Filled || style.fillAmount >= 1;
    const Ask ask = AskFor(context);
    RasterTexture raster = style.exactSize && whole
                               ? TextureCache::Instance().GetExact(path, pixelWidth, pixelHeight, ask)
                               : TextureCache::Instance().Get(path, pixelWidth, pixelHeight, ask);
    if (Prepared(context, raster, tint)) return;
    // Source coordinates come from the raster received, whose size may differ from the one asked
    // for.
    float w = static_cast<float>(raster.width), h = static_cast<float>(raster.height);
    if (whole) {
        context.renderer.DrawTexture(raster.texture, {0, 0, w, h}, local, toScreen, tint, raster.id, !style.snapEdges,
                                     raster.opacity.get());
        return;
    }
    float amount = std::clamp(style.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (style.fillMethod == FillMethod::Horizontal) {
        Rect part = local;
        part.width = local.width * amount;
        float sx = 0, sw = w * amount;
        // Rectangle and source are cut alike, so the picture is uncovered rather than squeezed: a
        // quarter from the right of a raster 200 wide takes columns 150 to 200.
        if (style.fillOrigin == 1) part.x = local.XMax() - part.width, sx = w - sw;
        context.renderer.DrawTexture(raster.texture, {sx, 0, sw, h}, part, toScreen, tint, raster.id, false,
                                     raster.opacity.get());
    } else if (style.fillMethod == FillMethod::Vertical) {
        Rect part = local;
        part.height = local.height * amount;
        // A quarter from the bottom of 80 rows takes rows 60 to 80; from the top, the source
        // starts at row 0 instead.
        float sy = h - h * amount, sh = h * amount;  // texture rows run downwards
        if (style.fillOrigin == 1) part.y = local.YMax() - part.height, sy = 0;
        context.renderer.DrawTexture(raster.texture, {0, sy, w, sh}, part, toScreen, tint, raster.id, false,
                                     raster.opacity.get());
    } else {
        // A fan of thin triangles from the centre, starting at the origin side.
        constexpr float kPi = std::numbers::pi_v<float>;
        float start = std::array<float, 4>{-kPi / 2, 0, kPi / 2, kPi}[std::clamp(style.fillOrigin, 0, 3)];
        // With y upwards a growing angle turns anticlockwise, so a clockwise fill sweeps
        // negatively.
        float sweep = 2 * kPi * amount * (style.fillClockwise ? -1 : 1);
        int steps = std::max(3, static_cast<int>(64 * amount));
        std::vector<Vector2> points, uvs;
        Vector2 c{local.x + local.width / 2, local.y + local.height / 2};
        auto at = [&](float angle) {
            // The point on the rectangle's edge in that direction, and its texture coordinate.
            float dx = std::cos(angle), dy = std::sin(angle);
            // Dividing by the larger part pushes the point from the circle out to the square: at
            // 45 degrees both become 0.5, the corner. The larger part of a unit direction is at
            // least about 0.7, so this never divides by zero.
            float t = 1 / std::max(std::abs(dx), std::abs(dy));
            Vector2 unit{dx * t * 0.5f, dy * t * 0.5f};  // -0.5..0.5 on the square
            points.push_back({c.x + unit.x * local.width, c.y + unit.y * local.height});
            uvs.push_back({0.5f + unit.x, 0.5f - unit.y});
        };
        // Triangles share no vertices, so each one adds the centre and two edge points. Its second
        // angle is computed as the next one's first, which leaves no gap between them.
        for (int i = 0; i < steps; ++i) {
            points.push_back(c);
            uvs.push_back({0.5f, 0.5f});
            at(start + sweep * i / steps);
            at(start + sweep * (i + 1) / steps);
        }
        context.renderer.DrawTriangles(raster.texture, points, uvs, toScreen, tint, raster.id);
    }
}

void DrawSliced(DrawContext& context, const std::string& path, const Rect& local, const Matrix4& toScreen, Color tint,
                const PictureStyle& style, const SvgInfo& info) {
    const SliceBorders& b = info.slices;
    float ppu = context.PixelsPerUnit(toScreen);
    float unit = style.unitScale;
    // Borders shrink together when the rectangle is smaller than both of them.
    float fit = std::min({1.0f, local.width / std::max(1e-3f, (b.left + b.right) * unit),
                          local.height / std::max(1e-3f, (b.top + b.bottom) * unit)});
    // Borders of 20 and 20 in a width of 30 give a fit of 0.75, so both are drawn 15 wide and the
    // middle column vanishes. One factor serves both axes, so the corners keep their shape.
    unit *= fit;
    // Asked for after the fit, so that the raster matches the size at which the borders are really
    // drawn.
    RasterTexture raster = TextureCache::Instance().GetAtScale(path, unit * ppu, AskFor(context));
    if (Prepared(context, raster, tint)) return;
    float k = raster.width / info.width;  // texture pixels per picture unit
    float xs[4] = {local.x, local.x + b.left * unit, local.XMax() - b.right * unit, local.XMax()};
    float ys[4] = {local.y, local.y + b.bottom * unit, local.YMax() - b.top * unit, local.YMax()};
    float us[4] = {0, b.left * k, raster.width - b.right * k, static_cast<float>(raster.width)};
    // Runs from the raster's bottom row up to 0, in step with `ys`; a cell's source therefore
    // starts at the entry of the row above.
    float vs[4] = {static_cast<float>(raster.height), raster.height - b.bottom * k, b.top * k, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            SDL_FRect src{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            // A missing border, or a middle squeezed to nothing, leaves an empty cell.
            if (dst.width <= 0 || dst.height <= 0 || src.w <= 0 || src.h <= 0) continue;
            context.renderer.DrawTexture(raster.texture, src, dst, toScreen, tint, raster.id, false,
                                         raster.opacity.get());
        }
    }
}

void DrawTiled(DrawContext& context, const std::string& path, const Rect& local, const Matrix4& toScreen, Color tint,
               const PictureStyle& style, const SvgInfo& info) {
    float tileW = info.width * style.unitScale, tileH = info.height * style.unitScale;
    if (tileW <= 0 || tileH <= 0) return;
    float ppu = context.PixelsPerUnit(toScreen);
    RasterTexture raster = TextureCache::Instance().GetAtScale(path, style.unitScale * ppu, AskFor(context));
    if (Prepared(context, raster, tint)) return;
    // The small allowance keeps a rounding error from adding a sliver: 3.00001 tiles make 3
    // columns, while 3.2 make 4.
    int columns = static_cast<int>(std::ceil(local.width / tileW - 1e-4f));
    int rows = static_cast<int>(std::ceil(local.height / tileH - 1e-4f));
    // Bounds the draw calls of one picture: 64 by 64 tiles are still drawn, and anything above
    // that count draws nothing.
    if (columns * rows > 4096) return;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The last row and column show only the part of a tile that fits.
            float w = std::min(tileW, local.width - x * tileW), h = std::min(tileH, local.height - y * tileH);
            Rect dst{local.x + x * tileW, local.y + y * tileH, w, h};
            // Tiles are laid from the bottom left, so a cut top row shows the lower part of the
            // tile: at half height the source starts halfway down the raster.
            SDL_FRect src{0, raster.height * (1 - h / tileH), raster.width * (w / tileW), raster.height * (h / tileH)};
            context.renderer.DrawTexture(raster.texture, src, dst, toScreen, tint, raster.id, false,
                                         raster.opacity.get());
        }
    }
}

}  // namespace

void DrawPicture(DrawContext& context, const std::string& path, const Rect& local, const Matrix4& toScreen, Color tint,
                 const PictureStyle& style) {
    if (path.empty() || local.width == 0 || local.height == 0) return;
    // The tint is this function's own copy; the alpha goes in before the test below, so a picture
    // under a fully faded group is skipped too.
    tint.a *= context.alpha;
    // What is about to fade in is got ready while it is still unseen.
    if (tint.a <= 0 && !context.preparing) return;
    const SvgInfo* info = TextureCache::Instance().Info(path);
    if (!info) return;
    // A sliced picture without borders has nothing to keep unstretched and falls through to
    // DrawSimple.
    if (style.mode == DrawMode::Sliced && info->slices.Any())
        DrawSliced(context, path, local, toScreen, tint, style, *info);
    else if (style.mode == DrawMode::Tiled)
        DrawTiled(context, path, local, toScreen, tint, style, *info);
    else
        DrawSimple(context, path, local, toScreen, tint, style, *info);
}

}  // namespace vorn
