/*
 * Drives coroutines and delayed calls from two frame phases. Start runs a task up to its first
 * wait, Suspend files the waiting handle in the list of its phase, and RunFrame or RunEndOfFrame
 * takes that list out whole and resumes what is ready. An entry holds the coroutine that waits,
 * perhaps a nested one, while the owner check and destruction go through its root. Delayed calls
 * run on game time, after the coroutines of RunFrame.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "platform/Log.h"

namespace vorn {

void Task::promise_type::unhandled_exception() {
    // A nested coroutine hands its exception to Task::await_resume, which rethrows it in the
    // parent; a root has no parent, so its exception is logged and the coroutine ends.
    if (continuation) {
        error = std::current_exception();  // the awaiting coroutine receives it
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("Coroutine - Exception: {}", e.what());
    } catch (...) {
        log::Error("Coroutine - Exception: unknown");
    }
}

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Start(Task task, LifeWatch owner) {
    Task::Handle handle = task.Release();
    if (!handle) return;
    auto& promise = handle.promise();
    // Set before the first resume: Resume reads the root, and nested tasks copy it when awaited.
    promise.root = handle;
    promise.owner = owner;
    promise.owned = true;
    if (promise.OwnerGone()) {
        handle.destroy();
        return;
    }
    Resume(handle);
}

void Scheduler::StartUnowned(Task task) {
    Task::Handle handle = task.Release();
    if (!handle) return;
    handle.promise().root = handle;
    Resume(handle);
}

void Scheduler::Suspend(Task::Handle handle, Wait wait) {
    if (wait.kind == WaitKind::EndOfFrame)
        endOfFrame.push_back({handle, std::move(wait)});
    else
        waiting.push_back({handle, std::move(wait)});
}

void Scheduler::Resume(Task::Handle handle) {
    // The handle may be a nested coroutine that ends (and is freed) during the resume; the root is not.
    Task::Handle root = handle.promise().root;
    handle.resume();
    // A finished root stays suspended at its final point, so its frame must be destroyed by hand.
    if (root.done()) DestroyRoot(root);
}

void Scheduler::DestroyRoot(Task::Handle root) {
    root.destroy();
}

bool Scheduler::Ready(const Wait& wait) const {
    switch (wait.kind) {
        case WaitKind::RealSeconds:
            // The slack forgives rounding: for 0.5, a clock at 0.4999999999 is enough.
            return Time::unscaledTime >= wait.until - 1e-9;
        case WaitKind::GameSeconds:
            return Time::time >= wait.until - 1e-9;
        case WaitKind::Frames:
            return Time::frameCount >= wait.frame;
        case WaitKind::Condition:
            return !wait.condition || wait.condition();
        case WaitKind::EndOfFrame:
            return true;
    }
    return true;
}

void Scheduler::RunFrame() {
    // Coroutines: what waits now; those that wait again during this pass resume in a later frame.
    auto current = std::move(waiting);
    waiting.clear();
    for (size_t i = 0; i < current.size(); ++i) {
        Entry& entry = current[i];
        Task::Handle root = entry.handle.promise().root;
        if (root.promise().OwnerGone()) {
            DestroyRoot(root);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(entry.wait);
        } catch (const std::exception& e) {
            // A condition that throws ends the whole coroutine; the exception is not passed into
            // it.
            log::Error("Coroutine - Exception: {}", e.what());
            DestroyRoot(root);
            continue;
        }
        if (ready)
            Resume(entry.handle);
        else
            waiting.push_back(std::move(entry));
    }

    // Delayed calls, in order of their due time.
    std::vector<int> due;
    for (auto& call : delayed)
        if ((!call.owned || !call.owner.expired()) && Time::time >= call.due - 1e-9) due.push_back(call.id);
    std::erase_if(delayed, [](const Delayed& d) { return d.owned && d.owner.expired(); });
    // A call may add or cancel others, so each id is looked up again.
    for (int id : due) {
        auto it = std::find_if(delayed.begin(), delayed.end(), [id](const Delayed& d) { return d.id == id; });
        if (it == delayed.end() || (it->owned && it->owner.expired())) continue;
        // Copied because the entry may be erased or moved before the call returns.
        std::function<void()> call = it->call;
        // A repeating call counts on from its due time, not from now: due at 1.0 with interval 0.5
        // and run at 1.2, it is next due at 1.5.
        if (it->interval < 0)
            delayed.erase(it);
        else
            it->due += std::max(it->interval, 1e-6);
        try {
            call();
        } catch (const std::exception& e) {
            log::Error("Invoke - Exception: {}", e.what());
        }
    }
}

void Scheduler::RunEndOfFrame() {
    auto current = std::move(endOfFrame);
    endOfFrame.clear();
    for (Entry& entry : current) {
        Task::Handle root = entry.handle.promise().root;
        if (root.promise().OwnerGone())
            DestroyRoot(root);
        else
            Resume(entry.handle);
    }
}

int Scheduler::Invoke(LifeWatch owner, double delay, double interval, std::function<void()> call) {
    bool owned = !owner.expired();
    delayed.push_back(
        {nextInvoke, std::move(owner), owned, Time::time + std::max(0.0, delay), interval, std::move(call)});
    return nextInvoke++;
}

void Scheduler::CancelInvoke(int id) {
    std::erase_if(delayed, [id](const Delayed& d) { return d.id == id; });
}

void Scheduler::CancelInvokes(const LifeWatch& owner) {
    auto target = owner.lock();
    std::erase_if(delayed, [&](const Delayed& d) { return d.owned && d.owner.lock() == target; });
}

void Scheduler::Clear() {
    for (auto* list : {&waiting, &endOfFrame}) {
        // Destroying a root runs its locals' destructors; anything they add leaves this loop
        // undisturbed.
        auto entries = std::move(*list);
        list->clear();
        for (Entry& entry : entries) DestroyRoot(entry.handle.promise().root);
    }
    delayed.clear();
}

}  // namespace vorn
