// The one walk over the loaded scenes in drawing order, shared by drawing and hit testing so
// that what the player sees is what the player taps.
//
// Order: root objects of the active scene, then those surviving scene loads, sorted by their
// Canvas.sortingOrder (stable, so equal orders keep that order); each root depth first, a
// parent before its children, children in order. Inactive and destroyed objects are skipped
// with their subtrees. Later items are drawn over earlier ones.
#pragma once

#include "engine/scene/RectTransform.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class GameObject;
class SceneManager;

// One object as it is drawn, with what the objects above it impose.
struct DrawItem {
    GameObject* object = nullptr;
    Affine2D world;             // own space → canvas, as RectTransform::localToWorld()
    float alpha = 1.0f;         // product of the enabled CanvasGroup alphas on it and above
    bool blocksRaycasts = true; // false under a CanvasGroup (on it or above) that lets taps through
    bool interactable = true;   // false under a CanvasGroup (on it or above) that disables interaction
    bool clipped = false;       // an enabled RectMask on it or above limits it to `clip`
    Rect clip;                  // intersection of those masks' world bounds (canvas units)
    bool leaving = false;       // hidden, and visited only to draw its ChangeMotion on its way out

    // The point (canvas units) lies inside the clip, if any.
    bool clipContains(Vec2 point) const { return !clipped || clip.contains(point); }
};

// A non-owning reference to the visitor; the walk never allocates.
class DrawVisitor {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, DrawVisitor>)
        DrawVisitor(F&& visitor) // implicit, so that a lambda passes directly
        : object_(const_cast<void*>(static_cast<const void*>(&visitor))),
          call_([](void* o, const DrawItem& item) { (*static_cast<std::remove_reference_t<F>*>(o))(item); }) {
    }

    void operator()(const DrawItem& item) const { call_(object_, item); }

private:
    void* object_;
    void (*call_)(void*, const DrawItem&);
};

// Calls the visitor for every drawn object, back to front. The visitor must not change the
// hierarchy (show, hide, reparent, create); it may read anything. Drawing also asks for the
// hidden objects still leaving (`withLeaving`), which nothing else sees.
void visitInDrawOrder(SceneManager& scenes, DrawVisitor visitor, bool withLeaving = false);

// The part of the object's world bounds that is drawn: inside its clip and the canvas. None
// when the object is not drawn (inactive or destroyed) or nothing of it is on the canvas.
std::optional<Rect> visibleBounds(SceneManager& scenes, const GameObject& object);

// The intersection of two rectangles; empty (min > max on some axis) when they are apart.
Rect intersect(const Rect& a, const Rect& b);

} // namespace engine
