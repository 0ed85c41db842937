/*
 * Runs a loop of two tweens: ScrollTo glides the view to one end, its completion calls StartFill,
 * and the end of that fill scrolls to the other end. Init enters the loop, Disable and OnDestroy
 * kill both tweens, and a finished drag enters it early through the same ScrollTo. The flags
 * state, isLeftOffer and isAutoScroll tell the drag handlers whether a swipe counts and where it
 * may lead.
 */
#include "game/pages/OfferScrollSnap.h"

namespace vorn {

void OfferScrollSnap::Init() {
    state = true;
    if (leftOfferFill) leftOfferFill->SetFillAmount(0);
    if (rightOfferFill) rightOfferFill->SetFillAmount(0);
    isLeftOffer = false;
    isDragging = false;
    ScrollToFirst();
}

void OfferScrollSnap::Disable() {
    // Cleared first: StartFill and both drag handlers return at once while state is false, so a
    // late call does not restart the loop.
    state = false;
    StopFills();
    scrollTween.Kill();
    isLeftOffer = isDragging = isAutoScroll = false;
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 0});
    if (leftFill) leftFill->SetActive(false);
    if (rightFill) rightFill->SetActive(false);
    if (scrollRect) scrollRect->SetEnabled(false);
}

void OfferScrollSnap::ScrollToFirst() {
    ScrollTo(0, true);
}

void OfferScrollSnap::ScrollToEnd() {
    ScrollTo(1, false);
}

void OfferScrollSnap::ScrollTo(float position, bool fillLeft) {
    scrollTween.Kill();
    Weak<OfferScrollSnap> self(this);
    // Starts from wherever the view stands, so a glide that cuts off another does not jump.
    // Without a scroll view from equals position, and the tween merely passes the time before the
    // fill.
    float from = scrollRect ? scrollRect->NormalizedPosition().x : position;
    scrollTween = TweenFloat(Life(), from, position, scrollSeconds, [self](float x) {
        if (OfferScrollSnap* snap = self.Get(); snap && snap->scrollRect)
            snap->scrollRect->SetNormalizedPosition({x, snap->scrollRect->NormalizedPosition().y});
    });
    scrollTween.OnComplete([self, fillLeft] {
        if (OfferScrollSnap* snap = self.Get()) snap->StartFill(fillLeft);
    });
}

void OfferScrollSnap::StopFills() {
    fillTween.Kill();
    if (leftOfferFill) leftOfferFill->SetFillAmount(0);
    if (rightOfferFill) rightOfferFill->SetFillAmount(0);
}

void OfferScrollSnap::StartFill(bool isLeft) {
    if (!state) return;
    isAutoScroll = false;
    StopFills();
    isLeftOffer = isLeft;
    Image* fill = isLeft ? leftOfferFill : rightOfferFill;
    Weak<Image> weakFill(fill);
    Weak<OfferScrollSnap> self(this);
    fillTween = TweenFloat(Life(), 0, 1, fillSeconds, [weakFill](float amount) {
        if (Image* image = weakFill.Get()) image->SetFillAmount(amount);
    });
    fillTween.OnComplete([self, isLeft] {
        OfferScrollSnap* snap = self.Get();
        if (!snap) return;
        snap->isAutoScroll = true;
        if (isLeft)
            snap->ScrollToEnd();
        else
            snap->ScrollToFirst();
    });
}

void OfferScrollSnap::OnBeginDrag(const PointerEvent& e) {
    if (!state || isDragging || isAutoScroll) return;
    isDragging = true;
    startDragging = e.position.x;
}

void OfferScrollSnap::OnEndDrag(const PointerEvent& e) {
    if (!state || !isDragging || isAutoScroll) return;
    isDragging = false;
    // Moving right leads back to the first offer and counts only while the second is current; a
    // swipe pointing past either end does nothing.
    if (e.position.x > startDragging && !isLeftOffer)
        ScrollToFirst();
    else if (e.position.x <= startDragging && isLeftOffer)
        ScrollToEnd();
}

void OfferScrollSnap::OnDestroy() {
    scrollTween.Kill();
    fillTween.Kill();
}

}  // namespace vorn
