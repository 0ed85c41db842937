/*
 * Turns a component on and off, running the matching hooks, and hands its coroutines and delayed
 * calls to the shared Scheduler under the component's life token. Hooks go through CallHook, so an
 * exception in one is logged instead of reaching the caller.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/async/Scheduler.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Object.h"

namespace vorn {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled == value || destroyed) return;
    enabled = value;
    // On an inactive object only the flag changes; Object::PropagateActivation runs the hooks once
    // the object becomes active.
    if (!object->ActiveInHierarchy()) return;
    if (value) {
        if (!awoken) {
            awoken = true;
            CallHook(*this, "Awake", [this] { Awake(); });
        }
        // Set before the hook runs, so a SetEnabled(false) inside OnEnable still leads to
        // OnDisable.
        enabledCalled = true;
        CallHook(*this, "OnEnable", [this] { OnEnable(); });
    } else if (enabledCalled) {
        enabledCalled = false;
        CallHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && object->ActiveInHierarchy();
}

void Component::StartCoroutine(Task task) {
    Scheduler::Instance().Start(std::move(task), token);
}

void Component::Invoke(double delay, std::function<void()> call) {
    Scheduler::Instance().Invoke(token, delay, -1, std::move(call));
}

void Component::InvokeRepeating(double delay, double interval, std::function<void()> call) {
    Scheduler::Instance().Invoke(token, delay, interval, std::move(call));
}

void Component::CancelInvokes() {
    Scheduler::Instance().CancelInvokes(token);
}

std::string Component::TypeName() const {
    return DemangledName(typeid(*this));
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free; on failure the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    // The program's own namespace is no part of a type's name in logs.
    for (std::string_view prefix : {"(anonymous namespace)::", "vorn::"}) {
        // Searching again after each erase also strips template arguments: vorn::A<vorn::B>
        // becomes A<B>.
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
            name.erase(at, prefix.size());
    }
    return name;
}

}  // namespace vorn
