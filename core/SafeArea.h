// Moves an object down on screens taller than 9 : 19, out of the way of the notch.
#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasGroup.h"

class SafeArea : public engine::Component {
    ENGINE_COMPONENT(SafeArea)
public:
    engine::CanvasScaler* parentCanvas = nullptr; // the enclosing canvas's scaler

    static void describe(engine::TypeBuilder<SafeArea>& t) {
        t.field("parentCanvas", &SafeArea::parentCanvas);
    }

    void awake() override;
};

// The device screen in pixels.
engine::PixelSize screenSizePixels();

// Moves `object` down by `pixels` scaled by the reference height of `canvas` (or, when unset,
// of the canvas the object sits in) over the screen's height.
void moveDownByScreenPixels(engine::Component& object, const engine::CanvasScaler* canvas, float pixels);
