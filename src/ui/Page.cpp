#include "ui/Page.h"

#include "audio/AudioManager.h"
#include "engine/app/Engine.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Canvas.h"
#include "ui/PageManager.h"

namespace vorn {

Object* Page::Content() const {
    Object& o = GetObject();
    return o.ChildCount() ? &o.Child(0) : nullptr;
}

void Page::Awake() {
    PageManager* manager = PageManager::Instance;
    if (manager && !isPrefab) manager->pageList.push_back(Weak<Page>(this));
    StartCoroutine(SetProperty(this));
}

Task Page::SetProperty(Page* self) {
    try {
        self->ResetAnimation();
        co_await Seconds(0.01);
        PageManager* manager = PageManager::Instance;
        if (!manager) co_return;
        if (!self->isPrefab) manager->AddPage(*self);
        self->SetPageEvents();
        co_await Seconds(0.03);
        self->SetPageProperty();
    } catch (const std::exception& e) {
        log::Error("Page - SetProperty Exception: {}", e.what());
    }
}

void Page::ChangePageState(bool active, PageData data, bool showEffect) {
    StartCoroutine(SetPageActive(this, active, std::move(data), showEffect));
}

Task Page::SetPageActive(Page* self, bool active, PageData data, bool showEffect) {
    try {
        self->isActivated = active;
        co_await Seconds(self->delayToActive);
        if (active) {
            self->SetPageEffect(showEffect);
            self->ShowPage(data);
            log::Info("Page - Show Page : {}", self->pageName);
        } else {
            self->SetPageUnScale(showEffect);
            self->HidePage(data);
            log::Info("Page - Hide Page : {}", self->pageName);
        }
        if (Object* content = self->Content()) content->SetActive(active);
    } catch (const std::exception& e) {
        log::Error("Page - SetPageActive Exception: {}", e.what());
    }
}

void Page::ResetAnimation() {
    if (!isPrefab || pageType != PageType::PopUp) return;
    if (Object* content = Content(); content && isScale) content->localScale = Vector3(transformScale);
    if (background) background->color.a = 0;
}

void Page::SetPageEffect(bool showEffect) {
    if (!isPrefab || effectState || GetObject().IsDestroyed()) return;
    effectState = true;
    ResetAnimation();
    Object* content = Content();
    if (showEffect) {
        if (isScale && content) {
            // The page is drawn once at its own size and its picture scaled: a pop-in that rasterised and blended
            // every piece again at each size would cost many frames' time in each of its frames.
            CanvasGroup* group = content->Get<CanvasGroup>();
            if (!group) group = &content->Add<CanvasGroup>();
            group->drawnAsOne = true;
            transformTween.Kill();
            transformTween = DOScale(*content, 1.0f, 0.4).SetEase(Ease::OutBack);
            transformTween.Pause();  // until the page is ready to draw
        }
        backgroundTween.Kill();
        backgroundTween = Tween();
        if (background) {
            Image* image = background;
            backgroundTween = TweenTo<float>(
                                  image->Life(), [image] { return image->color.a; },
                                  [image](float a) { image->color.a = a; }, backgroundFade / 255.0f, 0.2)
                                  .SetEase(Ease::Linear)
                                  .SetDelay(0.2);
        }
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::SFX, "SFX_PopupPanel");
        // The page is drawn once its pictures and texts are ready (a frame or two): its first frame then does none
        // of that work. The dim fades in on its own time meanwhile.
        if (Engine* engine = Engine::IfAny()) {
            held = true;
            engine->GetPainter().HoldUntilReady(GetObject(), [page = Weak<Page>(this)] {
                if (!page) return;
                page->held = false;
                if (!page->effectState) {
                    page->onceShown.clear();
                    return;
                }
                page->transformTween.Play();
                page->PlayWhatWaitsToBeShown();
            });
            return;
        }
        transformTween.Play();
    } else {
        if (isScale && content) content->localScale = {1, 1, 1};
        if (background) background->color.a = backgroundFade / 255.0f;
    }
    PlayWhatWaitsToBeShown();
}

void Page::PlayOnceShown(Tween tween) {
    // Held, or made and not yet shown (its cards are enabled as it is made, just before it is shown).
    if (!held && (!isPrefab || effectState)) return;
    tween.Pause();
    onceShown.push_back(tween);
}

void Page::PlayWhatWaitsToBeShown() {
    std::vector<Tween> shown = std::move(onceShown);
    onceShown.clear();
    for (Tween& tween : shown) tween.Play();
}

void Page::SetPageUnScale(bool showEffect) {
    if (!effectState || !isPrefab) return;
    effectState = false;
    if (showEffect) {
        transformTween.Kill();
        backgroundTween.Kill();
        ResetAnimation();
    }
    vorn::Destroy(GetObject());
}

void Page::Back() {
    if (PageManager* manager = PageManager::Instance) manager->BackToLastPage({}, true);
}

void Page::FocusOnPage(const PageData&) {}

void Page::CleanUpOnce() {
    if (cleanedUp) return;
    cleanedUp = true;
    try {
        Destroy();
    } catch (const std::exception& e) {
        log::Error("Page - Destroy Exception: {}", e.what());
    }
}

void Page::OnDestroy() {
    PageManager* manager = PageManager::Instance;
    if (manager) manager->RemovePage(*this);
    if (pageType == PageType::FullPage) CleanUpOnce();
    if (isPrefab && effectState) {
        effectState = false;
        // A pop-up that goes with its scene takes no back step: there is nothing left to go back to.
        if (manager && !SceneManager::Instance().IsUnloading()) manager->BackToLastPage({}, true);
    }
    // A template pop-up cleans up once, however it ends, so no listener of it outlives it.
    if (isPrefab) CleanUpOnce();
}

}  // namespace vorn
