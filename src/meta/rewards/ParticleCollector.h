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

// A whole collect effect of the menu and its pages: its particles, how many and how far apart, the flight they take
// into a target of `targetSize` made under the emitter, and the shake of the goal while they arrive.
struct CollectFlightLook {
    std::function<Object&(Object& under)> particle;
    int count = 10;
    float secondsApart = 0.06f;
    Vector2 targetSize{4, 4};
    BurstFlight flight;
    Animator::State shake;  // the goal's "Shaking" state
};

// Sets a collect effect up: an emitter on `root`, run by action, whose particles fly into a target under it, and
// the collector on `holder` that starts it, with `goal` as its icon (which may be absent). The shaking animator goes on
// `shaken` (the goal itself, or the counter that holds it); one that is there already is kept, so flights may share a
// goal.
ParticleCollector& CollectFlight(Object& root, Object& holder, Object* goal, Object& shaken,
                                 const CollectFlightLook& look);

}  // namespace vorn
