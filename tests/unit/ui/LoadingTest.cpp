#include <gtest/gtest.h>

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
