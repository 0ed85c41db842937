#pragma once
// Steps that wait are coroutines: `co_await Seconds(0.5)`, resumed by the frame loop. A coroutine started by
// a component ends with it: its frame is destroyed, never resumed, once the owner is gone. Coroutines take
// their parameters by value, and none is a capturing lambda.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Weak.h"

namespace vorn {

class Task {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the coroutine awaiting this one, if any
        std::coroutine_handle<promise_type> root;
        LifeWatch owner;
        bool owned = false;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                if (auto next = self.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        bool OwnerGone() const { return owned && owner.expired(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle(handle) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    // Awaiting a task runs it inside the awaiting one, with the same owner.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& promise = handle.promise();
        promise.continuation = parent;
        promise.root = parent.promise().root;
        promise.owner = parent.promise().owner;
        promise.owned = parent.promise().owned;
        return handle;
    }
    void await_resume() {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

    Handle Release() { return std::exchange(handle, {}); }

  private:
    Handle handle;
};

}  // namespace vorn
