#include "engine/scene/RectTransform.h"

#include "engine/core/Redraw.h"
#include "engine/scene/CanvasSpace.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vec2 canvasSizeValue = REFERENCE_RESOLUTION;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

Vec2 canvasSize() { return canvasSizeValue; }
void setCanvasSize(Vec2 size) { canvasSizeValue = size; }

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Affine2D Affine2D::trs(Vec2 t, float rotationDegrees, Vec2 s) {
    const float r = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y};
}

void RectTransform::changed() { requestRedraw(); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    changed();
}
void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    changed();
}
void RectTransform::setAnchoredPosition(Vec2 position) {
    if (anchoredPosition_ == position) return;
    anchoredPosition_ = position;
    changed();
}
void RectTransform::setSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    changed();
}
void RectTransform::setLocalScale(Vec2 scale) {
    if (localScale_ == scale) return;
    localScale_ = scale;
    changed();
}
void RectTransform::setLocalRotation(float degrees) {
    if (localRotation_ == degrees) return;
    localRotation_ = degrees;
    changed();
}

Rect RectTransform::parentRect() const {
    if (const GameObject* parent = owner_.parent()) return parent->transform().localRect();
    return {{0.0f, 0.0f}, canvasSize()};
}

Vec2 RectTransform::size() const {
    const Vec2 parentSize = parentRect().size();
    return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

void RectTransform::setSize(Vec2 wanted) {
    const Vec2 parentSize = parentRect().size();
    setSizeDelta(wanted - (anchorMax_ - anchorMin_) * parentSize);
}

Rect RectTransform::localRect() const {
    const Vec2 s = size();
    const Vec2 min{-pivot_.x * s.x, -pivot_.y * s.y};
    return {min, min + s};
}

Vec2 RectTransform::localPosition() const {
    const Rect pr = parentRect();
    const Vec2 ps = pr.size();
    const Vec2 anchorRef{lerp(anchorMin_.x, anchorMax_.x, pivot_.x), lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return pr.min + anchorRef * ps + anchoredPosition_;
}

void RectTransform::setLocalPosition(Vec2 position) {
    setAnchoredPosition(anchoredPosition_ + (position - localPosition()));
}

Affine2D RectTransform::localToWorld() const {
    const Affine2D local = Affine2D::trs(localPosition(), localRotation_, localScale_);
    if (const GameObject* parent = owner_.parent()) return parent->transform().localToWorld() * local;
    return local;
}

Vec2 RectTransform::position() const {
    const Affine2D m = localToWorld();
    return {m.tx, m.ty};
}

void RectTransform::setPosition(Vec2 worldPosition) {
    Vec2 local = worldPosition;
    if (const GameObject* parent = owner_.parent()) local = parent->transform().localToWorld().inverse().apply(worldPosition);
    setLocalPosition(local);
}

float RectTransform::worldRotation() const {
    float r = localRotation_;
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotation();
    return r;
}

Vec2 RectTransform::worldScale() const {
    Vec2 s = localScale_;
    for (const GameObject* p = owner_.parent(); p; p = p->parent()) s = s * p->transform().localScale();
    return s;
}

Rect RectTransform::worldBounds() const {
    const Affine2D m = localToWorld();
    const Rect r = localRect();
    const Vec2 corners[4] = {m.apply(r.min), m.apply({r.max.x, r.min.y}), m.apply(r.max), m.apply({r.min.x, r.max.y})};
    Rect out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        out.min = {std::min(out.min.x, c.x), std::min(out.min.y, c.y)};
        out.max = {std::max(out.max.x, c.x), std::max(out.max.y, c.y)};
    }
    return out;
}

} // namespace engine
