#include "core/DropObject.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "stages/Stage1Action.h"

void DropObject::onPointerEnter(const engine::PointerEvent&) {
    engine::log::info("OnPointerEnter");
}

void DropObject::onPointerExit(const engine::PointerEvent&) {
    engine::log::info("OnPointerExit");
    engine::Engine& engine = engine::Engine::current();
    if (!engine.input().isDragging()) return;
    // The key left the door while still held: Stage 1 puts it back.
    if (engine::GameObject* manager = engine.scenes().find("Manager"))
        if (auto* stage = manager->getComponent<Stage1Action>()) stage->ResetItemPos();
}

void DropObject::onDrop(const engine::PointerEvent& event) {
    engine::log::info("OnDropOnDropOnDrop");
    const bool overAnObject = engine::Engine::current().input().hitTest(event.position) != nullptr;
    if (overAnObject && event.pressed) engine::log::info("Dropped:" + event.pressed->name());
}

void DropObject::dropped() {
    engine::log::info("Dropped:");
}

void DropObject::onEndDrag(const engine::PointerEvent&) {
    engine::log::info("OnEndDragOfDoor");
}

ENGINE_REGISTER_COMPONENT(DropObject)
