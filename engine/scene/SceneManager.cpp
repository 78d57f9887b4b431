#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"

#include <cassert>

namespace engine {
namespace {
SceneManager* currentManager = nullptr;
const std::string NO_SCENE;
} // namespace

SceneManager::SceneManager(Builder builder) : builder_(std::move(builder)) {
    assert(!currentManager && "Only one SceneManager may exist at a time; destroy the old engine first.");
    currentManager = this;
    persistent_.live_ = true;
}

SceneManager::~SceneManager() {
    if (active_)
        for (const auto& root : std::vector(active_->roots())) root->destroyNow();
    for (const auto& root : std::vector(persistent_.roots())) root->destroyNow();
    if (currentManager == this) currentManager = nullptr;
}

SceneManager* SceneManager::current() { return currentManager; }

bool SceneManager::loadSceneNow(const std::string& name) {
    SceneBuild build = builder_(name);
    if (!build.scene) {
        lastError_ = build.error;
        log::error(build.error);
        return false;
    }
    activate(std::move(build.scene));
    return true;
}

void SceneManager::loadScene(const std::string& name) { pendingLoad_ = name; }

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->name_ = name;
    asyncLoads_.push_back(load);
    return load;
}

const std::string& SceneManager::activeSceneName() const { return active_ ? active_->name() : NO_SCENE; }

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    const std::string oldName = activeSceneName();
    if (active_) {
        for (const auto& root : std::vector(active_->roots())) root->destroyNow();
        active_.reset();
    }
    active_ = std::move(scene);
    for (const auto& load : asyncLoads_)
        if (load->built_ && !load->allowSceneActivation) {
            load->built_.reset();
            load->failed_ = true;
        }
    // before awake: what the new scene's components load belongs to it
    if (onSceneChanged) onSceneChanged(oldName, active_->name());
    active_->live_ = true;
    activating_ = true;
    for (const auto& root : std::vector(active_->roots())) root->enableSubtree();
    activating_ = false;
    requestRedraw();
}

void SceneManager::applyPendingLoads() {
    if (!pendingLoad_.empty()) {
        const std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        if (!loadSceneNow(name) && onLoadFailed) onLoadFailed(name, lastError_);
    }
    // background loads: build on the frame after the request, activate when allowed
    std::vector<std::pair<std::string, std::string>> failed; // told after the walk: the game may load again
    for (size_t i = 0; i < asyncLoads_.size();) {
        auto& load = *asyncLoads_[i];
        if (!load.built_ && !load.failed_) {
            SceneBuild build = builder_(load.name_);
            if (!build.scene) {
                lastError_ = build.error;
                log::error(build.error);
                load.failed_ = true;
                failed.emplace_back(load.name_, build.error);
            } else {
                load.built_ = std::move(build.scene);
                if (onSceneBuilt) onSceneBuilt(*load.built_);
            }
        } else if (load.built_ && load.allowSceneActivation) {
            activate(std::move(load.built_));
            load.done_ = true;
        }
        if (load.done_ || load.failed_) asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        else ++i;
    }
    if (onLoadFailed)
        for (const auto& [name, reason] : failed)
            onLoadFailed(name, reason);
}

GameObject* SceneManager::find(std::string_view name) const {
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return false;
        if (o.name() == name) found = &o;
        return !found;
    });
    return found;
}

GameObject* SceneManager::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return false;
        if (o.tag() == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<GameObject*> SceneManager::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    visit([&](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        if (o.tag() == tag) found.push_back(&o);
        return true;
    });
    return found;
}

std::vector<GameObject*> SceneManager::findAllNamed(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> found;
    visit([&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return false;
        if (o.name() == name) found.push_back(&o);
        return true;
    });
    return found;
}

void SceneManager::visit(const std::function<bool(GameObject&)>& visitor) const {
    if (active_) active_->visit(visitor);
    persistent_.visit(visitor);
}

void SceneManager::update() {
    // Collect first: a handler may add or hide objects; new components start next frame.
    startDue_ = false;
    frameComponents_.clear();
    visit([this](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (const auto& c : o.components())
            if (c->enabled()) frameComponents_.push_back(c.get());
        return true;
    });
    for (Component* c : frameComponents_) {
        if (!c->isActiveAndEnabled() || c->started_) continue;
        c->started_ = true;
        c->start();
    }
    for (Component* c : frameComponents_)
        if (c->isActiveAndEnabled()) c->update();
}

void SceneManager::keepAcrossLoads(GameObject& root) {
    Scene* from = root.scene();
    if (from == &persistent_) return;
    auto self = from ? from->releaseRoot(root) : nullptr;
    if (!self) return;
    root.setScene(&persistent_);
    persistent_.adoptRoot(std::move(self));
}

void SceneManager::queueDestroy(GameObject& object) { destroyQueue_.push_back(object.shared_from_this()); }

void SceneManager::flushDestroyed() {
    // Last in the frame's logic: anything that destroyed an object earlier in the frame may
    // still have looked at it in the same frame.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& object : queue) {
            object->destroyPending_ = false; // destroyNow runs the disable/destroy hooks once
            object->destroyNow();
            object->detach();
        }
    }
}

} // namespace engine
