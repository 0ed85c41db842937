#pragma once
// Where collect particles appear and the steps of their flight, in the emitter root's local space.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace vorn {

enum class RunType { Created, Enabled, Started, Event, Action };
enum class RunParticleType { Action, Created, Started, Enabled };
enum class SelectionPathType { Randomly, Sequencely };
enum class RoadType { RandomlyInArea, SpecialPoint };
enum class AreaType { Qube, Circle };
enum class AreaState { AreaObject, Position };

struct LimitedAreaConfig {
    std::string tag;
    RoadType type = RoadType::RandomlyInArea;
    AreaType areaType = AreaType::Qube;
    AreaState areaState = AreaState::AreaObject;
    Vector3 center{0, 0, 0};
    float productiveRadius = 0;
    bool nonProductiveRadiusState = true;
    float nonProductiveRadius = 0;
    Object* productiveArea = nullptr;
    bool nonProductiveAreaState = true;
    Object* nonProductiveArea = nullptr;
    Vector3 pointPosition{0, 0, 0};
    Vector3 scale{1, 1, 1};
};

struct PathConfig {
    LimitedAreaConfig pathAreaConfig;
    float duration = 0;
    float delay = 0;
    Ease easeType = Ease::Linear;
};

struct CollectConfig {
    LimitedAreaConfig initialAreaConfig;
    std::vector<PathConfig> pathConfigs;
};

struct ParticleModel {
    int count = 0;
};

struct CollectRewardUI {
    int count = 0;
};

// The flight every collect effect of the menu and its pages uses: the particles appear in a small circle, burst
// out into a ring, then fall into the target object. Sizes in the emitter's local units, times in seconds.
struct BurstFlight {
    float startRadius = 60, startScale = 0.6f;
    float burstRadius = 240, burstClear = 100, burstScale = 1.1f, burstSeconds = 0.35f;
    float arriveScale = 0.7f, arriveDelay = 0.1f, arriveSeconds = 0.7f;
};
CollectConfig BurstThenArrive(const BurstFlight& flight, Object& target);

// A point of the area. `initial` places a new particle: a ring given by position then always keeps clear of its
// inner radius, while a flight target keeps clear of it only when `nonProductiveRadiusState` says so.
Vector3 PlaceInArea(const LimitedAreaConfig& area, bool initial);

}  // namespace vorn
