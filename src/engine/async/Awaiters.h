#pragma once
// What a coroutine can wait for.
#include <functional>
#include <type_traits>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace vorn {

namespace detail {
struct WaitAwaiter {
    Scheduler::Wait wait;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Task::Handle handle) { Scheduler::Instance().Suspend(handle, std::move(wait)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Real seconds (unaffected by the time scale). A zero or negative wait goes on at once, in the same call.
inline detail::WaitAwaiter Seconds(double seconds) {
    return {{Scheduler::WaitKind::RealSeconds, Time::unscaledTime + seconds, 0, {}}, seconds <= 0};
}
// Seconds of game time, which the time scale stretches.
inline detail::WaitAwaiter GameSeconds(double seconds) {
    return {{Scheduler::WaitKind::GameSeconds, Time::time + seconds, 0, {}}, seconds <= 0};
}
// Resumes after that many frames (1: the next frame).
inline detail::WaitAwaiter Frames(int count) {
    return {{Scheduler::WaitKind::Frames, 0, Time::frameCount + count, {}}, count <= 0};
}
inline detail::WaitAwaiter NextFrame() {
    return Frames(1);
}
// Resumes in the first frame in which the condition holds (checked once a frame, not at once).
// GCC 12 destroys a temporary that owns something (a lambda capturing a shared pointer, say) twice when it
// stands inside a co_await; such a condition must be a named variable of the coroutine.
template <class F>
detail::WaitAwaiter Until(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "name a condition that owns something before co_await Until(condition)");
    return {{Scheduler::WaitKind::Condition, 0, 0, std::function<bool()>(std::forward<F>(condition))}, false};
}
// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() {
    return {{Scheduler::WaitKind::EndOfFrame, 0, 0, {}}, false};
}

}  // namespace vorn
