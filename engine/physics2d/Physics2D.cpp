#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Trigger2D.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {
namespace {

// Every handler on the collider's object hears, in component order. A handler may hide,
// destroy or even unload either object, so both are re-read before each call.
void report(const ComponentHandle<Trigger2D>& selfHandle, const ComponentHandle<Trigger2D>& otherHandle) {
    for (size_t i = 0;; ++i) {
        Trigger2D* self = selfHandle.get();
        Trigger2D* other = otherHandle.get();
        if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
        const auto& components = self->gameObject().components();
        if (i >= components.size()) return;
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<TriggerHandler*>(c)) handler->onTriggerEnter2D(*self, *other);
    }
}

} // namespace

void Physics2D::step(SceneManager& scenes) {
    triggers_.clear();
    scenes.visit([this](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (const auto& c : o.components())
            if (auto* trigger = dynamic_cast<Trigger2D*>(c.get()); trigger && trigger->enabled())
                triggers_.push_back(trigger);
        return true;
    });
    bounds_.clear();
    for (const Trigger2D* t : triggers_)
        bounds_.push_back(t->worldBounds());

    current_.clear();
    began_.clear();
    for (size_t i = 0; i < triggers_.size(); ++i)
        for (size_t j = i + 1; j < triggers_.size(); ++j) {
            if (!triggers_[i]->isBody && !triggers_[j]->isBody) continue;
            if (!bounds_[i].overlaps(bounds_[j])) continue;
            const std::uint64_t a = triggers_[i]->serial(), b = triggers_[j]->serial();
            const Pair pair{std::min(a, b), std::max(a, b)}; // not by place, which may change meanwhile
            current_.push_back(pair);
            if (!std::binary_search(overlapping_.begin(), overlapping_.end(), pair))
                began_.emplace_back(triggers_[i], triggers_[j]);
        }
    std::sort(current_.begin(), current_.end());
    overlapping_.swap(current_);

    for (const auto& [first, second] : began_) {
        report(first, second);
        report(second, first);
    }
}

} // namespace engine
