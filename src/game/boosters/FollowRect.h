#pragma once
// Keeps an interface element over another one that lives elsewhere in the hierarchy (a copy of a button shown
// above a dimmed page stands where the button stands, also while the page grows in). One frame behind.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorn {

class FollowRect : public Component {
  public:
    Weak<Object> target;

    void LateUpdate() override {
        Object* followed = target.Get();
        Object* parent = GetObject().Parent();
        if (!followed || !parent || !followed->HasRect()) return;
        const Rect r = followed->WorldRect();
        const Vector3 local = parent->InverseTransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        RectLayout& layout = GetObject().Layout();
        layout.anchorMin = layout.anchorMax = {0.5f, 0.5f};
        layout.anchoredPosition = {local.x, local.y};
        const Vector3 parentScale = parent->LossyScale();
        const Vector3 scale = followed->LossyScale();
        if (parentScale.x > 0 && parentScale.y > 0)
            GetObject().localScale = {scale.x / parentScale.x, scale.y / parentScale.y, 1};
    }
};

}  // namespace vorn
