#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

// ---- ObjectHandle ----

ObjectHandle::ObjectHandle(GameObject* object) {
    if (object) object_ = object->weak_from_this();
}

GameObject* ObjectHandle::get() const {
    GameObject* object = object_.lock().get();
    return object && !object->isDestroyed() ? object : nullptr;
}

// ---- GameObject ----

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_ || o->destroyPending_) return false;
    return true;
}

bool GameObject::isLive() const { return scene_ && scene_->isLive(); }

GameObject& GameObject::createChild(std::string name) {
    auto child = std::make_shared<GameObject>(std::move(name), scene_);
    child->parent_ = this;
    children_.push_back(child);
    requestRedraw();
    if (child->isLive() && child->activeInHierarchy()) child->enableSubtree();
    return *child;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    requestRedraw();
    if (!isLive()) return;
    const bool nowActive = activeInHierarchy();
    if (nowActive && !wasActive) enableSubtree();
    if (!nowActive && wasActive) disableSubtree();
}

void GameObject::enableSubtree() {
    if (!activeInHierarchy()) return;
    // awake and onEnable may add components or objects: walk by index and over a copy
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) c->enableNow();
    }
    const auto children = children_;
    for (const auto& child : children)
        if (child->parent_ == this) child->enableSubtree();
}

void GameObject::disableSubtree() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    }
    const auto children = children_;
    for (const auto& child : children)
        if (child->parent_ == this && child->activeSelf_) child->disableSubtree();
}

void GameObject::destroyNow() {
    if (destroyed_) return;
    if (isLive()) disableSubtree();
    const auto children = children_;
    for (const auto& child : children) child->destroyNow();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->awoken_) c->onDestroy();
    }
    destroyed_ = true;
    lifetime_.reset();
    requestRedraw();
}

std::shared_ptr<GameObject> GameObject::detach() {
    std::shared_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
        if (it != siblings.end()) {
            self = *it;
            siblings.erase(it);
        }
        parent_ = nullptr;
    } else if (scene_) {
        self = scene_->releaseRoot(*this);
    }
    return self;
}

void GameObject::setScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->setScene(scene);
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == this) return;
    for (const GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            log::error("setParent: " + path() + " cannot become a child of its own descendant " + newParent->path());
            return;
        }
    const Vec2 world = transform_.position();
    const bool wasActive = activeInHierarchy();
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    auto self = detach();
    if (!self) return;
    if (targetScene != scene_) setScene(targetScene);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(self);
    } else if (scene_) {
        scene_->adoptRoot(self);
    }
    if (keepWorldPosition) transform_.setPosition(world);
    requestRedraw();
    if (!isLive()) return;
    const bool nowActive = activeInHierarchy();
    if (nowActive && !wasActive) enableSubtree();
    if (!nowActive && wasActive) disableSubtree();
}

const std::vector<std::shared_ptr<GameObject>>& GameObject::siblings() const {
    static const std::vector<std::shared_ptr<GameObject>> none;
    if (parent_) return parent_->children_;
    return scene_ ? scene_->roots_ : none;
}

int GameObject::siblingIndex() const {
    const auto& list = siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = const_cast<std::vector<std::shared_ptr<GameObject>>&>(siblings());
    const int current = siblingIndex();
    if (current < 0) return;
    auto self = list[current];
    list.erase(list.begin() + current);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
    requestRedraw();
}

void GameObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size())); }
void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name && !child->destroyed_) return child.get();
    return nullptr;
}

GameObject* GameObject::findByPath(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        current = current->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    requestRedraw();
    if (isLive() && activeInHierarchy()) {
        added.awoken_ = true;
        added.awake();
        if (added.enabled_ && activeInHierarchy()) added.enableNow();
    }
    return added;
}

Component* GameObject::getComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::markSurviveSceneLoads() {
    if (parent_) {
        log::warn("markSurviveSceneLoads: " + path() + " is not a root object; its root survives instead");
        root().markSurviveSceneLoads();
        return;
    }
    if (auto* manager = SceneManager::current()) manager->keepAcrossLoads(*this);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void destroy(GameObject& object) {
    if (object.destroyPending_ || object.destroyed_) return;
    const bool wasActive = object.activeInHierarchy();
    if (wasActive && object.isLive()) object.disableSubtree();
    object.destroyPending_ = true;
    requestRedraw();
    if (auto* manager = SceneManager::current()) manager->queueDestroy(object);
}

} // namespace engine
