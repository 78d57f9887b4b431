#include "core/RoomPageIndicator.h"

#include "engine/Engine.h"

void RoomPageIndicator::start() {
    if (!view)
        if (engine::GameObject* found = engine::Engine::current().scenes().find(VIEW_NAME))
            view = engine::ComponentHandle<SnapScrollView>(found->getComponent<SnapScrollView>());
    update();
}

void RoomPageIndicator::update() {
    const SnapScrollView* paged = view.get();
    const bool severalPages = paged && paged->horizontal && paged->hPageNum > 1;
    show(glimpses, severalPages);
    show(previous, severalPages && paged->hIndex > 0);
    show(next, severalPages && paged->hIndex < paged->hPageNum - 1);
}

void RoomPageIndicator::show(engine::ObjectHandle& object, bool shown) {
    if (engine::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

ENGINE_REGISTER_COMPONENT(RoomPageIndicator)
