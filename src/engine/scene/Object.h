#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vorn {

class Scene;
void Destroy(Object& object);
void Destroy(Component& component);

// Where an interface element sits inside its parent's rectangle (as a layout editor sets it).
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

// A scene object: a name, a transform, components and ordered children. The scene owns it; destruction
// waits for the end of the frame.
class Object {
  public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    // Hierarchy.
    // The parent object, or nullptr for a root of its scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    Scene& GetScene() const;
    size_t ChildCount() const { return children.size(); }
    Object& Child(size_t index) const { return *children[index]; }
    Object* FindChild(std::string_view childName) const;  // direct children only
    // Path of names below this object, "Panel/Title"; nullptr when absent.
    Object* Find(std::string_view path) const;
    Object& AddChild(std::string childName);
    // Moves this object under `newParent` (nullptr: a root of the same scene). With `keepWorldPosition` the
    // world position, rotation and scale stay as they are; without it the local values stay.
    void SetParent(Object* newParent, bool keepWorldPosition = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Object& ancestor) const;

    // Activity.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParent() const;  // this object first, then its ancestors
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;  // this object first, depth first
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components[index]; }
    void RemoveComponent(Component& component);

    // Transform. Local values are relative to the parent; world values to the scene (or to screen pixels for
    // interface elements under a canvas).
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    // For an interface element the x and y come from its rectangle layout (anchors and anchored position).
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 local);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;
    Matrix4 LocalMatrix() const;
    Matrix4 WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Interface rectangle; objects made with `MakeRect` (or any child of a canvas made by the kit) have one.
    bool HasRect() const { return rect != nullptr; }
    RectLayout& Layout();  // makes the rectangle on first use
    const RectLayout* LayoutIfAny() const { return rect.get(); }
    // The element's rectangle in its own local space (pivot at the origin).
    Rect LocalRect() const;
    Vector2 Size() const {
        Rect r = LocalRect();
        return {r.width, r.height};
    }
    void SetSize(Vector2 size);  // keeps the anchors; sets sizeDelta accordingly
    // Stretch to the whole parent rectangle, with optional insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // The rectangle's corners in world space (screen pixels under a canvas): bottom-left and top-right of the
    // axis-aligned box around them.
    Rect WorldRect() const;

    LifeWatch Life() const { return token; }
    bool IsDestroyed() const { return destroyPending; }
    bool IsKeptAcrossScenes() const;

  private:
    friend class Scene;
    friend class Component;
    // False when no component of that type can be here: the type is one of `kinds` and none of it was added.
    template <class T>
    bool Holds() const;
    friend void RunDestroyHooks(Object&);
    friend void Destroy(Object&);
    friend void Destroy(Component&);
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    // The world matrix and rectangle kept while transforms are held (see TransformsHeld).
    void Hold() const;
    mutable Matrix4 heldWorld{1};
    mutable Rect heldRect{};
    mutable std::uint32_t heldSpan = 0;
    void Register(Component& component);
    void PropagateActivation(bool nowActive);
    void SyncActivity();
    void AttachTo(Scene& scene);

    Scene* scene = nullptr;
    Object* parent = nullptr;
    Vector3 localPosition{0, 0, 0};
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<RectLayout> rect;
    LifeToken token = MakeLifeToken();
    std::uint32_t kindsHeld = 0;  // the kinds of every component ever added (see `kinds`)
    bool activeSelf = true;
    bool activeInHierarchy = true;  // activeSelf of this object and of all its ancestors (see SyncActivity)
    bool destroyPending = false;
};

// While it lives nothing moves (a frame is being drawn): each object's world matrix and rectangle are worked out
// once, from its parent's, and kept until it ends. Nothing may change a transform or a layout meanwhile.
class TransformsHeld {
  public:
    TransformsHeld();
    ~TransformsHeld();
    TransformsHeld(const TransformsHeld&) = delete;
    TransformsHeld& operator=(const TransformsHeld&) = delete;
};

// Marks the object (with its children) or component for destruction at the end of this frame.
void Destroy(Object& object);
void Destroy(Component& component);

}  // namespace vorn

#include "engine/scene/Object.inl"
