#include "engine/scene/Component.h"

#include "engine/core/Redraw.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    const bool wasLive = isActiveAndEnabled() && enabledCalled_;
    enabled_ = enabled;
    requestRedraw();
    if (!owner_ || !owner_->isLive() || !awoken_) return;
    if (enabled && owner_->activeInHierarchy() && !enabledCalled_) {
        enableNow();
    } else if (!enabled && wasLive) {
        enabledCalled_ = false;
        onDisable();
    }
}

void Component::enableNow() {
    enabledCalled_ = true;
    if (!started_)
        if (SceneManager* scenes = SceneManager::current()) scenes->noteStartDue();
    onEnable();
}

void Component::markDirty() const { requestRedraw(); }

} // namespace engine
