// What a finger (or the mouse) tells the components under it. A component takes part by
// deriving from the handler interfaces it needs; the input system finds the first one on the
// object under the finger or on its ancestors, nearest first.
#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

struct PointerEvent {
    Vec2 position;                 // canvas units, y up
    Vec2 pressPosition;            // where the finger went down
    Vec2 delta;                    // movement since the previous event, canvas units
    Vec2 screenDelta;              // the same in screen pixels
    Vec2 screenPosition;           // screen pixels, y down as screens report
    GameObject* pressed = nullptr; // the object that took the press
    GameObject* dragged = nullptr; // while a drag goes on: the object whose drag handler took it
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// A press and release on the same object without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// The finger came over the object (or one of its children) / left it. A finger has no hover: an
// object is entered when the finger goes down on it or moves onto it, and left when the finger
// moves off it or lifts. During a drag the dragged object and what it carries are looked through,
// so these tell what lies under the dragged item.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

// A drag ended with the finger over the object; event.dragged is what was dragged.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent& event) = 0;
};

// Drags: begin once the finger has moved past the drag threshold, then every move, then end.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // The finger went down on it or a child: a drag may follow (a gliding list stops here).
    virtual void onInitializePotentialDrag(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent& event) = 0;
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent& event) = 0;
};

} // namespace engine
