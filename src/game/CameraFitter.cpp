/*
 * Gives the camera the largest centred viewport of the target shape, and refits it when the screen
 * size differs from the one last fitted.
 */
#include "game/CameraFitter.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace vorn {

Rect CameraFitter::ViewportFor(float screenAspect, float targetAspect) {
    const float r = screenAspect / targetAspect;
    if (r < 1) return {0, (1 - r) / 2, 1, r};
    // A square screen with a 9:16 target gives r = 1.78: a picture 0.5625 wide starting at x
    // 0.219.
    return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void CameraFitter::FitCamera() {
    Camera* target = camera ? camera : GetObject().Get<Camera>();
    // Nothing is recorded on this return, so Update keeps trying while the screen differs from the
    // last fit.
    if (!target || Screen::height <= 0 || targetAspect <= 0) return;
    fittedWidth = Screen::width;
    fittedHeight = Screen::height;
    const float aspect = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    target->viewport = ViewportFor(aspect, targetAspect);
}

void CameraFitter::Update() {
    if (Screen::width != fittedWidth || Screen::height != fittedHeight) FitCamera();
}

}  // namespace vorn
