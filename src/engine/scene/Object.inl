#pragma once
// Template members of Object and Component.

namespace vorn {

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    component->object = this;
    kindsHeld |= result.KindBits();
    components.push_back(std::move(component));
    Register(result);
    return result;
}

template <class T>
bool Object::Holds() const {
    if constexpr (requires { T::kKind; })
        return (kindsHeld & T::kKind) != 0;
    else
        return true;
}

template <class T>
T* Object::Get() const {
    if (!Holds<T>()) return nullptr;
    for (auto& component : components)
        if (!component->destroyed)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T* Object::GetInParent() const {
    for (const Object* at = this; at; at = at->Parent())
        if (T* match = at->Get<T>()) return match;
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* match = Get<T>()) return match;
    for (auto& child : children) {
        if (!includeInactive && !child->activeSelf) continue;
        if (T* match = child->GetInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto visit = [&](auto& self, const Object& at) -> void {
        if (!includeInactive && !at.activeSelf) return;
        if (at.Holds<T>())
            for (auto& component : at.components)
                if (!component->destroyed)
                    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (auto& child : at.children) self(self, *child);
    };
    if (includeInactive || ActiveInHierarchy()) visit(visit, *this);
    return found;
}

template <class T>
T* Component::Get() const {
    return object->Get<T>();
}

}  // namespace vorn
