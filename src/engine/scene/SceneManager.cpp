/*
 * Swaps the active scene by name and drives loads that spread over frames. Load goes straight to
 * Activate; LoadAsync only records a request and starts its work on a worker, and Advance takes it
 * to Activate once its gate is open. Activate does not touch the kept scene, which Reset empties
 * along with the active one.
 */
#include "engine/scene/SceneManager.h"

#include "platform/Log.h"

namespace vorn {

SceneManager::SceneManager() : kept(std::make_unique<Scene>("KeptAcrossScenes")) {}

SceneManager& SceneManager::Instance() {
    static SceneManager manager;
    return manager;
}

// Registering a name again replaces its builder and, when no work is given, drops the old work
// too, so it cannot run ahead of the new builder.
void SceneManager::Register(std::string sceneName, Builder builder, Ahead work) {
    if (work)
        aheads[sceneName] = std::move(work);
    else
        aheads.erase(sceneName);
    // The name is moved here, last, because the lines above still need it as a key.
    builders[std::move(sceneName)] = std::move(builder);
}

void SceneManager::Load(const std::string& sceneName) {
    loading.reset();
    Activate(sceneName);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& sceneName) {
    loading = std::make_shared<SceneLoad>();
    loading->sceneName = sceneName;
    loadFrames = 0;
    if (ahead.valid()) ahead.wait();  // a load given up: its work ahead ends before another begins
    if (auto work = aheads.find(sceneName); work != aheads.end()) ahead = std::async(std::launch::async, work->second);
    return loading;
}

void SceneManager::Advance() {
    if (active) active->FlushDestroyed();
    kept->FlushDestroyed();
    if (!loading) return;
    // Building takes a frame; then the load waits at 0.9 for its gate.
    if (++loadFrames >= 1) loading->progress = 0.9f;
    if (loading->allowSceneActivation && loading->progress >= 0.9f) {
        // Emptying `loading` before Activate means that a LoadAsync called by the builder or by
        // onSceneChanged stays in place for the next Advance.
        auto done = std::move(loading);
        Activate(done->sceneName);
        done->progress = 1;
        done->isDone = true;
    }
}

void SceneManager::Activate(const std::string& sceneName) {
    auto builder = builders.find(sceneName);
    if (builder == builders.end()) {
        log::Error("SceneManager - Load - No Scene Named: {}", sceneName);
        return;
    }
    // This get() also rethrows whatever the work threw, while the old scene is still whole.
    if (ahead.valid()) ahead.get();  // done long since, as a rule: the load took its loading screen's time
    unloading = true;
    if (active) active->DestroyAll();
    active.reset();
    unloading = false;
    active = std::make_unique<Scene>(sceneName);
    builder->second(*active);
    ++changes;
    if (onSceneChanged) onSceneChanged(sceneName);
}

void SceneManager::Reset() {
    loading.reset();
    unloading = true;
    if (active) active->DestroyAll();
    active.reset();
    kept->DestroyAll();
    unloading = false;
}

void SceneManager::KeepAcrossScenes(Object& object) {
    Object* top = &object;
    while (top->Parent()) top = top->Parent();
    if (top->IsKeptAcrossScenes()) return;
    top->SetParent(&kept->Root(), true);
}

}  // namespace vorn
