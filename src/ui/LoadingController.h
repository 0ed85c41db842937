#pragma once
// Runs every change between the scenes behind a loading screen: the bar runs for a set time while the new scene
// loads with its activation held back; the screen stays up until the new scene's first page hides it.
#include <any>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/async/Task.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/Clock.h"

namespace vorn {

struct SceneLoad;

struct LoadData {
    std::string fromScene;
    std::string toScene;
};

class LoadingController : public MonoSingleton<LoadingController> {
  public:
    Object* loading = nullptr;
    Object* loadingBack = nullptr;
    Object* gameBack = nullptr;
    Image* sliderImage = nullptr;
    Slider* slider = nullptr;
    Object* loadText = nullptr;
    double preloadTime = 0;  // device seconds when the current load began
    float fromLoadingLoadTime = 3.5f;
    float fromGameLoadTime = 1.5f;
    float minSliderTime = 0.2f;
    std::shared_ptr<SceneLoad> loadingLevel;
    LoadData loadData;
    bool isFirstTime = true;
    float loadTime = 0;

    void ShowPage(const std::any& data);
    void HidePage(const std::any& data = {});
    // Hides the screen once the scene beneath, just built, is ready to draw: its pictures rasterised ahead and its
    // texts rendered while the screen stays up (a few frames at most), so that its first frame does none of that.
    // With `copiesAhead` (a level, whose first frame shown draws the whole board), the copies the scene's pictures
    // are drawn from are made beneath the screen too, a share a frame, before it is lifted.
    void HideWhenReady(bool copiesAhead = false);
    // Asks ahead for the pictures the screen shows over a level's loading (a page that leads there is up): they
    // are rasterised on workers meanwhile, so that the screen comes up at once.
    void AskAhead();
    bool IsShown() const;

    void PreloadScene();
    void SceneLoaded();

  private:
    static Task ShowScene(LoadingController* self);
    static Task ShowWhenDrawable(LoadingController* self);
    // Asks for the pictures of the screen over a level's loading; true once they are ready to draw.
    bool AskedAheadReady();
    static Task HideWhenBeneathReady(LoadingController* self, int generation, bool copiesAhead);
    int showings = 0;  // counts the screen's showings: a hide asked during one ends with it
    void TweenBar(float to, float seconds);
};

// The loading screen's template, kept across scenes on a canvas above everything.
Object& LoadingView(Object& parent);

}  // namespace vorn
