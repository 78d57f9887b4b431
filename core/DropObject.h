// A generic drop target that logs what the finger does over it. Leaving it in the middle of a drag
// runs the handlers the scene binds to that, as buttons bind theirs: Stage 1's door would name
// "Stage1Action.ResetItemPos" to put the key back.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/TypeRegistry.h"

class DropObject : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::DropHandler {
    ENGINE_COMPONENT(DropObject)
public:
    engine::TapActionList onExitWhileDragging;

    static void describe(engine::TypeBuilder<DropObject>& t) {
        t.field("onExitWhileDragging", &DropObject::onExitWhileDragging);
        t.handler("dropped", &DropObject::dropped);
    }

    void onPointerEnter(const engine::PointerEvent& event) override;
    void onPointerExit(const engine::PointerEvent& event) override;
    // A drag that ends on it: the drop, then the end of the drag.
    void onDrop(const engine::PointerEvent& event) override;
    void dropped();
};
