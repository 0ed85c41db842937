#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace vorn {
namespace {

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
