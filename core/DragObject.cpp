#include "core/DragObject.h"

#include "engine/core/Log.h"

void DragObject::start() {
    r = &transform();
    startR = r->localPosition();
}

void DragObject::onBeginDrag(const engine::PointerEvent&) {
    engine::log::info("OnBegin");
}

void DragObject::onDrag(const engine::PointerEvent& event) {
    engine::log::info("OnDragme");
    // The canvas is the screen space of these objects: the pointer's position is where it goes.
    transform().setPosition(event.position);
}

void DragObject::onEndDrag(const engine::PointerEvent&) {
    engine::log::info("OnEnd:");
    engine::log::info(gameObject().name());
    transform().setLocalPosition(startR);
}

ENGINE_REGISTER_COMPONENT(DragObject)
