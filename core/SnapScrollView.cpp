#include "core/SnapScrollView.h"

#include "engine/Engine.h"

#include <algorithm>

namespace {

// Below this squared distance the view counts as resting on its target.
constexpr float REST_DISTANCE_SQUARED = 1e-10f;
// Closer than this after a glide step, the view lands on the target exactly.
constexpr float SNAP_DISTANCE = 0.009f;

// The normalized distance between neighbouring pages; none with fewer than two pages.
float perPage(int pageNum) {
    return pageNum > 1 ? 1.0f / static_cast<float>(pageNum - 1) : 0.0f;
}

// The page after a drag that ended at `position`: one further when it went past by the weight.
int turnedPage(int index, int pageNum, float position, float pageDistance, float weight) {
    const float d = position / pageDistance - static_cast<float>(index);
    if (d >= weight)
        ++index;
    else if (d <= -weight)
        --index;
    return std::clamp(index, 0, pageNum - 1);
}

} // namespace

void SnapScrollView::awake() {
    // Each axis from its own page count: a vertical distance from the horizontal count would put
    // vertical pages in the wrong places.
    hPerPage = perPage(hPageNum);
    vPerPage = perPage(vPageNum);
}

void SnapScrollView::start() {
    targetPosition = GetSnapPosition();
    // a view wider than its page starts with the page in the middle, not gliding there
    setNormalizedPosition(targetPosition);
}

void SnapScrollView::ScrollTo(int x, int y) {
    hIndex = x;
    vIndex = y;
    forcePositionUpdate = true;
}

engine::Vec2 SnapScrollView::GetSnapPosition() const {
    engine::Vec2 snap = normalizedPosition();
    if (horizontal && hPageNum > 0) snap.x = hPerPage * static_cast<float>(hIndex);
    if (vertical && vPageNum > 0) snap.y = vPerPage * static_cast<float>(vIndex);
    return snap;
}

void SnapScrollView::UpdateIndex() {
    const engine::Vec2 position = normalizedPosition();
    if (horizontal && hPageNum > 0 && hPerPage > 0.0f)
        hIndex = turnedPage(hIndex, hPageNum, position.x, hPerPage, scrollWeight);
    if (vertical && vPageNum > 0 && vPerPage > 0.0f)
        vIndex = turnedPage(vIndex, vPageNum, position.y, vPerPage, scrollWeight);
}

engine::Rect SnapScrollView::scrollWindow(const engine::Rect& view, const engine::Rect& content) const {
    engine::Rect window = view;
    const auto narrow = [](float& min, float& max, float contentSize, int pageNum) {
        const float page = contentSize / static_cast<float>(pageNum);
        if (max - min <= page) return;
        const float middle = (min + max) * 0.5f;
        min = middle - page * 0.5f;
        max = middle + page * 0.5f;
    };
    if (horizontal && hPageNum > 0) narrow(window.min.x, window.max.x, content.size().x, hPageNum);
    if (vertical && vPageNum > 0) narrow(window.min.y, window.max.y, content.size().y, vPageNum);
    return window;
}

void SnapScrollView::onBeginDrag(const engine::PointerEvent& event) {
    ScrollRect::onBeginDrag(event);
    dragging = true;
}

void SnapScrollView::onEndDrag(const engine::PointerEvent& event) {
    ScrollRect::onEndDrag(event);
    // The glide to the page takes over from the finger's momentum.
    setVelocity({});
    const int before[] = {hIndex, vIndex};
    UpdateIndex();
    if (hIndex != before[0] || vIndex != before[1])
        dragTurnedPageAt_ = engine::Engine::current().clock().unscaledTime();
    targetPosition = GetSnapPosition();
    dragging = false;
}

bool SnapScrollView::isMoving() const {
    if (ScrollRect::isMoving()) return true;
    if (dragging || !isActiveAndEnabled()) return false;
    return forcePositionUpdate ||
           (targetPosition - normalizedPosition()).lengthSquared() >= REST_DISTANCE_SQUARED;
}

bool SnapScrollView::dragTurnedPageJustNow() const {
    // The swipe listeners hear a finger in the same dispatch as the drag's end, at the same time.
    return dragTurnedPageAt_ == engine::Engine::current().clock().unscaledTime();
}

void SnapScrollView::update() {
    ScrollRect::update();
    if (dragging) return;
    const engine::Vec2 current = normalizedPosition();
    const engine::Vec2 toTarget = targetPosition - current;
    if (toTarget.lengthSquared() >= REST_DISTANCE_SQUARED) {
        const float t = std::clamp(smoothness * static_cast<float>(frameSeconds()), 0.0f, 1.0f);
        engine::Vec2 next = current + toTarget * t;
        if ((targetPosition - next).length() < SNAP_DISTANCE) next = targetPosition;
        setNormalizedPosition(next);
    }
    if (forcePositionUpdate) {
        forcePositionUpdate = false;
        targetPosition = GetSnapPosition();
    }
}

ENGINE_REGISTER_COMPONENT(SnapScrollView)
