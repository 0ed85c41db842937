#pragma once
// The arrival end of a collect effect, placed on a counter: starts its emitter, shows "+N" above the counter,
// waits for the flight, shakes the counter's icon and says when to count and when it is done.
#include <functional>

#include "engine/async/Task.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/CollectParticleManager.h"

namespace vorn {

struct CollectParticleUI {
    int count = 10;
    CollectRewardUI collectData;
    CollectParticleManager* collectParticleManager = nullptr;
    Animator* animator = nullptr;  // states "Shaking" and "Idle"
    bool isValue = false;
    Label* value = nullptr;
    Image* valueBack = nullptr;
};

class ParticleCollector : public Component {
  public:
    Object* targetObject = nullptr;
    Object* goalIcon = nullptr;
    RunParticleType runType = RunParticleType::Action;
    CollectParticleUI collectParticleUI;

    // Any argument may be absent.
    void CollectParticle(std::optional<CollectRewardUI> reward = std::nullopt,
                         std::function<void(float)> shaking = nullptr, std::function<void()> finish = nullptr);

    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    static Task Collect(ParticleCollector* self, std::optional<CollectRewardUI> reward,
                        std::function<void(float)> shaking, std::function<void()> finish);
    static Task ShowLabel(ParticleCollector* self, float delay);
};

}  // namespace vorn
