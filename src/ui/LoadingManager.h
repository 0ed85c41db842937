#pragma once
// The script of the first scene: from launch to the first playable scene.
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace vorn {

class LoadingManager : public Component {
  public:
    void Awake() override;

  private:
    static Task Sequence(LoadingManager* self);
    static bool LoadConfigs();
};

}  // namespace vorn
