// Layout and grouping pieces with no picture of their own: an opacity group, a canvas that
// orders a root above others, the canvas scaler, and a mask that clips children to the rectangle.
#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// Multiplies the opacity of everything below it; can make its objects ignore taps.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void describe(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
    void setAlpha(float value) {
        if (alpha == value) return;
        alpha = value;
        markDirty();
    }
};

// On a root object: roots draw in ascending sortingOrder (equal orders keep scene order).
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    static void describe(TypeBuilder<Canvas>& t) { t.field("sortingOrder", &Canvas::sortingOrder); }
};

// Fits the reference resolution to the screen: 0 matches the width, 1 the height.
class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    static void describe(TypeBuilder<CanvasScaler>& t) {
        t.field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
    void onEnable() override;
    void setMatchWidthOrHeight(float match);

    // How the engine applies a scaler's match to the screen; set once by the engine.
    static std::function<void(float match)> applyMatch;
};

// Clips the drawing and the taps of its children to its rectangle (scroll view windows).
class RectMask : public Component {
    ENGINE_COMPONENT(RectMask)
};

} // namespace engine
