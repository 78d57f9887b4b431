// A generic drop target that logs what the pointer does over it; leaving it during a drag puts
// Stage 1's key back.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/TypeRegistry.h"

class DropObject : public engine::Component {
    ENGINE_COMPONENT(DropObject)
public:
    void onPointerEnter(const engine::PointerEvent& event);
    void onPointerExit(const engine::PointerEvent& event);
    void onDrop(const engine::PointerEvent& event);
    void dropped();
    void onEndDrag(const engine::PointerEvent& event);
};
