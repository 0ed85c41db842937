#pragma once
// The base of every screen. A page's visible content is its first child; the page object itself stays active
// while the page is closed. Opening and closing are driven by the page manager; a page never opens itself.
#include <any>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

namespace vorn {

using PageData = std::any;

enum class PageType { None, FullPage, PopUp };

class Page : public Component {
  public:
    std::string pageName;
    PageType pageType = PageType::FullPage;
    float delayToActive = 0;
    bool isActivated = false;
    bool isPrefab = false;
    bool isScale = true;
    bool backState = true;
    Image* background = nullptr;
    static constexpr int backgroundFade = 245;
    static constexpr float transformScale = 0.7f;
    bool effectState = false;
    Tween transformTween;
    Tween backgroundTween;

    // Once, as the page is set up: its listeners, then a moment later its properties. Most pages need neither.
    virtual void SetPageEvents() {}
    virtual void SetPageProperty() {}
    virtual void ShowPage(const PageData& data) = 0;
    virtual void HidePage(const PageData&) {}
    virtual void Back();
    virtual void FocusOnPage(const PageData& data);
    // The page's clean-up: pages remove their event listeners here.
    virtual void Destroy() {}

    void ChangePageState(bool active, PageData data, bool showEffect);
    void SetPageEffect(bool showEffect);
    void SetPageUnScale(bool showEffect);
    void ResetAnimation();
    // Plays `tween` once the page shows: a pop-up is held unseen until its pictures and texts are ready, and what
    // its opening sets moving would run unseen meanwhile, and make it wait the longer to be got ready at each
    // size it passed through. Asked while the page is being made (before it is shown), it waits for the showing;
    // a page already shown, and not held, plays it on.
    void PlayOnceShown(Tween tween);
    Object* Content() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    static Task SetProperty(Page* self);
    static Task SetPageActive(Page* self, bool active, PageData data, bool showEffect);
    bool cleanedUp = false;
    bool held = false;  // undrawn, until the painter has its pictures and texts ready
    std::vector<Tween> onceShown;
    void CleanUpOnce();
    void PlayWhatWaitsToBeShown();
};

}  // namespace vorn
