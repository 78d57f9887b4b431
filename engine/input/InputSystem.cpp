#include "engine/input/InputSystem.h"

#include "engine/input/BackKey.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 11> KEY_NAMES{{{Key::Escape, "escape"},
                                                                      {Key::Back, "back"},
                                                                      {Key::Up, "up"},
                                                                      {Key::Down, "down"},
                                                                      {Key::Left, "left"},
                                                                      {Key::Right, "right"},
                                                                      {Key::A, "a"},
                                                                      {Key::B, "b"},
                                                                      {Key::Enter, "enter"},
                                                                      {Key::Space, "space"},
                                                                      {Key::Backspace, "backspace"}}};

template <class Handler> bool hasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The nearest object, from `from` up through its ancestors, with a handler of the kind.
template <class Handler> GameObject* handlerTarget(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (hasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls every active handler of the kind on the target, in component order. The handle is
// re-read each time: a handler may load a scene and take the target with it.
template <class Handler, class Call> void dispatch(ObjectHandle target, Call&& call) {
    for (size_t i = 0;; ++i) {
        GameObject* object = target.get();
        if (!object || i >= object->components().size()) return;
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(c)) call(*handler);
    }
}

// Exits for what the finger left (nearest first), then enters for what it came over (outermost first).
void changeHover(const std::vector<ObjectHandle>& before, const std::vector<ObjectHandle>& after,
                 const PointerEvent& e) {
    const auto holds = [](const std::vector<ObjectHandle>& chain, const ObjectHandle& object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    for (const ObjectHandle& left : before)
        if (!holds(after, left))
            dispatch<PointerExitHandler>(left, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    for (auto entered = after.rbegin(); entered != after.rend(); ++entered)
        if (!holds(before, *entered))
            dispatch<PointerEnterHandler>(*entered, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
}

bool isUnder(const GameObject& object, const GameObject* ancestor) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool takesRaycasts(const GameObject& object) {
    for (const auto& c : object.components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(c.get()))
            if (graphic->raycastTarget && graphic->enabled()) return true;
    return false;
}

// Interaction switched off on the button itself or by an opacity group on it or above.
bool takesTaps(const GameObject& target) {
    if (const auto* button = target.getComponent<Button>(); button && !button->interactable) return false;
    for (const GameObject* o = &target; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
                if (group->enabled() && !group->interactable) return false;
    return true;
}

} // namespace

std::optional<Key> keyFromName(std::string_view name) {
    for (const auto& [key, keyText] : KEY_NAMES)
        if (keyText == name) return key;
    return std::nullopt;
}

std::string_view keyName(Key key) {
    for (const auto& [k, keyText] : KEY_NAMES)
        if (k == key) return keyText;
    return {};
}

InputSystem::InputSystem(SceneManager& scenes, const GameClock& clock) : scenes_(scenes), clock_(clock) {}

GameObject* InputSystem::hitTest(Vec2 p, const GameObject* lookThrough) const {
    GameObject* hit = nullptr;
    visitInDrawOrder(scenes_, [&](const DrawItem& item) {
        if (!item.blocksRaycasts || !item.clipContains(p) || !takesRaycasts(*item.object)) return;
        if (lookThrough && isUnder(*item.object, lookThrough)) return;
        const Affine2D& m = item.world;
        if (m.a * m.d - m.b * m.c == 0.0f) return; // scaled to nothing
        if (item.object->transform().localRect().contains(m.inverse().apply(p))) hit = item.object;
    });
    return hit;
}

GameObject* InputSystem::clickTargetAt(Vec2 p) const {
    GameObject* target = handlerTarget<PointerClickHandler>(hitTest(p));
    return target && takesTaps(*target) ? target : nullptr;
}

GameObject* InputSystem::pressTargetAt(Vec2 p) const {
    return handlerTarget<PointerDownHandler>(hitTest(p));
}

bool InputSystem::takesTapNow(const GameObject& object) const {
    const std::optional<Rect> seen = visibleBounds(scenes_, object);
    return seen && clickTargetAt(seen->center()) == &object;
}

bool InputSystem::takesPressNow(const GameObject& object) const {
    const std::optional<Rect> seen = visibleBounds(scenes_, object);
    return seen && pressTargetAt(seen->center()) == &object;
}

BackKeyHandler* InputSystem::backKeyTarget() const {
    BackKeyHandler* topmost = nullptr;
    visitInDrawOrder(scenes_, [&](const DrawItem& item) {
        for (const auto& c : item.object->components())
            if (auto* handler = dynamic_cast<BackKeyHandler*>(c.get()); handler && c->isActiveAndEnabled()) {
                topmost = handler;
                return;
            }
    });
    return topmost;
}

PointerEvent InputSystem::eventAt(Vec2 canvasPosition, Vec2 screenPosition) const {
    PointerEvent e;
    e.position = canvasPosition;
    e.screenPosition = screenPosition;
    if (pointer_) {
        e.pressPosition = pointer_->pressPosition;
        e.delta = canvasPosition - pointer_->lastPosition;
        e.screenDelta = screenPosition - pointer_->lastScreen;
        e.pressed = pointer_->pressed.get();
        if (pointer_->dragging) e.dragged = pointer_->dragTarget.get();
    }
    return e;
}

std::vector<ObjectHandle> InputSystem::hoverChainAt(Vec2 canvasPosition) const {
    const GameObject* dragged = pointer_ && pointer_->dragging ? pointer_->dragTarget.get() : nullptr;
    std::vector<ObjectHandle> chain;
    for (GameObject* o = hitTest(canvasPosition, dragged); o; o = o->parent())
        chain.emplace_back(o);
    return chain;
}

void InputSystem::moveHover(Vec2 canvasPosition, const PointerEvent& e) {
    std::vector<ObjectHandle> now = hoverChainAt(canvasPosition);
    const std::vector<ObjectHandle> before = std::exchange(pointer_->hovered, now);
    changeHover(before, now, e);
}

void InputSystem::pointerDown(Vec2 canvasPosition, Vec2 screenPosition, PointerId id) {
    if (pointer_) {
        if (pointer_->id != id) return; // a second finger
        cancelPointer();                // the release of this one went missing
    }
    GameObject* hit = hitTest(canvasPosition);
    Press press;
    press.id = id;
    press.pressed = hit;
    press.downTarget = handlerTarget<PointerDownHandler>(hit);
    press.upTarget = handlerTarget<PointerUpHandler>(hit);
    press.clickTarget = handlerTarget<PointerClickHandler>(hit);
    press.dragTarget = handlerTarget<DragHandler>(hit);
    press.pressPosition = press.lastPosition = canvasPosition;
    press.pressScreen = press.lastScreen = screenPosition;
    press.pressTime = clock_.unscaledTime();
    pointer_ = press;

    const PointerEvent e = eventAt(canvasPosition, screenPosition);
    moveHover(canvasPosition, e);
    dispatch<DragHandler>(press.dragTarget, [&](DragHandler& h) { h.onInitializePotentialDrag(e); });
    dispatch<PointerDownHandler>(press.downTarget, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void InputSystem::pointerMove(Vec2 canvasPosition, Vec2 screenPosition, PointerId id) {
    if (!pointer_ || pointer_->id != id) return;
    const ObjectHandle dragTarget = pointer_->dragTarget;
    const bool begins =
        !pointer_->dragging && dragTarget &&
        (canvasPosition - pointer_->pressPosition).lengthSquared() >= DRAG_THRESHOLD * DRAG_THRESHOLD;
    if (begins) pointer_->dragging = true;
    const bool dragging = pointer_->dragging;
    const PointerEvent e = eventAt(canvasPosition, screenPosition);
    pointer_->lastPosition = canvasPosition;
    pointer_->lastScreen = screenPosition;
    if (begins) dispatch<DragHandler>(dragTarget, [&](DragHandler& h) { h.onBeginDrag(e); });
    if (dragging) dispatch<DragHandler>(dragTarget, [&](DragHandler& h) { h.onDrag(e); });
    // the dragged item has moved with the finger by now; what lies under it is what counts
    if (pointer_ && pointer_->id == id) moveHover(canvasPosition, e);
}

void InputSystem::pointerUp(Vec2 canvasPosition, Vec2 screenPosition, PointerId id) {
    if (!pointer_ || pointer_->id != id) return;
    release(canvasPosition, screenPosition, false);
}

void InputSystem::cancelPointer() {
    if (pointer_) release(pointer_->lastPosition, pointer_->lastScreen, true);
}

void InputSystem::release(Vec2 canvasPosition, Vec2 screenPosition, bool cancelled) {
    const PointerEvent e = eventAt(canvasPosition, screenPosition);
    const Press press = std::move(*pointer_);
    pointer_.reset(); // handlers below already see no finger down
    // where a tap would land, taken before any handler changes the screen
    const bool clicked = !cancelled && !press.dragging && press.clickTarget &&
                         clickTargetAt(canvasPosition) == press.clickTarget.get();
    const GameObject* dragged = press.dragging ? press.dragTarget.get() : nullptr;
    const ObjectHandle dropTarget = !cancelled && dragged && dragged->activeInHierarchy()
                                        ? handlerTarget<DropHandler>(hitTest(canvasPosition, dragged))
                                        : nullptr;

    dispatch<PointerUpHandler>(press.upTarget, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (clicked)
        dispatch<PointerClickHandler>(press.clickTarget,
                                      [&](PointerClickHandler& h) { h.onPointerClick(e); });
    dispatch<DropHandler>(dropTarget, [&](DropHandler& h) { h.onDrop(e); });
    if (press.dragging) dispatch<DragHandler>(press.dragTarget, [&](DragHandler& h) { h.onEndDrag(e); });
    PointerEvent lifted = e;
    lifted.dragged = nullptr; // the drag is over
    changeHover(press.hovered, {}, lifted);
    if (cancelled) return;
    const Vec2 travel = screenPosition - press.pressScreen;
    const bool quick = clock_.unscaledTime() - press.pressTime <= SWIPE_MAX_SECONDS;
    if (quick && travel.lengthSquared() >= SWIPE_MIN_DISTANCE * SWIPE_MIN_DISTANCE) swipes_.notify(travel);
}

void InputSystem::keyPressed(Key key) {
    const bool back = key == Key::Escape || key == Key::Back;
    if (back && !pointer_)
        if (BackKeyHandler* handler = backKeyTarget()) handler->onBackKey(*this);
    keys_.notify(key);
}

} // namespace engine
