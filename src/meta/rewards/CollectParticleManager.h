#pragma once
// Makes collected rewards visible: particles created one after another, each flying through a chain of steps.
#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/async/Task.h"
#include "meta/rewards/CollectConfig.h"

namespace vorn {

class CollectParticleManager : public Component {
  public:
    Object* root = nullptr;
    RunType runType = RunType::Created;
    std::string runParticleEventName;
    float delayToStart = 0;
    SelectionPathType selectionPathType = SelectionPathType::Randomly;
    // Builds one particle under the root (a coin, a key).
    std::function<Object&(Object& root)> particle;
    int particleCount = 10;
    float timeDistanceBetweenParticles = 1;
    std::vector<CollectConfig> collectConfig;

    int counter = 0;
    std::vector<Weak<Object>> particles;
    bool reseting = false;

    void ShowParticle(int count);
    void ResetParticle();
    void ShowParticleByEvent(const EventPayload& data);
    // Seconds from a run's start until its first particle's flight has ended, and the last step's duration.
    std::pair<float, float> FlightTime() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static Task Show(CollectParticleManager* self, int run);
    static Task CreateParticle(CollectParticleManager* self, CollectConfig config);
    void RunParticle(Object& particle, const CollectConfig& config, size_t index);
    int run = 0;
};

}  // namespace vorn
