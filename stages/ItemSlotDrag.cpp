#include "stages/ItemSlotDrag.h"

#include "engine/scene/SceneManager.h"
#include "stages/StageAction.h"

void ItemSlotDrag::onBeginDrag(const engine::PointerEvent& event) {
    dragging_ = true;
    grabOffset_ = transform().position() - event.pressPosition;
    // over the other slot items while it travels
    gameObject().setAsLastSibling();
    transform().setPosition(event.position + grabOffset_);
}

void ItemSlotDrag::onDrag(const engine::PointerEvent& event) {
    if (dragging_) transform().setPosition(event.position + grabOffset_);
}

void ItemSlotDrag::onEndDrag(const engine::PointerEvent&) {
    endDrag();
}

void ItemSlotDrag::onDisable() {
    endDrag();
}

void ItemSlotDrag::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (!actionManager)
        if (auto* scenes = engine::SceneManager::current())
            if (engine::GameObject* manager = scenes->find(StageAction::MANAGER))
                actionManager = manager->getComponent<ActionManager>();
    if (actionManager) actionManager->ResetItem();
}

ENGINE_REGISTER_COMPONENT(ItemSlotDrag)
