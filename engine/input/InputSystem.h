// Pointer and key input: hit testing over the drawn scene, and the dispatch of presses,
// releases, taps, drags and swipes to the components under the finger, as the app (or the
// playscript runner) feeds them in.
//
// Hit testing takes the topmost (last drawn, see DrawOrder.h) active, enabled Graphic with
// raycastTarget whose rotated rectangle holds the point, inside its clip and not under a
// CanvasGroup that lets taps through. Its colour does not matter: a clear image blocks taps.
//
// Dispatch, for the one finger that went down first (others are ignored until it lifts):
//   down    onPointerEnter on what lies under the finger, then onInitializePotentialDrag on
//           the drag target, then onPointerDown on the press target. Targets are found from the
//           hit object up through its ancestors, nearest first: the first object with an
//           active, enabled handler of the kind; every such handler on that object is called,
//           in component order.
//   move    once the finger is DRAG_THRESHOLD canvas units from where it went down, the drag
//           target gets onBeginDrag and from then on onDrag at every move; a drag means no tap.
//           Then the hover moves (below).
//   up      onPointerUp on the release target (found from the pressed object), then
//           onPointerClick if the finger comes up over the same tap target without a drag and
//           the target takes taps (a Button that is interactable, no CanvasGroup on it or
//           above with interactable off), then onDrop on the drop target under the finger
//           (after a drag whose dragged object is still shown), then onEndDrag, then
//           onPointerExit on everything the finger was over, then the swipe listeners if the
//           finger travelled SWIPE_MIN_DISTANCE screen pixels within SWIPE_MAX_SECONDS.
//   key     the back key (Escape, Back) to the topmost open BackKeyHandler (BackKey.h) unless a
//           finger is down, then every key to the key listeners.
// Hover: the finger is over the hit object and all its ancestors. When that chain changes, the
// objects that left it get onPointerExit (nearest first), then those that joined it get
// onPointerEnter (outermost first); every object of the chain with such a handler hears, not
// only the nearest. During a drag, hit testing for hover and drop looks through the dragged
// object and its children, so the finger is over what lies beneath the item it carries.
// An object destroyed or hidden in between gets nothing more. Events are dispatched at once,
// in the frame's input step.
#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/Listeners.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class BackKeyHandler;
class GameClock;
class SceneManager;

// The keys the game listens to. Android's back button arrives as Back, the desktop's Escape
// key as Escape; listeners that mean "back" take both.
enum class Key { Escape, Back, Up, Down, Left, Right, A, B, Enter, Space, Backspace };

// "escape", "back", "up", "down", "left", "right", "a", "b", "enter", "space", "backspace"
// (playscripts' key names).
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

using PointerId = std::int64_t;

class InputSystem {
public:
    static constexpr float DRAG_THRESHOLD = 20.0f;      // canvas units
    static constexpr float SWIPE_MIN_DISTANCE = 100.0f; // screen pixels
    static constexpr double SWIPE_MAX_SECONDS = 0.5;    // unscaled game-clock time, press to release
    static constexpr PointerId MOUSE = 0;

    // The swipe timing reads the clock's unscaled time, so a paused game still swipes.
    InputSystem(SceneManager& scenes, const GameClock& clock);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // ---- feeding: canvas units (y up) for hit testing, screen pixels (y down) for swipes ----
    void pointerDown(Vec2 canvasPosition, Vec2 screenPosition, PointerId id = MOUSE);
    void pointerMove(Vec2 canvasPosition, Vec2 screenPosition, PointerId id = MOUSE);
    void pointerUp(Vec2 canvasPosition, Vec2 screenPosition, PointerId id = MOUSE);
    // The finger is gone without a release (the app lost focus): releases and ends the drag,
    // with no tap and no swipe.
    void cancelPointer();
    void keyPressed(Key key);

    // ---- queries ----
    // The object whose graphic takes a finger at that point, or null. `lookThrough`, with its
    // children, is skipped as if it were not there (the item being dragged).
    GameObject* hitTest(Vec2 canvasPosition, const GameObject* lookThrough = nullptr) const;
    // The object whose tap handler a tap there would run (a Button, usually the hit object or
    // an ancestor); null when the hit object has none or it does not take taps now.
    GameObject* clickTargetAt(Vec2 canvasPosition) const;
    // The object whose press handler a finger going down there would reach (a HoldButton), or null.
    GameObject* pressTargetAt(Vec2 canvasPosition) const;
    // Whether a tap at the centre of the object's visible part would run the object's own tap
    // handler now: it is shown, on screen, takes taps, and nothing above it covers that point.
    bool takesTapNow(const GameObject& object) const;
    // The same for a press: a finger going down there now would reach the object's press handler.
    bool takesPressNow(const GameObject& object) const;
    // The handler the back key reaches now: the topmost open one, or null.
    BackKeyHandler* backKeyTarget() const;
    bool isPointerDown() const { return pointer_.has_value(); }
    // The object that took the current press (the hit object), or null.
    GameObject* pressedObject() const { return pointer_ ? pointer_->pressed.get() : nullptr; }
    bool isDragging() const { return pointer_ && pointer_->dragging; }

    // ---- global events; keep the token as long as the listener should hear ----
    // A quick finger travel, with delta = release − press in screen pixels (x right, y down).
    Subscription onSwipe(std::function<void(Vec2 screenDelta)> listener) {
        return swipes_.add(std::move(listener));
    }
    Subscription onKey(std::function<void(Key)> listener) { return keys_.add(std::move(listener)); }

private:
    struct Press {
        PointerId id = MOUSE;
        ObjectHandle pressed;              // the hit object
        ObjectHandle downTarget;           // PointerDownHandler
        ObjectHandle upTarget;             // PointerUpHandler
        ObjectHandle clickTarget;          // PointerClickHandler
        ObjectHandle dragTarget;           // DragHandler
        std::vector<ObjectHandle> hovered; // under the finger: the hit object and its ancestors
        Vec2 pressPosition;
        Vec2 pressScreen;
        Vec2 lastPosition;
        Vec2 lastScreen;
        double pressTime = 0.0;
        bool dragging = false;
    };

    PointerEvent eventAt(Vec2 canvasPosition, Vec2 screenPosition) const;
    // What the finger is over at that point, looking through the dragged object during a drag.
    std::vector<ObjectHandle> hoverChainAt(Vec2 canvasPosition) const;
    void moveHover(Vec2 canvasPosition, const PointerEvent& event);
    void release(Vec2 canvasPosition, Vec2 screenPosition, bool cancelled);

    SceneManager& scenes_;
    const GameClock& clock_;
    std::optional<Press> pointer_;
    ListenerList<Vec2> swipes_;
    ListenerList<Key> keys_;
};

} // namespace engine
