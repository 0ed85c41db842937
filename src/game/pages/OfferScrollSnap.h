#pragma once
// The loser view's carousel of two offers: it shows one for five seconds while its bar fills, glides to the
// other in half a second, and so on for as long as the page lives. A swipe moves to the other offer at once
// (no minimum distance) and restarts the countdown there; swipes during a glide are ignored.
//
// It takes the drags of its scroll view itself: the view only holds the position, the swipe decides.
#include "engine/input/PointerHandler.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"

namespace vorn {

class OfferScrollSnap : public Component, public PointerHandler {
  public:
    static constexpr double scrollSeconds = 0.5;
    static constexpr double fillSeconds = 5;

    ScrollRect* scrollRect = nullptr;
    Object* leftFill = nullptr;
    Object* rightFill = nullptr;
    Image* leftOfferFill = nullptr;
    Image* rightOfferFill = nullptr;
    bool isLeftOffer = false;
    bool isDragging = false;
    bool isAutoScroll = false;
    float startDragging = 0;
    bool state = false;

    void Init();
    void Disable();
    void ScrollToFirst();
    void ScrollToEnd();
    void StartFill(bool isLeft);

    bool WantsDrag() const override { return state; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& e) override;

    void OnDestroy() override;

  private:
    void ScrollTo(float position, bool fillLeft);
    void StopFills();
    Tween scrollTween, fillTween;
};

}  // namespace vorn
