// A generic drag piece for screen-space objects: follows the finger, logs the drag, and goes back
// to where it started when the drag ends.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/TypeRegistry.h"

class DragObject : public engine::Component, public engine::DragHandler {
    ENGINE_COMPONENT(DragObject)
public:
    engine::Vec2 startR;                // local position when the component started
    engine::RectTransform* r = nullptr; // its own rectangle

    void start() override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
};
