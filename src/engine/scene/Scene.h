#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vorn {

// A loaded scene: a named tree of objects under one hidden root.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name; }
    Object& Root() { return *root; }
    const Object& Root() const { return *root; }
    Object& CreateObject(std::string objectName) { return root->AddChild(std::move(objectName)); }
    // The first object with that name, depth first (active or not).
    Object* FindObject(std::string_view objectName) const;

    // Calls `visit` for every component on objects active in the hierarchy, parents before children, in
    // sibling order.
    void ForEachActiveComponent(const std::function<void(Component&)>& visit) const;

    // The end of the frame: runs the destroy hooks of everything marked and frees it.
    void FlushDestroyed();
    // Destroys every object now (the scene is unloaded): hooks first, then freeing.
    void DestroyAll();

    bool HasPendingDestroy() const { return !pending.empty(); }

  private:
    friend class Object;
    friend void Destroy(Object&);
    friend void Destroy(Component&);
    std::string name;
    std::unique_ptr<Object> root;
    std::vector<LifeWatch> pending;  // objects or components marked for destruction
    std::vector<std::pair<Object*, Component*>> pendingTargets;
};

// Runs the destroy hooks of an object's subtree (components of children first).
void RunDestroyHooks(Object& object);

}  // namespace vorn
