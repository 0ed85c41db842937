#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorn {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Vector2 Apply(const Matrix4& m, float x, float y) {
    glm::vec4 p = m * glm::vec4(x, y, 0, 1);
    return {p.x, p.y};
}

std::uint32_t Pack(Color c) {
    return static_cast<std::uint32_t>(Channel(c.r)) << 24 | static_cast<std::uint32_t>(Channel(c.g)) << 16 |
           static_cast<std::uint32_t>(Channel(c.b)) << 8 | Channel(c.a);
}

// The white pixel's name: it never changes. Nor does that of the picture kept beneath a layer: where it changes
// is told apart.
constexpr std::uint64_t kWhitePixels = ~std::uint64_t{0};
constexpr std::uint64_t kBeneathPixels = ~std::uint64_t{1};

// The whole pixels of a destination that lies on them (a fill, a layer's place).
SDL_Rect WholePixels(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
// The whole pixels that a box of these corners touches, `margin` more on every side.
SDL_Rect Cover(float x0, float y0, float x1, float y1, int margin) {
    int left = static_cast<int>(std::floor(x0)) - margin, top = static_cast<int>(std::floor(y0)) - margin;
    int right = static_cast<int>(std::ceil(x1)) + margin, bottom = static_cast<int>(std::ceil(y1)) + margin;
    return {left, top, right - left, bottom - top};
}

// Whether a surface has four channels of 8 bits (one of them maybe unused), which ScaleOver and BlendFill take.
bool Bytes(const SDL_PixelFormat* f) {
    auto byte = [](Uint32 mask, Uint8 shift) { return mask == 0xFFu << shift; };
    return f->BytesPerPixel == 4 && byte(f->Rmask, f->Rshift) && byte(f->Gmask, f->Gshift) &&
           byte(f->Bmask, f->Bshift) && (!f->Amask || byte(f->Amask, f->Ashift));
}

// Blends a flat colour over a rectangle of a surface of 8-bit channels, as SDL's own blended fill does: each
// channel becomes the pixel's times (255 - alpha) over 255 plus the colour's times alpha over 255, each rounded
// down, and a surface without alpha keeps none. SDL works that out pixel by pixel through its general path; here
// two channels are worked out at once, several times faster, and the pixels are the same. False for other surfaces.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, std::uint32_t rgba) {
    const SDL_PixelFormat* f = surface->format;
    if (!Bytes(f)) return false;
    const SDL_Rect r = Meet(area, {0, 0, surface->w, surface->h});
    if (Empty(r)) return true;
    const unsigned a = rgba & 0xFF, keep = 255 - a;
    const Uint8 shifts[4] = {f->Rshift, f->Gshift, f->Bshift, f->Ashift};
    const unsigned colour[4] = {rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, a};
    const int channels = f->Amask ? 4 : 3;
    // Two channels at a time, each in 16 bits: v * keep / 255 rounded down is (x + 1 + ((x + 1) >> 8)) >> 8 for
    // x = v * keep. A byte that is no channel becomes 0.
    Uint32 added = 0, kept = 0;
    for (int c = 0; c < channels; ++c) {
        added |= (c < 3 ? colour[c] * a / 255 : a) << shifts[c];
        kept |= 0xFFu << shifts[c];
    }
    auto times = [keep](Uint32 lanes) {
        const Uint32 t = lanes * keep + 0x00010001u;
        return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<long>(y) * surface->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint32 p = row[x] & kept;
            row[x] = (times(p & 0x00FF00FFu) | times((p >> 8) & 0x00FF00FFu) << 8) + added;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

// A flat colour over a rectangle of the picture a software renderer draws on now (a layer's, whose pixels SDL
// keeps to itself): SDL's own fill takes its general per-pixel path there, several times slower than on the
// screen, and a page's layer may hold fills over most of it (its backdrop, the middles of its panels). Opaque, it
// is a plain fill, which gives the same pixels as a blended one; translucent, the pixels are read, blended as
// BlendFill does and written back. False when it is left to SDL.
bool FillTarget(SDL_Renderer* sdl, SDL_Texture* target, const SDL_Rect& area, std::uint32_t rgba) {
    constexpr long kWorthReading = 64 * 64;  // smaller translucent fills cost SDL little
    Uint32 format = 0;
    int w = 0, h = 0;
    if (SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0) return false;
    const SDL_Rect r = Meet(area, {0, 0, w, h});
    if (Empty(r)) return true;
    const Uint8 a = rgba & 0xFF;
    if (a == 0xFF) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, a);
        SDL_RenderFillRect(sdl, &r);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        return true;
    }
    if (static_cast<long>(r.w) * r.h < kWorthReading) return false;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, format);
    bool done = pixels && SDL_RenderReadPixels(sdl, &r, format, pixels->pixels, pixels->pitch) == 0 &&
                BlendFill(pixels, {0, 0, r.w, r.h}, rgba) &&
                SDL_UpdateTexture(target, &r, pixels->pixels, pixels->pitch) == 0;
    SDL_FreeSurface(pixels);
    return done;
}

// The format of a layer composited onto a surface of that format: the same colour channels, and alpha in the
// fourth byte.
Uint32 LayerFormat(const SDL_PixelFormat* onto) {
    const Uint32 colours = onto->Rmask | onto->Gmask | onto->Bmask;
    return SDL_MasksToPixelFormatEnum(32, onto->Rmask, onto->Gmask, onto->Bmask, ~colours);
}

// Where one axis of a smooth scaling samples its source: the first destination pixel's place in source pixels,
// 16 bits of fraction, and the step from one to the next. These are the places and weights of SDL's own smooth
// scaling, so that the picture is scaled as it was when SDL scaled it.
struct Sampling {
    int start = 0, step = 0, size = 0;
    Sampling(int source, int drawn) : size(source) {
        step = static_cast<int>((static_cast<Uint32>(source) << 16) / static_cast<Uint32>(drawn));
        const long long half = static_cast<long long>(step) * 0x8000;
        start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
    }
    // The source pixel and the 7-bit weight of the one after it, for destination pixel `i`.
    void At(int i, int& index, int& weight) const {
        const int place = start + i * step;
        if (place < 0) {
            index = 0, weight = 0;
        } else if ((place >> 16) > size - 2) {
            index = size - 2, weight = 128;
        } else {
            index = place >> 16, weight = (place >> 9) & 127;
        }
    }
};

// Where a picture scaled smoothly from `part` onto `onto` takes all its samples from within `inside` (a part of
// `part`): the destination pixels whose two columns and two rows of source pixels lie inside it, or empty.
SDL_Rect Core(const SDL_Rect& inside, const SDL_Rect& part, const SDL_Rect& onto) {
    if (part.w < 2 || part.h < 2 || Empty(inside) || Empty(onto)) return {};
    auto span = [](int from, int to, int source, int drawn, int& first, int& last) {
        const Sampling sampling(source, drawn);
        first = drawn, last = -1;
        for (int i = 0; i < drawn; ++i) {
            int index = 0, weight = 0;
            sampling.At(i, index, weight);
            if (index < from || index + 1 >= to) continue;
            first = std::min(first, i), last = i;
        }
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    span(inside.x - part.x, inside.x + inside.w - part.x, part.w, onto.w, left, right);
    span(inside.y - part.y, inside.y + inside.h - part.y, part.h, onto.h, top, bottom);
    if (right < left || bottom < top) return {};
    return {onto.x + left, onto.y + top, right - left + 1, bottom - top + 1};
}

// The first and third channels of a pixel (`>> 8`: the second and fourth), each in 32 bits of its own.
inline std::uint64_t Spread(Uint32 p) {
    return (p & 0xFFu) | static_cast<std::uint64_t>((p >> 16) & 0xFFu) << 32;
}
// Two channels of `d` times (255 - alpha) / 255, rounded to nearest.
inline Uint32 Keep(Uint32 d, Uint32 keep) {
    Uint32 t = d * keep + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}
// Two channels added, each at most 255.
inline Uint32 AddClamped(Uint32 a, Uint32 b) {
    Uint32 sum = a + b;
    Uint32 over = sum & 0x01000100u;
    return (sum | (over - (over >> 8))) & 0x00FF00FFu;
}

// Draws the `part` of `from`, whose colours are multiplied by their alpha, scaled smoothly onto the rectangle
// `onto` of `to` (whose channels lie in the same order) and blended over what is there, within `within`: each
// channel becomes the source's plus the pixel's times (255 - alpha) / 255. One pass, where scaling first into a
// picture of plain colours and blending that would take three. Each destination pixel's value depends on its
// place alone, so a frame drawn in pieces is the frame drawn whole. Within `opaque` (destination pixels) every
// sample is of a part of the picture drawn opaque, which SDL's blending of lighter things over it may have left a
// level short of opaque: it is drawn opaque, as what lies beneath it there is not drawn.
void ScaleOver(const SDL_Surface* from, const SDL_Rect& part, SDL_Surface* to, const SDL_Rect& onto,
               const SDL_Rect& within, int alphaShift, const SDL_Rect& opaque) {
    if (part.w < 2 || part.h < 2 || onto.w <= 0 || onto.h <= 0) return;
    const SDL_Rect r = Meet(Meet(onto, within), {0, 0, to->w, to->h});
    if (Empty(r)) return;
    const Sampling across(part.w, onto.w), down(part.h, onto.h);
    static thread_local std::vector<int> columns, weights;
    columns.resize(static_cast<size_t>(r.w));
    weights.resize(static_cast<size_t>(r.w));
    for (int x = 0; x < r.w; ++x) across.At(r.x + x - onto.x, columns[x], weights[x]);
    const auto* source = static_cast<const Uint8*>(from->pixels) + static_cast<long>(part.y) * from->pitch + part.x * 4;
    // Down first, as SDL mixes, then across; the weights multiply together before a single rounding down, as in
    // SDL's scaling on processors with 128-bit integer arithmetic (its plain path rounds down twice, at most a
    // level lower). The two source rows of a destination row are weighed once into `down*` over the columns used;
    // with that arithmetic each column's four channels in 16 bits, two columns at once, and then two destination
    // pixels at once are weighed across; without it, two channels in each of two halves.
    const int firstColumn = columns.front(), lastColumn = columns.back() + 1;
#if defined(__SSE2__)
    static thread_local std::vector<std::uint64_t> downMixed;
    downMixed.resize(static_cast<size_t>(part.w) + 1);
    const __m128i zero = _mm_setzero_si128();
#else
    static thread_local std::vector<std::uint64_t> downEven, downOdd;
    downEven.resize(static_cast<size_t>(part.w));
    downOdd.resize(static_cast<size_t>(part.w));
    constexpr std::uint64_t kChannels = 0x000000FF000000FFull;
#endif
    for (int y = r.y; y < r.y + r.h; ++y) {
        int row = 0, weightDown = 0;
        down.At(y - onto.y, row, weightDown);
        const auto* top = reinterpret_cast<const Uint32*>(source + static_cast<long>(row) * from->pitch);
        const auto* bottom =
            weightDown ? reinterpret_cast<const Uint32*>(source + static_cast<long>(row + 1) * from->pitch) : top;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + static_cast<long>(y) * to->pitch) + r.x;
        const bool opaqueRow = y >= opaque.y && y < opaque.y + opaque.h;
        const int opaqueFrom = opaqueRow ? opaque.x - r.x : 0, opaqueTo = opaqueRow ? opaque.x + opaque.w - r.x : 0;
        const Uint32 alphaBits = 0xFFu << alphaShift;
        auto put = [&](int x, Uint32 s) {
            if (x >= opaqueFrom && x < opaqueTo) s |= alphaBits;
            if (s == 0) return;
            const Uint32 alpha = (s >> alphaShift) & 0xFF;
            if (alpha == 0xFF) {
                out[x] = s;
                return;
            }
            const Uint32 keep = 255 - alpha, p = out[x];
            out[x] = AddClamped(s & 0x00FF00FFu, Keep(p & 0x00FF00FFu, keep)) |
                     AddClamped((s >> 8) & 0x00FF00FFu, Keep((p >> 8) & 0x00FF00FFu, keep)) << 8;
        };
#if defined(__SSE2__)
        const __m128i wb = _mm_set1_epi16(static_cast<short>(weightDown)),
                      wt = _mm_set1_epi16(static_cast<short>(128 - weightDown));
        auto mixDown = [&](__m128i upper, __m128i lower) {
            return _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(upper, zero), wt),
                                 _mm_mullo_epi16(_mm_unpacklo_epi8(lower, zero), wb));
        };
        int i = firstColumn;
        for (; i < lastColumn; i += 2)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&downMixed[i]),
                             mixDown(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + i)),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + i))));
        if (i == lastColumn)
            _mm_storel_epi64(
                reinterpret_cast<__m128i*>(&downMixed[i]),
                mixDown(_mm_cvtsi32_si128(static_cast<int>(top[i])), _mm_cvtsi32_si128(static_cast<int>(bottom[i]))));
        // A column and the one after it, weighed across: each channel of the one beside the other, in 32 bits.
        auto across = [&](int x) {
            const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&downMixed[columns[x]]));
            const __m128i pairs = _mm_unpacklo_epi16(both, _mm_unpackhi_epi64(both, both));
            const int wa = weights[x];
            return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32((wa << 16) | (128 - wa))), 14);
        };
        int x = 0;
        for (; x + 1 < r.w; x += 2) {
            const __m128i packed = _mm_packs_epi32(across(x), across(x + 1));
            std::uint64_t two = 0;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(&two), _mm_packus_epi16(packed, packed));
            put(x, static_cast<Uint32>(two));
            put(x + 1, static_cast<Uint32>(two >> 32));
        }
        if (x < r.w) {
            const __m128i packed = _mm_packs_epi32(across(x), across(x));
            put(x, static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed))));
        }
#else
        const std::uint64_t wb = static_cast<std::uint64_t>(weightDown), wt = 128 - wb;
        for (int i = firstColumn; i <= lastColumn; ++i) {
            downEven[i] = Spread(top[i]) * wt + Spread(bottom[i]) * wb;
            downOdd[i] = Spread(top[i] >> 8) * wt + Spread(bottom[i] >> 8) * wb;
        }
        for (int x = 0; x < r.w; ++x) {
            const int i = columns[x];
            const std::uint64_t wa = static_cast<std::uint64_t>(weights[x]), wl = 128 - wa;
            const std::uint64_t even = ((downEven[i] * wl + downEven[i + 1] * wa) >> 14) & kChannels;
            const std::uint64_t odd = ((downOdd[i] * wl + downOdd[i + 1] * wa) >> 14) & kChannels;
            put(x, static_cast<Uint32>(even | even >> 16) | static_cast<Uint32>(odd | odd >> 16) << 8);
        }
#endif
    }
}

// Joins rectangles that overlap or nearly touch, so that few remain.
void Merge(std::vector<SDL_Rect>& rects) {
    constexpr int kNear = 8;
    constexpr size_t kMost = 48;
    if (rects.size() > kMost) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects) all = Union(all, r);
        rects = {all};
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
                SDL_Rect grown{rects[i].x - kNear, rects[i].y - kNear, rects[i].w + 2 * kNear, rects[i].h + 2 * kNear};
                if (!Overlap(grown, rects[j])) continue;
                rects[i] = Union(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<long>(j));
                joined = true;
            }
    }
}

}  // namespace

std::shared_ptr<const Opacity> Opacity::Of(const SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4 || !surface->format->Amask) return nullptr;
    auto map = std::make_shared<Opacity>();
    map->width = surface->w;
    map->height = surface->h;
    map->columns = (surface->w + kBlock - 1) / kBlock;
    map->rows = (surface->h + kBlock - 1) / kBlock;
    map->blocks.assign(static_cast<size_t>(map->columns) * map->rows, true);
    const Uint32 mask = surface->format->Amask;
    const Uint32 first = surface->w > 0 && surface->h > 0 ? *static_cast<const Uint32*>(surface->pixels) : 0;
    bool flat = surface->w > 0 && surface->h > 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask)
                map->blocks[static_cast<size_t>(y / kBlock) * map->columns + x / kBlock] = false;
            flat = flat && row[x] == first;
        }
    }
    if (flat) {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(first, surface->format, &r, &g, &b, &a);
        map->flat = static_cast<std::uint32_t>(r) << 24 | static_cast<std::uint32_t>(g) << 16 |
                    static_cast<std::uint32_t>(b) << 8 | a;
    }
    return map;
}

bool Opacity::Opaque(const SDL_Rect& r) const {
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height) return false;
    for (int by = r.y / kBlock; by <= (r.y + r.h - 1) / kBlock; ++by)
        for (int bx = r.x / kBlock; bx <= (r.x + r.w - 1) / kBlock; ++bx)
            if (!blocks[static_cast<size_t>(by) * columns + bx]) return false;
    return true;
}

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* screen) : sdl(sdl), screen(screen) {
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
    for (auto& [key, layer] : layers) FreeLayer(layer);
    FreeLayer(beneath);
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
const Renderer::ScaledCopy* Renderer::Scaled(SDL_Texture* texture, const ScaledKey& key, const Opacity* opacity) {
    constexpr long kLargest = 1024 * 1024;
    if (static_cast<long>(key.width) * key.height > kLargest) return nullptr;
    if (drawingAgain) {
        auto kept = scaled.find(key);
        return kept != scaled.end() && kept->second.Made() ? &kept->second : nullptr;
    }
    auto [it, fresh] = scaled.try_emplace(key);
    ScaledCopy& copy = it->second;
    bool steady = !fresh && copy.lastFrame >= frame - kKeepFrames;
    copy.lastFrame = frame;
    if (copy.Made()) return &copy;
    const bool ahead = unseen && unseenAhead;  // hidden, and made ahead of its showing (see BeginUnseen)
    if (!steady && !ahead) return nullptr;
    if (ahead) {
        // The pixels read and written, and what a copy costs whatever its size (a texture made, targets switched).
        const long cost = static_cast<long>(key.w) * key.h + static_cast<long>(key.width) * key.height + 1000;
        if (unseenMade > 0 && cost > unseenBudget) {
            ++unseenLeft;
            return nullptr;
        }
        unseenBudget -= cost;
        ++unseenMade;
    }
    texture = Pixels(texture, key.pixelsId);
    if (!texture) return nullptr;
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
    if (UprightCopy(texture, src, key, made)) {
        // tinted and turned by the game
    } else if (!key.Turned()) {
        if (!TintedScaledCopy(texture, src, key, made)) SDL_RenderCopy(sdl, texture, &src, nullptr);
    } else {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        SDL_Rect inside{(boxWidth - key.width) / 2, (boxHeight - key.height) / 2, key.width, key.height};
        SDL_RenderCopyEx(sdl, texture, &src, &inside, 90.0 * key.quarterTurns, nullptr,
                         key.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_SetTextureBlendMode(texture, mode);
    // Scaled smoothly, a pixel of the copy mixes pixels of the part and its edge.
    copy.opaque = (key.tint & 0xFF) == 0xFF && opacity && opacity->Opaque({key.x - 1, key.y - 1, key.w + 2, key.h + 2});
    constexpr long kFlatAtLeast = 128 * 128;  // smaller copies are a few pages of the heap, not worth reading
    if (copy.opaque && software && static_cast<long>(boxWidth) * boxHeight >= kFlatAtLeast) {
        std::vector<Uint32> pixels(static_cast<size_t>(boxWidth) * boxHeight);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), boxWidth * 4) == 0 &&
            pixels[0] >> 24 == 0xFF &&
            std::all_of(pixels.begin(), pixels.end(), [&](Uint32 p) { return p == pixels[0]; }))
            copy.flat = (pixels[0] & 0xFFFFFF) << 8 | 0xFF;
    }
    SDL_SetRenderTarget(sdl, target);  // back on the screen, its viewport and clip restored
    copy.pixels = NewPixelsId();
    if (copy.flat) {
        SDL_DestroyTexture(made);
        return &copy;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    copy.texture = made;
    scaledBytes += static_cast<size_t>(boxWidth) * boxHeight * 4;
    return &copy;
}

void TurnQuarters(const std::uint32_t* from, int w, int h, int quarterTurns, bool mirrored, std::uint32_t* to) {
    const int boxWidth = quarterTurns % 2 ? h : w;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int mx = mirrored ? w - 1 - x : x;
            int tx = mx, ty = y;
            switch (quarterTurns) {
                case 1:
                    tx = h - 1 - y, ty = mx;
                    break;
                case 2:
                    tx = w - 1 - mx, ty = h - 1 - y;
                    break;
                case 3:
                    tx = y, ty = w - 1 - mx;
                    break;
                default:
                    break;
            }
            to[static_cast<size_t>(ty) * boxWidth + tx] = from[static_cast<size_t>(y) * w + x];
        }
}

void TintPixels(std::uint32_t* pixels, size_t count, std::uint32_t tint, bool redLow) {
    const std::uint32_t r = tint >> 24, g = (tint >> 16) & 0xFF, b = (tint >> 8) & 0xFF, a = tint & 0xFF;
    const std::uint32_t high = redLow ? b : r, low = redLow ? r : b;
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        pixels[i] = ((p >> 24) * a / 255) << 24 | (((p >> 16) & 0xFF) * high / 255) << 16 |
                    (((p >> 8) & 0xFF) * g / 255) << 8 | ((p & 0xFF) * low / 255);
    }
}

// SDL's software renderer tints a picture through its general per-pixel path, and turns one through its general
// rotation, each several times slower than copying it: the first frame of a level made its Vorns' copies for some
// 20 ms. A picture kept at its own size is copied plain, and tinted and turned by quarters here, to the very pixels
// SDL gives. (A scaled one, or one whose turned box is not centred on whole pixels, is left to SDL.) `made` is the
// current target, and the picture's tint and blending are set for the copy.
bool Renderer::UprightCopy(SDL_Texture* texture, const SDL_Rect& src, const ScaledKey& key, SDL_Texture* made) {
    const int w = key.width, h = key.height;
    if (!software || key.w != w || key.h != h || (key.BoxWidth() - w) % 2 != 0 || (key.BoxHeight() - h) % 2 != 0)
        return false;
    Uint32 format = 0;
    SDL_QueryTexture(made, &format, nullptr, nullptr, nullptr);
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return false;
    SDL_Texture* plain = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!plain) return false;
    std::vector<std::uint32_t> from(static_cast<size_t>(w) * h);
    SDL_SetRenderTarget(sdl, plain);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(sdl, texture, &src, nullptr);
    const bool read = SDL_RenderReadPixels(sdl, nullptr, format, from.data(), w * 4) == 0;
    SDL_SetRenderTarget(sdl, made);
    SDL_DestroyTexture(plain);
    if (!read) return false;
    TintPixels(from.data(), from.size(), key.tint, format == SDL_PIXELFORMAT_ABGR8888);
    if (!key.Turned()) return SDL_UpdateTexture(made, nullptr, from.data(), w * 4) == 0;
    std::vector<std::uint32_t> to(from.size());
    TurnQuarters(from.data(), w, h, key.quarterTurns, key.mirrored, to.data());
    return SDL_UpdateTexture(made, nullptr, to.data(), key.BoxWidth() * 4) == 0;
}

// SDL's software renderer scales a tinted picture smoothly into a picture of its own and then copies that tinted,
// through its general per-pixel path, which takes longer than the scaling: a page's tinted pictures made their
// copies for some 2 ms of its first frame. Here the picture is scaled plain, which gives the same scaled pixels,
// and those are tinted by the game as SDL tints them. `made` is the current target, the picture's blending set to
// none for the copy.
bool Renderer::TintedScaledCopy(SDL_Texture* texture, const SDL_Rect& src, const ScaledKey& key, SDL_Texture* made) {
    if (!software || key.Turned() || key.tint == 0xFFFFFFFFu || (key.w == key.width && key.h == key.height))
        return false;
    Uint32 format = 0;
    SDL_QueryTexture(made, &format, nullptr, nullptr, nullptr);
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return false;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(sdl, texture, &src, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(key.width) * key.height);
    if (SDL_RenderReadPixels(sdl, nullptr, format, pixels.data(), key.width * 4) != 0) {
        SDL_SetTextureColorMod(texture, key.tint >> 24, (key.tint >> 16) & 0xFF, (key.tint >> 8) & 0xFF);
        SDL_SetTextureAlphaMod(texture, key.tint & 0xFF);
        return false;  // SDL's copy, tinted, overwrites the plain one
    }
    TintPixels(pixels.data(), pixels.size(), key.tint, format == SDL_PIXELFORMAT_ABGR8888);
    return SDL_UpdateTexture(made, nullptr, pixels.data(), key.width * 4) == 0;
}

// A copy lives while its picture is drawn at that size, tint and turn now and then (the frames of the Vorns'
// animations come back again and again), within a budget; what is least recently drawn goes first.
void Renderer::DropUnusedCopies() {
    // Looked over every few frames: a frame at rest is cheap, and a copy lasting a few frames more costs little.
    constexpr int kEvery = 8;
    if (frame % kEvery != 0 && scaledBytes <= kCopyBudget) return;
    int keepFrom = frame - kKeepFrames;
    if (scaledBytes > kCopyBudget) {
        std::vector<int> frames;
        for (const auto& [key, copy] : scaled)
            if (copy.texture && !copy.kept) frames.push_back(copy.lastFrame);
        std::sort(frames.begin(), frames.end());
        if (!frames.empty()) keepFrom = std::max(keepFrom, frames[frames.size() / 2]);  // the older half
    }
    for (auto it = scaled.begin(); it != scaled.end();) {
        if (it->second.lastFrame >= keepFrom || it->second.kept) {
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
    Vector2 size = OutputSize();
    width = static_cast<int>(size.x);
    height = size.y;
    state.background = Pack(color);
    state.commands.clear();
    state.vertices.clear();
    drawCalls = 0;
    state.clipRect.reset();
    drawingAgain = again;
    again = false;
    ++frame;
    sources.clear();
    DropUnusedCopies();
}

SDL_Texture* Renderer::Pixels(SDL_Texture* texture, std::uint64_t pixelsId) {
    if (texture || !pixelsId || !pixelsSource) return texture;
    return pixelsSource(pixelsId);
}

void Renderer::NoteSource(std::uint64_t pixelsId, bool fromCopy) {
    if (!pixelsId) return;
    auto [it, fresh] = sources.try_emplace(pixelsId, fromCopy);
    if (!fresh) it->second = it->second && fromCopy;
}

bool Renderer::DrawnFromCopiesOnly(std::uint64_t pixelsId) const {
    auto it = sources.find(pixelsId);
    return it != sources.end() && it->second;
}

void Renderer::KeepCopiesOf(std::uint64_t pixelsId, bool keep) {
    for (auto& [key, copy] : scaled)
        if (key.pixelsId == pixelsId) copy.kept = keep && copy.Made() && copy.lastFrame == frame;
}

void Renderer::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        state.clipRect.reset();
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height - clip->YMax())),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};  // an empty clip shows nothing
    state.clipRect = r;
}

void Renderer::Record(Command c) {
    if (unseen) return;  // counted for its kept copy; nothing is drawn
    ++drawCalls;
    if (state.clipRect) {
        c.clipped = true;
        c.clip = *state.clipRect;
        c.bounds = Meet(c.bounds, c.clip);
    }
    c.bounds = Meet(c.bounds, {0, 0, width, static_cast<int>(height)});
    state.commands.push_back(c);
}

bool Renderer::Same(const Command& a, const Command& b) const {
    if (a.kind != b.kind || a.pixels != b.pixels || a.pixels == 0 || a.tint != b.tint || a.clipped != b.clipped ||
        a.mirrored != b.mirrored || a.angle != b.angle || a.vertexCount != b.vertexCount)
        return false;
    auto same = [](const SDL_Rect& x, const SDL_Rect& y) {
        return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
    };
    if (!same(a.src, b.src) || (a.clipped && !same(a.clip, b.clip))) return false;
    if (a.dst.x != b.dst.x || a.dst.y != b.dst.y || a.dst.w != b.dst.w || a.dst.h != b.dst.h) return false;
    for (size_t i = 0; i < a.vertexCount; ++i) {
        const SDL_Vertex &x = state.vertices[a.firstVertex + i], &y = state.previousVertices[b.firstVertex + i];
        if (x.position.x != y.position.x || x.position.y != y.position.y || x.tex_coord.x != y.tex_coord.x ||
            x.tex_coord.y != y.tex_coord.y)
            return false;
    }
    return true;
}

bool Renderer::SameCallsAsLast() const {
    if (state.commands.size() != state.previous.size()) return false;
    for (size_t i = 0; i < state.commands.size(); ++i)
        if (!Same(state.commands[i], state.previous[i])) return false;
    return true;
}

size_t Renderer::Hash(const Command& c) {
    size_t h = std::hash<std::uint64_t>()(c.pixels) * 31 + static_cast<size_t>(c.kind);
    for (float v : {c.dst.x, c.dst.y, c.dst.w, c.dst.h}) h = h * 1000003u ^ std::hash<float>()(v);
    return h * 1000003u ^ c.tint;
}

// Pairs this frame's calls with the last frame's in the same order; every pixel that no unpaired call of either
// frame may touch is covered by the same calls in the same order, so it is as it was. What a call that is not
// exact under a narrower clip touches is drawn again whole, or not at all.
bool Renderer::Differences(std::vector<SDL_Rect>& rects) const {
    rects.clear();
    // A frame at rest gives the same calls as the last one: told in one pass, without pairing them up.
    if (SameCallsAsLast()) return true;
    std::unordered_map<size_t, std::vector<size_t>> before;
    for (size_t i = state.previous.size(); i-- > 0;) before[Hash(state.previous[i])].push_back(i);  // earliest last
    std::vector<bool> paired(state.previous.size(), false);
    std::vector<long> pairOf(state.commands.size(), -1);  // the last frame's call that each of this frame's pairs with
    long last = -1;
    for (size_t n = 0; n < state.commands.size(); ++n) {
        const Command& now = state.commands[n];
        if (auto it = before.find(Hash(now)); it != before.end()) {
            auto& candidates = it->second;
            for (size_t k = candidates.size(); k-- > 0;) {
                size_t index = candidates[k];
                if (static_cast<long>(index) < last) {
                    candidates.erase(candidates.begin() + static_cast<long>(k));  // passed: it cannot pair any more
                    continue;
                }
                if (!Same(now, state.previous[index])) continue;
                paired[index] = true;
                pairOf[n] = static_cast<long>(index);
                last = static_cast<long>(index);
                candidates.erase(candidates.begin() + static_cast<long>(k));
                break;
            }
        }
    }
    // A change that an opaque call of both frames covers afterwards does not show: every pixel it may touch is
    // then that call's, and what follows it is alike in both frames.
    struct Covering {
        size_t now;
        long before;
        SDL_Rect bounds;
    };
    std::vector<Covering> covers;
    for (size_t n = 0; n < state.commands.size(); ++n)
        if (pairOf[n] >= 0 && state.commands[n].opaque && !Empty(state.commands[n].bounds))
            covers.push_back({n, pairOf[n], state.commands[n].bounds});
    auto hidden = [&](const SDL_Rect& bounds, bool inThisFrame, long index) {
        for (auto it = covers.rbegin(); it != covers.rend(); ++it) {
            long at = inThisFrame ? static_cast<long>(it->now) : it->before;
            if (at <= index) break;  // the covers stand in the same order in both frames
            if (Inside(bounds, it->bounds)) return true;
        }
        return false;
    };
    for (size_t n = 0; n < state.commands.size(); ++n)
        if (pairOf[n] < 0 && !Empty(state.commands[n].bounds) &&
            !hidden(state.commands[n].bounds, true, static_cast<long>(n)))
            rects.push_back(state.commands[n].bounds);
    for (size_t i = 0; i < state.previous.size(); ++i)
        if (!paired[i] && !Empty(state.previous[i].bounds) &&
            !hidden(state.previous[i].bounds, false, static_cast<long>(i)))
            rects.push_back(state.previous[i].bounds);
    Merge(rects);
    for (int pass = 0;; ++pass) {
        if (pass == 8) return false;
        bool grown = false;
        for (const Command& c : state.commands) {
            if (c.exact || Empty(c.bounds)) continue;
            for (SDL_Rect& r : rects)
                if (Overlap(c.bounds, r) && !Inside(c.bounds, r)) {
                    r = Union(r, c.bounds);
                    grown = true;
                }
        }
        if (!grown) break;
        Merge(rects);
    }
    long area = 0;
    for (const SDL_Rect& r : rects) area += static_cast<long>(r.w) * r.h;
    // Each piece issues only the calls that reach it, and what lies beneath an opaque one is left out: one piece
    // never costs more than the whole, and up to three quarters of the target (a page's cards coming to rest
    // together) several cost less.
    return rects.size() == 1 || area * 4 < 3 * static_cast<long>(width) * static_cast<long>(height);
}

void Renderer::UseClip(const SDL_Rect* clip) {
    if (!clip && !sdlClipped) return;
    if (clip && sdlClipped && clip->x == sdlClip.x && clip->y == sdlClip.y && clip->w == sdlClip.w &&
        clip->h == sdlClip.h)
        return;
    SDL_RenderSetClipRect(sdl, clip);
    sdlClipped = clip != nullptr;
    if (clip) sdlClip = *clip;
}

void Renderer::Issue(const Command& c, const SDL_Rect* within) {
    if (Empty(c.bounds) || (within && !Overlap(c.bounds, *within))) return;
    SDL_Rect clip = c.clip;
    if (within) clip = c.clipped ? Meet(c.clip, *within) : *within;
    if (within && Empty(clip)) return;
    UseClip(within || c.clipped ? &clip : nullptr);
    Uint8 r = c.tint >> 24, g = (c.tint >> 16) & 0xFF, b = (c.tint >> 8) & 0xFF, a = c.tint & 0xFF;
    switch (c.kind) {
        case Command::Kind::Fill:
            if (SDL_Surface* surface = TargetSurface()) {
                // A fill over much of the screen (a page's dimmed backdrop as it fades) is blended here.
                SDL_Rect area = WholePixels(c.dst);
                if (within || c.clipped) area = Meet(area, clip);
                SDL_RenderFlush(sdl);
                if (BlendFill(surface, area, c.tint)) break;
            } else if (SDL_Texture* target = SDL_GetRenderTarget(sdl); target && software) {
                SDL_Rect area = WholePixels(c.dst);
                if (within || c.clipped) area = Meet(area, clip);
                if (FillTarget(sdl, target, area, c.tint)) break;
            }
            SDL_SetRenderDrawColor(sdl, r, g, b, a);
            SDL_RenderFillRectF(sdl, &c.dst);
            break;
        case Command::Kind::Copy:
            SDL_SetTextureColorMod(c.texture, r, g, b);
            SDL_SetTextureAlphaMod(c.texture, a);
            SDL_RenderCopyF(sdl, c.texture, &c.src, &c.dst);
            break;
        case Command::Kind::Turned:
            SDL_SetTextureColorMod(c.texture, r, g, b);
            SDL_SetTextureAlphaMod(c.texture, a);
            SDL_RenderCopyExF(sdl, c.texture, &c.src, &c.dst, c.angle, nullptr,
                              c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            break;
        case Command::Kind::Triangles:
            SDL_RenderGeometry(sdl, c.texture, state.vertices.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                               nullptr, 0);
            break;
        case Command::Kind::Scaled: {
            if (!c.surface) break;
            const SDL_Rect onto = WholePixels(c.dst);
            const SDL_PixelFormat* f = c.surface->format;
            const Uint32 colours = f->Rmask | f->Gmask | f->Bmask;
            int alphaShift = 0;
            while (alphaShift < 24 && ((colours >> alphaShift) & 0xFF)) alphaShift += 8;
            const SDL_Rect area = within || c.clipped ? clip : c.bounds, opaque = Meet(c.core, c.bounds);
            if (SDL_Surface* surface = TargetSurface()) {
                SDL_RenderFlush(sdl);
                ScaleOver(c.surface, c.src, surface, onto, area, alphaShift, opaque);
            } else if (SDL_Texture* target = software ? SDL_GetRenderTarget(sdl) : nullptr) {
                // Onto the picture of the layer that holds this one, which has the same format: the pixels it
                // touches are read, blended and written back.
                int w = 0, h = 0;
                SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
                const SDL_Rect part = Meet(Meet(onto, area), {0, 0, w, h});
                if (Empty(part)) break;
                static thread_local std::vector<Uint32> room;
                room.resize(static_cast<size_t>(part.w) * part.h);
                SDL_Surface* into =
                    SDL_CreateRGBSurfaceWithFormatFrom(room.data(), part.w, part.h, 32, part.w * 4, f->format);
                if (into && SDL_RenderReadPixels(sdl, &part, f->format, room.data(), part.w * 4) == 0) {
                    ScaleOver(c.surface, c.src, into, {onto.x - part.x, onto.y - part.y, onto.w, onto.h},
                              {0, 0, part.w, part.h}, alphaShift,
                              {opaque.x - part.x, opaque.y - part.y, opaque.w, opaque.h});
                    SDL_UpdateTexture(target, &part, room.data(), part.w * 4);
                }
                SDL_FreeSurface(into);
            }
            break;
        }
        case Command::Kind::Beneath:
            // Copied from its picture, which has the screen's format: a copy of rows.
            if (SDL_Surface* surface = TargetSurface(); surface && beneath.target) {
                const SDL_Rect area = within ? Meet(c.bounds, clip) : c.bounds;
                if (Empty(area)) break;
                SDL_RenderFlush(sdl);
                SDL_SetRenderTarget(sdl, beneath.target);
                SDL_RenderReadPixels(
                    sdl, &area, surface->format->format,
                    static_cast<Uint8*>(surface->pixels) + static_cast<long>(area.y) * surface->pitch + area.x * 4,
                    surface->pitch);
                SDL_SetRenderTarget(sdl, nullptr);  // the screen's viewport and clip come back with it
            }
            break;
    }
}

SDL_Surface* Renderer::TargetSurface() const {
    if (!software || SDL_GetRenderTarget(sdl)) return nullptr;
    SDL_Surface* surface = screen;
    if (!surface)
        if (SDL_Window* window = SDL_RenderGetWindow(sdl)) surface = SDL_GetWindowSurface(window);
    // A window's surface that is not yet the size drawn on is about to be made anew: SDL draws there itself.
    return surface && surface->w == width && surface->h == static_cast<int>(height) ? surface : nullptr;
}

void Renderer::Finish() {
    while (drawingLayer) EndLayer();
    KeepBeneath();
    DrawGathered();
    restingOnBeneath = false;
    DropUnusedLayers();
}

void Renderer::KeepBeneath() {
    const int h = static_cast<int>(height);
    SDL_Surface* surface = TargetSurface();
    auto first = std::find_if(state.commands.begin(), state.commands.end(), [](const Command& c) { return c.layer; });
    auto end = first;
    while (end != state.commands.begin() && std::prev(end)->kind == Command::Kind::Fill) --end;
    // The frame the layer is given up in (the page come to rest, drawn now as it is) still draws what lies beneath
    // the page from its picture: the page's own calls are drawn again whole in it, and the scene beneath them need
    // not be too. The fills of the last frame's backdrop, unchanged, tell where the scene's calls end.
    const bool lastLayered =
        !state.previous.empty() && state.previous.front().kind == Command::Kind::Beneath &&
        std::any_of(state.previous.begin(), state.previous.end(), [](const Command& c) { return c.layer; });
    bool handOver = false;
    if (first == state.commands.end() && lastLayered && beneath.target && beneath.state.previousWidth >= 0) {
        const size_t fills = static_cast<size_t>(
            std::find_if(state.previous.begin() + 1, state.previous.end(), [](const Command& c) { return c.layer; }) -
            (state.previous.begin() + 1));
        for (size_t i = 2; fills > 0 && i + fills < state.commands.size(); ++i) {
            size_t k = 0;
            while (k < fills && state.commands[i + k].kind == Command::Kind::Fill &&
                   Same(state.commands[i + k], state.previous[1 + k]))
                ++k;
            if (k == fills) {
                end = state.commands.begin() + static_cast<long>(i);
                handOver = true;
                break;
            }
        }
    }
    // Worth it only with something beneath and a picture over much of it (a page, not a card that bounces on a
    // page at rest, where what changes beneath it is small), and possible only on a surface of 4 bytes a pixel.
    const long screenArea = static_cast<long>(width) * h;
    const bool small =
        first != state.commands.end() && static_cast<long>(first->bounds.w) * first->bounds.h * 4 < screenArea;
    if (!surface || surface->format->BytesPerPixel != 4 || (first == state.commands.end() && !handOver) ||
        end - state.commands.begin() < 2 || small) {
        // The layer given up (the page at rest), the last frame's picture beneath stands for the calls it was
        // drawn from: the screen holds their pixels, so only what changed since, and the page, are drawn again,
        // not the whole scene.
        if (beneath.target && beneath.state.previousWidth >= 0 && !state.previous.empty() &&
            state.previous.front().kind == Command::Kind::Beneath) {
            std::vector<Command> calls = std::move(beneath.state.previous);
            calls.insert(calls.end(), state.previous.begin() + 1, state.previous.end());
            state.previous = std::move(calls);
            alsoChanged = staleBeneath;
        }
        FreeLayer(beneath);
        beneath.state = FrameState{};
        staleBeneath.clear();
        return;
    }
    int w = 0, th = 0;
    Uint32 format = 0;
    if (beneath.target) SDL_QueryTexture(beneath.target, &format, nullptr, &w, &th);
    if (!beneath.target || w != width || th != h || format != surface->format->format) {
        FreeLayer(beneath);
        beneath.state = FrameState{};
        beneath.target = SDL_CreateTexture(sdl, surface->format->format, SDL_TEXTUREACCESS_TARGET, width, h);
        if (!beneath.target) return;
        SDL_SetTextureBlendMode(beneath.target, SDL_BLENDMODE_NONE);
    }
    FrameState& kept = beneath.state;
    // Made anew (a page begins to pop in), the picture beneath starts as the screen stands: the last frame drawn
    // there is what lay beneath the page before it showed, and only where the scene changed since is it drawn
    // again, not the whole scene.
    if (kept.previousWidth < 0 && !state.whole && state.previousWidth == width && state.previousHeight == h &&
        std::none_of(state.previous.begin(), state.previous.end(),
                     [](const Command& c) { return c.kind == Command::Kind::Beneath; }) &&
        SDL_UpdateTexture(beneath.target, nullptr, surface->pixels, surface->pitch) == 0) {
        kept.previous = state.previous;
        kept.previousVertices = state.previousVertices;
        kept.previousBackground = state.previousBackground;
        kept.previousWidth = width;
        kept.previousHeight = h;
        kept.whole = false;
    }
    kept.commands.assign(state.commands.begin(), end);
    kept.vertices = state.vertices;  // the calls keep their places in it
    kept.background = state.background;
    Command picture;
    picture.kind = Command::Kind::Beneath;
    picture.pixels = kBeneathPixels;
    picture.src = picture.bounds = {0, 0, width, h};
    picture.dst = {0, 0, static_cast<float>(width), static_cast<float>(h)};
    picture.tint = 0xFFFFFFFFu;
    picture.exact = picture.opaque = true;
    // Where the layer's picture is opaque, what lies beneath it this frame need not be drawn.
    for (auto c = first; c != state.commands.end(); ++c) {
        const SDL_Rect core = c->kind == Command::Kind::Scaled ? Meet(c->core, c->bounds) : SDL_Rect{};
        if (static_cast<long>(core.w) * core.h >
            (hiddenBeneath ? static_cast<long>(hiddenBeneath->w) * hiddenBeneath->h : 0))
            hiddenBeneath = core;
    }
    state.commands.erase(state.commands.begin() + 1, end);
    state.commands.front() = picture;
    // Drawn unclipped: a frame's drawing begins and ends so.
    SDL_SetRenderTarget(sdl, beneath.target);
    SwapFrame(beneath);
    DrawGathered();
    SwapFrame(beneath);
    hiddenBeneath.reset();
    SDL_SetRenderTarget(sdl, nullptr);
    alsoChanged = beneath.state.changed;
    restingOnBeneath = handOver;
}

void Renderer::IssueUncovered(size_t n, const SDL_Rect* within) {
    const Command& c = state.commands[n];
    const SDL_Rect area = Meet(within ? *within : SDL_Rect{0, 0, width, static_cast<int>(height)}, c.bounds);
    // What a later opaque call covers whole is never seen, whatever the call (a picture turned by SDL beneath a
    // page's panel, drawn again with the frame when the page's dim goes): it is not drawn at all.
    if (std::any_of(hidings.begin(), hidings.end(),
                    [&](const Hiding& h) { return h.from > n && Inside(area, h.rect); }))
        return;
    // Only a call that gives the same pixels under a narrower clip may be drawn in pieces.
    const auto hides = [&](const Hiding& h) { return h.from > n && Overlap(h.rect, area); };
    if (!c.exact || std::none_of(hidings.begin(), hidings.end(), hides)) return Issue(c, within);
    pieces.assign(1, area);
    for (const Hiding& h : hidings) {
        if (!hides(h)) continue;
        piecesLeft.clear();
        for (const SDL_Rect& piece : pieces) {
            if (!Overlap(piece, h.rect)) {
                piecesLeft.push_back(piece);
                continue;
            }
            const SDL_Rect core = Meet(piece, h.rect);
            const int right = core.x + core.w, bottom = core.y + core.h;
            const SDL_Rect around[4] = {{piece.x, piece.y, piece.w, core.y - piece.y},
                                        {piece.x, bottom, piece.w, piece.y + piece.h - bottom},
                                        {piece.x, core.y, core.x - piece.x, core.h},
                                        {right, core.y, piece.x + piece.w - right, core.h}};
            for (const SDL_Rect& left : around)
                if (!Empty(left)) piecesLeft.push_back(left);
        }
        pieces.swap(piecesLeft);
    }
    for (const SDL_Rect& piece : pieces) Issue(c, &piece);
}

void Renderer::DrawGathered() {
    state.changed.clear();
    const int h = static_cast<int>(height);
    bool drawWhole = state.whole || !software || state.background != state.previousBackground ||
                     width != state.previousWidth || h != state.previousHeight;
    if (!drawWhole && !Differences(state.changed)) drawWhole = true;
    if (!drawWhole && !alsoChanged.empty()) {
        state.changed.insert(state.changed.end(), alsoChanged.begin(), alsoChanged.end());
        Merge(state.changed);
    }
    if (drawWhole) {
        staleBeneath.clear();
    } else if (hiddenBeneath) {
        // A change wholly under the layer's picture waits until it shows; one that waited and shows now is drawn.
        std::vector<SDL_Rect> shown, waiting;
        for (const std::vector<SDL_Rect>* list : {&state.changed, &staleBeneath})
            for (const SDL_Rect& r : *list) (Inside(r, *hiddenBeneath) ? waiting : shown).push_back(r);
        Merge(shown);
        Merge(waiting);
        state.changed = std::move(shown);
        staleBeneath = std::move(waiting);
    }
    // A layer's picture that comes out opaque in places hides what is drawn before it there, and so does an opaque
    // call (the flat middle of a page's panel, over the scene beneath the page). The largest few such places are
    // told; smaller ones would cut what lies beneath them into many pieces for little.
    constexpr long kWorthHiding = 64 * 64;
    constexpr size_t kMostHidings = 8;
    hidings.clear();
    for (size_t n = 1; n < state.commands.size(); ++n) {
        const Command& c = state.commands[n];
        const SDL_Rect core = c.kind == Command::Kind::Scaled                ? Meet(c.core, c.bounds)
                              : c.opaque && c.kind != Command::Kind::Beneath ? c.bounds
                                                                             : SDL_Rect{};
        if (!Empty(core) && static_cast<long>(core.w) * core.h >= kWorthHiding) hidings.push_back({core, n});
    }
    if (hidings.size() > kMostHidings) {
        auto larger = [](const Hiding& a, const Hiding& b) {
            return static_cast<long>(a.rect.w) * a.rect.h > static_cast<long>(b.rect.w) * b.rect.h;
        };
        std::nth_element(hidings.begin(), hidings.begin() + kMostHidings - 1, hidings.end(), larger);
        hidings.resize(kMostHidings);
    }
    // The frame a page comes to rest in draws what lies beneath it from its picture, which still holds changes that
    // waited beneath the page's opaque part: those that the page now covers opaquely never show (should the cover go,
    // the place it leaves is drawn again from its calls), and are not drawn again in the frame after.
    if (restingOnBeneath)
        std::erase_if(staleBeneath, [&](const SDL_Rect& stale) {
            return std::any_of(hidings.begin(), hidings.end(), [&](const Hiding& h) { return Inside(stale, h.rect); });
        });
    Uint8 r = state.background >> 24, g = (state.background >> 16) & 0xFF, b = (state.background >> 8) & 0xFF,
          a = state.background & 0xFF;
    if (drawWhole) {
        // A frame as the last one (a scene at rest) is not drawn again, unless the target has lost it.
        const bool same = !state.whole && state.background == state.previousBackground &&
                          width == state.previousWidth && h == state.previousHeight && alsoChanged.empty() &&
                          SameCallsAsLast();
        if (!same) {
            state.changed.push_back({0, 0, width, h});
            UseClip(nullptr);
            SDL_SetRenderDrawColor(sdl, r, g, b, a);
            SDL_RenderClear(sdl);
            for (size_t n = 0; n < state.commands.size(); ++n) IssueUncovered(n, nullptr);
        }
    } else {
        for (const SDL_Rect& area : state.changed) {
            UseClip(&area);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);  // the background as a clear leaves it
            SDL_SetRenderDrawColor(sdl, r, g, b, a);
            SDL_RenderFillRect(sdl, &area);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            for (size_t n = 0; n < state.commands.size(); ++n) IssueUncovered(n, &area);
        }
    }
    UseClip(nullptr);
    alsoChanged.clear();
    state.whole = false;
    std::swap(state.previous, state.commands);
    std::swap(state.previousVertices, state.vertices);
    state.previousBackground = state.background;
    state.previousWidth = width;
    state.previousHeight = h;
}

void Renderer::DrawTexture(SDL_Texture* texture, const SDL_FRect& source, const Rect& local, const Matrix4& toScreen,
                           Color tint, std::uint64_t pixelsId, bool wholeSize, const Opacity* opacity) {
    if ((!texture && !pixelsId) || tint.a <= 0 || local.width == 0 || local.height == 0) return;
    if (height == 0) height = OutputSize().y;
    if (texture == white) pixelsId = kWhitePixels;
    Vector2 origin = Apply(toScreen, local.x, local.y);
    Vector2 ax = Apply(toScreen, local.XMax(), local.y) - origin;  // the local x edge on screen
    Vector2 ay = Apply(toScreen, local.x, local.YMax()) - origin;  // the local y edge on screen
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
    if (src.w <= 0 || src.h <= 0) return;
    std::uint32_t packed = Pack(tint);
    Command c;
    c.texture = texture;
    c.pixels = pixelsId;
    c.src = src;
    c.tint = packed;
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
        c.dst = {x0, y0, x1 - x0, y1 - y0};
        c.bounds = Cover(x0, y0, x1, y1, 0);
        if (software && opacity && opacity->Flat() && src.w > 0 && src.h > 0) {
            // A picture of one flat shade (a page's dimmed backdrop) is a flat rectangle of that shade, tinted: it is
            // filled, which blends several times faster than a picture scaled or faded.
            const std::uint32_t shade = *opacity->Flat();
            auto times = [&](int shift) {
                return static_cast<std::uint32_t>(((shade >> shift) & 0xFF) * ((packed >> shift) & 0xFF) + 127) / 255;
            };
            packed = times(24) << 24 | times(16) << 16 | times(8) << 8 | times(0);
            if ((packed & 0xFF) == 0) return;
            texture = white;
            c.texture = white;
            c.pixels = kWhitePixels;
            c.src = {0, 0, 1, 1};
            c.tint = packed;
        }
        if (texture == white && software) {
            // A flat colour: SDL fills it directly, where a stretched texture would take the slow way.
            c.kind = Command::Kind::Fill;
            c.exact = true;
            c.opaque = (packed & 0xFF) == 0xFF;
            return Record(c);
        }
        int drawnWidth = static_cast<int>(c.dst.w), drawnHeight = static_cast<int>(c.dst.h);
        if (software && pixelsId && (drawnWidth != src.w || drawnHeight != src.h || packed != 0xFFFFFFFFu)) {
            ScaledKey key{pixelsId, src.x, src.y, src.w, src.h, drawnWidth, drawnHeight, packed};
            const ScaledCopy* copy = Scaled(texture, key, opacity);
            std::uint32_t left = 0xFFFFFFFFu;  // the part of the tint that is not in the copy's pixels
            if (!copy && (packed & 0xFF) != 0xFF) {
                // A fade: the alpha changes from frame to frame, so the copy keeps the size and colour and the
                // alpha is applied as it is drawn, which blends unscaled and nearly as fast as a plain picture.
                key.tint = packed | 0xFF;
                copy = Scaled(texture, key, opacity);
                left = 0xFFFFFF00u | (packed & 0xFF);
            }
            if (copy && copy->flat) {
                if (left != 0xFFFFFFFFu) {
                    copy = nullptr;  // faded, it is drawn from the picture itself
                } else {
                    NoteSource(pixelsId, true);
                    c.kind = Command::Kind::Fill;
                    c.texture = white;
                    c.pixels = kWhitePixels;
                    c.src = {0, 0, 1, 1};
                    c.tint = *copy->flat;
                    c.exact = c.opaque = true;
                    return Record(c);
                }
            }
            if (copy) {
                c.texture = copy->texture;
                c.pixels = copy->pixels;
                c.src = {0, 0, drawnWidth, drawnHeight};
                c.tint = left;
                c.opaque = copy->opaque && left == 0xFFFFFFFFu;
            }
        }
        NoteSource(pixelsId, c.pixels != pixelsId);
        if (c.pixels == pixelsId && !(c.texture = texture = Pixels(texture, pixelsId))) return;
        c.exact = c.dst.w == c.src.w && c.dst.h == c.src.h;
        if (c.exact && c.texture == texture && c.tint == 0xFFFFFFFFu && opacity) c.opaque = opacity->Opaque(src);
        c.bounds = Cover(x0, y0, x1, y1, c.exact ? 0 : 1);
        return Record(c);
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
        if (drawnWidth > 0 && drawnHeight > 0) {
            if (const ScaledCopy* copy = Scaled(texture, key, opacity)) {
                NoteSource(pixelsId, true);
                c.texture = copy->flat ? white : copy->texture;
                c.pixels = copy->flat ? kWhitePixels : copy->pixels;
                c.opaque = copy->opaque;
                c.src = copy->flat ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{0, 0, key.BoxWidth(), key.BoxHeight()};
                c.tint = copy->flat ? *copy->flat : 0xFFFFFFFFu;
                if (copy->flat) c.kind = Command::Kind::Fill;
                c.dst = box;
                c.exact = true;
                c.bounds = Cover(box.x, box.y, box.x + box.w, box.y + box.h, 0);
                return Record(c);
            }
            // Until its copy is kept, the picture is turned into the same whole pixels as the copy would fill: at
            // its unrounded place it would land a pixel apart from a neighbour drawn from a copy.
            NoteSource(pixelsId, false);
            if (!(c.texture = texture = Pixels(texture, pixelsId))) return;
            c.kind = Command::Kind::Turned;
            c.dst = {box.x + static_cast<float>((key.BoxWidth() - drawnWidth) / 2),
                     box.y + static_cast<float>((key.BoxHeight() - drawnHeight) / 2), static_cast<float>(drawnWidth),
                     static_cast<float>(drawnHeight)};
            c.angle = 90.0 * key.quarterTurns;
            c.mirrored = mirrored;
            c.bounds = Cover(box.x, box.y, box.x + box.w, box.y + box.h, 2);
            return Record(c);
        }
    }
    NoteSource(pixelsId, false);
    if (!(c.texture = texture = Pixels(texture, pixelsId))) return;
    c.kind = Command::Kind::Turned;
    c.dst = {center.x - w / 2, height - center.y - h / 2, w, h};
    c.angle = degrees;
    c.mirrored = mirrored;
    float reach = std::sqrt(w * w + h * h) / 2;  // the turned box lies within the circle about its centre
    c.bounds = Cover(center.x - reach, height - center.y - reach, center.x + reach, height - center.y + reach, 2);
    Record(c);
}

void Renderer::Invalidate() {
    state.whole = true;
    beneath.state.whole = true;
    for (auto& [key, layer] : layers) layer.state.whole = true;
}

void Renderer::DrawAgainWhole() {
    Invalidate();
    again = true;
}

void Renderer::SwapFrame(Layer& layer) {
    std::swap(state, layer.state);
}

void Renderer::BeginLayer(const void* key, const Matrix4& shownAs) {
    if (height == 0) height = OutputSize().y;
    Layer& layer = layers[key];
    layer.lastFrame = frame;
    layer.shownAs = shownAs;
    layer.outer = drawingLayer;
    layer.clip = state.clipRect;
    SwapFrame(layer);
    state.commands.clear();
    state.vertices.clear();
    state.background = 0;  // transparent: what shows through the page is drawn beneath its picture
    state.clipRect.reset();
    drawingLayer = &layer;
}

void Renderer::EndLayer() {
    if (!drawingLayer) return;
    Layer& layer = *drawingLayer;
    drawingLayer = layer.outer;
    // The pictures of layers within this one (cards that bounce in a page) over which nothing after them is
    // drawn are scaled onto the screen straight from their own pixels, after this one's picture, rather than
    // into it: its picture then stays as it is while they bounce, and theirs are scaled once, not twice.
    std::vector<Command> lifted;
    if (!layer.outer && software) {
        std::vector<SDL_Rect> over;  // what is drawn after, in this picture
        for (size_t n = state.commands.size(); n-- > 0;) {
            const Command& c = state.commands[n];
            const bool free =
                c.kind == Command::Kind::Scaled && c.layer &&
                std::none_of(over.begin(), over.end(), [&](const SDL_Rect& r) { return Overlap(r, c.bounds); });
            if (free)
                lifted.insert(lifted.begin(), c);
            else if (!Empty(c.bounds))
                over.push_back(c.bounds);
        }
        if (!lifted.empty())
            std::erase_if(state.commands, [&](const Command& c) {
                return std::any_of(lifted.begin(), lifted.end(),
                                   [&](const Command& l) { return l.surface == c.surface && c.layer; });
            });
    }
    // What the picture holds now, where it is drawn at rest.
    // The lifted pictures count: the picture's part is scaled onto the screen as it was with them in it.
    std::optional<SDL_Rect> reach;
    for (const std::vector<Command>* list : {&state.commands, &lifted})
        for (const Command& c : *list)
            if (!Empty(c.bounds)) reach = reach ? Union(*reach, c.bounds) : c.bounds;
    auto lift = [&] {
        // Each lifted picture is shown through its own matrix and then this one's, under its clip there.
        for (const Command& c : lifted) {
            auto inner =
                std::find_if(layers.begin(), layers.end(), [&](auto& l) { return l.second.plain == c.surface; });
            if (inner == layers.end()) continue;
            Layer& card = inner->second;
            const Matrix4 own = card.shownAs;
            card.shownAs = layer.shownAs * own;
            std::optional<SDL_Rect> clip = state.clipRect;
            state.clipRect = layer.clip;
            if (c.clipped) {
                const Vector2 a =
                    Apply(layer.shownAs, static_cast<float>(c.clip.x), height - static_cast<float>(c.clip.y));
                const Vector2 b = Apply(layer.shownAs, static_cast<float>(c.clip.x + c.clip.w),
                                        height - static_cast<float>(c.clip.y + c.clip.h));
                SDL_Rect r = Cover(std::min(a.x, b.x), height - std::max(a.y, b.y), std::max(a.x, b.x),
                                   height - std::min(a.y, b.y), 0);
                state.clipRect = layer.clip ? Meet(*layer.clip, r) : r;
            }
            DrawLayer(card, c.src);
            state.clipRect = clip;
            card.shownAs = own;
        }
    };
    if (!reach) {
        state.whole = true;  // what it held is not cleared: drawn whole when it holds something again
        SwapFrame(layer);
        lift();
        return;
    }
    // Composited by the renderer itself where it is drawn onto a surface of 8-bit channels (a layer within
    // another takes that one's format, which is the screen's).
    const SDL_Surface* onto = TargetSurface();
    const bool own = onto && Bytes(onto->format);
    const Uint32 format = own ? LayerFormat(onto->format) : Uint32{SDL_PIXELFORMAT_ARGB8888};
    Uint32 was = 0;
    if (layer.target) SDL_QueryTexture(layer.target, &was, nullptr, nullptr, nullptr);
    if (!layer.target || was != format || !Inside(*reach, layer.box)) {
        // Sized to what it holds: a card in a page takes a card's pixels, not the screen's.
        FreeLayer(layer);
        layer.own = false;
        layer.pixels = layer.scaledFrom = layer.scaledPixels = 0;
        layer.box = *reach;
        state.previous.clear();
        state.previousVertices.clear();
        state.previousWidth = state.previousHeight = -1;
        state.whole = true;
        layer.target = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, layer.box.w, layer.box.h);
        if (software) {
            layer.plain = SDL_CreateRGBSurfaceWithFormat(0, layer.box.w, layer.box.h, 32, format);
            layer.own = own;
        } else {
            layer.shown =
                SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, layer.box.w, layer.box.h);
            if (layer.shown) {
                SDL_SetTextureBlendMode(layer.shown, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(layer.shown, SDL_ScaleModeLinear);
            }
        }
    }
    // The calls are drawn from the box's corner; the last frame's were moved so already.
    const float dx = static_cast<float>(layer.box.x), dy = static_cast<float>(layer.box.y);
    auto move = [&](SDL_Rect& r) { r.x -= layer.box.x, r.y -= layer.box.y; };
    for (Command& c : state.commands) {
        c.dst.x -= dx, c.dst.y -= dy;
        move(c.bounds);
        move(c.core);
        if (c.clipped) move(c.clip);
    }
    for (SDL_Vertex& v : state.vertices) v.position.x -= dx, v.position.y -= dy;
    const int screenWidth = width;
    const float screenHeight = height;
    width = layer.box.w;
    height = static_cast<float>(layer.box.h);
    const int h = layer.box.h;
    // What the picture holds now, and what it held: the rest of it is clear in both.
    std::optional<SDL_Rect> content, held;
    layer.opaque = {};
    if (!lifted.empty()) content = SDL_Rect{reach->x - layer.box.x, reach->y - layer.box.y, reach->w, reach->h};
    for (const Command& c : state.commands) {
        if (!Empty(c.bounds)) content = content ? Union(*content, c.bounds) : c.bounds;
        // A layer's picture drawn in it (a card in a page) comes out opaque in its core.
        const SDL_Rect opaque = c.opaque                          ? c.bounds
                                : c.kind == Command::Kind::Scaled ? Meet(c.core, c.bounds)
                                                                  : SDL_Rect{};
        if (static_cast<long>(opaque.w) * opaque.h > static_cast<long>(layer.opaque.w) * layer.opaque.h)
            layer.opaque = opaque;
    }
    for (const Command& c : state.previous)
        if (!Empty(c.bounds)) held = held ? Union(*held, c.bounds) : c.bounds;
    const bool fresh = state.previousWidth < 0;
    // Drawn whole only because the target was read (a picture taken), the layer keeps its name: its pixels are
    // those of the last frame, and the copies kept of them still hold.
    const bool unchanged = !fresh && SameCallsAsLast();
    bool drawn = layer.target && (layer.shown || layer.plain);
    if (drawn) {
        SDL_Texture* before = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, layer.target);
        DrawGathered();
        // Blending onto a clear picture leaves each colour multiplied by its alpha; the picture is drawn as any
        // other, with plain colours, so they are divided again where it changed, unless the renderer blends it
        // itself, which takes them as they are.
        for (const SDL_Rect& r : state.changed) {
            // Fresh, only what it holds is read into a surface, which starts clear; a streaming texture starts
            // with no defined pixels, so it is read whole.
            SDL_Rect area = !fresh         ? Meet(r, {0, 0, width, h})
                            : !layer.plain ? SDL_Rect{0, 0, width, h}
                            : content      ? Meet(*content, {0, 0, width, h})
                                           : SDL_Rect{};
            if (!fresh) {
                std::optional<SDL_Rect> used = content && held ? Union(*content, *held) : content ? content : held;
                area = used ? Meet(area, *used) : SDL_Rect{};
            }
            if (Empty(area)) continue;
            void* pixels = nullptr;
            int pitch = 0;
            if (layer.plain) {
                pitch = layer.plain->pitch;
                pixels = static_cast<Uint8*>(layer.plain->pixels) + static_cast<long>(area.y) * pitch + area.x * 4;
            } else if (SDL_LockTexture(layer.shown, &area, &pixels, &pitch) != 0) {
                continue;
            }
            SDL_RenderReadPixels(sdl, &area,
                                 layer.plain ? layer.plain->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888}, pixels,
                                 pitch);
            for (int y = 0; y < area.h && !layer.own; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<long>(y) * pitch);
                for (int x = 0; x < area.w; ++x) {
                    const Uint32 p = row[x], a = p >> 24;
                    if (a == 0xFF || a == 0) continue;
                    auto plain = [a](Uint32 v) { return std::min<Uint32>(255, (v * 255 + a / 2) / a); };
                    row[x] = a << 24 | plain((p >> 16) & 0xFF) << 16 | plain((p >> 8) & 0xFF) << 8 | plain(p & 0xFF);
                }
            }
            if (layer.shown) SDL_UnlockTexture(layer.shown);
            if (fresh) break;
        }
        if (!state.changed.empty() && !unchanged) layer.pixels = NewPixelsId();
        SDL_SetRenderTarget(sdl, before);
    }
    width = screenWidth;
    height = screenHeight;
    SwapFrame(layer);
    if (drawn && content) {
        std::optional<SDL_Rect> clip = state.clipRect;
        state.clipRect = layer.clip;
        DrawLayer(layer, *content);
        state.clipRect = clip;
    }
    lift();
}

void Renderer::DrawLayer(Layer& layer, const SDL_Rect& b) {
    // Where the part lies at rest (screen pixels, y up), and where it lies in the picture.
    Rect local{static_cast<float>(b.x + layer.box.x), height - static_cast<float>(b.y + layer.box.y + b.h),
               static_cast<float>(b.w), static_cast<float>(b.h)};
    const SDL_FRect source{static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                           static_cast<float>(b.h)};
    if (!layer.plain) return DrawTexture(layer.shown, source, local, layer.shownAs, colors::White, layer.pixels);
    // Scaled and blended at once, SDL would scale into a picture made and freed for each draw, and the pixels of
    // a layer change from frame to frame: the picture is scaled here, as SDL scales it, into one kept for the
    // layer, and blended at its size. Pages are scaled about a point, never turned.
    // Its edges are those DrawTexture gives a picture drawn through the same matrix.
    const Vector2 origin = Apply(layer.shownAs, local.x, local.y);
    const Vector2 ax = Apply(layer.shownAs, local.XMax(), local.y) - origin;
    const Vector2 ay = Apply(layer.shownAs, local.x, local.YMax()) - origin;
    const float x0 = std::round(origin.x), x1 = std::round(origin.x + ax.x);
    const float y0 = std::round(height - origin.y - ay.y), y1 = std::round(height - origin.y);
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    if (w <= 0 || h <= 0) return;
    // The picture drawn at the layer's place, from `src` of whatever holds it.
    Command c;
    c.dst = {x0, y0, x1 - x0, y1 - y0};
    c.tint = 0xFFFFFFFFu;
    c.exact = true;
    c.layer = true;
    c.bounds = Cover(x0, y0, x1, y1, 0);
    if (layer.own) {
        c.kind = Command::Kind::Scaled;
        c.surface = layer.plain;
        c.pixels = layer.pixels;
        c.src = b;
        c.core = Core(Meet(layer.opaque, b), b, Cover(x0, y0, x1, y1, 0));
        return Record(c);
    }
    int roomWidth = 0, roomHeight = 0;
    if (layer.scaled) SDL_QueryTexture(layer.scaled, nullptr, nullptr, &roomWidth, &roomHeight);
    if (w > roomWidth || h > roomHeight) {
        if (layer.scaled) SDL_DestroyTexture(layer.scaled);
        layer.scaled = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         std::max(w, roomWidth), std::max(h, roomHeight));
        if (!layer.scaled) return;
        SDL_SetTextureBlendMode(layer.scaled, SDL_BLENDMODE_BLEND);
        layer.scaledPixels = 0;
    }
    const SDL_Rect part{0, 0, w, h};
    const bool same = layer.scaledPixels && layer.scaledFrom == layer.pixels && layer.scaledWidth == w &&
                      layer.scaledHeight == h && layer.scaledPart.x == b.x && layer.scaledPart.y == b.y &&
                      layer.scaledPart.w == b.w && layer.scaledPart.h == b.h;
    if (!same) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(layer.scaled, &part, &pixels, &pitch) != 0) return;
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        const int failed = into ? SDL_SoftStretchLinear(layer.plain, &b, into, nullptr) : -1;
        SDL_FreeSurface(into);
        SDL_UnlockTexture(layer.scaled);
        if (failed) return;
        layer.scaledFrom = layer.pixels;
        layer.scaledPart = b;
        layer.scaledWidth = w;
        layer.scaledHeight = h;
        layer.scaledPixels = NewPixelsId();
    }
    c.texture = layer.scaled;
    c.pixels = layer.scaledPixels;
    c.src = part;
    Record(c);
}

void Renderer::FreeLayer(Layer& layer) {
    if (layer.target) SDL_DestroyTexture(layer.target);
    if (layer.shown) SDL_DestroyTexture(layer.shown);
    if (layer.scaled) SDL_DestroyTexture(layer.scaled);
    if (layer.plain) SDL_FreeSurface(layer.plain);
    layer.target = layer.shown = layer.scaled = nullptr;
    layer.plain = nullptr;
}

void Renderer::DropUnusedLayers() {
    for (auto it = layers.begin(); it != layers.end();) {
        if (it->second.lastFrame == frame) {
            ++it;
            continue;
        }
        FreeLayer(it->second);
        it = layers.erase(it);
    }
}

void Renderer::FillRect(const Rect& local, const Matrix4& toScreen, Color color) {
    DrawTexture(white, {0, 0, 1, 1}, local, toScreen, color);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                             const Matrix4& toScreen, Color tint, std::uint64_t pixelsId) {
    if (unseen) return;  // keeps no copy
    if (points.size() < 3 || tint.a <= 0) return;
    if (height == 0) height = OutputSize().y;
    NoteSource(pixelsId, false);
    if (!texture && pixelsId && !(texture = Pixels(texture, pixelsId))) return;
    SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    Command c;
    c.kind = Command::Kind::Triangles;
    c.texture = texture ? texture : white;
    c.pixels = texture ? pixelsId : kWhitePixels;
    c.tint = Pack(tint);
    c.firstVertex = state.vertices.size();
    c.vertexCount = points.size();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 p = Apply(toScreen, points[i].x, points[i].y);
        SDL_Vertex v;
        v.position = {p.x, height - p.y};
        v.color = color;
        v.tex_coord = i < uvs.size() ? SDL_FPoint{uvs[i].x, uvs[i].y} : SDL_FPoint{0, 0};
        state.vertices.push_back(v);
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    c.bounds = Cover(x0, y0, x1, y1, 2);
    Record(c);
}

}  // namespace vorn
