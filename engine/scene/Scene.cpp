#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    if (parent) return parent->createChild(std::move(name));
    auto object = std::make_shared<GameObject>(std::move(name), this);
    roots_.push_back(object);
    if (live_) object->enableSubtree();
    return *object;
}

void Scene::adoptRoot(std::shared_ptr<GameObject> object, int index) {
    object->parent_ = nullptr;
    if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(std::move(object));
    else roots_.insert(roots_.begin() + index, std::move(object));
}

std::shared_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    auto self = *it;
    roots_.erase(it);
    return self;
}

GameObject* Scene::findByPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first || root->isDestroyed()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->findByPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
void visitTree(GameObject& object, const std::function<bool(GameObject&)>& visitor) {
    if (object.isDestroyed() || !visitor(object)) return;
    for (const auto& child : object.children()) visitTree(*child, visitor);
}
} // namespace

void Scene::visit(const std::function<bool(GameObject&)>& visitor) const {
    for (const auto& root : roots_) visitTree(*root, visitor);
}

} // namespace engine
