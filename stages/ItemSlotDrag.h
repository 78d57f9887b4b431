// The drag input of an item in the item slot: the item follows the finger (its Trigger2D body and
// ItemUseCheck report what it touches on the way), and once the drag is over the scene's
// ActionManager puts every slot item back, exactly once per drag.
#pragma once

#include "core/ActionManager.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/TypeRegistry.h"

class ItemSlotDrag : public engine::Component, public engine::DragHandler {
    ENGINE_COMPONENT(ItemSlotDrag)
public:
    // Set in the scene, or taken from the object named "Manager" when the first drag ends.
    ActionManager* actionManager = nullptr;

    static void describe(engine::TypeBuilder<ItemSlotDrag>& t) {
        t.field("actionManager", &ItemSlotDrag::actionManager);
    }

    bool isDragging() const { return dragging_; }

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    // A stage usually hides the item the moment it is used, finger still down; the input then has
    // nothing more to tell it, so the drag is over here.
    void onDisable() override;

private:
    void endDrag();

    bool dragging_ = false;
    engine::Vec2 grabOffset_; // from the finger to the item's pivot, so the item does not jump
};
