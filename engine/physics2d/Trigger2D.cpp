#include "engine/physics2d/Trigger2D.h"

#include <algorithm>

namespace engine {
namespace {
std::uint64_t nextSerial = 1;
} // namespace

Trigger2D::Trigger2D() : serial_(nextSerial++) {}

Rect Trigger2D::worldBounds() const {
    const RectTransform& t = transform();
    const Rect own = t.localRect();
    const Vec2 extent{size.x > 0.0f ? size.x : own.size().x, size.y > 0.0f ? size.y : own.size().y};
    const Vec2 min = own.center() + offset - extent * 0.5f;
    const Vec2 max = min + extent;
    const Affine2D m = t.localToWorld();
    const Vec2 corners[4] = {m.apply(min), m.apply({max.x, min.y}), m.apply(max), m.apply({min.x, max.y})};
    Rect out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
        out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
    }
    return out;
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Trigger2D)
