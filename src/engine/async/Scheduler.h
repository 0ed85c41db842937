#pragma once
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Time.h"
#include "engine/scene/Weak.h"

namespace vorn {

// Resumes waiting coroutines and runs delayed calls, once a frame. Whatever has an owner ends with it.
class Scheduler {
  public:
    enum class WaitKind { RealSeconds, GameSeconds, Frames, Condition, EndOfFrame };
    struct Wait {
        WaitKind kind;
        double until;
        long frame;
        std::function<bool()> condition;
    };

    static Scheduler& Instance();

    // Runs the coroutine at once up to its first wait. An empty owner watch means no owner.
    void Start(Task task, LifeWatch owner);
    void StartUnowned(Task task);
    void Suspend(Task::Handle handle, Wait wait);

    // delay and interval in game seconds; a negative interval calls once.
    int Invoke(LifeWatch owner, double delay, double interval, std::function<void()> call);
    void CancelInvoke(int id);
    void CancelInvokes(const LifeWatch& owner);

    // The frame phases.
    void RunFrame();
    void RunEndOfFrame();

    // Ends everything (quit, tests).
    void Clear();
    size_t WaitingCount() const { return waiting.size() + endOfFrame.size(); }

  private:
    struct Entry {
        Task::Handle handle;
        Wait wait;
    };
    struct Delayed {
        int id;
        LifeWatch owner;
        bool owned;
        double due;
        double interval;
        std::function<void()> call;
    };
    void Resume(Task::Handle handle);
    bool Ready(const Wait& wait) const;
    static void DestroyRoot(Task::Handle handle);

    std::vector<Entry> waiting;
    std::vector<Entry> endOfFrame;
    std::vector<Delayed> delayed;
    int nextInvoke = 1;
};

}  // namespace vorn
