#pragma once
// Letterboxes a camera to a fixed picture shape: bars above and below on a narrower screen, beside it on a
// wider one. The interface canvases follow the main camera's picture, so the whole game keeps the shape.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vorn {

class CameraFitter : public Component {
  public:
    float targetAspect = 0.5625f;  // width over height, 9:16
    Camera* camera = nullptr;      // the component's own camera when left empty

    void FitCamera();
    // The viewport for a screen of this aspect.
    static Rect ViewportFor(float screenAspect, float targetAspect);

    void Awake() override { FitCamera(); }
    // A desktop window can change its size at any time; the bars follow it.
    void Update() override;

  private:
    int fittedWidth = 0, fittedHeight = 0;
};

}  // namespace vorn
