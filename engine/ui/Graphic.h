// The base of what an object shows (a picture or a text): its colour and whether it takes
// taps. The topmost active graphic under a finger that takes taps receives the tap.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Graphic : public Component {
public:
    bool raycastTarget = true;

    template <class T>
    static void describe(TypeBuilder<T>& t) {
        t.field("color", &Graphic::getColor, &Graphic::setColor)
            .field("raycastTarget", &Graphic::raycastTarget);
    }

    // What it draws is changed through these, which mark the screen for a redraw.
    Color getColor() const { return color_; }
    void setColor(Color c) { setDrawn(color_, c); }
    void setAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }

private:
    Color color_ = WHITE;
};

} // namespace engine
