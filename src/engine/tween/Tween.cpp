/*
 * Runs tweens and sequences. The manager owns the top-level tweens, and its Update adds the frame
 * time to each one's elapsed time through Goto, which works out the round and progress, applies
 * the eased value and fires callbacks. Handles look their tween up by id at each call, so they go
 * dead as soon as it is killed. A sequence is itself a tween: Insert moves children out of the
 * manager into it, and its Apply drives them by absolute time.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace vorn {
namespace detail {

// One expired link is enough to end the tween, whatever the others say.
bool TweenCore::LinkGone() const {
    for (auto& link : links)
        if (link.expired()) return true;
    return false;
}

double TweenCore::Total() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not for each round: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay + duration * loops;
}

void TweenCore::Kill(bool runOnKill) {
    if (killed) return;
    // Set before the callback, so an onKill that kills the tween again returns at once. The core
    // itself stays in place until the manager sweeps it.
    killed = true;
    if (runOnKill && onKill) onKill();
}

void TweenCore::Goto(double time) {
    if (killed) return;
    // Stored even during the delay, because Update adds the next frame to it.
    elapsed = time;
    if (time < delay) return;
    if (!started) {
        started = true;
        // The start value is read only now, after the delay and just once; later rounds reuse it.
        Capture();
        if (onStart) onStart();
        // A callback may kill the tween, so the flag is tested again after each one.
        if (killed) return;
    }
    double active = time - delay;
    int loop = 0;
    double local = 0;
    bool finished = false;
    if (duration <= 0) {
        // With no duration the tween stands at its end at once; dividing by the duration is
        // avoided here and below.
        loop = loops > 0 ? loops - 1 : 0;
        local = 1;
        finished = loops >= 0;
    } else if (loops >= 0 && active >= duration * loops) {
        finished = true;
        // The end belongs to the last round, not to one after it: 3 loops finish in round 2 at
        // full progress.
        loop = std::max(0, loops - 1);
        local = duration;
    } else {
        // With duration 2, an active time of 5 gives round 2 and 1 second into it.
        loop = static_cast<int>(std::floor(active / duration));
        local = active - loop * duration;
    }
    // A long frame can pass several rounds, and each gets its own call. The last round is reported
    // further down, on completion.
    while (lastLoop < loop) {
        ++lastLoop;
        if (onStepComplete) onStepComplete();
        if (killed) return;
    }
    float progress = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    // Odd rounds run backwards, so a Yoyo tween with 2 loops finishes where it began.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Ease used = ease == Ease::Unset ? TweenManager::defaultEase : ease;
    Apply(Evaluate(used, progress), loop);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed || !finished || complete) return;
    complete = true;
    if (onStepComplete) onStepComplete();
    if (killed) return;
    if (onComplete) onComplete();
    // A child in a sequence is only marked complete, so that a looping sequence can play it again.
    if (!inSequence) Kill(true);
}

void SequenceCore::Apply(float progress, int loop) {
    // Time running backwards marks a new round: with length 3, going from 2.9 to 0.1 resets the
    // children. Their `started` flag stays, so they replay from the values first captured.
    if (loop != lastLoop || progress * length + 1e-9 < lastTime) {
        // A new round of a looping sequence plays its children again.
        for (auto& child : children) {
            child.called = false;
            if (child.tween) child.tween->complete = false, child.tween->lastLoop = 0;
        }
    }
    double time = progress * length;
    lastTime = time;
    for (auto& child : children) {
        if (killed) return;
        if (child.tween) {
            if (child.tween->killed || child.tween->complete || child.tween->LinkGone()) continue;
            // The child gets its time from the sequence, so its own pause and unscaled settings
            // play no part.
            if (time >= child.start) child.tween->Goto(time - child.start);
        } else if (!child.called && time + 1e-9 >= child.start) {
            child.called = true;
            if (child.callback) child.callback();
        }
    }
}

}  // namespace detail

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

int TweenManager::Add(std::unique_ptr<detail::TweenCore> core) {
    core->id = nextId++;
    byId[core->id] = core.get();
    // The map's pointer stays valid when the vector grows, since the core lives on the heap.
    tweens.push_back(std::move(core));
    return tweens.back()->id;
}

detail::TweenCore* TweenManager::Find(int id) const {
    // A killed tween counts as missing even before it is swept. Ids start at 1, so a default
    // handle with id 0 finds nothing.
    auto it = byId.find(id);
    return it == byId.end() || it->second->killed ? nullptr : it->second;
}

std::unique_ptr<detail::TweenCore> TweenManager::Take(int id) {
    for (auto& slot : tweens) {
        if (slot && slot->id == id && !slot->killed) {
            byId.erase(id);
            return std::move(slot);  // the empty slot is swept after the update
        }
    }
    return nullptr;
}

void TweenManager::Forget(const detail::TweenCore& core) {
    byId.erase(core.id);
}

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    // Tweens made during this pass start with the next frame; a tween may be killed from its own callbacks.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = tweens[i].get();
        if (!core || core->killed) continue;
        // Checked before the pause, so a paused tween also ends with its owner.
        if (core->LinkGone()) {
            core->killed = true;  // its owner is gone: nothing of it may run
            continue;
        }
        if (core->paused) continue;
        core->Goto(core->elapsed + (core->unscaled ? unscaledDeltaTime : deltaTime));
    }
    std::erase_if(tweens, [this](const std::unique_ptr<detail::TweenCore>& core) {
        if (core && !core->killed) return false;
        if (core) byId.erase(core->id);
        return true;
    });
}

void TweenManager::Clear() {
    tweens.clear();
    byId.clear();
}

// --- Handles ---------------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (auto* core = Core()) core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(double seconds) {
    if (auto* core = Core()) core->delay = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero loops are taken as one; a negative count runs without end.
    if (auto* core = Core()) core->loops = loops == 0 ? 1 : loops, core->loopType = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* core = Core()) core->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetLink(LifeWatch owner) {
    if (auto* core = Core()) core->links.push_back(std::move(owner));
    return *this;
}
Tween& Tween::OnStart(std::function<void()> call) {
    if (auto* core = Core()) core->onStart = std::move(call);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> call) {
    if (auto* core = Core()) core->onUpdate = std::move(call);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto* core = Core()) core->onComplete = std::move(call);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> call) {
    if (auto* core = Core()) core->onStepComplete = std::move(call);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> call) {
    if (auto* core = Core()) core->onKill = std::move(call);
    return *this;
}

void Tween::Kill(bool complete) {
    auto* core = Core();
    if (!core) return;
    // An endless tween has no end to jump to and is just stopped. Otherwise Goto may already have
    // killed the tween, and the Kill below then does nothing, so onKill runs once.
    if (complete && std::isfinite(core->Total())) core->Goto(core->Total());
    core->Kill(true);
}

void Tween::Complete() {
    auto* core = Core();
    if (core && std::isfinite(core->Total())) core->Goto(core->Total());
}

void Tween::Pause() {
    if (auto* core = Core()) core->paused = true;
}
void Tween::Play() {
    if (auto* core = Core()) core->paused = false;
}
bool Tween::IsActive() const {
    return Core() != nullptr;
}
bool Tween::IsPlaying() const {
    auto* core = Core();
    // False during the delay, as `started` is set only after it.
    return core && !core->paused && core->started;
}

// --- Sequences -------------------------------------------------------------------------------------------

detail::SequenceCore* Sequence::SequenceCore() const {
    // Gives null for a dead handle or for an id that names a plain tween; the building methods
    // then do nothing.
    return dynamic_cast<detail::SequenceCore*>(Core());
}

Sequence& Sequence::Insert(double at, Tween tween) {
    auto* sequence = SequenceCore();
    if (!sequence) return *this;
    // From here on the child's own handle finds nothing, so its delay, loops and callbacks must be
    // set before it is inserted.
    auto child = TweenManager::Instance().Take(tween.Id());
    if (!child) return *this;
    child->inSequence = true;
    double end = at + child->Total();
    sequence->children.push_back({at, std::move(child), {}, false});
    sequence->length = std::max(sequence->length, end);
    // Goto measures rounds by `duration` while Apply scales by `length`, so both must change
    // together.
    sequence->duration = sequence->length;
    lastStart = at;
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    auto* sequence = SequenceCore();
    return sequence ? Insert(sequence->length, tween) : *this;
}

Sequence& Sequence::Join(Tween tween) {
    // After appending tweens of 1 and 2 seconds, lastStart is 1, so the joined one starts at 1 and
    // the length stays 3. lastStart lives in this handle, and callbacks and intervals leave it
    // alone.
    return Insert(lastStart, tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto* sequence = SequenceCore()) {
        sequence->length += std::max(0.0, seconds);
        sequence->duration = sequence->length;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> call) {
    if (auto* sequence = SequenceCore()) {
        sequence->children.push_back({at, nullptr, std::move(call), false});
        sequence->length = std::max(sequence->length, at);
        sequence->duration = sequence->length;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    auto* sequence = SequenceCore();
    return sequence ? InsertCallback(sequence->length, std::move(call)) : *this;
}

Sequence MakeSequence(LifeWatch owner) {
    auto core = std::make_unique<detail::SequenceCore>();
    // Linear keeps progress equal to time; the default ease would speed up and slow down the
    // children.
    core->ease = Ease::Linear;
    // An expired watch is left out, since LinkGone would end the sequence at its first update.
    if (!owner.expired()) core->links.push_back(std::move(owner));
    return Sequence(TweenManager::Instance().Add(std::move(core)));
}

Tween TweenFloat(LifeWatch owner, float from, float to, double duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    auto core = std::make_unique<detail::ValueTween<float>>();
    core->get = [value] { return *value; };
    core->set = [value, onValue = std::move(onValue)](float v) {
        *value = v;
        onValue(v);
    };
    core->from = from;
    // Makes Capture keep the given start instead of asking the getter.
    core->fixedFrom = true;
    core->to = to;
    core->duration = duration;
    if (!owner.expired()) core->links.push_back(std::move(owner));
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

Tween TweenInt(LifeWatch owner, int from, int to, double duration, std::function<void(int)> onValue) {
    // Rounds to the nearest whole number, so 9.5 already shows 10.
    return TweenFloat(std::move(owner), static_cast<float>(from), static_cast<float>(to), duration,
                      [onValue = std::move(onValue)](float v) { onValue(static_cast<int>(std::lround(v))); });
}

Tween DelayedCall(LifeWatch owner, double delay, std::function<void()> call) {
    // With duration 0 the tween completes on the first update that reaches the delay. If the owner
    // goes first, the call is never made.
    return TweenFloat(std::move(owner), 0, 1, 0, [](float) {}).SetDelay(delay).OnComplete(std::move(call));
}

}  // namespace vorn
