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
    bool interactable = true;
    bool blocksRaycasts = true;

    static void describe(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::getAlpha, &CanvasGroup::setAlpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
    float getAlpha() const { return alpha_; }
    void setAlpha(float value) { setDrawn(alpha_, value); }

private:
    float alpha_ = 1.0f;
};

// On a root object: roots draw in ascending sortingOrder (equal orders keep scene order).
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    static void describe(TypeBuilder<Canvas>& t) {
        t.field("sortingOrder", &Canvas::getSortingOrder, &Canvas::setSortingOrder);
    }
    int getSortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { setDrawn(sortingOrder_, order); }

private:
    int sortingOrder_ = 0;
};

// Fits the reference resolution to the screen: 0 matches the width, 1 the height.
class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};

    static void describe(TypeBuilder<CanvasScaler>& t) {
        t.field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::getMatchWidthOrHeight,
                   &CanvasScaler::setMatchWidthOrHeight);
    }
    void onEnable() override;
    float getMatchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Applies at once when the scaler is live, else when it is enabled.
    void setMatchWidthOrHeight(float match);

    // How the engine applies a scaler's match to the screen; set once by the engine.
    static std::function<void(float match)> applyMatch;

private:
    float matchWidthOrHeight_ = 0.0f;
};

// Clips the drawing and the taps of its children to its rectangle (scroll view windows).
class RectMask : public Component {
    ENGINE_COMPONENT(RectMask)
};

} // namespace engine
