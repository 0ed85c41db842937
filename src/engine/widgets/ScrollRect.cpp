#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Time.h"

namespace vorn {
namespace {

// In the view's units, where a pixel is about one.
constexpr float kNoiseOvershoot = 0.01f;

// The content's rectangle in the viewport's space if its anchored position were `anchored`.
Rect ContentInView(const Object& view, const Object& content, Vector2 anchored) {
    Vector2 shift = anchored - content.LayoutIfAny()->anchoredPosition;
    Rect local = content.LocalRect();
    Vector3 lo = view.InverseTransformPoint(content.TransformPoint({local.x, local.y, 0}));
    Vector3 hi = view.InverseTransformPoint(content.TransformPoint({local.XMax(), local.YMax(), 0}));
    // The content's parent is the viewport (or scales with it), so a shift moves it one for one.
    return {std::min(lo.x, hi.x) + shift.x, std::min(lo.y, hi.y) + shift.y, std::abs(hi.x - lo.x),
            std::abs(hi.y - lo.y)};
}

float Axis(float contentMin, float contentMax, float viewMin, float viewMax) {
    // Content larger than the view may move between its two ends; smaller content sticks to the top or left.
    if (contentMax - contentMin <= viewMax - viewMin) return 0;
    if (contentMin > viewMin) return contentMin - viewMin;
    if (contentMax < viewMax) return contentMax - viewMax;
    return 0;
}

}  // namespace

Vector2 ScrollRect::Overshoot(Vector2 anchored) const {
    if (!content || !content->HasRect()) return {0, 0};
    Rect c = ContentInView(View(), *content, anchored);
    Rect v = View().LocalRect();
    Vector2 over{0, 0};
    if (horizontal) {
        over.x = Axis(c.x, c.XMax(), v.x, v.XMax());
        if (c.width <= v.width) over.x = c.x - v.x;  // short content rests at the left
    }
    if (vertical) {
        over.y = Axis(c.y, c.YMax(), v.y, v.YMax());
        if (c.height <= v.height) over.y = c.YMax() - v.YMax();  // short content rests at the top
    }
    return over;
}

Vector2 ScrollRect::ScreenToView(Vector2 screen) const {
    Vector3 p = View().InverseTransformPoint({screen.x, screen.y, 0});
    return {p.x, p.y};
}

void ScrollRect::MoveTo(Vector2 anchored) {
    if (!content) return;
    RectLayout& layout = content->Layout();
    if (!horizontal) anchored.x = layout.anchoredPosition.x;
    if (!vertical) anchored.y = layout.anchoredPosition.y;
    if (movement == Movement::Clamped) anchored -= Overshoot(anchored);
    if (anchored == layout.anchoredPosition) return;
    layout.anchoredPosition = anchored;
    onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content) return;
    dragging = true;
    velocity = {0, 0};
    dragStartPointer = ScreenToView(e.position);
    dragStartContent = content->Layout().anchoredPosition;
    lastPosition = dragStartContent;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging || !content) return;
    Vector2 target = dragStartContent + (ScreenToView(e.position) - dragStartPointer);
    if (movement == Movement::Elastic) {
        // Past an end the content follows the finger less and less, as a rubber band does.
        Vector2 over = Overshoot(target);
        Rect v = View().LocalRect();
        auto rubber = [](float overshoot, float extent) {
            return (1 - 1 / (std::abs(overshoot) * 0.55f / std::max(extent, 1.0f) + 1)) * extent *
                   (overshoot < 0 ? -1 : 1);
        };
        if (over.x != 0) target.x += rubber(over.x, v.width) - over.x;
        if (over.y != 0) target.y += rubber(over.y, v.height) - over.y;
    }
    MoveTo(target);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    if (!content) return;
    Vector2 at = content->Layout().anchoredPosition;
    // A notch up shows what lies above: the content moves down.
    if (vertical)
        at.y -= e.scroll * wheelStep;
    else
        at.x += e.scroll * wheelStep;
    velocity = {0, 0};
    MoveTo(at - Overshoot(at));
}

void ScrollRect::LateUpdate() {
    if (!content || !content->HasRect()) return;
    float dt = static_cast<float>(Time::unscaledDeltaTime);
    if (dt <= 0) return;
    Vector2 at = content->Layout().anchoredPosition;
    if (dragging) {
        // The velocity the finger gives, smoothed over a few frames.
        Vector2 now = (at - lastPosition) / dt;
        velocity = glm::mix(velocity, now, std::min(1.0f, dt * 10));
        lastPosition = at;
        return;
    }
    Vector2 over = Overshoot(at);
    // The content's rectangle is worked out through the world's transforms, which leave float noise while the view
    // scales (a page popping in): an overshoot far below a pixel is that noise, not the content past an end, and
    // moving for it would move the content off where it rests (and redraw it) for nothing.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(over[axis]) < kNoiseOvershoot) over[axis] = 0;
    Vector2 next = at;
    for (int axis = 0; axis < 2; ++axis) {
        if (movement == Movement::Elastic && over[axis] != 0) {
            // Spring back within `elasticity` seconds, critically damped.
            float smooth = 1 - std::exp(-dt / std::max(elasticity, 1e-3f) * 3);
            next[axis] = at[axis] - over[axis] * smooth;
            if (std::abs(over[axis] * (1 - smooth)) < 0.5f) next[axis] = at[axis] - over[axis];
            velocity[axis] = 0;
        } else if (inertia) {
            velocity[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
            next[axis] += velocity[axis] * dt;
        } else {
            velocity[axis] = 0;
        }
    }
    if (next != at) MoveTo(next);
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content || !content->HasRect()) return {0, 0};
    Rect c = ContentInView(View(), *content, content->LayoutIfAny()->anchoredPosition);
    Rect v = View().LocalRect();
    Vector2 result{0, 0};
    if (c.width > v.width) result.x = (v.x - c.x) / (c.width - v.width);
    if (c.height > v.height) result.y = (c.YMax() - v.YMax()) / (c.height - v.height);
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content || !content->HasRect()) return;
    Vector2 at = content->Layout().anchoredPosition;
    Rect c = ContentInView(View(), *content, at);
    Rect v = View().LocalRect();
    if (horizontal && c.width > v.width) at.x += (v.x - position.x * (c.width - v.width)) - c.x;
    if (vertical && c.height > v.height) at.y += (v.YMax() + position.y * (c.height - v.height)) - c.YMax();
    velocity = {0, 0};
    MoveTo(at);
}

void ScrollRect::ScrollIntoView(const Object& target) {
    if (!content || !target.HasRect()) return;
    Rect t = target.LocalRect();
    Vector3 lo = View().InverseTransformPoint(target.TransformPoint({t.x, t.y, 0}));
    Vector3 hi = View().InverseTransformPoint(target.TransformPoint({t.XMax(), t.YMax(), 0}));
    Rect v = View().LocalRect();
    Vector2 shift{0, 0};
    if (vertical) {
        if (hi.y > v.YMax())
            shift.y = v.YMax() - hi.y;
        else if (lo.y < v.y)
            shift.y = v.y - lo.y;
    }
    if (horizontal) {
        if (hi.x > v.XMax())
            shift.x = v.XMax() - hi.x;
        else if (lo.x < v.x)
            shift.x = v.x - lo.x;
    }
    velocity = {0, 0};
    MoveTo(content->Layout().anchoredPosition + shift);
}

}  // namespace vorn
