/*
 * Implements components that pass drags to a scroll view, size elements from others or from their
 * text, and scale by screen shape. The sizing ones work as coroutines that wait for frames to pass
 * before measuring, so an element gets its final size a little after it is enabled.
 */
#include "core/LayoutHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/async/Time.h"
#include "engine/render/Screen.h"

namespace vorn {

void ScrollRectRaycast::Start() {
    Object* parent = GetObject().Parent();
    // The search starts at the parent, so the item itself is not considered. With none found the
    // reference stays empty, and WantsDrag and WantsScroll answer false.
    scrollRect = parent ? parent->GetInParent<ScrollRect>() : nullptr;
}
void ScrollRectRaycast::OnBeginDrag(const PointerEvent& e) {
    if (auto* s = scrollRect.Get()) s->OnBeginDrag(e);
}
void ScrollRectRaycast::OnDrag(const PointerEvent& e) {
    if (auto* s = scrollRect.Get()) s->OnDrag(e);
}
void ScrollRectRaycast::OnEndDrag(const PointerEvent& e) {
    if (auto* s = scrollRect.Get()) s->OnEndDrag(e);
}
void ScrollRectRaycast::OnScroll(const PointerEvent& e) {
    if (auto* s = scrollRect.Get()) s->OnScroll(e);
}

void SetSizeBasedOnAnotherObject::Awake() {
    if (!myObject) myObject = &GetObject();
    if (!myCanvasGroup) myCanvasGroup = Get<CanvasGroup>();
    if (whenShouldSizeSet == When::Awake) StartCoroutine(SizeStep(this));
}

void SetSizeBasedOnAnotherObject::OnEnable() {
    if (whenShouldSizeSet == When::OnEnable) StartCoroutine(SizeStep(this));
}

void SetSizeBasedOnAnotherObject::Start() {
    if (whenShouldSizeSet == When::Start) StartCoroutine(SizeStep(this));
}

void SetSizeBasedOnAnotherObject::OnDisable() {
    if (myCanvasGroup) myCanvasGroup->alpha = 0;
}

Task SetSizeBasedOnAnotherObject::SizeStep(SetSizeBasedOnAnotherObject* self) {
    if (self->myCanvasGroup) self->myCanvasGroup->alpha = 0;
    if (!self->myObject) co_return;
    if (self->delayType == DelayType::AfterSomeSeconds) co_await Seconds(self->delayTime);
    // Sizes are read only after these waits, so layout changes made in the meantime are included.
    co_await EndOfFrame();
    co_await EndOfFrame();
    Vector2 own = self->myObject->Size();
    Vector2 wanted = self->desiredObject ? self->desiredObject->Size() : own;
    // Each axis is chosen separately. With a 200 by 50 target, space of 10 by 0 and setHeight off,
    // the width becomes 210 and the height stays its own.
    Vector2 size{self->setWidth ? wanted.x + self->space.x : own.x, self->setHeight ? wanted.y + self->space.y : own.y};
    self->myObject->SetSize(size);
    if (self->myCanvasGroup) self->myCanvasGroup->alpha = 1;
}

void TextSizeSetter::OnEnable() {
    SetHeight();
    StartCoroutine(Again(this));
}

void TextSizeSetter::SetHeight() {
    if (!text) return;
    Object& target = textRect ? *textRect : text->GetObject();
    // The width is kept and passed on because the height a text needs depends on where its lines
    // wrap.
    float width = target.Size().x;
    target.SetSize({width, text->PreferredSize(width).y});
}

// Measures a second time, since the width may still have been changing when OnEnable first ran.
Task TextSizeSetter::Again(TextSizeSetter* self) {
    co_await NextFrame();  // the next fixed step
    co_await EndOfFrame();
    self->SetHeight();
}

float TransformAspectScaler::ScaleFor(float width, float height) const {
    float a = width / height;
    float r = defaultAspect.x / defaultAspect.y;
    // The smaller aspect over the larger gives a factor of at most 1, whichever side the screen
    // differs on; isLower off gives the inverse. A 1080 by 2400 screen is 0.45 against 0.5625 for
    // 9:16, so the scale is 0.8, or 1.25. RectTransform then goes halfway back to baseSize: 0.9,
    // or 1.125.
    float scale = isLower ? baseSize * std::min(a, r) / std::max(a, r) : baseSize * std::max(a, r) / std::min(a, r);
    if (transformType == TransformType::RectTransform)
        scale = isLower ? scale + std::abs(baseSize - scale) / 2 : scale - std::abs(baseSize - scale) / 2;
    return scale;
}

void TransformAspectScaler::OnEnable() {
    // Read once per enable, so a later window resize takes effect at the next one.
    float scale = ScaleFor(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    GetObject().localScale = {scale, scale, scale};
}

void FPS::Start() {
    initialize = false;
    if (root) root->SetActive(false);
}

void FPS::Update() {
    if (!initialize) return;
    ++fps;
    time += static_cast<float>(Time::unscaledDeltaTime);
    if (time >= 1 && text) {
        text->SetText("FPS: " + std::to_string(fps));
        fps = 0;
        time = 0;
    }
}

}  // namespace vorn
