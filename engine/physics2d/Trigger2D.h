// A rectangle that reports when it starts to overlap another (a dragged item touching a door).
// Overlaps are looked for only where at least one of the two is a body (something that moves).
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

#include <cstdint>

namespace engine {

class Trigger2D : public Component {
    ENGINE_COMPONENT(Trigger2D)
public:
    Vec2 size;   // own units; zero: the object's own rectangle
    Vec2 offset; // own units, from the centre of the object's rectangle
    bool isBody = false;

    static void describe(TypeBuilder<Trigger2D>& t) {
        t.field("size", &Trigger2D::size)
            .field("offset", &Trigger2D::offset)
            .field("isBody", &Trigger2D::isBody);
    }

    Trigger2D();
    // The collider's axis-aligned bounds in canvas units (a rotated rectangle counts as its bounds).
    Rect worldBounds() const;
    // Tells this collider apart from every other one ever made, even one at the same address.
    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_;
};

// Implemented by components that want to hear of the overlaps of a collider on their object.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    // `self` is the collider on this component's object, `other` the one it began to overlap.
    virtual void onTriggerEnter2D(Trigger2D& self, Trigger2D& other) = 0;
};

} // namespace engine
