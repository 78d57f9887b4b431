#include "core/ItemUseCheck.h"

#include "engine/scene/SceneManager.h"

void ItemUseCheck::start() {
    findHub();
}

void ItemUseCheck::onTriggerEnter2D(engine::Trigger2D&, engine::Trigger2D& other) {
    // Overlaps are found before start() in a frame: an item shown and touching at once still reports.
    findHub();
    // Without a hub (no "Manager" in the scene) the report goes nowhere.
    if (!actionManager) return;
    const engine::GameObject& item = gameObject();
    const engine::GameObject& touched = other.gameObject();
    actionManager->DropItemAction(item.name(), touched.name(), item.tag(), touched.tag());
}

void ItemUseCheck::findHub() {
    if (actionManager) return;
    if (auto* scenes = engine::SceneManager::current())
        if (engine::GameObject* manager = scenes->find("Manager"))
            actionManager = manager->getComponent<ActionManager>();
}

ENGINE_REGISTER_COMPONENT(ItemUseCheck)
