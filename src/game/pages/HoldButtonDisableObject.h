#pragma once
// Hides parts of the interface while its button is held (the start panel of a hard level, held to peek at the
// board beneath), and shows them again when the finger lifts or slides off.
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Controls.h"

namespace vorn {

class HoldButtonDisableObject : public Component {
  public:
    std::vector<CanvasGroup*> canvasGroup;
    std::vector<Object*> targetUI;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit() { OnPointerUp(); }

    // The button on this object takes the pointer; its pressed state says when the finger is down on it, and the
    // finger's place whether it is still over it.
    void LateUpdate() override;

  private:
    bool held = false;
};

}  // namespace vorn
