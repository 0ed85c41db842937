#pragma once
// Tweens: a value run from where it is to where it should be over a time, with an ease. A tween is reached
// through a handle that holds a checked id, never a pointer: a handle to a finished tween does nothing.
// A tween ends, silently, when its target or any linked owner is destroyed.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Weak.h"
#include "engine/tween/Ease.h"

namespace vorn {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;

namespace detail {

class TweenCore {
  public:
    virtual ~TweenCore() = default;
    int id = 0;
    Ease ease = Ease::Unset;
    double duration = 0, delay = 0, elapsed = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false, started = false, paused = false, killed = false, complete = false;
    bool inSequence = false;
    std::vector<LifeWatch> links;
    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;
    int lastLoop = 0;

    bool LinkGone() const;
    double Total() const;  // delay plus all loops; infinite for endless loops
    // Moves the tween to `time` since it began (delay included), running its callbacks on the way.
    void Goto(double time);
    void Kill(bool runOnKill);

  protected:
    virtual void Capture() {}
    virtual void Apply(float progress, int loop) = 0;
};

template <class T>
T Lerp(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>)
        return Color::Lerp(a, b, t);
    else if constexpr (std::is_same_v<T, Quaternion>)
        return glm::slerp(a, b, t);
    else
        return a + (b - a) * t;
}

template <class T>
class ValueTween final : public TweenCore {
  public:
    std::function<T()> get;
    std::function<void(T)> set;
    T from{}, to{};
    bool fixedFrom = false;

  protected:
    void Capture() override {
        if (!fixedFrom) from = get();
    }
    void Apply(float progress, int loop) override {
        if (loopType == LoopType::Incremental && loop > 0) {
            if constexpr (std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>)
                set(Lerp(from, to, progress));
            else
                set(Lerp(from, to, progress) + (to - from) * static_cast<float>(loop));
        } else {
            set(Lerp(from, to, progress));
        }
    }
};

class SequenceCore final : public TweenCore {
  public:
    struct Child {
        double start;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool called = false;
    };
    std::vector<Child> children;
    double length = 0;
    double lastTime = 0;

  protected:
    void Apply(float progress, int loop) override;
};

}  // namespace detail

// Runs every tween once a frame.
class TweenManager {
  public:
    static TweenManager& Instance();
    static inline Ease defaultEase = Ease::OutQuad;

    void Update(double deltaTime, double unscaledDeltaTime);
    void Clear();
    size_t Count() const { return tweens.size(); }

    detail::TweenCore* Find(int id) const;
    int Add(std::unique_ptr<detail::TweenCore> core);
    // Takes a top-level tween out of the manager for a sequence; nullptr when it is not there.
    std::unique_ptr<detail::TweenCore> Take(int id);
    void Forget(const detail::TweenCore& core);

  private:
    std::vector<std::unique_ptr<detail::TweenCore>> tweens;
    std::unordered_map<int, detail::TweenCore*> byId;
    int nextId = 1;
};

class Tween {
  public:
    Tween() = default;
    explicit Tween(int id) : id(id) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);  // runs on real time, not game time
    Tween& SetLink(LifeWatch owner);           // also ends when this owner does
    template <class Owner>
    Tween& SetLink(const Owner& owner) {
        return SetLink(owner.Life());
    }
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnStepComplete(std::function<void()> call);
    Tween& OnKill(std::function<void()> call);

    // Stops the tween; with `complete` it first jumps to its end (completion callbacks run).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;
    int Id() const { return id; }

  protected:
    detail::TweenCore* Core() const { return TweenManager::Instance().Find(id); }
    int id = 0;
};

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(int id) : Tween(id) {}
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);  // starts with the last appended
    Sequence& Insert(double at, Tween tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(double at, std::function<void()> call);

  private:
    detail::SequenceCore* SequenceCore() const;
    double lastStart = 0;
};

// A tween of any value reached through a getter and a setter; it ends with `target`.
template <class T>
Tween TweenTo(LifeWatch target, std::function<T()> get, std::function<void(T)> set, T end, double duration) {
    auto core = std::make_unique<detail::ValueTween<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->to = end;
    core->duration = duration;
    if (!target.expired()) core->links.push_back(std::move(target));
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

// A tween of a plain value from `from` to `to`, handed to `onValue` (a virtual float tween).
Tween TweenFloat(LifeWatch owner, float from, float to, double duration, std::function<void(float)> onValue);
Tween TweenInt(LifeWatch owner, int from, int to, double duration, std::function<void(int)> onValue);
// Calls once after `delay` seconds (a tween of nothing).
Tween DelayedCall(LifeWatch owner, double delay, std::function<void()> call);
Sequence MakeSequence(LifeWatch owner = {});

}  // namespace vorn
