/*
 * Flies particles one after another through a chain of timed steps and destroys each at the end of
 * its chain. A run begins in ShowParticle, called directly, from the lifecycle method that runType
 * picks, or by a global event. Show paces the run and starts a CreateParticle for each particle;
 * that places it and hands it to RunParticle, which calls itself again whenever a step ends. The
 * run number, the reseting flag and the particle list are shared by these coroutines, so they look
 * at that state again after waiting.
 */
#include "meta/rewards/CollectParticleManager.h"

#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "platform/Random.h"

namespace vorn {
namespace {

// Effects draw from their own generator: how many coins fly never changes the game's draws.
Random& EffectRandom() {
    static Random random(11);
    return random;
}

// Takes a whole degree and a distance between the two radii: 90 degrees at radius 50 around (10,
// 0) gives (10, 50).
Vector3 RingPoint(Vector3 center, float inner, float outer) {
    int degrees = EffectRandom().IntInclusive(0, 359);
    float radius = EffectRandom().Float(inner, outer);
    float a = glm::radians(static_cast<float>(degrees));
    return {center.x + radius * std::cos(a), center.y + radius * std::sin(a), 0};
}

}  // namespace

// The config keeps the target's address, so the target must live as long as the flights that use
// it. Its place and size are read when the arrive step begins, so it may still be moved after this
// call.
CollectConfig BurstThenArrive(const BurstFlight& flight, Object& target) {
    CollectConfig config;
    config.initialAreaConfig.type = RoadType::RandomlyInArea;
    config.initialAreaConfig.areaType = AreaType::Circle;
    config.initialAreaConfig.areaState = AreaState::Position;
    config.initialAreaConfig.productiveRadius = flight.startRadius;
    config.initialAreaConfig.scale = {flight.startScale, flight.startScale, 1};
    PathConfig burst;
    // Starting from a copy of the start area keeps the burst a circle around the same centre.
    burst.pathAreaConfig = config.initialAreaConfig;
    burst.pathAreaConfig.productiveRadius = flight.burstRadius;
    burst.pathAreaConfig.nonProductiveRadius = flight.burstClear;
    burst.pathAreaConfig.scale = {flight.burstScale, flight.burstScale, 1};
    burst.duration = flight.burstSeconds;
    burst.easeType = Ease::OutQuad;
    PathConfig arrive;
    arrive.pathAreaConfig.type = RoadType::RandomlyInArea;
    arrive.pathAreaConfig.areaType = AreaType::Qube;
    arrive.pathAreaConfig.areaState = AreaState::AreaObject;
    arrive.pathAreaConfig.productiveArea = &target;
    arrive.pathAreaConfig.scale = {flight.arriveScale, flight.arriveScale, 1};
    arrive.delay = flight.arriveDelay;
    arrive.duration = flight.arriveSeconds;
    arrive.easeType = Ease::InQuad;
    config.pathConfigs = {burst, arrive};
    return config;
}

// Areas given by an object are read in local coordinates, so that object must share the particles'
// parent. An area that fits no case gives the origin.
Vector3 PlaceInArea(const LimitedAreaConfig& area, bool initial) {
    if (area.type == RoadType::SpecialPoint) return area.pointPosition;
    if (area.areaType == AreaType::Qube && area.productiveArea) {
        // A target at (100, 50) of size 4 by 4 gives x from 98 to 102 and y from 48 to 52, which
        // spreads the arrivals a little.
        Vector3 at = area.productiveArea->LocalPosition();
        Vector2 size = area.productiveArea->Size();
        return {EffectRandom().Float(at.x - size.x / 2, at.x + size.x / 2),
                EffectRandom().Float(at.y - size.y / 2, at.y + size.y / 2), 0};
    }
    if (area.areaType == AreaType::Circle && area.areaState == AreaState::AreaObject && area.productiveArea) {
        // Size is a full width, hence the halves: an outer object 200 wide with an inner one 80
        // wide leaves a ring from 40 to 100.
        float inner = area.nonProductiveArea ? area.nonProductiveArea->Size().x / 2 : 0;
        return RingPoint(area.productiveArea->LocalPosition(), inner, area.productiveArea->Size().x / 2);
    }
    if (area.areaType == AreaType::Circle && area.areaState == AreaState::Position) {
        float inner = initial || area.nonProductiveRadiusState ? area.nonProductiveRadius : 0;
        return RingPoint(area.center, inner, area.productiveRadius);
    }
    return {0, 0, 0};
}

void CollectParticleManager::Awake() {
    if (runType == RunType::Created) ShowParticle(particleCount);
}

void CollectParticleManager::OnEnable() {
    counter = 0;
    if (runType == RunType::Enabled) ShowParticle(particleCount);
}

void CollectParticleManager::Start() {
    if (runType == RunType::Started) ShowParticle(particleCount);
    if (runType == RunType::Event && !runParticleEventName.empty())
        EventManager::Instance().RegisterGlobalEvent(runParticleEventName, *this,
                                                     &CollectParticleManager::ShowParticleByEvent);
}

// Tests the same condition as Start, so runType and the event name must not change in between, or
// the registration would stay behind.
void CollectParticleManager::OnDestroy() {
    if (runType == RunType::Event && !runParticleEventName.empty())
        EventManager::Instance().RemoveGlobalEvent(runParticleEventName, *this,
                                                   &CollectParticleManager::ShowParticleByEvent);
}

void CollectParticleManager::ShowParticle(int count) {
    reseting = false;
    counter = 0;
    particleCount = count;
    particles.clear();  // forgotten, not destroyed: the earlier run's particles fly on
    // The raised run number makes the loop of an earlier run end at its next check.
    StartCoroutine(Show(this, ++run));
}

void CollectParticleManager::ResetParticle() {
    // Stays set until the next ShowParticle, so a particle still waiting out delayToStart does not
    // appear after the reset.
    reseting = true;
    for (auto& particle : particles)
        if (Object* o = particle.Get()) vorn::Destroy(*o);
    particles.clear();
}

void CollectParticleManager::ShowParticleByEvent(const EventPayload& data) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    if (const ParticleModel* model = std::any_cast<ParticleModel>(&data)) ShowParticle(model->count);
}

// The steps follow one another, so delays and durations add up: no start delay, a burst of 0.3 and
// an arrival of 0.4 after a delay of 0.1 give {0.8, 0.4}.
std::pair<float, float> CollectParticleManager::FlightTime() const {
    float total = delayToStart, last = 0;
    for (const CollectConfig& config : collectConfig)
        for (const PathConfig& step : config.pathConfigs) {
            total += step.delay + step.duration;
            last = step.duration;
        }
    return {total, last};
}

Task CollectParticleManager::Show(CollectParticleManager* self, int run) {
    while (self->run == run && self->counter < self->particleCount && !self->reseting) {
        // Also keeps the modulo below from dividing by zero.
        if (self->collectConfig.empty()) co_return;
        size_t index = self->selectionPathType == SelectionPathType::Randomly
                           ? static_cast<size_t>(EffectRandom().Int(0, static_cast<int>(self->collectConfig.size())))
                           : static_cast<size_t>(self->counter) % self->collectConfig.size();
        // Started without waiting for it, so the start delay shifts the whole run and does not add
        // to the spacing: a delay of 0.5 and a distance of 0.1 show particles at about 0.5, 0.6
        // and 0.7.
        self->StartCoroutine(CreateParticle(self, self->collectConfig[index]));
        co_await Seconds(self->timeDistanceBetweenParticles);
        ++self->counter;
    }
}

// The config is taken by value because a coroutine's reference parameter could dangle after the
// wait.
Task CollectParticleManager::CreateParticle(CollectParticleManager* self, CollectConfig config) {
    co_await Seconds(self->delayToStart);
    if (self->reseting || !self->particle || !self->root) co_return;
    Object& particle = self->particle(*self->root);
    particle.localScale = config.initialAreaConfig.scale;
    self->particles.push_back(Weak<Object>(particle));
    Vector3 start = PlaceInArea(config.initialAreaConfig, true);
    particle.SetLocalPosition({start.x, start.y, particle.Position().z});
    self->RunParticle(particle, config, 0);
}

void CollectParticleManager::RunParticle(Object& particle, const CollectConfig& config, size_t index) {
    if (index >= config.pathConfigs.size()) {
        vorn::Destroy(particle);
        return;
    }
    const PathConfig& step = config.pathConfigs[index];
    Vector3 target = PlaceInArea(step.pathAreaConfig, false);
    // The callback runs long after this call has returned, so it holds a pointer to the particle
    // and its own copy of the config.
    Object* moving = &particle;
    Sequence flight = MakeSequence(particle.Life());
    // Both inner tweens are linear, so the step's ease on the sequence is the one curve that
    // shapes move and scale together.
    flight.Append(DOLocalMove(particle, target, step.duration).SetEase(Ease::Linear))
        .Join(DOScale(particle, step.pathAreaConfig.scale, step.duration).SetEase(Ease::Linear))
        .SetEase(step.easeType)
        .SetDelay(step.delay)
        .OnComplete([this, moving, config, index] { RunParticle(*moving, config, index + 1); });
    // The callback uses this, so the flight is tied to the emitter's life as well as to the
    // particle's.
    flight.SetLink(Life());
}

}  // namespace vorn
