#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Weak.h"

namespace vorn {

class Drawable;
class Object;
class PreferredSizeSource;
class Task;
void RunDestroyHooks(Object& object);

// The kinds of component that the painter and the layout ask every object for in every frame. An object keeps
// which of them it has ever held, so that asking one that never held such a component is a bit test rather
// than a search of its components.
namespace kinds {
constexpr std::uint32_t Canvas = 1u << 0, CanvasGroup = 1u << 1, RectMask = 1u << 2, LayoutGroup = 1u << 3,
                        LayoutElement = 1u << 4, ContentSizeFitter = 1u << 5, Camera = 1u << 6;
}

// A piece of behaviour on a scene object. The scene calls the hooks in this order: Awake when the component
// is created on an active object (or when its object first becomes active), OnEnable each time it becomes
// active and enabled, Start before its first Update, Update and LateUpdate every frame, OnDisable, and
// OnDestroy once at the end of the frame in which its object (or the component) was destroyed.
// Coroutines, tweens, delayed calls and listeners that name a component as owner end with it.
class Component {
  public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object; }
    template <class T>
    T* Get() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }

    // Runs the coroutine at once up to its first wait; it then resumes with the frames and ends with this
    // component.
    void StartCoroutine(Task task);
    // Calls after `delay` seconds of game time (scaled), once or every `interval` seconds.
    void Invoke(double delay, std::function<void()> call);
    void InvokeRepeating(double delay, double interval, std::function<void()> call);
    void CancelInvokes();

    LifeWatch Life() const { return token; }
    // The type's name for logs, e.g. "AudioManager".
    virtual std::string TypeName() const;
    // This component as what the painter and the layout look for in every frame (a cast without searching the
    // type's ancestry), or nullptr.
    virtual Drawable* AsDrawable() { return nullptr; }
    virtual const PreferredSizeSource* AsPreferredSizeSource() const { return nullptr; }
    // Which of the kinds above this component is (a class of such a kind also names it as `kKind`).
    virtual std::uint32_t KindBits() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    Component() = default;

  private:
    friend class Object;
    friend class Scene;
    friend class Engine;  // runs Start once
    friend void RunDestroyHooks(Object&);
    friend void Destroy(Component&);
    Object* object = nullptr;
    LifeToken token = MakeLifeToken();
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed = false;
};

}  // namespace vorn
