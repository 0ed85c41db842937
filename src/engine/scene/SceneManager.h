#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace vorn {

// A scene load in progress. The new scene is built when the load is allowed to activate: until then its
// progress stops at 0.9, as the loading page expects.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// The scenes: one active scene built by name from a registered builder, and the scene of objects kept
// across loads.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    // Work a scene's build would do that touches no scene (files read and parsed into what it keeps): begun on a
    // worker thread when a load of the scene starts, so that the build, which waits for it, finds it done.
    using Ahead = std::function<void()>;

    static SceneManager& Instance();

    void Register(std::string sceneName, Builder builder, Ahead ahead = {});
    bool Has(const std::string& sceneName) const { return builders.contains(sceneName); }

    // Replaces the active scene at once.
    void Load(const std::string& sceneName);
    // Starts a load that advances with the frames; returns its state, which the caller may hold.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& sceneName);

    Scene* Active() { return active.get(); }
    // True while a scene's objects are being destroyed because the scene ends.
    bool IsUnloading() const { return unloading; }
    Scene& Kept() { return *kept; }
    std::string ActiveName() const { return active ? active->Name() : ""; }
    // How many times the active scene changed so far.
    int Changes() const { return changes; }

    // Called by the frame loop once a frame, after the frame's work.
    void Advance();
    // Unloads everything (quit, or a test that starts afresh).
    void Reset();

    // Moves a root object (with its subtree) to the scene that survives loads.
    void KeepAcrossScenes(Object& object);
    // Visits both scenes: the active one, then the kept one.
    template <class F>
    void ForEachScene(F&& visit) {
        if (active) visit(*active);
        visit(*kept);
    }

    // Called whenever the active scene changes (the store syncs to disk then, for one).
    std::function<void(const std::string&)> onSceneChanged;

  private:
    SceneManager();
    void Activate(const std::string& sceneName);
    std::map<std::string, Builder> builders;
    std::map<std::string, Ahead> aheads;
    std::future<void> ahead;  // the work ahead of the load in progress
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    std::shared_ptr<SceneLoad> loading;
    int loadFrames = 0;
    int changes = 0;
    bool unloading = false;
};

// The first active component of type T in the loaded scenes.
template <class T>
T* FindComponent() {
    T* found = nullptr;
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        if (found) return;
        found = scene.Root().GetInChildren<T>();
    });
    return found;
}

}  // namespace vorn
