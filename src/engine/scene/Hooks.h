#pragma once
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "platform/Log.h"

namespace vorn {

std::string DemangledName(const std::type_info& type);

// Runs one hook of a component; what escapes it is logged as "<Type> <Hook> - Exception: <message>" and the
// frame goes on, as in any engine.
template <class F>
void CallHook(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::Error("{} {} - Exception: {}", component.TypeName(), hook, error.what());
    } catch (...) {
        log::Error("{} {} - Exception: unknown", component.TypeName(), hook);
    }
}

}  // namespace vorn
