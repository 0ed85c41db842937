#include "ui/LoadingController.h"

#include "core/EventManager.h"
#include "engine/app/Engine.h"
#include "engine/async/Awaiters.h"
#include "engine/async/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {
constexpr const char* kBackdrop = "art/backdrop/dusk.svg";
constexpr const char* kGameIllustration = "illustrations/game-loading";  // a kit picture
}  // namespace

bool LoadingController::IsShown() const {
    return loading && loading->ActiveSelf();
}

void LoadingController::ShowPage(const std::any& data) {
    const LoadData* load = std::any_cast<LoadData>(&data);
    if (!load) return;
    if (loadText) loadText->SetActive(false);
    if (loadingBack) loadingBack->SetActive(false);
    if (gameBack) gameBack->SetActive(false);
    if (isFirstTime) {
        if (loadingBack) loadingBack->SetActive(true);
        loadTime = fromLoadingLoadTime;
    } else {
        if (gameBack) gameBack->SetActive(true);
        loadTime = fromGameLoadTime;
    }
    const bool first = isFirstTime;
    isFirstTime = false;
    ++showings;
    loadData = *load;
    if (slider) slider->SetValue(0, false);
    if (sliderImage) sliderImage->SetFillAmount(0);
    loadingLevel.reset();
    PreloadScene();
    if (first && loading) loading->SetActive(true);  // the start-up's first picture waits for nothing
    if (!first) StartCoroutine(ShowWhenDrawable(this));
    EventManager::Instance().SendGlobalEvent("LeaveTheGame");
}

void LoadingController::TweenBar(float to, float seconds) {
    if (slider) {
        Slider* s = slider;
        TweenTo<float>(
            s->Life(), [s] { return s->Value(); }, [s](float v) { s->SetValue(v, false); }, to, seconds)
            .SetEase(Ease::Linear);
    }
    if (sliderImage) {
        Image* image = sliderImage;
        TweenTo<float>(
            image->Life(), [image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); }, to,
            seconds)
            .SetEase(Ease::Linear);
    }
}

void LoadingController::PreloadScene() {
    preloadTime = DeviceClock().Monotonic();
    TweenBar(0.9f, loadTime);
    if (loadText) loadText->SetActive(true);
    loadingLevel = SceneManager::Instance().LoadAsync(loadData.toScene);
    loadingLevel->allowSceneActivation = false;
    Invoke(loadTime, [this] { SceneLoaded(); });
}

void LoadingController::SceneLoaded() {
    StartCoroutine(ShowScene(this));
}

Task LoadingController::ShowScene(LoadingController* self) {
    double remaining = self->loadTime - (DeviceClock().Monotonic() - self->preloadTime);
    if (remaining > 0) co_await Seconds(remaining);
    self->TweenBar(1, self->minSliderTime);
    co_await Seconds(self->minSliderTime);
    if (self->loadingLevel) self->loadingLevel->allowSceneActivation = true;
}

// The screen's full-screen pictures take longer to rasterise than several frames: they are rasterised on worker
// threads while the page below stays up for those few frames, so that the screen comes up whole without a stall.
// Then, for one frame more, the screen takes the pointer but is only gone over, not drawn: the copies its pictures
// are drawn from at their drawn size are made in that frame (the illustration's alone costs a millisecond, and the
// illustration drawn scaled without it more than one), and its first frame draws from them, as its frames after do.
Task LoadingController::ShowWhenDrawable(LoadingController* self) {
    constexpr long kCopyPixels = 2500000;  // its two full-screen pictures and the bar
    for (int frames = 0; frames < 30 && !self->AskedAheadReady(); ++frames) co_await NextFrame();
    if (!self->loading) co_return;
    self->loading->SetActive(true);
    Engine* engine = Engine::IfAny();
    if (!engine || !engine->GetRenderer()->Software()) co_return;
    engine->GetPainter().GoOverFirst(*self->loading, kCopyPixels);
}

bool LoadingController::AskedAheadReady() {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    bool ready = true;
    for (const std::string& path : {std::string(kBackdrop), kit::Art(kGameIllustration)})
        ready = TextureCache::Instance().Prefetch(path, w, h) && ready;
    return ready;
}

void LoadingController::AskAhead() {
    AskedAheadReady();
}

void LoadingController::HideWhenReady(bool copiesAhead) {
    StartCoroutine(HideWhenBeneathReady(this, showings, copiesAhead));
}

// The scene's first frame shown draws it whole, which is all a frame can take: the pictures it draws scaled,
// tinted or turned have their kept copies made beforehand, a share a frame under the screen (a picture's copy is
// otherwise made at its second draw, and a board's are some hundred and fifty: that frame would cost twice as
// much). A frame that renders texts ahead makes none, and does not go over the scene at all; the frame that gets
// the last of it ready makes half a share.
Task LoadingController::HideWhenBeneathReady(LoadingController* self, int generation, bool copiesAhead) {
    constexpr long kCopyPixels = 600000;  // pixels read and written, with a share for each copy: some 1.2 ms
    Engine* engine = Engine::IfAny();
    const int built = engine ? engine->GetRenderer()->Frame() : 0;
    bool wasPrepared = false, copying = false;
    for (int frames = 0; engine && frames < 30; ++frames) {
        co_await NextFrame();  // the new scene is gathered by the next frame's start
        if (self->showings != generation || !self->IsShown()) co_return;
        Renderer& renderer = *engine->GetRenderer();
        const bool prepared = engine->GetPainter().PrepareShown(renderer, &self->GetObject());
        // Frames not drawn (minimised, or a headless run) make no copies, and are not waited for. The copies are
        // all made once a draw asked to make them has left none: a draw beneath the screen that only went over the
        // scene (a picture taken) leaves none either, having made none.
        const bool drawing = engine->GetPainter().DrawnFrame() >= Time::frameCount - 1;
        const bool copied = !copiesAhead || !renderer.Software() || !drawing ||
                            (copying && renderer.LastUnseenFrame() > built && renderer.UnseenCopiesLeft() == 0);
        if (prepared && copied) break;
        if (copiesAhead && prepared) {
            engine->GetPainter().CopyUnderCover(wasPrepared ? kCopyPixels : kCopyPixels / 2);
            copying = true;
        } else if (copiesAhead) {
            engine->GetPainter().LeaveUnderCover();
        }
        wasPrepared = prepared;
    }
    if (self->showings == generation) self->HidePage();
}

void LoadingController::HidePage(const std::any&) {
    // Its full-screen pictures go as soon as the scene beneath has drawn without them, as a scene's do.
    if (loading && loading->ActiveSelf()) TextureCache::Instance().LeftScene();
    if (loading) loading->SetActive(false);
    if (slider) slider->SetValue(0, false);
    if (sliderImage) sliderImage->SetFillAmount(0);
    if (loadText) loadText->SetActive(false);
}

Object& LoadingView(Object& parent) {
    Object& root = parent.AddChild("LoadingController");
    root.SetActive(false);
    root.Layout();
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingLayer = "Loading";
    LoadingController& controller = root.Add<LoadingController>();

    Object& screen = kit::Element(root, "Loading", {1080, 1920});
    screen.Stretch();
    // The screen takes every touch while it is up, so no tap reaches the scene below it.
    Image& blocker = screen.Add<Image>();
    blocker.color = Color::Rgb(0x2A2A72);
    controller.loading = &screen;
    // Opaque and whole-screen, it hides all beneath it: nothing there is drawn while it is up.
    if (Engine* engine = Engine::IfAny()) engine->GetPainter().SetCover(&screen);

    Object& first = kit::Element(screen, "LoadingBack", {1080, 1920});
    first.Stretch();
    first.Add<Image>().sprite = kBackdrop;
    first.Get<Image>()->raycastTarget = false;
    kit::Picture(first, "illustrations/loading", {1080, 1920}).GetObject().Stretch();
    Label& title = kit::Plain(first, "ورن", 220, colors::White, {900, 300});
    kit::Outlined(title, 16);
    title.GetObject().Layout().anchoredPosition = {0, 620};
    controller.loadingBack = &first;

    Object& later = kit::Element(screen, "GameBack", {1080, 1920});
    later.Stretch();
    later.Add<Image>().sprite = kBackdrop;
    later.Get<Image>()->raycastTarget = false;
    kit::Picture(later, kGameIllustration, {1080, 1920}).GetObject().Stretch();
    controller.gameBack = &later;

    kit::BarRef bar = kit::Bar(screen, "Bar", {720, 70}, "gold");
    bar.object.Layout().anchoredPosition = {0, -700};
    controller.slider = &kit::BarSlider(bar);
    Label& caption = kit::Key(screen, "LOADING", 54, colors::White, {800, 90});
    kit::Outlined(caption, 6);
    caption.GetObject().Layout().anchoredPosition = {0, -790};
    controller.loadText = &caption.GetObject();
    screen.SetActive(false);
    root.SetActive(true);
    return root;
}

}  // namespace vorn
