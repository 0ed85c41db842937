/*
 * Walks the scene's tree to find objects and visit active components, and carries out destruction
 * in two steps. Destroy only queues an object or component; FlushDestroyed later runs the hooks
 * and frees what was queued. Two parallel lists form the queue, one with the raw pointer to the
 * target and one with a life watch that tells whether it still exists.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Hooks.h"

namespace vorn {

Scene::Scene(std::string name) : name(name), root(std::make_unique<Object>(std::move(name))) {
    // AddChild hands this pointer on to the objects it makes below the root.
    root->scene = this;
}

Scene::~Scene() {
    DestroyAll();
}

Object* Scene::FindObject(std::string_view objectName) const {
    Object* found = nullptr;
    auto visit = [&](auto& self, Object& at) -> void {
        if (found) return;
        if (at.name == objectName && &at != root.get() && !at.destroyPending) {
            found = &at;
            return;
        }
        for (auto& child : at.children) self(self, *child);
    };
    visit(visit, *root);
    return found;
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& visit) const {
    // Gather first: the calls may add or move objects, which must wait for the next frame.
    std::vector<Component*> gathered;
    auto gather = [&](auto& self, const Object& at) -> void {
        if (!at.activeSelf || at.destroyPending) return;
        for (auto& component : at.components)
            if (component->enabled && !component->destroyed) gathered.push_back(component.get());
        for (auto& child : at.children) self(self, *child);
    };
    gather(gather, *root);
    // Asked again, because an earlier visit may have disabled this component or deactivated its
    // object.
    for (Component* component : gathered)
        if (component->IsActiveAndEnabled()) visit(*component);
}

void RunDestroyHooks(Object& object) {
    // Children get their hooks before their parent's components do, so OnDestroy in a parent finds
    // its children already marked destroyed.
    for (auto& child : object.children) RunDestroyHooks(*child);
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsDestroyed()) continue;
        if (component.enabledCalled) {
            component.enabledCalled = false;
            CallHook(component, "OnDisable", [&component] { component.OnDisable(); });
        }
        component.destroyed = true;
        // A component that never woke gets no OnDestroy. The mark set just before keeps a second
        // queue entry from running the hooks again.
        if (component.awoken) CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
}

void Scene::FlushDestroyed() {
    // Destroy hooks may destroy more; keep going until nothing is left, but never forever.
    for (int round = 0; round < 16 && !pendingTargets.empty(); ++round) {
        // Both lists are emptied first, so what the hooks destroy is queued for the next round.
        // Anything left after the last round waits for the next call.
        auto targets = std::move(pendingTargets);
        auto watches = std::move(pending);
        pendingTargets.clear();
        pending.clear();
        // Hooks first, for all, then freeing, so a hook may still read a sibling that dies with it.
        for (size_t i = 0; i < targets.size(); ++i) {
            if (watches[i].expired()) continue;
            auto [object, component] = targets[i];
            if (object) {
                RunDestroyHooks(*object);
            } else if (!component->destroyed) {
                if (component->enabledCalled) {
                    component->enabledCalled = false;
                    CallHook(*component, "OnDisable", [component] { component->OnDisable(); });
                }
                component->destroyed = true;
                if (component->awoken) CallHook(*component, "OnDestroy", [component] { component->OnDestroy(); });
            }
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            // The watch is tested before the pointer is used: if a parent and its child were both
            // queued, freeing the parent has already freed the child.
            if (watches[i].expired()) continue;
            auto [object, component] = targets[i];
            if (object) {
                auto& siblings = object->parent->children;
                std::erase_if(siblings, [object](auto& c) { return c.get() == object; });
            } else {
                auto& list = component->object->components;
                std::erase_if(list, [component](auto& c) { return c.get() == component; });
            }
        }
    }
}

void Scene::DestroyAll() {
    if (!root) return;
    RunDestroyHooks(*root);
    // Drops entries queued earlier or by the hooks just run, since their targets are about to be
    // freed with the tree.
    pending.clear();
    pendingTargets.clear();
    root->children.clear();
    root->components.clear();
}

void Destroy(Object& object) {
    // A second request is ignored, and so is one for the scene's root, which has no parent to be
    // erased from.
    if (object.destroyPending || !object.parent) return;
    object.destroyPending = true;
    Scene& scene = *object.scene;
    scene.pending.push_back(object.token);
    scene.pendingTargets.push_back({&object, nullptr});
}

// The component is only queued, so IsDestroyed stays false until the flush. If it is queued twice,
// the second entry finds it marked and then finds its watch expired.
void Destroy(Component& component) {
    Scene& scene = *component.GetObject().scene;
    scene.pending.push_back(component.token);
    scene.pendingTargets.push_back({nullptr, &component});
}

}  // namespace vorn
