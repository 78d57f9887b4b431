#include "engine/ui/SceneDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ChangeMotion.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// The quad of a rectangle of `size` around a pivot, placed by the object's world transform.
DrawQuad quadOf(const DrawItem& item, Vec2 localPivotPoint, Vec2 size, Vec2 pivot, Color color) {
    const Affine2D& m = item.world;
    const Vec2 at = m.apply(localPivotPoint);
    const float scaleX = std::sqrt(m.a * m.a + m.c * m.c);
    const float scaleY = std::sqrt(m.b * m.b + m.d * m.d);
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    DrawQuad quad;
    quad.position = {at.x, at.y};
    quad.width = size.x;
    quad.height = size.y;
    quad.pivot = {pivot.x, pivot.y};
    quad.rotation = std::atan2(m.c, m.a) * 180.0f / std::numbers::pi_v<float>;
    quad.scaleX = mirrored ? -scaleX : scaleX;
    quad.scaleY = scaleY;
    quad.color = color;
    quad.opacity = item.alpha;
    return quad;
}

// One picture of a moving Image, in a rectangle of the layer's size around the object's pivot,
// posed as the motion says.
void drawPicture(Renderer& renderer, const DrawItem& item, const Image& image, const MotionLayer& layer) {
    if (layer.alpha <= 0.0f || layer.scale.x <= 0.0f || layer.scale.y <= 0.0f) return;
    const Texture texture = renderer.textures().load(layer.sprite.path);
    if (texture.empty()) return;
    const Vec2 pivot = item.object->transform().pivot();
    Rect r{{-pivot.x * layer.size.x, -pivot.y * layer.size.y},
           {(1 - pivot.x) * layer.size.x, (1 - pivot.y) * layer.size.y}};
    if (image.getPreserveAspect() && texture.width() > 0 && texture.height() > 0) {
        const float fit = std::min(layer.size.x / texture.width(), layer.size.y / texture.height());
        const Vec2 half{texture.width() * fit / 2, texture.height() * fit / 2};
        r = {r.center() - half, r.center() + half};
    }
    const Vec2 size = r.size();
    const Vec2 anchor = r.min + size * layer.anchor;
    DrawQuad quad = quadOf(item, anchor + layer.offset, size, layer.anchor, image.getColor());
    quad.scaleX *= layer.scale.x;
    quad.scaleY *= layer.scale.y;
    quad.opacity *= layer.alpha;
    const bool whole = layer.part.min == Vec2{0, 0} && layer.part.max == Vec2{1, 1};
    if (!whole) {
        // where the posed part lies on the canvas (its bounds: the objects it is used on stand upright)
        const auto placed = [&](Vec2 fraction) {
            const Vec2 local = r.min + size * fraction;
            return item.world.apply(anchor + (local - anchor) * layer.scale + layer.offset);
        };
        const Vec2 a = placed(layer.part.min);
        const Vec2 b = placed(layer.part.max);
        renderer.pushClip(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    renderer.drawImage(texture, quad);
    if (!whole) renderer.popClip();
}

// The picture at its place in the order, or (`leaves`) only a swing's folding leaves, which go over
// what lies inside the object.
void drawImage(Renderer& renderer, const DrawItem& item, const Image& image, bool leaves = false) {
    const RectTransform& t = item.object->transform();
    const Color color = image.getColor();
    if (const auto* motion = item.object->getComponent<ChangeMotion>(); motion && motion->isMoving()) {
        for (const MotionLayer& layer : motion->layers())
            if (layer.leaf == leaves) drawPicture(renderer, item, image, layer);
        return;
    }
    if (leaves || item.leaving) return;
    Vec2 size = t.size();
    if (image.getSprite().empty()) {
        if (color.a <= 0.0f) return; // an invisible tap blocker
        renderer.drawRect(quadOf(item, {0, 0}, size, t.pivot(), color));
        return;
    }
    const Texture texture = renderer.textures().load(image.getSprite().path);
    if (texture.empty()) return;
    if (image.getPreserveAspect() && texture.width() > 0 && texture.height() > 0) {
        const float fit = std::min(size.x / texture.width(), size.y / texture.height());
        const Vec2 fitted{texture.width() * fit, texture.height() * fit};
        const Rect r = t.localRect();
        renderer.drawImage(texture, quadOf(item, r.center(), fitted, {0.5f, 0.5f}, color));
        return;
    }
    renderer.drawImage(texture, quadOf(item, {0, 0}, size, t.pivot(), color));
}

void drawText(Renderer& renderer, const DrawItem& item, const Text& text) {
    if (text.getText().empty()) return;
    const RectTransform& t = item.object->transform();
    TextBlock block;
    block.text = text.getText();
    block.font = {text.getFont(), text.currentFace()};
    block.pixelSize = text.getFontSize();
    block.horizontal = text.getAlign() == TextAlign::Left    ? HorizontalAlign::Left
                       : text.getAlign() == TextAlign::Right ? HorizontalAlign::Right
                                                             : HorizontalAlign::Center;
    block.vertical = text.getValign() == TextVerticalAlign::Top      ? VerticalAlign::Top
                     : text.getValign() == TextVerticalAlign::Bottom ? VerticalAlign::Bottom
                                                                     : VerticalAlign::Middle;
    block.lineSpacing = text.getLineSpacing();
    block.wrap = text.getWrap();
    block.visibleCharacters = text.getVisibleCharacters();
    renderer.drawText(block, quadOf(item, {0, 0}, t.size(), t.pivot(), text.getColor()));
}

// An object's drawn parts: its first enabled picture and text.
struct Drawn {
    DrawItem item;
    const Image* image = nullptr;
    const Text* text = nullptr;
};

bool isBelow(const GameObject* object, const GameObject* ancestor) {
    if (!ancestor) return false;
    for (object = object->parent(); object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

const ChangeMotion* movingMotion(const GameObject& object) {
    const auto* motion = object.getComponent<ChangeMotion>();
    return motion && motion->enabled() && motion->isMoving() ? motion : nullptr;
}

// One step of drawing: an item at its place, or the leaves of a swinging door.
struct Step {
    std::size_t item = 0;
    bool leaves = false;
};

// Puts the leaves of the swinging door drawn at steps[at] over what comes and goes inside it (the
// items after it under the same parent, with their centres within its rectangle, that move in or
// out with it, and the leaves of doors inside it): after the last of those, with what stays inside
// (a sign hung in front) moved over the leaves. See ChangeMotion.h.
void placeLeaves(std::vector<Step>& steps, std::size_t at, const std::vector<Drawn>& drawn, bool opening) {
    const GameObject& door = *drawn[steps[at].item].item.object;
    const Rect bounds = door.transform().worldBounds();
    const auto inside = [&](const Step& s) {
        return bounds.contains(drawn[s.item].item.object->transform().worldBounds().center());
    };
    const auto comesOrGoes = [&](const Step& s) {
        const DrawItem& item = drawn[s.item].item;
        if (s.leaves) return s.item > steps[at].item && inside(s); // a door after it, inside it
        return inside(s) && (item.leaving || (opening && movingMotion(*item.object)));
    };
    std::size_t last = at;
    for (std::size_t i = at + 1; i < steps.size() && isBelow(drawn[steps[i].item].item.object, door.parent());
         ++i)
        if (comesOrGoes(steps[i])) last = i;
    const auto from = steps.begin() + static_cast<std::ptrdiff_t>(at + 1);
    const auto to = steps.begin() + static_cast<std::ptrdiff_t>(last + 1);
    const auto over =
        std::stable_partition(from, to, [&](const Step& s) { return comesOrGoes(s) || !inside(s); });
    steps.insert(over, Step{steps[at].item, true});
}

// Whether the picture hides everything drawn before it: at rest (not leaving, not in a change's
// motion), upright, unclipped, fully opaque (a flat colour or a picture without transparency,
// stretched, not fitted) and over the whole canvas.
bool hidesCanvas(Renderer& renderer, const Drawn& drawn, CanvasSize canvas) {
    const Image* image = drawn.image;
    const DrawItem& item = drawn.item;
    if (!image || item.leaving || item.clipped || item.alpha < 1 || image->getColor().a < 1) return false;
    if (const auto* motion = item.object->getComponent<ChangeMotion>(); motion && motion->isMoving())
        return false;
    if (item.world.b != 0 || item.world.c != 0 || item.world.a <= 0 || item.world.d <= 0) return false;
    if (!image->getSprite().empty()) {
        if (image->getPreserveAspect() || !renderer.textures().load(image->getSprite().path).opaque())
            return false;
    }
    const Rect local = item.object->transform().localRect();
    const Vec2 min = item.world.apply(local.min);
    const Vec2 max = item.world.apply(local.max);
    constexpr float EDGE = 0.5f; // a covering picture may end within half a pixel of the edge
    return min.x <= EDGE && min.y <= EDGE && max.x >= canvas.width - EDGE && max.y >= canvas.height - EDGE;
}

} // namespace

void drawScenes(Renderer& renderer, SceneManager& scenes) {
    // Reused from frame to frame, so a frame does not allocate.
    static std::vector<Drawn> drawn;
    drawn.clear();
    visitInDrawOrder(
        scenes,
        [&](const DrawItem& item) {
            Drawn d{item};
            for (const auto& c : item.object->components()) {
                if (!c->enabled()) continue;
                if (!d.image) d.image = dynamic_cast<const Image*>(c.get());
                if (!d.text) d.text = dynamic_cast<const Text*>(c.get());
            }
            if (d.image || d.text) drawn.push_back(d);
        },
        /*withLeaving=*/true);
    // What the last opaque full-canvas picture covers is not drawn at all (the title under the
    // splash), which in the software renderer is most of a frame's cost.
    const CanvasSize canvas = renderer.canvasSize();
    std::size_t first = drawn.size();
    while (first > 0 && !hidesCanvas(renderer, drawn[first - 1], canvas))
        --first;
    first = first > 0 ? first - 1 : 0;
    static std::vector<Step> steps;
    steps.clear();
    for (std::size_t i = first; i < drawn.size(); ++i)
        steps.push_back({i});
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const Drawn& d = drawn[steps[at].item];
        const ChangeMotion* motion = d.image && !steps[at].leaves ? movingMotion(*d.item.object) : nullptr;
        if (motion && motion->kind == MotionKind::Swing) placeLeaves(steps, at, drawn, motion->isOpening());
    }
    const auto clipped = [&](const DrawItem& item, auto draw) {
        if (item.clipped) {
            const Vec2 size = item.clip.size();
            renderer.pushClip({item.clip.min.x, item.clip.min.y, size.x, size.y});
        }
        draw();
        if (item.clipped) renderer.popClip();
    };
    for (const Step& step : steps) {
        const Drawn& d = drawn[step.item];
        clipped(d.item, [&] {
            if (step.leaves) return drawImage(renderer, d.item, *d.image, true);
            if (d.image) drawImage(renderer, d.item, *d.image);
            if (d.text && !d.item.leaving) drawText(renderer, d.item, *d.text);
        });
    }
}

} // namespace engine
