// One loaded scene: its name and its root objects.
#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }

    // Creates an object at the root (or under parent, which must belong to this scene).
    // When the scene is live, its components get awake/onEnable as they are added.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // An object by a path of names from the root ("Canvas/Panel/ButtonRetry"), or null.
    GameObject* findByPath(std::string_view path) const;
    // Every object, depth first in drawing order; the visitor returns false to skip children.
    void visit(const std::function<bool(GameObject&)>& visitor) const;

    // A live scene has been awoken; objects added later are awoken when they are made.
    bool isLive() const { return live_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class SceneLoader;

    void adoptRoot(std::shared_ptr<GameObject> object, int index = -1);
    std::shared_ptr<GameObject> releaseRoot(GameObject& object);

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    bool live_ = false;
};

} // namespace engine
