#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace vorn {
namespace {

// A picture of `pixels` (ARGB, `w` x `h`) that blends over what it is drawn on.
SDL_Texture* BlendedPicture(SDL_Renderer* sdl, const std::vector<Uint32>& pixels, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// `count` pixels of noise from `seed`, each with the bits of `set` set (0xFF000000: opaque).
std::vector<Uint32> NoisePixels(size_t count, Uint32 seed, Uint32 set = 0) {
    std::vector<Uint32> noise(count);
    for (Uint32& p : noise) p = (seed = seed * 1664525u + 1013904223u) | set;
    return noise;
}

// A `w` x `h` picture of noise (ARGB); with `clear`, every third pixel mostly clear.
SDL_Surface* NoiseSurface(int w, int h, Uint32 seed, bool clear = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < w * h; ++i) {
        seed = seed * 1664525u + 1013904223u;
        static_cast<Uint32*>(s->pixels)[i] = (clear && i % 3 == 0 ? 0x40000000u : 0xFF000000u) | (seed >> 8);
    }
    return s;
}

// Where `r` (screen pixels, y up) lands through `m` on a screen `height` pixels high: its corners rounded, y down.
SDL_Rect Lands(const Matrix4& m, const Rect& r, int height) {
    const glm::vec4 low = m * glm::vec4(r.x, r.y, 0, 1), high = m * glm::vec4(r.XMax(), r.YMax(), 0, 1);
    SDL_Rect at{static_cast<int>(std::round(low.x)), static_cast<int>(std::round(height - high.y)), 0, 0};
    at.w = static_cast<int>(std::round(high.x)) - at.x;
    at.h = static_cast<int>(std::round(height - low.y)) - at.y;
    return at;
}

// SDL's own smooth scaling: `part` of `from` (all of it if null) stretched to `at` and blitted there onto `onto`.
void StretchOnto(SDL_Surface* from, const SDL_Rect* part, SDL_Surface* onto, SDL_Rect at) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, from->format->format);
    SDL_SoftStretchLinear(from, part, scaled, nullptr);
    SDL_BlitSurface(scaled, nullptr, onto, &at);
    SDL_FreeSurface(scaled);
}

// How many pixels of two 32-bit surfaces of one size differ in the bits of `mask` (their colours by default).
int DifferingPixels(const SDL_Surface* a, const SDL_Surface* b, Uint32 mask = 0xFFFFFF) {
    int count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint32 p = static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x];
            const Uint32 q = static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x];
            count += ((p ^ q) & mask) != 0;
        }
    return count;
}

// Two screens of one size, ours drawn by the renderer and theirs by SDL alone, each with its own blending copy
// of `pictures` (ARGB noise and the like), all freed with it.
struct SideBySide {
    SideBySide(int width, int height, std::vector<SDL_Surface*> shown) : pictures(std::move(shown)) {
        ours = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        theirs = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        oursSdl = SDL_CreateSoftwareRenderer(ours);
        theirsSdl = SDL_CreateSoftwareRenderer(theirs);
        for (SDL_Surface* picture : pictures) {
            textures.push_back(SDL_CreateTextureFromSurface(oursSdl, picture));
            theirTextures.push_back(SDL_CreateTextureFromSurface(theirsSdl, picture));
            SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(theirTextures.back(), SDL_BLENDMODE_BLEND);
        }
    }
    ~SideBySide() {
        for (size_t i = 0; i < pictures.size(); ++i) {
            SDL_DestroyTexture(textures[i]);
            SDL_DestroyTexture(theirTextures[i]);
            SDL_FreeSurface(pictures[i]);
        }
        SDL_DestroyRenderer(oursSdl);
        SDL_DestroyRenderer(theirsSdl);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    std::vector<SDL_Surface*> pictures;
    SDL_Surface *ours, *theirs;
    SDL_Renderer *oursSdl, *theirsSdl;
    std::vector<SDL_Texture*> textures, theirTextures;
};

// One screen drawn by the renderer, with one blending picture of opaque noise (`side` pixels square, from `seed`)
// and a name for its pixels, all freed with it.
struct NoiseScreen {
    NoiseScreen(int width, int height, int side, Uint32 seed) : height(height) {
        screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(screen);
        picture = BlendedPicture(sdl, NoisePixels(static_cast<size_t>(side) * side, seed, 0xFF000000u), side, side);
    }
    ~NoiseScreen() {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(screen);
    }
    // The screen's bytes as they stand.
    std::vector<Uint8> Bytes() const {
        const auto* first = static_cast<const Uint8*>(screen->pixels);
        return std::vector<Uint8>(first, first + screen->pitch * height);
    }
    int height;
    SDL_Surface* screen;
    SDL_Renderer* sdl;
    SDL_Texture* picture;
    const std::uint64_t pixels = Renderer::NewPixelsId();
};

class DrawingTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets::SetFolders({VORN_ASSETS_DIR});
        Camera& camera = SceneManager::Instance().Active()->CreateObject("Camera").Add<Camera>();
        camera.orthographicSize = 5;
        camera.backgroundColor = colors::Black;
        Destroy(*canvasObject);
        Frame();
    }
    // How much red there is in the left and the right half of the shot.
    std::pair<long, long> RedHalves() {
        SDL_Surface* shot = engine.Capture();
        long left = 0, right = 0;
        auto* pixels = static_cast<uint8_t*>(shot->pixels);
        for (int y = 0; y < shot->h; ++y)
            for (int x = 0; x < shot->w; ++x) (x < shot->w / 2 ? left : right) += pixels[y * shot->pitch + x * 4];
        SDL_FreeSurface(shot);
        return {left, right};
    }
};

TEST_F(DrawingTest, AHalfTurnAboutYOrXMirrorsASprite) {
    Object& o = SceneManager::Instance().Active()->CreateObject("Half");
    SpriteRenderer& sprite = o.Add<SpriteRenderer>();
    sprite.sprite = "art/ui/button-red.svg";  // a picture, moved right of the centre
    sprite.size = {4, 2};
    o.SetLocalPosition({2.5f, 0, 0});
    auto [left, right] = RedHalves();
    EXPECT_GT(right, left * 10);
    // Turned about y around the origin: the picture lands on the left.
    Object& pivot = SceneManager::Instance().Active()->CreateObject("Pivot");
    o.SetParent(&pivot, true);
    pivot.localRotation = EulerDegrees(0, 180, 0);
    auto [left2, right2] = RedHalves();
    EXPECT_GT(left2, right2 * 10);
    pivot.localRotation = EulerDegrees(180, 0, 0);  // about x: upside down, still on the right
    auto [left3, right3] = RedHalves();
    EXPECT_GT(right3, left3 * 10);
}

TEST_F(DrawingTest, PicturesAreRasterisedInFewSizesAndKept) {
    std::vector<int> steps;
    for (float px : {10.0f, 16.0f, 17.0f, 30.0f, 100.0f, 101.0f, 1000.0f}) steps.push_back(RasterStep(px));
    EXPECT_EQ(steps, (std::vector<int>{10, 16, 20, 32, 108, 108, 1024}));
    TextureCache& cache = TextureCache::Instance();
    size_t before = cache.RasterCount();
    for (float px = 100; px < 108; px += 0.5f) ASSERT_TRUE(cache.Get("art/icons/coin.svg", px, px).texture);
    EXPECT_EQ(cache.RasterCount(), before + 1) << "a growing picture is rasterised once per step";
    EXPECT_EQ(cache.Info("art/none.svg"), nullptr);

    // A picture still asked for stays; one no longer shown goes once it has been idle for the frames given.
    cache.Clear();
    RasterTexture kept = cache.Get("art/icons/coin.svg", 40, 40);
    cache.Get("art/ui/button-red.svg", 40, 20);
    for (int frame = 0; frame < 5; ++frame) {
        cache.EndFrame(3);
        EXPECT_EQ(cache.Get("art/icons/coin.svg", 40, 40).id, kept.id) << "kept while shown";
    }
    EXPECT_EQ(cache.Bytes(), static_cast<size_t>(kept.width) * kept.height * 4) << "the idle one is freed";
    for (int frame = 0; frame < 4; ++frame) cache.EndFrame(3);
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_NE(cache.Get("art/icons/coin.svg", 40, 40).id, kept.id) << "rasterised anew when shown again";

    // A scene left: what only it showed goes as soon as the next scene has drawn, without the idle frames; what
    // the next scene shows too stays.
    cache.Clear();
    RasterTexture shared = cache.Get("art/icons/coin.svg", 40, 40);
    cache.Get("art/ui/button-red.svg", 40, 20);
    const size_t both = cache.Bytes();
    cache.LeftScene();
    for (int frame = 0; frame < 2; ++frame) cache.EndFrame(120);
    EXPECT_EQ(cache.Bytes(), both) << "nothing goes before the next scene has drawn";
    EXPECT_EQ(cache.Get("art/icons/coin.svg", 40, 40).id, shared.id);
    cache.EndFrame(120);
    EXPECT_EQ(cache.Bytes(), static_cast<size_t>(shared.width) * shared.height * 4);
    cache.Get("art/ui/button-red.svg", 40, 20);
    for (int frame = 0; frame < 3; ++frame) {
        cache.EndFrame(120);
        EXPECT_EQ(cache.Get("art/icons/coin.svg", 40, 40).id, shared.id);
    }
    EXPECT_EQ(cache.Bytes(), both) << "once done, the idle frames rule again";
}

// A picture turned by quarters at its own size is kept as a copy whose pixels the game moves into place: they must
// be the pixels SDL's own turn gives, for each turn, mirrored or not, of a picture unlike itself either way.
TEST_F(DrawingTest, PixelsTurnedByQuartersAreThoseOfSdlsTurn) {
    SDL_Renderer* sdl = engine.GetRenderer()->Sdl();
    SDL_Texture* screen = SDL_GetRenderTarget(sdl);
    for (auto [w, h] : {std::pair{23, 23}, std::pair{24, 10}}) {
        std::vector<std::uint32_t> picture(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 2654435761u);
        SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        ASSERT_TRUE(texture);
        SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        for (int turns = 0; turns < 4; ++turns)
            for (bool mirrored : {false, true}) {
                const int boxWidth = turns % 2 ? h : w, boxHeight = turns % 2 ? w : h;
                SDL_Texture* box =
                    SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, boxWidth, boxHeight);
                SDL_SetRenderTarget(sdl, box);
                SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
                SDL_RenderClear(sdl);
                SDL_Rect inside{(boxWidth - w) / 2, (boxHeight - h) / 2, w, h};
                SDL_RenderCopyEx(sdl, texture, nullptr, &inside, 90.0 * turns, nullptr,
                                 mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                std::vector<std::uint32_t> bySdl(picture.size()), byGame(picture.size());
                SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, bySdl.data(), boxWidth * 4);
                SDL_SetRenderTarget(sdl, screen);
                SDL_DestroyTexture(box);
                TurnQuarters(picture.data(), w, h, turns, mirrored, byGame.data());
                EXPECT_EQ(byGame, bySdl) << w << " x " << h << ", " << turns << " quarters"
                                         << (mirrored ? ", mirrored" : "");
            }
        SDL_DestroyTexture(texture);
    }
}

// A picture's copy is tinted by the game: the pixels must be those SDL's renderer gives when it copies the picture
// tinted, unblended, for tints that darken, fade, or leave a channel as it is. At its own size the picture itself is
// tinted; scaled smoothly, up or down, the picture as SDL scales it plain.
TEST_F(DrawingTest, PixelsTintedForACopyAreThoseOfSdlsTint) {
    SDL_Renderer* sdl = engine.GetRenderer()->Sdl();
    SDL_Texture* screen = SDL_GetRenderTarget(sdl);
    constexpr int kW = 31, kH = 7;
    std::vector<std::uint32_t> picture(kW * kH);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 2654435761u);
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        SDL_Texture* texture = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, kW, kH);
        ASSERT_TRUE(texture);
        SDL_UpdateTexture(texture, nullptr, picture.data(), kW * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        for (auto [w, h] : {std::pair{kW, kH}, std::pair{45, 12}, std::pair{19, 5}}) {
            SDL_Texture* copy = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, w, h);
            ASSERT_TRUE(copy);
            std::vector<std::uint32_t> plain(static_cast<size_t>(w) * h);
            SDL_SetRenderTarget(sdl, copy);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_RenderCopy(sdl, texture, nullptr, nullptr);
            SDL_RenderReadPixels(sdl, nullptr, format, plain.data(), w * 4);
            for (std::uint32_t tint : {0x3A7BEAFFu, 0xFFFFFF80u, 0x2C5771C0u, 0xFF00FF01u}) {
                SDL_SetTextureColorMod(texture, tint >> 24, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF);
                SDL_SetTextureAlphaMod(texture, tint & 0xFF);
                SDL_RenderCopy(sdl, texture, nullptr, nullptr);
                std::vector<std::uint32_t> bySdl(plain.size()), byGame = plain;
                SDL_RenderReadPixels(sdl, nullptr, format, bySdl.data(), w * 4);
                TintPixels(byGame.data(), byGame.size(), tint, format == SDL_PIXELFORMAT_ABGR8888);
                EXPECT_EQ(byGame, bySdl) << SDL_GetPixelFormatName(format) << " at " << w << " x " << h << ", tint "
                                         << std::hex << tint;
            }
            SDL_SetRenderTarget(sdl, screen);
            SDL_DestroyTexture(copy);
        }
        SDL_DestroyTexture(texture);
    }
}

// Asked ahead, a picture is rasterised once, on a worker; off screen it is ready a set number of frames later (more
// for a larger one), and one whose asker went away meanwhile is still kept and freed as idle pictures are.
TEST_F(DrawingTest, APictureAskedAheadIsRasterisedOnceAndReadyOnItsFrame) {
    TextureCache& cache = TextureCache::Instance();
    cache.Clear();
    const size_t before = cache.RasterCount();
    auto ask = [&](const char* path, float w, float h) { return cache.Get(path, w, h, Ask::Ahead); };

    EXPECT_TRUE(ask("art/icons/coin.svg", 40, 40).pending);
    EXPECT_TRUE(ask("art/icons/coin.svg", 40, 40).pending) << "not waited for in the frame it was asked in";
    EXPECT_TRUE(ask("art/ui/button-red.svg", 1000, 500).pending);  // 1024 x 512 pixels: three frames
    cache.EndFrame(120);
    RasterTexture coin = ask("art/icons/coin.svg", 40, 40);
    ASSERT_TRUE(coin.texture);
    EXPECT_FALSE(coin.pending);
    EXPECT_EQ(cache.Get("art/icons/coin.svg", 40, 40).id, coin.id) << "drawn from what the worker made";
    SDL_Delay(300);  // its worker has long finished: still it is not ready before its frame
    EXPECT_TRUE(ask("art/ui/button-red.svg", 1000, 500).pending);
    cache.EndFrame(120);
    EXPECT_TRUE(ask("art/ui/button-red.svg", 1000, 500).pending);
    cache.EndFrame(120);
    EXPECT_TRUE(ask("art/ui/button-red.svg", 1000, 500).texture);
    EXPECT_EQ(cache.RasterCount(), before + 2);

    // Drawn before it is ready: the draw waits for the worker instead of rasterising it again.
    ASSERT_TRUE(ask("art/icons/heart.svg", 40, 40).pending);
    EXPECT_TRUE(cache.Get("art/icons/heart.svg", 40, 40).texture);
    EXPECT_EQ(cache.RasterCount(), before + 3);
    EXPECT_EQ(cache.PendingCount(), 0u);

    // Asked once and never again: kept once the worker is done, then freed when idle.
    cache.Clear();
    ASSERT_TRUE(ask("art/icons/star.svg", 40, 40).pending);
    for (int frame = 0; frame < 2000 && cache.PendingCount() > 0; ++frame) {
        cache.EndFrame(120);
        SDL_Delay(1);
    }
    EXPECT_EQ(cache.PendingCount(), 0u);
    EXPECT_GT(cache.Bytes(), 0u);
    for (int frame = 0; frame < 4; ++frame) cache.EndFrame(3);
    EXPECT_EQ(cache.Bytes(), 0u);
}

// At start-up the first picture is asked before there is a renderer, while the window opens: the renderer given
// then keeps it coming, and the first ask for it as drawn takes the worker's raster. The backdrop is drawn whole on
// the 9:16 stage, so a window of another shape shows it letterboxed, narrower or shorter than the window.
TEST(TextureCacheEarly, APictureAskedBeforeTheRendererIsTheOneItsFirstDrawTakes) {
    assets::SetFolders({VORN_ASSETS_DIR});
    TextureCache& cache = TextureCache::Instance();
    struct Case {
        int windowWidth, windowHeight;
        float drawnWidth, drawnHeight;
    };
    for (const Case& c : {Case{540, 960, 540, 960}, Case{1000, 700, 393.75f, 700}, Case{400, 900, 400, 711.1f},
                          Case{720, 1280, 720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        cache.SetRenderer(nullptr);
        const size_t before = cache.RasterCount();
        const auto w = static_cast<float>(c.windowWidth), h = static_cast<float>(c.windowHeight);
        cache.RasteriseEarly("art/backdrop/dusk.svg", w, h);
        cache.RasteriseEarly("art/backdrop/dusk.svg", w, h);
        EXPECT_EQ(cache.PendingCount(), 1u) << "asked twice, rasterised once";
        SDL_Surface* screen =
            SDL_CreateRGBSurfaceWithFormat(0, c.windowWidth, c.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(screen);
        cache.SetRenderer(sdl);
        EXPECT_EQ(cache.PendingCount(), 1u) << "the first renderer keeps what was asked early";
        const RasterTexture drawn = cache.Get("art/backdrop/dusk.svg", c.drawnWidth, c.drawnHeight);
        EXPECT_TRUE(drawn.texture);
        EXPECT_GE(drawn.width, std::floor(c.drawnWidth));
        EXPECT_EQ(cache.PendingCount(), 0u) << "the draw took the early raster rather than rasterising anew";
        EXPECT_EQ(cache.RasterCount(), before + 1);
        cache.RasteriseEarly("art/icons/coin.svg", 40, 40);
        EXPECT_EQ(cache.PendingCount(), 0u) << "with a renderer, pictures are asked as a frame draws them";
        cache.SetRenderer(nullptr);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(screen);
    }
}

// For a held page, pictures asked ahead are due as four workers taking them in the order asked would finish them:
// many asked at once are spread over frames, in that order, and one asked behind them waits its turn, where one
// asked alone while the workers are free is due at once.
TEST_F(DrawingTest, PicturesAskedAheadForAHeldPageAreDueAsTheWorkersWouldFinishThem) {
    TextureCache& cache = TextureCache::Instance();
    cache.Clear();
    cache.SetQueuedAhead(true);
    auto pending = [&](const char* path, int pixels) {
        return cache.GetExact(path, static_cast<float>(pixels), static_cast<float>(pixels), Ask::Ahead).pending;
    };
    ASSERT_TRUE(pending("art/icons/coin.svg", 16));
    cache.EndFrame(120);
    EXPECT_FALSE(pending("art/icons/coin.svg", 16)) << "alone and small, due the frame after it was asked";

    constexpr int kMany = 33;
    for (int i = 0; i < kMany; ++i) ASSERT_TRUE(pending("art/icons/gift.svg", 100 + i));
    ASSERT_TRUE(pending("art/icons/coin.svg", 17));  // behind them all
    std::vector<int> dueAfter(kMany, 0);
    int coinAfter = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        cache.EndFrame(120);
        for (int i = 0; i < kMany; ++i)
            if (!dueAfter[i] && !pending("art/icons/gift.svg", 100 + i)) dueAfter[i] = frame;
        if (!coinAfter && !pending("art/icons/coin.svg", 17)) coinAfter = frame;
    }
    EXPECT_EQ(dueAfter.front(), 1) << "a free worker takes the first at once";
    EXPECT_GT(dueAfter.back(), 1) << "not all due in one frame";
    EXPECT_LE(dueAfter.back(), 4) << "four workers' share a frame, not one picture a frame";
    EXPECT_TRUE(std::is_sorted(dueAfter.begin(), dueAfter.end())) << "taken in the order asked";
    EXPECT_GE(coinAfter, dueAfter[kMany - 4]) << "the small one asked last waits its turn";
    // The workers are free again: one asked alone is due at once.
    ASSERT_TRUE(pending("art/icons/coin.svg", 18));
    cache.EndFrame(120);
    EXPECT_FALSE(pending("art/icons/coin.svg", 18));
    cache.SetQueuedAhead(false);
    EXPECT_EQ(cache.PendingCount(), 0u);
}

// With the software renderer a large picture drawn at rest from its copy at the drawn size is held once: its own
// pixels go after a while, and come back, the same, as soon as a draw needs them (at a new size, here). A picture
// of one flat shade is held as a single pixel of it.
TEST_F(DrawingTest, APictureAtRestIsHeldOnceAndAFlatOneAsItsShade) {
    TextureCache& cache = TextureCache::Instance();
    Renderer& renderer = *engine.GetRenderer();
    cache.Clear();
    SpriteRenderer& backdrop = SceneManager::Instance().Active()->CreateObject("Backdrop").Add<SpriteRenderer>();
    backdrop.sprite = "art/backdrop/dusk.svg";
    auto drawAsTheGameDoes = [&] {
        engine.RunFrame(1.0 / 60, true);
        SDL_Surface* shot =
            SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(renderer.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        std::vector<uint8_t> pixels(static_cast<uint8_t*>(shot->pixels),
                                    static_cast<uint8_t*>(shot->pixels) + shot->pitch * shot->h);
        SDL_FreeSurface(shot);
        return pixels;
    };
    // Its first frame at a size, before any pixels went.
    backdrop.size = {5.2f, 9.2f};
    const std::vector<uint8_t> first = drawAsTheGameDoes();
    const size_t rasterBytes = cache.Bytes();
    ASSERT_GT(rasterBytes, 1u << 20);

    backdrop.size = {5.4f, 9.6f};  // the same raster, drawn at another size
    std::vector<uint8_t> resting = drawAsTheGameDoes();
    const size_t letGo = cache.LetGoCount(), restored = cache.RestoredCount();
    for (int frame = 0; frame < 40 && cache.LetGoCount() == letGo; ++frame) resting = drawAsTheGameDoes();
    EXPECT_EQ(cache.LetGoCount(), letGo + 1) << "its pixels went once it rested";
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_GT(renderer.ScaledBytes(), 1u << 20) << "its copy stays";
    SDL_Surface* whole = engine.Capture();  // drawn again whole, from the copy alone
    EXPECT_TRUE(std::equal(resting.begin(), resting.end(), static_cast<uint8_t*>(whole->pixels)));
    SDL_FreeSurface(whole);
    for (int frame = 0; frame < 40; ++frame) drawAsTheGameDoes();
    EXPECT_EQ(cache.RestoredCount(), restored) << "its copy is kept while it rests, however long";

    // Asked ahead for a held page (about to show it at another size), its pixels are brought back on a worker, and
    // the draw that needs them has them.
    const RasterTexture letGoRaster = cache.Get("art/backdrop/dusk.svg", 5.2f * 96, 9.2f * 96);
    ASSERT_FALSE(letGoRaster.texture);
    EXPECT_FALSE(cache.Get("art/backdrop/dusk.svg", 5.2f * 96, 9.2f * 96, Ask::Ahead).pending)
        << "asked ahead for a whole scene, it is left for the draw that needs it: the workers may be busy long";
    cache.SetQueuedAhead(true);
    ASSERT_TRUE(cache.Get("art/backdrop/dusk.svg", 5.2f * 96, 9.2f * 96, Ask::Ahead).pending);
    EXPECT_EQ(cache.RestoredCount(), restored) << "not rasterised in the frame it was asked in";
    RasterTexture back;
    for (int frame = 0; frame < 12 && !back.texture; ++frame) {
        cache.EndFrame(120);
        back = cache.Get("art/backdrop/dusk.svg", 5.2f * 96, 9.2f * 96, Ask::Ahead);  // asked each frame it is held
    }
    cache.SetQueuedAhead(false);
    EXPECT_TRUE(back.texture);
    EXPECT_EQ(back.id, letGoRaster.id) << "the same pixels, under their name";
    EXPECT_EQ(cache.RestoredCount(), restored + 1);
    backdrop.size = {5.2f, 9.2f};
    EXPECT_TRUE(first == drawAsTheGameDoes()) << "drawn from its own pixels, brought back";
    EXPECT_EQ(cache.RestoredCount(), restored + 1) << "not rasterised twice";
    EXPECT_EQ(cache.Bytes(), rasterBytes);

    // One whose raster comes out a pixel narrower than asked (its own aspect) is brought back as well.
    cache.Clear();
    backdrop.sprite = "art/ui/ribbon.svg";
    backdrop.size = {3.6f, 1.12f};
    const std::vector<uint8_t> narrow = drawAsTheGameDoes();
    backdrop.size = {3.7f, 1.15f};
    for (int frame = 0; frame < 40 && cache.LetGoCount() == letGo + 1; ++frame) drawAsTheGameDoes();
    ASSERT_EQ(cache.LetGoCount(), letGo + 2);
    backdrop.size = {3.6f, 1.12f};
    EXPECT_TRUE(narrow == drawAsTheGameDoes()) << "drawn from its own pixels, brought back";
    EXPECT_EQ(cache.RestoredCount(), restored + 2);

    cache.Clear();
    RasterTexture dim = cache.Get("art/ui/dim.svg", 540, 960);
    ASSERT_TRUE(dim.texture && dim.opacity && dim.opacity->Flat());
    EXPECT_GE(dim.width, 540);
    EXPECT_EQ(cache.Bytes(), 4u) << "one pixel of its shade";
}

// A frame is drawn again only where it changed; that must give the frame drawn whole, pixel for pixel, whatever
// moves: pictures that slide, grow, fade, turn by any angle or a quarter, fill radially or pass under a clip, over
// and under pictures that stay. A frame in which nothing changed draws nothing.
TEST_F(DrawingTest, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
    Scene& scene = *SceneManager::Instance().Active();
    auto make = [&](const char* name, const char* picture, Vector2 size, Vector3 at) -> SpriteRenderer& {
        Object& o = scene.CreateObject(name);
        o.SetLocalPosition(at);
        SpriteRenderer& s = o.Add<SpriteRenderer>();
        s.sprite = picture;
        s.size = size;
        return s;
    };
    make("Backdrop", "art/ui/button-green.svg", {5.4f, 9}, {0, 0, 0}).color = Color{0.6f, 0.7f, 1, 1};
    SpriteRenderer& sliding = make("Sliding", "art/ui/button-red.svg", {1.5f, 0.8f}, {-2, 3, 0});
    SpriteRenderer& turning = make("Turning", "art/icons/coin.svg", {1.2f, 1.2f}, {1, 2, 0});
    SpriteRenderer& filling = make("Filling", "art/icons/coin.svg", {1.4f, 1.4f}, {-1, -1, 0});
    filling.style.mode = DrawMode::Filled;
    filling.style.fillMethod = FillMethod::Radial360;
    SpriteRenderer& above = make("Above", "art/ui/button-red.svg", {2, 1}, {-1.5f, 3, 0});
    above.sortingOrder = 5;
    above.color = Color{1, 1, 1, 0.5f};
    Object& window = scene.CreateObject("Window");
    window.SetLocalPosition({1.5f, -3, 0});
    window.Add<RectMask>().size = {1.5f, 1.5f};
    Object& behind = window.AddChild("Behind");
    SpriteRenderer& clipped = behind.Add<SpriteRenderer>();
    clipped.sprite = "art/ui/button-green.svg";
    clipped.size = {2, 1};

    Renderer& renderer = *engine.GetRenderer();
    auto read = [](SDL_Surface* shot) {
        std::vector<uint8_t> pixels(static_cast<uint8_t*>(shot->pixels),
                                    static_cast<uint8_t*>(shot->pixels) + shot->pitch * shot->h);
        SDL_FreeSurface(shot);
        return pixels;
    };
    auto drawAsTheGameDoes = [&] {
        engine.GetPainter().Collect();
        engine.GetPainter().Draw(renderer);
        SDL_Surface* shot =
            SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(renderer.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        return read(shot);
    };
    read(engine.Capture());
    int partly = 0;
    for (int step = 0; step < 16; ++step) {
        sliding.GetObject().SetLocalPosition({-2 + 0.23f * step, 3 - 0.05f * step, 0});
        turning.GetObject().localRotation = EulerDegrees(0, 0, step % 4 == 3 ? 90.0f * step : 7.0f * step);
        filling.style.fillAmount = 0.1f + 0.05f * step;
        above.color.a = 0.5f + 0.03f * step;
        behind.SetLocalPosition({-1 + 0.17f * step, 0.3f, 0});
        if (step == 8) sliding.size = {1.7f, 0.9f};
        if (step == 12) turning.GetObject().SetActive(false);
        // Drawn twice, as frames go: a picture at a new size or tint is drawn from its kept copy from its second
        // frame on, and the frame drawn whole after it draws the same.
        long area = 0;
        drawAsTheGameDoes();
        for (const SDL_Rect& r : renderer.Changed()) area += static_cast<long>(r.w) * r.h;
        if (area < static_cast<long>(Screen::width) * Screen::height) ++partly;
        std::vector<uint8_t> pieced = drawAsTheGameDoes();
        EXPECT_GT(area, 0) << "step " << step;
        EXPECT_TRUE(pieced == read(engine.Capture())) << "step " << step << ": differs from the frame drawn whole";
    }
    EXPECT_GE(partly, 12) << "most of these frames change a few small places";
    drawAsTheGameDoes();
    EXPECT_TRUE(renderer.Changed().empty()) << "nothing moved, nothing is drawn";

    // Beneath an opaque band of the interface a change does not show, and is not drawn; beside it, it is.
    Object& cover = scene.CreateObject("Cover");
    cover.Add<Canvas>();
    MakeRect(cover, "Band", {1080, 400}).Add<Image>().color = colors::Black;
    SpriteRenderer& beneath = make("Beneath", "art/icons/coin.svg", {0.5f, 0.5f}, {0, 0, 0});
    read(engine.Capture());
    read(engine.Capture());
    beneath.GetObject().SetLocalPosition({0.3f, 0.2f, 0});
    std::vector<uint8_t> pieced = drawAsTheGameDoes();
    EXPECT_TRUE(renderer.Changed().empty()) << "the band covers the move";
    EXPECT_TRUE(pieced == read(engine.Capture()));
    beneath.GetObject().SetLocalPosition({0.3f, 1.5f, 0});
    pieced = drawAsTheGameDoes();
    EXPECT_FALSE(renderer.Changed().empty()) << "out from under the band";
    pieced = drawAsTheGameDoes();
    EXPECT_TRUE(pieced == read(engine.Capture()));
}

// A picture taken draws the frame again whole: it must be the frame as it was shown, although a picture drawn at
// a new size for the second time would now be drawn from a kept copy, whose rounding differs a little.
TEST_F(DrawingTest, APictureTakenIsTheFrameAsShown) {
    Scene& scene = *SceneManager::Instance().Active();
    Object& backdrop = scene.CreateObject("Backdrop");
    SpriteRenderer& under = backdrop.Add<SpriteRenderer>();
    under.sprite = "art/ui/button-green.svg";
    under.size = {5.4f, 9};
    Object& coin = scene.CreateObject("Coin");
    SpriteRenderer& sprite = coin.Add<SpriteRenderer>();
    sprite.sprite = "art/icons/coin.svg";
    sprite.color = Color{1, 1, 1, 0.6f};
    Renderer& renderer = *engine.GetRenderer();
    SDL_FreeSurface(engine.Capture());
    for (float size : {1.3f, 2.1f, 3.7f}) {
        sprite.size = {size, size};
        engine.GetPainter().Collect();
        engine.GetPainter().Draw(renderer);
        SDL_Surface* shown =
            SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(renderer.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shown->pixels, shown->pitch);
        SDL_Surface* taken = engine.Capture();
        EXPECT_EQ(std::memcmp(shown->pixels, taken->pixels, static_cast<size_t>(shown->pitch) * shown->h), 0)
            << "size " << size;
        SDL_FreeSurface(shown);
        SDL_FreeSurface(taken);
    }
}

// A translucent fill (a page's dimmed backdrop) is blended by the renderer itself onto the surface drawn on: the
// pixels must be those SDL's own blended fill gives, on every kind of surface a window or the headless player
// draws on, over varied pixels, at every alpha, under a clip.
TEST(RendererFill, ATranslucentFillGivesThePixelsOfSdlsOwnFill) {
    constexpr int kWidth = 64, kHeight = 40;
    const std::vector<Uint32> noise = NoisePixels(kWidth * kHeight, 12345);
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        SDL_Renderer* oursSdl = SDL_CreateSoftwareRenderer(ours);
        SDL_Renderer* theirsSdl = SDL_CreateSoftwareRenderer(theirs);
        SDL_Texture* oursNoise = BlendedPicture(oursSdl, noise, kWidth, kHeight);
        SDL_Texture* theirsNoise = BlendedPicture(theirsSdl, noise, kWidth, kHeight);
        Renderer renderer(oursSdl, ours);
        for (int a : {1, 2, 77, 128, 129, 200, 254, 255}) {
            const Color color = Color::Rgb(0x0D0922).WithAlpha(a / 255.0f);
            renderer.Invalidate();
            renderer.Clear(Color::Rgb(0x2A2A72));
            renderer.DrawTexture(oursNoise, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, Matrix4(1),
                                 colors::White);
            renderer.FillRect({4, 3, 50, 30}, Matrix4(1), color);
            renderer.SetClip(Rect{20, 10, 30, 20});
            renderer.FillRect({0, 0, kWidth, kHeight}, Matrix4(1),
                              Color{230 / 255.0f, 128 / 255.0f, 26 / 255.0f, color.a});
            renderer.Finish();

            SDL_SetRenderDrawBlendMode(theirsSdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(theirsSdl, 0x2A, 0x2A, 0x72, 0xFF);
            SDL_RenderClear(theirsSdl);
            SDL_RenderCopy(theirsSdl, theirsNoise, nullptr, nullptr);
            SDL_SetRenderDrawColor(theirsSdl, 0x0D, 0x09, 0x22, static_cast<Uint8>(a));
            SDL_Rect first{4, kHeight - 33, 50, 30};
            SDL_RenderFillRect(theirsSdl, &first);
            SDL_Rect clip{20, kHeight - 30, 30, 20};
            SDL_RenderSetClipRect(theirsSdl, &clip);
            SDL_SetRenderDrawColor(theirsSdl, 230, 128, 26, static_cast<Uint8>(a));
            SDL_RenderFillRect(theirsSdl, nullptr);
            SDL_RenderSetClipRect(theirsSdl, nullptr);
            SDL_RenderFlush(theirsSdl);

            EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, static_cast<size_t>(ours->pitch) * kHeight), 0)
                << SDL_GetPixelFormatName(format) << ", alpha " << a;
        }
        SDL_DestroyTexture(oursNoise);
        SDL_DestroyTexture(theirsNoise);
        SDL_DestroyRenderer(oursSdl);
        SDL_DestroyRenderer(theirsSdl);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

// What opaque calls drawn later hide (a page's flat panel, cards over it) is left out of the calls beneath them,
// which are cut into the pieces around them: the frame, drawn whole and then again where a picture beneath two
// overlapping covers moves, must be the pixels of SDL drawing every call as it stands.
TEST(RendererCover, WhatOpaqueCallsHideIsLeftOutAndTheFrameIsSdlsOwn) {
    constexpr int kWidth = 200, kHeight = 160, kNoiseWidth = 120, kNoiseHeight = 100;
    const std::vector<Uint32> noise = NoisePixels(kNoiseWidth * kNoiseHeight, 777);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* oursSdl = SDL_CreateSoftwareRenderer(ours);
    SDL_Renderer* theirsSdl = SDL_CreateSoftwareRenderer(theirs);
    SDL_Texture* oursNoise = BlendedPicture(oursSdl, noise, kNoiseWidth, kNoiseHeight);
    SDL_Texture* theirsNoise = BlendedPicture(theirsSdl, noise, kNoiseWidth, kNoiseHeight);
    Renderer renderer(oursSdl, ours);
    struct Fill {
        SDL_Rect at;  // y down
        Uint8 r, g, b, a;
    };
    // Two large opaque covers that overlap, a small one (too small to cut others around), and a veil over all.
    const Fill covers[] = {{{20, 30, 90, 80}, 200, 180, 150, 255},
                           {{70, 60, 100, 80}, 90, 140, 60, 255},
                           {{100, 10, 30, 30}, 10, 20, 30, 255},
                           {{0, 0, kWidth, kHeight}, 13, 9, 34, 77}};
    int pieced = 0;
    for (int step = 0; step < 4; ++step) {
        const SDL_Rect picture{10 + 7 * step, 20 + 3 * step, kNoiseWidth, kNoiseHeight};
        const Fill under{{30 + 5 * step, 40, 20, 20}, 230, 128, 26, 128};
        renderer.Clear(Color::Rgb(0x2A2A72));
        auto up = [](const SDL_Rect& r) {
            return Rect{static_cast<float>(r.x), static_cast<float>(kHeight - r.y - r.h), static_cast<float>(r.w),
                        static_cast<float>(r.h)};
        };
        renderer.DrawTexture(oursNoise, {0, 0, kNoiseWidth, kNoiseHeight}, up(picture), Matrix4(1), colors::White);
        for (const Fill& f : {under, covers[0], covers[1], covers[2], covers[3]})
            renderer.FillRect(up(f.at), Matrix4(1), Color{f.r / 255.0f, f.g / 255.0f, f.b / 255.0f, f.a / 255.0f});
        renderer.Finish();
        long area = 0;
        for (const SDL_Rect& r : renderer.Changed()) area += static_cast<long>(r.w) * r.h;
        if (step > 0 && area < kWidth * kHeight) ++pieced;

        SDL_SetRenderDrawBlendMode(theirsSdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(theirsSdl, 0x2A, 0x2A, 0x72, 0xFF);
        SDL_RenderClear(theirsSdl);
        SDL_RenderCopy(theirsSdl, theirsNoise, nullptr, &picture);
        for (const Fill& f : {under, covers[0], covers[1], covers[2], covers[3]}) {
            SDL_SetRenderDrawColor(theirsSdl, f.r, f.g, f.b, f.a);
            SDL_RenderFillRect(theirsSdl, &f.at);
        }
        SDL_RenderFlush(theirsSdl);
        EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, static_cast<size_t>(ours->pitch) * kHeight), 0)
            << "step " << step;
    }
    EXPECT_EQ(pieced, 3) << "after the first, each frame is drawn only where the picture beneath moved";
    SDL_DestroyTexture(oursNoise);
    SDL_DestroyTexture(theirsNoise);
    SDL_DestroyRenderer(oursSdl);
    SDL_DestroyRenderer(theirsSdl);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
}

// A picture turned at any angle (which SDL cannot draw in pieces) wholly under an opaque call drawn later is left
// out, and the frame is as if it were not there; one that shows past the cover's edge is drawn.
TEST(RendererCover, ATurnedPictureWhollyCoveredIsAsIfAbsentAndOneThatShowsIsDrawn) {
    NoiseScreen s(160, 120, 24, 99);
    // Drawn whole each time, by a renderer of its own: the turned picture about (x, y), or none, under the cover.
    auto frame = [&](std::optional<Vector2> turnedAt) {
        Renderer renderer(s.sdl, s.screen);
        renderer.Clear(Color::Rgb(0x2A2A72));
        if (turnedAt) {
            const Matrix4 turned = glm::rotate(glm::translate(Matrix4(1), Vector3(turnedAt->x, turnedAt->y, 0)),
                                               glm::radians(30.0f), Vector3(0, 0, 1));
            renderer.DrawTexture(s.picture, {0, 0, 24, 24}, {-12, -12, 24, 24}, turned, colors::White, s.pixels);
        }
        renderer.FillRect({30, 20, 100, 80}, Matrix4(1), Color::Rgb(0xC8B496));
        renderer.Finish();
        return s.Bytes();
    };
    const std::vector<Uint8> without = frame(std::nullopt);
    EXPECT_EQ(frame(Vector2(80, 60)), without) << "wholly covered";
    EXPECT_NE(frame(Vector2(30, 60)), without) << "half of it past the cover's edge";
}

// Fills drawn into a layer (a page's backdrop, the flat middles of its panels) are filled by the renderer itself:
// the layer's pixels must be those SDL's own blended fills leave on a picture of that format, over pixels clear,
// translucent and opaque, opaque and translucent, large and small, under a clip. Shown unscaled on black, the
// layer's picture is its pixels as they are (colours multiplied by their alpha).
TEST(RendererLayer, FillsInALayerGiveThePixelsOfSdlsOwnFills) {
    constexpr int kWidth = 160, kHeight = 120;
    std::vector<Uint32> noise(kWidth * kHeight);
    Uint32 seed = 4242;
    for (size_t i = 0; i < noise.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The left third clear, the middle translucent, the right opaque.
        const size_t x = i % kWidth;
        const Uint32 alpha = x < kWidth / 3 ? 0 : x < 2 * kWidth / 3 ? (seed >> 24) : 0xFF;
        noise[i] = (seed & 0x00FFFFFFu) | alpha << 24;
    }
    struct Fill {
        SDL_Rect area;  // pixels, y down
        Uint32 rgba;
        bool clipped;
    };
    const Fill fills[] = {{{0, 0, kWidth, kHeight}, 0x0D0922B7u, false},
                          {{10, 8, 120, 70}, 0x7A4A2BFFu, false},
                          {{30, 50, 100, 60}, 0xE6801A4Du, true},
                          {{5, 90, 20, 10}, 0x11AA3380u, false}};
    const SDL_Rect clip{20, 40, 90, 60};
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        SDL_Renderer* oursSdl = SDL_CreateSoftwareRenderer(ours);
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        SDL_Renderer* theirsSdl = SDL_CreateSoftwareRenderer(theirs);
        const SDL_PixelFormat* f = ours->format;
        const Uint32 layerFormat =
            SDL_MasksToPixelFormatEnum(32, f->Rmask, f->Gmask, f->Bmask, ~(f->Rmask | f->Gmask | f->Bmask));
        SDL_Texture* oursNoise = BlendedPicture(oursSdl, noise, kWidth, kHeight);
        SDL_Texture* theirsNoise = BlendedPicture(theirsSdl, noise, kWidth, kHeight);

        Renderer renderer(oursSdl, ours);
        int key = 0;
        renderer.Clear(colors::Black);
        renderer.BeginLayer(&key, Matrix4(1));
        renderer.DrawTexture(oursNoise, {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, Matrix4(1), colors::White);
        for (const Fill& fill : fills) {
            const SDL_Rect& a = fill.area;
            renderer.SetClip(fill.clipped
                                 ? std::optional<Rect>(Rect{static_cast<float>(clip.x),
                                                            static_cast<float>(kHeight - clip.y - clip.h),
                                                            static_cast<float>(clip.w), static_cast<float>(clip.h)})
                                 : std::nullopt);
            renderer.FillRect({static_cast<float>(a.x), static_cast<float>(kHeight - a.y - a.h),
                               static_cast<float>(a.w), static_cast<float>(a.h)},
                              Matrix4(1), Color::Rgb(fill.rgba >> 8, static_cast<float>(fill.rgba & 0xFF) / 255.0f));
        }
        renderer.EndLayer();
        renderer.Finish();

        SDL_Texture* layer = SDL_CreateTexture(theirsSdl, layerFormat, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        SDL_SetRenderTarget(theirsSdl, layer);
        SDL_SetRenderDrawColor(theirsSdl, 0, 0, 0, 0);
        SDL_RenderClear(theirsSdl);
        SDL_RenderCopy(theirsSdl, theirsNoise, nullptr, nullptr);
        SDL_SetRenderDrawBlendMode(theirsSdl, SDL_BLENDMODE_BLEND);
        for (const Fill& fill : fills) {
            SDL_RenderSetClipRect(theirsSdl, fill.clipped ? &clip : nullptr);
            SDL_SetRenderDrawColor(theirsSdl, fill.rgba >> 24, (fill.rgba >> 16) & 0xFF, (fill.rgba >> 8) & 0xFF,
                                   fill.rgba & 0xFF);
            SDL_RenderFillRect(theirsSdl, &fill.area);
        }
        SDL_RenderSetClipRect(theirsSdl, nullptr);
        std::vector<Uint32> expected(kWidth * kHeight);
        ASSERT_EQ(SDL_RenderReadPixels(theirsSdl, nullptr, layerFormat, expected.data(), kWidth * 4), 0);

        const Uint32 colours = f->Rmask | f->Gmask | f->Bmask;
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                differing += ((static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] ^ expected[y * kWidth + x]) &
                              colours) != 0;
        EXPECT_EQ(differing, 0) << SDL_GetPixelFormatName(format);
        SDL_DestroyTexture(layer);
        SDL_DestroyTexture(oursNoise);
        SDL_DestroyTexture(theirsNoise);
        SDL_DestroyRenderer(oursSdl);
        SDL_DestroyRenderer(theirsSdl);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

// Hidden beneath a screen about to be lifted, pictures drawn scaled have their copies made at their first draw,
// within the frame's budget (at least one a frame), and the rest in the frames after; the frame shown then draws
// them from those copies, the pixels of a copy made the ordinary way. Hidden with no budget, a first draw makes
// none (a copy waits for its second).
TEST(RendererUnseen, CopiesOfTheHiddenAreMadeAheadWithinTheirBudget) {
    NoiseScreen s(96, 64, 32, 777);
    // Three copies of one picture: drawn at three sizes.
    constexpr size_t kAllCopies = (20 * 20 + 24 * 24 + 28 * 28) * 4;
    auto frame = [&](Renderer& renderer, std::optional<long> hiddenBudget) {
        renderer.Clear(colors::Black);
        if (hiddenBudget) renderer.BeginUnseen(*hiddenBudget);
        for (int size : {20, 24, 28})
            renderer.DrawTexture(
                s.picture, {0, 0, 32, 32},
                {static_cast<float>(size) * 3 - 58, 10, static_cast<float>(size), static_cast<float>(size)}, Matrix4(1),
                colors::White, s.pixels);
        if (hiddenBudget) renderer.EndUnseen();
        renderer.Finish();
        return s.Bytes();
    };
    {
        Renderer renderer(s.sdl, s.screen);
        frame(renderer, 0L);
        EXPECT_EQ(renderer.ScaledBytes(), 0u) << "no budget: the rule of two";
        EXPECT_EQ(renderer.UnseenCopiesLeft(), 0);
    }
    std::vector<Uint8> ordinary;
    {
        Renderer renderer(s.sdl, s.screen);
        frame(renderer, std::nullopt);
        frame(renderer, std::nullopt);
        ordinary = frame(renderer, std::nullopt);
        EXPECT_EQ(renderer.ScaledBytes(), kAllCopies);
    }
    Renderer renderer(s.sdl, s.screen);
    const long one = 32 * 32 + 28 * 28 + 1000;  // about what one copy costs; the first is made whatever it costs
    frame(renderer, one);
    EXPECT_EQ(renderer.ScaledBytes(), 20u * 20 * 4);
    EXPECT_EQ(renderer.UnseenCopiesLeft(), 2);
    const int first = renderer.LastUnseenFrame();
    frame(renderer, 10 * one);
    EXPECT_EQ(renderer.ScaledBytes(), kAllCopies);
    EXPECT_EQ(renderer.UnseenCopiesLeft(), 0);
    EXPECT_GT(renderer.LastUnseenFrame(), first);
    EXPECT_EQ(frame(renderer, std::nullopt), ordinary) << "shown, drawn from the copies made ahead";
    EXPECT_EQ(renderer.ScaledBytes(), kAllCopies);
}

// A layer (a page that pops in) is drawn at its own size and its picture scaled and blended onto the screen by the
// renderer itself: an opaque picture must land where SDL's own smooth scaling puts it, with its pixels, at sizes
// larger and smaller, on every kind of surface drawn on, frame after frame (the later frames drawn in pieces).
TEST(RendererLayer, AScaledLayerGivesThePixelsOfSdlsOwnScaling) {
    constexpr int kWidth = 200, kHeight = 160;
    const Rect local{40, 50, 64, 48};  // screen pixels, y up
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 seed = 777;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Soft bands with noise, so that a sample a pixel or a weight apart shows.
            const Uint8 r = static_cast<Uint8>(x * 4 + (seed >> 28)), g = static_cast<Uint8>(y * 5),
                        b = static_cast<Uint8>((seed >> 8) & 0xFF);
            static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
                SDL_MapRGBA(picture->format, r, g, b, 255);
        }
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        SDL_Renderer* oursSdl = SDL_CreateSoftwareRenderer(ours);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(oursSdl, picture);
        Renderer renderer(oursSdl, ours);
        const Uint32 shown = ours->format->Rmask | ours->format->Gmask | ours->format->Bmask |
                             (ours->format->Amask ? ours->format->Amask : 0);
        int key = 0;
        for (float scale : {1.37f, 0.83f, 1.06f, 0.5f}) {
            const Matrix4 shownAs = glm::translate(Matrix4(1), Vector3(100, 80, 0)) *
                                    glm::scale(Matrix4(1), Vector3(scale, scale, 1)) *
                                    glm::translate(Matrix4(1), Vector3(-100, -80, 0));
            renderer.Clear(Color::Rgb(0x2A2A72));
            renderer.BeginLayer(&key, shownAs);
            renderer.DrawTexture(texture, {0, 0, 64, 48}, local, Matrix4(1), colors::White);
            renderer.EndLayer();
            renderer.Finish();

            // Where the picture lands: its corners through the matrix, each rounded to a whole pixel.
            SDL_FillRect(theirs, nullptr, SDL_MapRGB(theirs->format, 0x2A, 0x2A, 0x72));
            StretchOnto(picture, nullptr, theirs, Lands(shownAs, local, kHeight));
            EXPECT_EQ(DifferingPixels(ours, theirs, shown), 0) << SDL_GetPixelFormatName(format) << ", scale " << scale;
        }
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(oursSdl);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    SDL_FreeSurface(picture);
}

// A page's picture, its colours multiplied by their alpha, scaled and blended onto the screen in one pass, must be
// SDL's smooth scaling of it blended plainly over what is there: each channel the picture's plus the pixel's
// times (255 - alpha) / 255, rounded, at most 255; within the opaque part, the picture's alone; outside the
// clip, the pixel as it was. Pictures of pages' sizes, shared out in bands over threads, and small ones, scaled
// up and down, with ends that are not whole groups of pixels.
TEST(RendererLayer, APictureScaledOverTheScreenIsSdlsScalingBlendedPlainly) {
    struct Case {
        int sourceWidth, sourceHeight;
        SDL_Rect part, onto, within, opaque;
        Uint32 format;
    };
    const Case cases[] = {
        {540, 420, {0, 0, 540, 420}, {9, -6, 517, 402}, {0, 0, 540, 400}, {30, 20, 460, 330}, SDL_PIXELFORMAT_ARGB8888},
        {540, 420, {3, 5, 530, 410}, {-20, 4, 575, 437}, {7, 0, 509, 390}, {0, 40, 300, 300}, SDL_PIXELFORMAT_ARGB8888},
        {61, 37, {0, 0, 61, 37}, {5, 3, 47, 29}, {0, 0, 540, 400}, {9, 7, 30, 14}, SDL_PIXELFORMAT_RGBA8888},
        {61, 37, {2, 1, 57, 33}, {-3, 2, 91, 53}, {4, 4, 70, 40}, {}, SDL_PIXELFORMAT_ABGR8888},
        {2, 2, {0, 0, 2, 2}, {10, 10, 7, 5}, {0, 0, 540, 400}, {10, 10, 3, 5}, SDL_PIXELFORMAT_ARGB8888},
    };
    Uint32 seed = 2024;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const Case& c : cases) {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, c.sourceWidth, c.sourceHeight, 32, c.format);
        const int alphaShift = from->format->Ashift;
        for (int y = 0; y < from->h; ++y)
            for (int x = 0; x < from->w; ++x) {
                // Opaque, clear, and translucent pixels, each colour at most its alpha.
                const Uint32 pick = next() >> 28, a = pick < 7 ? 255 : pick < 10 ? 0 : next() >> 24;
                Uint32 p = a << alphaShift;
                for (int shift = 0; shift < 32; shift += 8)
                    if (shift != alphaShift) p |= (next() >> 24) * a / 255 << shift;
                static_cast<Uint32*>(from->pixels)[y * from->pitch / 4 + x] = p;
            }
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 540, 400, 32, c.format);
        for (int i = 0; i < ours->w * ours->h; ++i) static_cast<Uint32*>(ours->pixels)[i] = next();
        SDL_Surface* theirs = SDL_ConvertSurface(ours, ours->format, 0);
        ScaleOver(from, c.part, ours, c.onto, c.within, alphaShift, c.opaque);

        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, c.onto.w, c.onto.h, 32, c.format);
        ASSERT_EQ(SDL_SoftStretchLinear(from, &c.part, scaled, nullptr), 0);
        SDL_Rect area{};
        SDL_Rect screen{0, 0, theirs->w, theirs->h}, shown{};
        SDL_IntersectRect(&c.onto, &c.within, &shown);
        SDL_IntersectRect(&shown, &screen, &area);
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                Uint32 s = static_cast<Uint32*>(scaled->pixels)[(y - c.onto.y) * scaled->pitch / 4 + x - c.onto.x];
                const SDL_Point at{x, y};
                if (SDL_PointInRect(&at, &c.opaque)) s |= 0xFFu << alphaShift;
                const Uint32 keep = 255 - ((s >> alphaShift) & 0xFF);
                Uint32& d = static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x];
                Uint32 out = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const Uint32 sum = ((s >> shift) & 0xFF) + (((d >> shift) & 0xFF) * keep + 127) / 255;
                    out |= std::min<Uint32>(sum, 255) << shift;
                }
                d = out;
            }
        EXPECT_EQ(DifferingPixels(ours, theirs, 0xFFFFFFFF), 0)
            << c.sourceWidth << " x " << c.sourceHeight << " onto " << c.onto.w << " x " << c.onto.h << ", "
            << SDL_GetPixelFormatName(c.format);
        SDL_FreeSurface(scaled);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(from);
    }
}

// Where a page's picture comes out opaque, what lies beneath it is not drawn, and a change beneath it waits until
// it shows: as the page grows over a moving picture and shrinks off it again, each frame, drawn in pieces or now
// and then whole, must be the frame SDL draws itself.
TEST(RendererLayer, WhatAnOpaquePageHidesIsDrawnOnceItShows) {
    constexpr int kWidth = 200, kHeight = 160;
    SideBySide screens(kWidth, kHeight,
                       {NoiseSurface(kWidth, kHeight, 1), NoiseSurface(16, 12, 2, true), NoiseSurface(64, 48, 3)});
    auto& [pictures, ours, theirs, oursSdl, theirsSdl, textures, theirTextures] = screens;
    SDL_Surface* page = pictures[2];
    Renderer renderer(oursSdl, ours);
    const std::shared_ptr<const Opacity> opaque = Opacity::Of(page);
    // Named, so that a call drawn alike in the next frame is told to be the same.
    const std::uint64_t names[3] = {Renderer::NewPixelsId(), Renderer::NewPixelsId(), Renderer::NewPixelsId()};
    const Rect local{68, 56, 64, 48};  // screen pixels, y up
    const Color dim = Color::Rgb(0x0D0922).WithAlpha(0.4f);
    int key = 0;
    // Without `layered`, the page is drawn as it stands (come to rest), not as a layer's picture.
    auto draw = [&](float scale, Vector2 at, bool layered = true) {
        const Matrix4 shownAs = glm::translate(Matrix4(1), Vector3(100, 80, 0)) *
                                glm::scale(Matrix4(1), Vector3(scale, scale, 1)) *
                                glm::translate(Matrix4(1), Vector3(-100, -80, 0));
        renderer.Clear(Color::Rgb(0x2A2A72));
        renderer.DrawTexture(textures[0], {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, Matrix4(1), colors::White,
                             names[0]);
        renderer.DrawTexture(textures[1], {0, 0, 16, 12}, {at.x, at.y, 16, 12}, Matrix4(1), colors::White, names[1]);
        renderer.FillRect({0, 0, kWidth, kHeight}, Matrix4(1), dim);
        if (layered) renderer.BeginLayer(&key, shownAs);
        renderer.DrawTexture(textures[2], {0, 0, 64, 48}, local, layered ? Matrix4(1) : shownAs, colors::White,
                             names[2], false, opaque.get());
        if (layered) renderer.EndLayer();
        renderer.Finish();
        // SDL's own: the page's picture scaled smoothly, and blitted where its corners round to.
        SDL_SetRenderDrawColor(theirsSdl, 0x2A, 0x2A, 0x72, 0xFF);
        SDL_RenderClear(theirsSdl);
        SDL_RenderCopy(theirsSdl, theirTextures[0], nullptr, nullptr);
        SDL_Rect moverAt{static_cast<int>(at.x), kHeight - static_cast<int>(at.y) - 12, 16, 12};
        SDL_RenderCopy(theirsSdl, theirTextures[1], nullptr, &moverAt);
        SDL_SetRenderDrawBlendMode(theirsSdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(theirsSdl, 0x0D, 0x09, 0x22, static_cast<Uint8>(std::lround(0.4f * 255)));
        SDL_RenderFillRect(theirsSdl, nullptr);
        SDL_RenderFlush(theirsSdl);
        StretchOnto(page, nullptr, theirs, Lands(shownAs, local, kHeight));
        return DifferingPixels(ours, theirs);
    };
    // The page grows over the moving picture, which moves on beneath it, and shrinks off it.
    const float scales[] = {0.4f, 0.7f, 1.0f, 1.3f, 1.31f, 1.32f, 1.33f, 0.9f, 0.6f, 0.35f, 0.2f, 0.1f};
    for (size_t step = 0; step < std::size(scales); ++step) {
        const Vector2 at{86 + 2.0f * step, 70 + 1.0f * step};
        EXPECT_EQ(draw(scales[step], at), 0) << "step " << step;
        if (step != 3) continue;
        renderer.Invalidate();
        EXPECT_EQ(draw(scales[step], at), 0) << "step " << step << ", drawn whole";
    }
    // The page comes to rest and is drawn as it stands while the picture beside it moves on: the frame the layer
    // is given up in and those after give SDL's pixels, and once at rest only what moved is drawn again.
    auto area = [&] {
        long sum = 0;
        for (const SDL_Rect& r : renderer.Changed()) sum += static_cast<long>(r.w) * r.h;
        return sum;
    };
    for (int step = 0; step < 4; ++step) {
        const Vector2 at{10 + 3.0f * step, 12};
        EXPECT_EQ(draw(step == 0 ? 0.96f : 1.0f, at, step == 0), 0) << "at rest, step " << step;
        if (step >= 1) {
            EXPECT_LT(area(), kWidth * kHeight / 8) << "at rest, step " << step << ": drawn again whole";
        }
    }
    renderer.Invalidate();
    EXPECT_EQ(draw(1.0f, {19, 12}, false), 0) << "at rest, drawn whole";
}

// A page over much of the screen keeps what lies beneath it as a picture of its own; made as the page shows, that
// picture starts as the screen stood in the frame before, with the page held (not drawn), and what moved since (a
// picture, and a flat fill now gone) must be drawn again in it: each frame must be the frame SDL draws itself.
TEST(RendererLayer, WhatLiesBeneathAShowingPageStartsAsTheScreenStood) {
    constexpr int kWidth = 120, kHeight = 100;
    SideBySide screens(kWidth, kHeight,
                       {NoiseSurface(kWidth, kHeight, 1), NoiseSurface(16, 12, 2, true), NoiseSurface(100, 80, 3)});
    auto& [pictures, ours, theirs, oursSdl, theirsSdl, textures, theirTextures] = screens;
    Renderer renderer(oursSdl, ours);
    const std::uint64_t names[3] = {Renderer::NewPixelsId(), Renderer::NewPixelsId(), Renderer::NewPixelsId()};
    const Rect local{10, 10, 100, 80};  // screen pixels, y up
    int key = 0;
    // `scale` 0: the page is held; a band is filled over the scene while it is.
    auto differing = [&](float scale, Vector2 at) {
        renderer.Clear(Color::Rgb(0x2A2A72));
        renderer.DrawTexture(textures[0], {0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, Matrix4(1), colors::White,
                             names[0]);
        renderer.DrawTexture(textures[1], {0, 0, 16, 12}, {at.x, at.y, 16, 12}, Matrix4(1), colors::White, names[1]);
        SDL_SetRenderDrawColor(theirsSdl, 0x2A, 0x2A, 0x72, 0xFF);
        SDL_RenderClear(theirsSdl);
        SDL_RenderCopy(theirsSdl, theirTextures[0], nullptr, nullptr);
        SDL_Rect moverAt{static_cast<int>(at.x), kHeight - static_cast<int>(at.y) - 12, 16, 12};
        SDL_RenderCopy(theirsSdl, theirTextures[1], nullptr, &moverAt);
        SDL_SetRenderDrawBlendMode(theirsSdl, SDL_BLENDMODE_BLEND);
        if (scale == 0) {
            renderer.FillRect({0, 40, kWidth, 20}, Matrix4(1), Color::Rgb(0x123456).WithAlpha(0.5f));
            SDL_SetRenderDrawColor(theirsSdl, 0x12, 0x34, 0x56, static_cast<Uint8>(std::lround(0.5f * 255)));
            SDL_Rect band{0, kHeight - 60, kWidth, 20};
            SDL_RenderFillRect(theirsSdl, &band);
        } else {
            const Matrix4 shownAs = glm::translate(Matrix4(1), Vector3(60, 50, 0)) *
                                    glm::scale(Matrix4(1), Vector3(scale, scale, 1)) *
                                    glm::translate(Matrix4(1), Vector3(-60, -50, 0));
            renderer.BeginLayer(&key, shownAs);
            renderer.DrawTexture(textures[2], {0, 0, 100, 80}, local, Matrix4(1), colors::White, names[2]);
            renderer.EndLayer();
            SDL_RenderFlush(theirsSdl);
            StretchOnto(pictures[2], nullptr, theirs, Lands(shownAs, local, kHeight));
        }
        renderer.Finish();
        SDL_RenderFlush(theirsSdl);
        return DifferingPixels(ours, theirs);
    };
    const float scales[] = {0, 0, 0.8f, 0.85f, 0.9f};
    for (size_t step = 0; step < std::size(scales); ++step)
        EXPECT_EQ(differing(scales[step], {4 + 6.0f * step, 4 + 3.0f * step}), 0) << "step " << step;
}

// A card that bounces (scaled down its height) in a page that pops in is drawn at its own size into a picture of
// its own, which is scaled into the page: straight onto the screen after the page's picture when nothing in the
// page is drawn over it, else into the page's picture. Either way each frame, drawn in pieces or whole, must be the
// frame SDL's own smooth scaling gives: the card scaled once, or twice, where the corners round to.
TEST(RendererLayer, ACardInAPageIsScaledWithThePage) {
    constexpr int kWidth = 200, kHeight = 160;
    SDL_Surface* panel = NoiseSurface(196, 90, 4);
    SDL_Surface* card = NoiseSurface(60, 30, 5);
    SDL_Surface* badge = NoiseSurface(12, 12, 6);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* oursSdl = SDL_CreateSoftwareRenderer(ours);
    SDL_Surface* pictures[3] = {panel, card, badge};
    SDL_Texture* textures[3];
    std::uint64_t names[3];
    for (int i = 0; i < 3; ++i) {
        textures[i] = SDL_CreateTextureFromSurface(oursSdl, pictures[i]);
        SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        names[i] = Renderer::NewPixelsId();
    }
    const std::shared_ptr<const Opacity> cardOpacity = Opacity::Of(card);
    Renderer renderer(oursSdl, ours);
    // Screen pixels, y up: the panel near the screen's corner (the page's picture then starts a few pixels in), the
    // card on it, and a badge over the card's end at every height (or beside it).
    const Rect panelAt{2, 66, 196, 90}, cardAt{70, 80, 60, 30};
    auto about = [](Vector2 centre, Vector2 scale) {
        return glm::translate(Matrix4(1), Vector3(centre, 0)) * glm::scale(Matrix4(1), Vector3(scale, 1)) *
               glm::translate(Matrix4(1), Vector3(-centre, 0));
    };
    auto lands = [&](const Matrix4& m, const Rect& r) { return Lands(m, r, kHeight); };
    int pageKey = 0, cardKey = 0;
    for (bool badgeOver : {false, true}) {
        const Rect badgeAt = badgeOver ? Rect{124, 90, 12, 12} : Rect{20, 70, 12, 12};
        const struct {
            float page, card;
            bool whole;
        } frames[] = {{0.6f, 0.5f, false}, {0.8f, 0.7f, false},   {0.95f, 0.9f, false},
                      {1.05f, 0.8f, true}, {1.02f, 0.97f, false}, {0.99f, 0.93f, false}};
        for (const auto& f : frames) {
            const Matrix4 pageAs = about({100, 80}, {f.page, f.page}), cardAs = about({100, 95}, {1, f.card});
            if (f.whole) renderer.Invalidate();
            renderer.Clear(Color::Rgb(0x2A2A72));
            renderer.BeginLayer(&pageKey, pageAs);
            renderer.DrawTexture(textures[0], {0, 0, 196, 90}, panelAt, Matrix4(1), colors::White, names[0]);
            renderer.BeginLayer(&cardKey, cardAs);
            renderer.DrawTexture(textures[1], {0, 0, 60, 30}, cardAt, Matrix4(1), colors::White, names[1], false,
                                 cardOpacity.get());
            renderer.EndLayer();
            renderer.DrawTexture(textures[2], {0, 0, 12, 12}, badgeAt, Matrix4(1), colors::White, names[2]);
            renderer.EndLayer();
            renderer.Finish();

            SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(theirs, nullptr, SDL_MapRGB(theirs->format, 0x2A, 0x2A, 0x72));
            if (badgeOver) {
                // The page at its own size, the card scaled into it, and that picture scaled.
                SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_Rect at = lands(Matrix4(1), panelAt), badgePlace = lands(Matrix4(1), badgeAt);
                SDL_BlitSurface(panel, nullptr, page, &at);
                StretchOnto(card, nullptr, page, lands(cardAs, cardAt));
                SDL_BlitSurface(badge, nullptr, page, &badgePlace);
                StretchOnto(page, &at, theirs, lands(pageAs, panelAt));
                SDL_FreeSurface(page);
            } else {
                // The page's picture without the card, and the card scaled once through both.
                SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_Rect at = lands(Matrix4(1), panelAt), badgePlace = lands(Matrix4(1), badgeAt);
                SDL_BlitSurface(panel, nullptr, page, &at);
                SDL_BlitSurface(badge, nullptr, page, &badgePlace);
                StretchOnto(page, &at, theirs, lands(pageAs, panelAt));
                SDL_FreeSurface(page);
                StretchOnto(card, nullptr, theirs, lands(pageAs * cardAs, cardAt));
            }
            EXPECT_EQ(DifferingPixels(ours, theirs), 0) << (badgeOver ? "badge over the card" : "nothing over the card")
                                                        << ", page " << f.page << ", card " << f.card;
            SDL_FreeSurface(theirs);
        }
    }
    for (int i = 0; i < 3; ++i) {
        SDL_DestroyTexture(textures[i]);
        SDL_FreeSurface(pictures[i]);
    }
    SDL_DestroyRenderer(oursSdl);
    SDL_FreeSurface(ours);
}

TEST_F(DrawingTest, ParticlesFlyAndEndAndAnimatorsPlayStatesByName) {
    Object& o = SceneManager::Instance().Active()->CreateObject("Sparks");
    ParticleSystem& sparks = o.Add<ParticleSystem>();
    sparks.burst = 12;
    sparks.lifetime = {0.3f, 0.5f};
    sparks.gravity = 9;
    sparks.duration = 0.2f;
    sparks.Play();
    EXPECT_EQ(sparks.Alive(), 12u);
    Run(0.6);
    EXPECT_EQ(sparks.Alive(), 0u);
    EXPECT_FALSE(sparks.IsPlaying());

    Object& face = SceneManager::Instance().Active()->CreateObject("Face");
    SpriteRenderer& sprite = face.Add<SpriteRenderer>();
    Animator& animator = face.Add<Animator>();
    animator.AddState("Blink", {{"open.svg", "half.svg", "shut.svg"}, 10, false});
    animator.Play("Blink");
    EXPECT_EQ(sprite.sprite, "open.svg");
    Run(0.15);
    EXPECT_EQ(sprite.sprite, "half.svg");
    Run(0.5);
    EXPECT_EQ(sprite.sprite, "shut.svg");
    EXPECT_TRUE(animator.IsFinished());
    animator.Play("Nope");
    EXPECT_EQ(animator.Current(), "Blink") << "an unknown state changes nothing";
}

}  // namespace
}  // namespace vorn
