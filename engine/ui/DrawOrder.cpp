#include "engine/ui/DrawOrder.h"

#include "engine/scene/CanvasSpace.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ChangeMotion.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

bool drawn(const GameObject& object) {
    return object.activeSelf() && !object.isDestroyed();
}

int sortingOrderOf(const GameObject& root) {
    const Canvas* canvas = root.getComponent<Canvas>();
    return canvas && canvas->enabled() ? canvas->getSortingOrder() : 0;
}

bool leaving(const GameObject& object) {
    const auto* motion = object.getComponent<ChangeMotion>();
    return motion && motion->enabled() && motion->isLeaving() && !object.isDestroyed();
}

DrawItem placed(GameObject& object, const DrawItem& parent) {
    const RectTransform& t = object.transform();
    DrawItem item = parent;
    item.object = &object;
    item.world = parent.world * Affine2D::trs(t.localPosition(), t.localRotation(), t.localScale());
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            item.alpha *= group->getAlpha();
            item.blocksRaycasts = item.blocksRaycasts && group->blocksRaycasts;
            item.interactable = item.interactable && group->interactable;
        } else if (dynamic_cast<const RectMask*>(component.get())) {
            const Rect bounds = t.worldBounds();
            item.clip = item.clipped ? intersect(item.clip, bounds) : bounds;
            item.clipped = true;
        }
    }
    return item;
}

void walk(GameObject& object, const DrawItem& parent, DrawVisitor visitor, bool withLeaving) {
    if (!drawn(object)) {
        if (!withLeaving || !leaving(object)) return;
        DrawItem item = placed(object, parent);
        item.leaving = true;
        visitor(item); // its own picture only: what lies under it went with it
        return;
    }
    const DrawItem item = placed(object, parent);
    visitor(item);
    for (const auto& child : object.children())
        walk(*child, item, visitor, withLeaving);
}

} // namespace

Rect intersect(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

void visitInDrawOrder(SceneManager& scenes, DrawVisitor visitor, bool withLeaving) {
    const Scene* lists[] = {scenes.activeScene(), &scenes.persistentScene()};
    // Roots are few: pick the sorting orders in ascending turn by scanning, rather than sorting
    // a copy, so that the walk allocates nothing.
    long long previous = LLONG_MIN;
    for (;;) {
        long long next = LLONG_MAX;
        for (const Scene* scene : lists)
            if (scene)
                for (const auto& root : scene->roots())
                    if (drawn(*root) && sortingOrderOf(*root) > previous)
                        next = std::min<long long>(next, sortingOrderOf(*root));
        if (next == LLONG_MAX) return;
        for (const Scene* scene : lists)
            if (scene)
                for (const auto& root : scene->roots())
                    if (drawn(*root) && sortingOrderOf(*root) == next)
                        walk(*root, DrawItem{}, visitor, withLeaving);
        previous = next;
    }
}

std::optional<Rect> visibleBounds(SceneManager& scenes, const GameObject& object) {
    std::optional<Rect> found;
    visitInDrawOrder(scenes, [&](const DrawItem& item) {
        if (item.object != &object) return;
        Rect r = intersect(object.transform().worldBounds(), {{0.0f, 0.0f}, canvasSize()});
        if (item.clipped) r = intersect(r, item.clip);
        if (r.min.x < r.max.x && r.min.y < r.max.y) found = r;
    });
    return found;
}

} // namespace engine
