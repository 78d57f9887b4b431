#include "core/DropObject.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void DropObject::onPointerEnter(const engine::PointerEvent&) {
    engine::log::info("OnPointerEnter");
}

void DropObject::onPointerExit(const engine::PointerEvent& event) {
    engine::log::info("OnPointerExit");
    if (event.dragged) engine::runTapActions(onExitWhileDragging);
}

void DropObject::onDrop(const engine::PointerEvent& event) {
    engine::log::info("OnDropOnDropOnDrop");
    if (event.dragged) engine::log::info("Dropped:" + event.dragged->name());
    engine::log::info("OnEndDragOfDoor");
}

void DropObject::dropped() {
    engine::log::info("Dropped:");
}

ENGINE_REGISTER_COMPONENT(DropObject)
