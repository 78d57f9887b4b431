#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/GameClock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Closer than this to where it should rest, a spring-back ends exactly there.
constexpr float REST_DISTANCE = 0.01f;
// Below this speed (units per second) a glide or spring-back stops.
constexpr float REST_SPEED = 1.0f;
// Offsets smaller than this count as inside (layout rounding).
constexpr float INSIDE_TOLERANCE = 0.001f;

float& axis(Vec2& v, int i) {
    return i == 0 ? v.x : v.y;
}
float axis(const Vec2& v, int i) {
    return i == 0 ? v.x : v.y;
}

// How far the content follows a finger that pulls it `overStretch` past an end: less and less
// the further it goes, never more than the view's size.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target that takes about smoothTime to get there; speed
// carries over between calls.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (next > target)) { // never overshoot
        next = target;
        speed = 0.0f;
    }
    return next;
}

Rect boundsOf(const Affine2D& m, const Rect& r) {
    const Vec2 corners[4] = {m.apply(r.min), m.apply({r.max.x, r.min.y}), m.apply(r.max),
                             m.apply({r.min.x, r.max.y})};
    Rect out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
        out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
    }
    return out;
}

} // namespace

const GameClock* ScrollRect::clock = nullptr;

namespace {
std::vector<const ScrollRect*> enabledViews; // few, and changed only as views come and go
} // namespace

ScrollRect::~ScrollRect() {
    std::erase(enabledViews, this);
}

bool ScrollRect::anyMoving() {
    return std::any_of(enabledViews.begin(), enabledViews.end(),
                       [](const ScrollRect* v) { return v->isMoving(); });
}

double ScrollRect::frameSeconds() {
    return clock ? clock->unscaledDeltaTime() : GameClock::FIXED_STEP;
}

Rect ScrollRect::scrollWindow(const Rect& view, const Rect&) const {
    return view;
}

RectTransform* ScrollRect::contentTransform() const {
    GameObject* object = content.get();
    return object ? &object->transform() : nullptr;
}

ScrollRect::Bounds ScrollRect::bounds() const {
    Bounds b;
    const RectTransform& ct = *contentTransform();
    b.content = boundsOf(transform().localToWorld().inverse() * ct.localToWorld(), ct.localRect());
    b.view = scrollWindow(transform().localRect(), b.content);
    // Content smaller than the view sits where its pivot puts it, as if it filled the view.
    for (int i = 0; i < 2; ++i) {
        const float excess = axis(b.view.size(), i) - axis(b.content.size(), i);
        if (excess <= 0.0f) continue;
        axis(b.content.min, i) -= excess * axis(ct.pivot(), i);
        axis(b.content.max, i) += excess * (1.0f - axis(ct.pivot(), i));
    }
    return b;
}

Vec2 ScrollRect::offsetAfter(const Bounds& b, Vec2 delta) const {
    Vec2 offset;
    const bool enabledAxes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!enabledAxes[i]) continue;
        const float toMin = axis(b.view.min, i) - (axis(b.content.min, i) + axis(delta, i));
        const float toMax = axis(b.view.max, i) - (axis(b.content.max, i) + axis(delta, i));
        if (toMin < -INSIDE_TOLERANCE)
            axis(offset, i) = toMin;
        else if (toMax > INSIDE_TOLERANCE)
            axis(offset, i) = toMax;
    }
    return offset;
}

void ScrollRect::moveContent(Vec2 viewDelta) {
    if (viewDelta == Vec2{}) return;
    RectTransform& ct = *contentTransform();
    Vec2 delta = transform().localToWorld().applyVector(viewDelta);
    if (const GameObject* parent = content->parent())
        delta = parent->transform().localToWorld().inverse().applyVector(delta);
    ct.setAnchoredPosition(ct.anchoredPosition() + delta);
}

Vec2 ScrollRect::viewPoint(Vec2 canvasPosition) const {
    return transform().localToWorld().inverse().apply(canvasPosition);
}

Rect ScrollRect::windowBounds() const {
    const Rect view = transform().localRect();
    const Rect window = contentTransform() ? bounds().view : view;
    return boundsOf(transform().localToWorld(), window);
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!contentTransform()) return {};
    const Bounds b = bounds();
    Vec2 position;
    for (int i = 0; i < 2; ++i) {
        const float hidden = axis(b.content.size(), i) - axis(b.view.size(), i);
        const float fromMin = axis(b.view.min, i) - axis(b.content.min, i);
        axis(position, i) = hidden <= INSIDE_TOLERANCE ? (fromMin > 0.0f ? 1.0f : 0.0f) : fromMin / hidden;
    }
    return position;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    if (!contentTransform()) return;
    const Bounds b = bounds();
    Vec2 delta;
    for (int i = 0; i < 2; ++i) {
        const float hidden = axis(b.content.size(), i) - axis(b.view.size(), i);
        const float wantedMin = axis(b.view.min, i) - axis(position, i) * hidden;
        const float d = wantedMin - axis(b.content.min, i);
        if (std::abs(d) <= REST_DISTANCE) continue;
        axis(delta, i) = d;
        axis(velocity_, i) = 0.0f;
    }
    moveContent(delta);
}

bool ScrollRect::isMoving() const {
    if (!contentTransform() || !isActiveAndEnabled() || dragging_) return false;
    return velocity_ != Vec2{} || offsetAfter(bounds(), {}) != Vec2{};
}

void ScrollRect::onInitializePotentialDrag(const PointerEvent&) {
    velocity_ = {};
}

void ScrollRect::onBeginDrag(const PointerEvent& event) {
    if (!contentTransform()) return;
    pointerStart_ = viewPoint(event.position);
    contentStart_ = bounds().content.min;
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEvent& event) {
    if (!dragging_ || !contentTransform()) return;
    const Bounds b = bounds();
    Vec2 delta = contentStart_ + (viewPoint(event.position) - pointerStart_) - b.content.min;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    const Vec2 offset = offsetAfter(b, delta);
    delta += offset;
    if (elastic)
        for (int i = 0; i < 2; ++i)
            if (axis(offset, i) != 0.0f)
                axis(delta, i) -= rubberDelta(axis(offset, i), axis(b.view.size(), i));
    moveContent(delta);
}

void ScrollRect::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::onEnable() {
    enabledViews.push_back(this);
    velocity_ = {};
    if (contentTransform()) previousMin_ = notifiedMin_ = bounds().content.min;
}

void ScrollRect::onDisable() {
    std::erase(enabledViews, this);
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::update() {
    if (!contentTransform()) return;
    const float dt = static_cast<float>(frameSeconds());
    if (dt <= 0.0f) return;
    const Bounds b = bounds();
    const Vec2 offset = offsetAfter(b, {});
    Vec2 delta;
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int i = 0; i < 2; ++i) {
            float& speed = axis(velocity_, i);
            const float current = axis(b.content.min, i);
            if (elastic && axis(offset, i) != 0.0f) {
                const float target = current + axis(offset, i);
                float next = smoothDamp(current, target, speed, elasticity, dt);
                if (std::abs(speed) < REST_SPEED) speed = 0.0f;
                if (speed == 0.0f && std::abs(target - next) < REST_DISTANCE) next = target;
                axis(delta, i) = next - current;
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < REST_SPEED) speed = 0.0f;
                axis(delta, i) = speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (!elastic) delta += offsetAfter(b, delta);
        moveContent(delta);
    }
    const Vec2 min = b.content.min + delta;
    if (dragging_ && inertia) {
        const Vec2 followed = (min - previousMin_) * (1.0f / dt);
        const float t = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (followed - velocity_) * t;
    }
    previousMin_ = min;
    notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
    const Vec2 min = bounds().content.min;
    if ((min - notifiedMin_).lengthSquared() < REST_DISTANCE * REST_DISTANCE) return;
    notifiedMin_ = min;
    for (size_t i = 0; i < onValueChanged.size(); ++i)
        if (onValueChanged[i].call) onValueChanged[i].call();
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ScrollRect)
