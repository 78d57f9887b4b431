// Sits on each draggable slot item: every time the item's trigger begins to touch another
// object, reports the pair to the scene's ActionManager.
#pragma once

#include "core/ActionManager.h"
#include "engine/physics2d/Trigger2D.h"

class ItemUseCheck : public engine::Component, public engine::TriggerHandler {
    ENGINE_COMPONENT(ItemUseCheck)
public:
    // Set in the scene, or taken from the object named "Manager" at start.
    ActionManager* actionManager = nullptr;

    static void describe(engine::TypeBuilder<ItemUseCheck>& t) {
        t.field("actionManager", &ItemUseCheck::actionManager);
    }

    void start() override;
    void onTriggerEnter2D(engine::Trigger2D& self, engine::Trigger2D& other) override;

private:
    void findHub();
};
