#pragma once
// Templates by name: functions that build an object (with its children and components) under a parent.
#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace vorn::templates {

using Builder = std::function<Object&(Object& parent)>;

void Register(const std::string& name, Builder builder);
bool Has(const std::string& name);
// Builds the template under `parent` (the active scene's root when none); nullptr when no template has the name.
Object* Instantiate(const std::string& name, Object* parent = nullptr);

}  // namespace vorn::templates
