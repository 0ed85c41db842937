#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "ui/LoadingController.h"

namespace vorn {
namespace {

class LoadingTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SortingLayers::Set({"Default", "UI", "Loading"});
        assets::SetFolders({VORN_ASSETS_DIR});
        templates::Register("LoadingController", [](Object& parent) -> Object& { return LoadingView(parent); });
        SceneManager::Instance().Register("Next", [](Scene& scene) { scene.CreateObject("NextRoot"); });
        loading = LoadingController::Instance();
        ASSERT_NE(loading, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        LoadingController::ResetForTests();
    }
    LoadingController* loading = nullptr;
};

TEST_F(LoadingTest, TheFirstChangeTakesItsFullTimeAndTheScreenStaysUntilHidden) {
    loading->ShowPage(std::any());  // no data: nothing at all
    EXPECT_TRUE(loading->isFirstTime);
    EXPECT_FALSE(loading->IsShown());

    loading->ShowPage(std::any(LoadData{"Test", "Next"}));
    EXPECT_FLOAT_EQ(loading->loadTime, 3.5f);
    EXPECT_TRUE(loading->loadingBack->ActiveSelf());
    Run(3.5);
    EXPECT_EQ(SceneManager::Instance().ActiveName(), "Test") << "not before the bar's last stretch";
    Run(0.35);
    EXPECT_EQ(SceneManager::Instance().ActiveName(), "Next");
    EXPECT_TRUE(loading->IsShown());
    loading->HidePage();
    EXPECT_FALSE(loading->IsShown());

    loading->ShowPage(std::any(LoadData{"Next", "Test"}));
    EXPECT_FLOAT_EQ(loading->loadTime, 1.5f);
    EXPECT_TRUE(loading->gameBack->ActiveSelf());
}

// Lifted off a scene just built, the screen stays up the frames its pictures take to get ready, and no longer; a new
// showing meanwhile keeps it up.
TEST_F(LoadingTest, TheScreenIsLiftedOnceTheSceneBeneathIsReady) {
    loading->ShowPage(std::any(LoadData{"Test", "Next"}));
    Run(4);
    ASSERT_EQ(SceneManager::Instance().ActiveName(), "Next");
    Object& canvas = SceneManager::Instance().Active()->CreateObject("Canvas");
    canvas.Add<Canvas>();
    Image& picture = MakeRect(canvas, "Picture", {200, 200}).Add<Image>();
    picture.sprite = "art/icons/coin.svg";
    loading->HideWhenReady();
    Frame();
    EXPECT_TRUE(loading->IsShown()) << "its picture is on a worker";
    Run(0.1);
    EXPECT_FALSE(loading->IsShown());

    loading->ShowPage(std::any(LoadData{"Next", "Test"}));
    Run(0.5);
    loading->HideWhenReady();
    loading->ShowPage(std::any(LoadData{"Next", "Test"}));
    Run(0.5);
    EXPECT_TRUE(loading->IsShown()) << "a hide asked for an earlier showing";
}

// The screen over a later load comes up drawn from the copies of its pictures at their drawn size, made in the
// frame before, in which it takes the pointer but is not drawn: its first frame costs what its frames at rest do.
TEST_F(LoadingTest, TheScreenComesUpFromCopiesMadeTheFrameBefore) {
    loading->ShowPage(std::any(LoadData{"Test", "Next"}));
    Run(4);
    loading->HidePage();
    Renderer& renderer = *engine.GetRenderer();
    ASSERT_TRUE(renderer.Software());
    auto draw = [&] {
        engine.GetPainter().Collect();
        engine.GetPainter().Draw(renderer);
    };
    auto centre = [&] {
        Uint32 pixel = 0;
        const SDL_Rect at{270, 480, 1, 1};
        SDL_RenderReadPixels(renderer.Sdl(), &at, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        return pixel;
    };
    draw();
    const Uint32 beneath = centre();
    const size_t copies = renderer.ScaledBytes();
    loading->ShowPage(std::any(LoadData{"Next", "Test"}));
    for (int frames = 0; frames < 30 && !loading->IsShown(); ++frames) {
        Frame();
        draw();
    }
    ASSERT_TRUE(loading->IsShown());
    EXPECT_EQ(centre(), beneath) << "gone over, not drawn";
    EXPECT_GT(renderer.ScaledBytes(), copies) << "its copies made";
    const size_t made = renderer.ScaledBytes();
    Frame();
    draw();
    EXPECT_NE(centre(), beneath) << "shown the frame after";
    EXPECT_EQ(renderer.ScaledBytes(), made) << "from the copies made";
    SDL_Surface* whole = engine.Capture();
    Uint32 drawnWhole = 0;
    SDL_LockSurface(whole);
    std::memcpy(&drawnWhole, static_cast<Uint8*>(whole->pixels) + 480 * whole->pitch + 270 * 4, 4);
    SDL_UnlockSurface(whole);
    SDL_FreeSurface(whole);
    EXPECT_EQ(drawnWhole, centre()) << "the frame drawn whole";
}

// Over a level just built, the screen is lifted once the copies of the scene's pictures are made beneath it, a share
// a frame: not before, though every frame is drawn twice (as when a picture is taken), the second draw only going
// over the scene.
TEST_F(LoadingTest, TheScreenIsLiftedOnceTheCopiesBeneathAreMade) {
    loading->ShowPage(std::any(LoadData{"Test", "Next"}));
    Run(4);
    ASSERT_EQ(SceneManager::Instance().ActiveName(), "Next");
    Object& canvas = SceneManager::Instance().Active()->CreateObject("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < 12; ++i) {
        Image& picture = MakeRect(canvas, "Picture" + std::to_string(i), {130.0f + 6 * i, 130.0f + 6 * i}).Add<Image>();
        picture.sprite = i % 2 ? "art/icons/coin.svg" : "art/icons/heart.svg";
        picture.GetObject().Layout().anchoredPosition = {-400.0f + 70 * i, 0};
    }
    Renderer& renderer = *engine.GetRenderer();
    auto draw = [&] {
        engine.GetPainter().Collect();
        engine.GetPainter().Draw(renderer);
    };
    loading->HideWhenReady(true);
    int frames = 0;
    for (; frames < 30; ++frames) {
        Frame();
        if (!loading->IsShown()) break;
        draw();
        draw();
    }
    ASSERT_FALSE(loading->IsShown());
    EXPECT_GE(frames, 2) << "its pictures got ready, then copied";
    const size_t copies = renderer.ScaledBytes();
    EXPECT_GT(copies, 0u);
    draw();
    EXPECT_EQ(renderer.ScaledBytes(), copies) << "the first frame shown draws from copies made beneath";
}

TEST_F(LoadingTest, TheScreenTakesEveryTapWhileItIsUp) {
    int clicks = 0;
    Object& o = MakeRect(*canvasObject, "Play", {1080, 1920});
    o.Add<Image>();
    o.Add<Button>().onClick.Connect([&] { ++clicks; });
    loading->ShowPage(std::any(LoadData{"Test", "Next"}));
    Frame();
    Tap(At(0, 0));
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace vorn
