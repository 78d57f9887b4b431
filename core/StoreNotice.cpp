#include "core/StoreNotice.h"

#include "engine/Engine.h"

void StoreNotice::update() {
    engine::GameObject* shown = strip.get();
    if (!shown) return;
    const bool unsaved = !engine::Engine::current().store().isPersistent();
    if (unsaved != shown->activeSelf()) shown->setActive(unsaved);
}

ENGINE_REGISTER_COMPONENT(StoreNotice)
