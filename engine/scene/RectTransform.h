// The rectangle transform every object carries: anchors, pivot, anchored position and size
// inside the parent's rectangle, plus scale and rotation; world space is canvas units, y up.
#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// A 2D affine transform: p' = (a b; c d) p + (tx, ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D inverse() const;
    static Affine2D trs(Vec2 translation, float rotationDegrees, Vec2 scale);
};

// An axis-aligned rectangle in some space.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    // layout inside the parent's rectangle (parent-local units)
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 localScale() const { return localScale_; }
    float localRotation() const { return localRotation_; } // degrees, counter-clockwise
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setAnchoredPosition(Vec2 position);
    void setSizeDelta(Vec2 size);
    void setLocalScale(Vec2 scale);
    void setLocalRotation(float degrees);
    // Sets the size of the own rectangle, whatever the anchors (stretching anchors keep stretching).
    void setSize(Vec2 size);

    // derived geometry
    Vec2 size() const;            // own rectangle size, in own units
    Rect localRect() const;       // own rectangle around the pivot, in own units
    Vec2 localPosition() const;   // pivot position in the parent's space
    void setLocalPosition(Vec2 position);
    Affine2D localToWorld() const;
    Vec2 position() const;        // pivot position in world (canvas) space
    void setPosition(Vec2 worldPosition);
    float worldRotation() const;  // degrees
    Vec2 worldScale() const;
    Rect worldBounds() const;     // axis-aligned bounds of the own rectangle in world space

private:
    Rect parentRect() const;
    void changed();

    GameObject& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
};

} // namespace engine
