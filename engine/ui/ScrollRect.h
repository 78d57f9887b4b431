// A scroll view: its own rectangle is the window (the viewport) and `content` moves inside it,
// following drags (also drags that start on a button inside it), gliding on after release and
// stretching like a rubber band past the ends before springing back.
//
// Positions and velocities are in the view's own units. The normalized position is 0…1 on
// each axis: x 0 puts the content's left edge at the view's left edge, x 1 its right edge at
// the view's right edge; y 0 the bottom edges together, y 1 the top edges.
//
// For subclasses (a paging view): onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag,
// onEnable, onDisable and isMoving are virtual; an override calls the base. The view moves in
// update(), once a frame after input; a subclass's update() calls ScrollRect::update() first
// and then adds its own step, using frameSeconds() for the frame's duration. update() never
// allocates.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class GameClock;

class ScrollRect : public Component, public DragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    ObjectHandle content; // the object that moves; a descendant of the view
    bool horizontal = true;
    bool vertical = true;
    bool elastic = true;     // false: the content stops hard at the ends
    float elasticity = 0.1f; // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second of gliding
    // Run whenever the content has moved, once in the frame's update. A listener must not
    // change this list while it runs.
    TapActionList onValueChanged;

    ScrollRect() = default;
    ~ScrollRect() override;

    template <class T> static void describe(TypeBuilder<T>& t) {
        t.field("content", &ScrollRect::content)
            .field("horizontal", &ScrollRect::horizontal)
            .field("vertical", &ScrollRect::vertical)
            .field("elastic", &ScrollRect::elastic)
            .field("elasticity", &ScrollRect::elasticity)
            .field("inertia", &ScrollRect::inertia)
            .field("decelerationRate", &ScrollRect::decelerationRate)
            .field("onValueChanged", &ScrollRect::onValueChanged);
    }

    // Where the content scrolls, on the canvas: the view's rectangle or the window a subclass
    // narrows it to (scrollWindow); what lies outside it is only glimpsed.
    Rect windowBounds() const;
    Vec2 normalizedPosition() const;
    // Moves the content there at once (values outside 0…1 go past the ends) and stops the
    // glide on each axis that moved.
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    bool isDragging() const { return dragging_; }
    // Still gliding or springing back: the next frames will move it. A subclass that moves the
    // view on its own (a glide to a page) adds that.
    virtual bool isMoving() const;
    // Any enabled view is moving: the frame loop keeps drawing frames rather than waiting for input.
    static bool anyMoving();
    // Stops any glide where the content is now.
    void stopMovement() { velocity_ = {}; }

    void onInitializePotentialDrag(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The clock whose unscaled frame time the views step by; set once by the engine
    // (null: the fixed headless step).
    static const GameClock* clock;

protected:
    // This frame's duration in seconds (unscaled: a paused game still scrolls).
    static double frameSeconds();
    // The part of the view's rectangle the content scrolls across, given the view's and the
    // content's rectangles in the view's space: the whole view unless a subclass narrows it (a
    // paging view on a screen wider than its pages). The view still draws and takes drags all over.
    virtual Rect scrollWindow(const Rect& view, const Rect& content) const;

private:
    struct Bounds {
        Rect view;
        Rect content; // in the view's space, widened to the view's size when smaller
    };
    RectTransform* contentTransform() const;
    Bounds bounds() const;
    // How far the content must move to sit inside the view, after moving it by `delta`.
    Vec2 offsetAfter(const Bounds& b, Vec2 delta) const;
    void moveContent(Vec2 viewDelta);
    Vec2 viewPoint(Vec2 canvasPosition) const;
    void notifyIfMoved();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_; // view space
    Vec2 contentStart_; // content's min corner in view space when the drag began
    Vec2 previousMin_;  // content's min corner at the previous update
    Vec2 notifiedMin_;  // content's min corner when listeners last heard
};

} // namespace engine
