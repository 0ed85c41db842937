/*
 * Runs the arrival side of a collect effect as one timed coroutine. CollectFlight wires emitter,
 * target, animator and collector together; CollectParticle then starts Collect, which puts the
 * target over the goal, launches the emitter and waits for the time FlightTime reports. After that
 * it shakes the goal for the length of the last step, fades the label out and calls finish. The
 * label's fade-in runs beside it in ShowLabel.
 */
#include "meta/rewards/ParticleCollector.h"

#include "engine/async/Awaiters.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Canvas.h"

namespace vorn {
namespace {

// ShowLabel adds this and Collect takes it off again; with two different values the label would
// drift from run to run.
constexpr float kLabelRise = 10;

// The tween is bound to the graphic's life because both lambdas hold a bare pointer to it.
Tween Fade(Graphic& graphic, float to, double seconds) {
    Graphic* g = &graphic;
    return TweenTo<float>(
               g->Life(), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, seconds)
        .SetEase(Ease::Linear);
}

}  // namespace

ParticleCollector& CollectFlight(Object& root, Object& holder, Object* goal, Object& shaken,
                                 const CollectFlightLook& look) {
    CollectParticleManager& emitter = root.Add<CollectParticleManager>();
    emitter.root = &root;
    emitter.runType = RunType::Action;
    emitter.particleCount = look.count;
    emitter.timeDistanceBetweenParticles = look.secondsApart;
    emitter.particle = look.particle;
    // The flight's steps are placed in the emitter's space: its target lives there and is put over the goal.
    Object& target = MakeRect(root, "Target", look.targetSize);
    emitter.collectConfig = {BurstThenArrive(look.flight, target)};

    ParticleCollector& collector = holder.Add<ParticleCollector>();
    collector.targetObject = &target;
    collector.goalIcon = goal;
    collector.collectParticleUI.collectParticleManager = &emitter;
    Animator* animator = shaken.Get<Animator>();
    // A kept animator also keeps its own "Shaking" state, so look.shake has an effect only for the
    // first flight set up on a goal. Collect plays both states by these names.
    if (!animator) {
        animator = &shaken.Add<Animator>();
        animator->AddState("Idle", {});
        animator->AddState("Shaking", look.shake);
    }
    collector.collectParticleUI.animator = animator;
    return collector;
}

void ParticleCollector::Awake() {
    if (runType == RunParticleType::Created) CollectParticle();
}
void ParticleCollector::Start() {
    if (runType == RunParticleType::Started) CollectParticle();
}
void ParticleCollector::OnEnable() {
    if (runType == RunParticleType::Enabled) CollectParticle();
}

// Returns at once; the callbacks are moved into the coroutine and run later.
void ParticleCollector::CollectParticle(std::optional<CollectRewardUI> reward, std::function<void(float)> shaking,
                                        std::function<void()> finish) {
    StartCoroutine(Collect(this, reward, std::move(shaking), std::move(finish)));
}

Task ParticleCollector::ShowLabel(ParticleCollector* self, float delay) {
    co_await Seconds(delay);
    CollectParticleUI& ui = self->collectParticleUI;
    if (!ui.value) co_return;
    for (Graphic* g : {static_cast<Graphic*>(ui.value), static_cast<Graphic*>(ui.valueBack)}) {
        if (!g) continue;
        g->color.a = 0;
        g->GetObject().SetActive(true);
        Fade(*g, 1, 0.3);
        // Both graphics aim at the label's place, so the back ends up behind the text: with the
        // label at y 40 both rise to 50.
        Vector2 at = ui.value->GetObject().Layout().anchoredPosition;
        DOAnchorPos(g->GetObject(), {at.x, at.y + kLabelRise}, 0.5);
    }
}

Task ParticleCollector::Collect(ParticleCollector* self, std::optional<CollectRewardUI> reward,
                                std::function<void(float)> shaking, std::function<void()> finish) {
    CollectParticleUI& ui = self->collectParticleUI;
    CollectParticleManager* emitter = ui.collectParticleManager;
    // Repeated for each run, as the goal may have moved. World positions are used because goal and
    // target may have different parents.
    if (self->targetObject && self->goalIcon) self->targetObject->SetPosition(self->goalIcon->Position());
    if (emitter) emitter->ShowParticle(ui.count);
    if (reward && ui.value) {
        ui.collectData = *reward;
        ui.value->SetText("+" + std::to_string(reward->count));
        self->StartCoroutine(ShowLabel(self, emitter ? emitter->delayToStart : 0));
    }
    // Without an emitter both times are 0, and the callbacks still run. With {0.8, 0.4} the shake
    // starts at 0.8 seconds and ends at 1.2.
    auto [total, shake] = emitter ? emitter->FlightTime() : std::pair<float, float>{0, 0};
    co_await Seconds(total);
    if (shaking) shaking(shake);
    if (ui.animator) ui.animator->Play("Shaking");
    co_await Seconds(shake);
    if (ui.animator) ui.animator->Play("Idle");
    // The back comes before the label because both are put down from the label's place: from y 50
    // both land on 40, while a label lowered first would send the back to 30.
    for (Graphic* g : {static_cast<Graphic*>(ui.valueBack), static_cast<Graphic*>(ui.value)}) {
        if (!g) continue;
        Object* o = &g->GetObject();
        Label* label = ui.value;
        Fade(*g, 0, 0.3).OnComplete([o, label] {
            o->SetActive(false);
            Vector2 at = label ? label->GetObject().Layout().anchoredPosition : o->Layout().anchoredPosition;
            o->Layout().anchoredPosition = {at.x, at.y - kLabelRise};
        });
    }
    // Called as the fade-out begins, so the label is still visible for about 0.3 seconds.
    if (finish) finish();
}

}  // namespace vorn
