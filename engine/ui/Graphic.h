// The base of what an object shows (a picture or a text): its colour and whether it takes
// taps. The topmost active graphic under a finger that takes taps receives the tap.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = WHITE;
    bool raycastTarget = true;

    Color getColor() const { return color; }
    void setColor(Color c);
    void setAlpha(float alpha) { setColor(color.withAlpha(alpha)); }

    template <class T>
    static void describe(TypeBuilder<T>& t) {
        t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }
};

} // namespace engine
