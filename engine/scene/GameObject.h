// An object of a scene: name, tag, active flag, place among its siblings, rect transform and
// components. Objects are owned by their parent (or their scene); hold them through
// ObjectHandle, which goes null when the object is destroyed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class GameObject;

// A handle to an object that goes null when the object is destroyed.
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(GameObject* object);
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectHandle& o) const { return get() == o.get(); }

private:
    std::weak_ptr<GameObject> object_;
};

// A handle to a component that goes null with its object. T may also be an interface that some
// components implement (found with getComponent<T>).
template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;
    ComponentHandle(T* component);
    T* get() const { return object_.get() ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Objects are made by Scene::createObject or GameObject::createChild.
    GameObject(std::string name, Scene* scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // The path from the scene root, "Canvas/Room/Image_door", for messages.
    std::string path() const;
    Scene* scene() const { return scene_; }

    // activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool isDestroyed() const { return destroyed_ || destroyPending_; }
    // Its scene has been awoken: new components get awake/onEnable at once.
    bool isLive() const;

    // hierarchy: children are drawn in order, so the last child is drawn on top
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject& createChild(std::string name);
    // Moves this object under newParent (null: to the scene root) at the end of its children.
    void setParent(GameObject* newParent, bool keepWorldPosition = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // A direct child by name, or null.
    GameObject* findChild(std::string_view name) const;
    // A descendant by a path of names ("Panel/ButtonRetry"), or null.
    GameObject* findByPath(std::string_view path) const;

    // transform
    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    // components, in the order they were added
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T& addComponent();
    Component& addComponent(std::unique_ptr<Component> component);
    Component* getComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps the object (with its children) when another scene is loaded.
    void markSurviveSceneLoads();
    GameObject& root();

    // The token that sequences, delayed calls and tweens started for this object hold:
    // once the object is destroyed they end without running again.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class SceneLoader;

    friend void destroy(GameObject& object);

    std::shared_ptr<GameObject> detach();
    const std::vector<std::shared_ptr<GameObject>>& siblings() const;
    void enableSubtree();  // awake (first time) and onEnable for every newly active component
    void disableSubtree(); // onDisable for every component that had onEnable
    void destroyNow();     // onDisable, then children first, then own components' onDestroy
    void setScene(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

// Destroys the object with its children at the end of the frame; from now on it counts as
// inactive and handles to it read null. Its sequences, delayed calls and tweens end with it.
void destroy(GameObject& object);

// ---- templates ----

template <class T> ComponentHandle<T>::ComponentHandle(T* component) : component_(component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (component) object_ = &component->gameObject();
    } else {
        if (auto* implementer = dynamic_cast<Component*>(component)) object_ = &implementer->gameObject();
    }
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* own = getComponent<T>()) return own;
    for (const auto& child : children_)
        if (auto* found = child->getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    for (const auto& child : children_) {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T& GameObject::addComponent() {
    static_assert(std::is_base_of_v<Component, T>, "addComponent<T> needs a Component type");
    return static_cast<T&>(addComponent(std::make_unique<T>()));
}

} // namespace engine
