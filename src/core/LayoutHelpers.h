#pragma once
// Small components that fix an interface's layout when they are enabled or started.
#include "engine/async/Task.h"
#include "engine/input/PointerHandler.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollRect.h"

namespace vorn {

// Lets a list item that catches the pointer still scroll its list: drags and wheel turns go on to the scroll
// view found among its parents.
class ScrollRectRaycast : public Component, public PointerHandler {
  public:
    void Start() override;
    bool WantsDrag() const override { return scrollRect.Get() != nullptr; }
    bool WantsScroll() const override { return scrollRect.Get() != nullptr; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

  private:
    Weak<ScrollRect> scrollRect;
};

enum class DelayType { Immediately, AfterSomeSeconds };

// Copies another element's size (plus a space) onto an element, hiding it while it is sized.
class SetSizeBasedOnAnotherObject : public Component {
  public:
    enum class When { Awake, OnEnable, Start };
    When whenShouldSizeSet = When::OnEnable;
    Object* desiredObject = nullptr;
    Object* myObject = nullptr;
    CanvasGroup* myCanvasGroup = nullptr;
    DelayType delayType = DelayType::Immediately;
    float delayTime = 0;
    bool setHeight = true, setWidth = true;
    Vector2 space{0, 0};

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    static Task SizeStep(SetSizeBasedOnAnotherObject* self);
};

// Fits a text element's height to its text, now and again once the frame has settled.
class TextSizeSetter : public Component {
  public:
    Label* text = nullptr;
    Object* textRect = nullptr;
    void OnEnable() override;
    void SetHeight();

  private:
    static Task Again(TextSizeSetter* self);
};

// Scales an object by how far the screen's aspect is from the reference aspect.
class TransformAspectScaler : public Component {
  public:
    enum class TransformType { Transform, RectTransform };
    TransformType transformType = TransformType::Transform;
    Vector2 defaultAspect{9, 16};
    float baseSize = 1;
    bool isLower = true;
    void OnEnable() override;
    // The scale it sets for that screen size.
    float ScaleFor(float width, float height) const;
};

// A frame-rate readout that shows nothing: it is never switched on.
class FPS : public Component {
  public:
    Object* root = nullptr;
    Label* text = nullptr;
    int fps = 0;
    float time = 0;
    void Start() override;
    void Update() override;

  private:
    bool initialize = false;
};

}  // namespace vorn
