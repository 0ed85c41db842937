#pragma once
// The two bases that give a manager class its one instance, reached through T::Instance().
#include <memory>
#include <mutex>
#include <string>

#include "engine/app/Engine.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "platform/Log.h"

namespace vorn {

// A manager that is an ordinary object. Destroy() ends it; the next Instance() builds a fresh one.
template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) {
            log::Info("Singleton {} Created Right Now", DemangledName(typeid(T)));
            instance = std::make_unique<T>();
            Singleton& base = *instance;
            base.created = true;
            base.OnCreateSingleton();
        }
        return *instance;
    }
    static bool Exists() { return instance != nullptr; }
    static void Destroy() {
        if (!instance) return;
        Singleton& base = *instance;
        if (base.created) base.OnDestroySingleton();
        base.created = false;
        instance.reset();
    }
    virtual ~Singleton() = default;

  protected:
    virtual void OnCreateSingleton() {}
    virtual void OnDestroySingleton() {}

  private:
    static inline std::unique_ptr<T> instance;
    bool created = false;
};

// A manager that lives as a component of a scene object, kept across scene loads. Its instance is the first
// such component in the loaded scenes, else one made from the template named like the class, else a bare
// object named like the class; after the application has begun to quit there is none.
template <class T>
class MonoSingleton : public Component {
  public:
    static T* Instance() {
        if (quitRun == Engine::Runs()) {
            log::Warning("MonoSingleton {} Already Destroyed", DemangledName(typeid(T)));
            return nullptr;
        }
        std::lock_guard lock(Lock());
        if (instance) return instance;
        if (T* found = FindComponent<T>()) {
            Register(found);
            return instance;
        }
        // Making the object runs its creation hook, which registers it through a nested Instance().
        std::string name = ClassName();
        Object* made = templates::Instantiate(name);
        if (instance) return instance;
        if (T* component = made ? made->Get<T>() : nullptr) {
            Register(component);
            return instance;
        }
        if (made) vorn::Destroy(*made);
        Scene* scene = SceneManager::Instance().Active();
        Object& bare = scene ? scene->CreateObject(name) : SceneManager::Instance().Kept().CreateObject(name);
        T& component = bare.Add<T>();
        if (!instance) Register(&component);
        return instance;
    }
    static bool Exists() { return instance && !watch.expired(); }
    // Clears the instance and destroys its object.
    static void Destroy() {
        T* current = instance;
        instance = nullptr;
        watch.reset();
        if (current) vorn::Destroy(current->GetObject());
    }
    // For a fresh start of the whole program (tests): forgets the quitting flag.
    static void ResetForTests() {
        instance = nullptr;
        watch.reset();
        quitRun = -1;
    }

    void Awake() override {
        T* current = Instance();
        if (current) GetObject().name = current->GetObject().name;
    }
    void OnApplicationQuit() override {
        if (created) {
            created = false;
            OnDestroySingleton();
        }
        quitRun = Engine::Runs();
    }
    void OnDestroy() override {
        if (created) {
            created = false;
            OnDestroySingleton();
        }
        if (instance == static_cast<Component*>(this)) {
            instance = nullptr;
            watch.reset();
        }
    }

  protected:
    virtual void OnCreateSingleton() {}
    virtual void OnDestroySingleton() {}
    bool created = false;

  private:
    static void Register(T* component) {
        instance = component;
        watch = component->Life();
        log::Info("MonoSingleton {} Created Right Now", DemangledName(typeid(T)));
        SceneManager::Instance().KeepAcrossScenes(component->GetObject());
        MonoSingleton& base = *component;
        base.created = true;
        base.OnCreateSingleton();
    }
    static std::string ClassName() {
        std::string name = DemangledName(typeid(T));
        size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex mutex;
        return mutex;
    }
    static inline T* instance = nullptr;
    static inline LifeWatch watch;
    static inline int quitRun = -1;  // the run in which the application began to quit
};

}  // namespace vorn
