// Loads scenes by name (at once at the end of the frame, or in the background over several
// frames), keeps the objects marked to survive loads, runs the per-frame lifecycle and finds
// objects by name, tag and component type over the loaded scenes.
#pragma once

#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What building a scene from its file gave: the scene, or an error naming the file, the
// object's path and the reason.
struct SceneBuild {
    std::unique_ptr<Scene> scene;
    std::string error;
};

// A background load. The new scene replaces the active one on the first frame at which it is
// built and allowSceneActivation is set; isDone() is true from then on. One still held back when
// another scene becomes active is dropped: what asked for it has gone with the old scene.
class AsyncSceneLoad {
public:
    const std::string& sceneName() const { return name_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    float progress() const { return done_ ? 1.0f : (built_ ? 0.9f : 0.0f); }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string name_;
    std::unique_ptr<Scene> built_;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    using Builder = std::function<SceneBuild(const std::string& sceneName)>;

    explicit SceneManager(Builder builder);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager of the running game (one at a time); null when none exists.
    static SceneManager* current();

    // ---- loading ----
    // Builds and activates a scene right now (launch, tests). False, with the error logged and
    // kept in lastError(), when the file cannot be played; the active scene then stays.
    bool loadSceneNow(const std::string& name);
    // Replaces the active scene at the end of this frame (safe to call from any handler).
    void loadScene(const std::string& name);
    // Builds the scene on the next frame and activates it when allowed.
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
    // Makes a scene built elsewhere (tests, benchmarks) the active one, at once.
    void activate(std::unique_ptr<Scene> scene);
    const std::string& activeSceneName() const;
    // A scene is being activated: its components are waking and setting themselves up.
    bool isActivating() const { return activating_; }
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return persistent_; }
    const std::string& lastError() const { return lastError_; }
    // Called with each scene built in the background, as it waits for activation: what it will show
    // can be got ready meanwhile. (A scene loaded at once is activated and drawn straight away.)
    std::function<void(Scene& built)> onSceneBuilt;
    // Called with the old and the new scene name at each activation, once the old scene is gone
    // and before the new one's components wake (texture groups, logs).
    std::function<void(const std::string& oldScene, const std::string& newScene)> onSceneChanged;
    // Called when a scene asked for by loadScene or loadSceneAsync cannot be built, after its reason
    // is logged; the active scene stays. The game decides where the player goes from there (a
    // handler that asked for the load has returned long since). loadSceneNow answers its caller.
    std::function<void(const std::string& scene, const std::string& reason)> onLoadFailed;

    // ---- lookups over the loaded scenes (active first, then the surviving objects) ----
    // The first object active in the hierarchy with that name, or null.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllNamed(std::string_view name, bool includeInactive = false) const;
    // Every object of the loaded scenes, depth first in drawing order.
    void visit(const std::function<bool(GameObject&)>& visitor) const;
    template <class T> T* findComponent(bool includeInactive = false) const;

    // ---- the frame ----
    void update();           // start() for new components, then update() for all
    // A component was enabled that has not started: the next frame must come soon, even on a
    // still screen, since its start() may begin an animation.
    void noteStartDue() { startDue_ = true; }
    bool isStartDue() const { return startDue_; }
    void flushDestroyed();   // deferred destruction, last in the frame's logic
    void applyPendingLoads();
    // A load waits to be built or activated: the frames must go on.
    bool hasPendingLoads() const { return !pendingLoad_.empty() || !asyncLoads_.empty(); }

    // used by GameObject
    void keepAcrossLoads(GameObject& root);
    void queueDestroy(GameObject& object);

private:
    Builder builder_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
    std::vector<std::shared_ptr<GameObject>> destroyQueue_;
    std::vector<Component*> frameComponents_; // reused every frame
    std::string lastError_;
    bool activating_ = false;
    bool startDue_ = false;
};

template <class T>
T* SceneManager::findComponent(bool includeInactive) const {
    T* found = nullptr;
    visit([&](GameObject& o) {
        if (found || (!includeInactive && !o.activeInHierarchy())) return false;
        found = o.getComponent<T>();
        return !found;
    });
    return found;
}

} // namespace engine
