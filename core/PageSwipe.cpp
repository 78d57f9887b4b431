#include "core/PageSwipe.h"

#include "engine/Engine.h"

#include <cmath>

namespace {

constexpr const char* VIEW_NAME = "Scroll View";

} // namespace

void turnPageOnSwipe(SnapScrollView& view, engine::Vec2 delta, int lastPage) {
    if (view.dragTurnedPageJustNow()) return; // the same finger has turned it already
    const int page = view.hIndex;
    if (delta.x < -std::fabs(delta.y) && page < lastPage) view.ScrollTo(page + 1, 0);
    if (delta.x > std::fabs(delta.y) && page > 0) view.ScrollTo(page - 1, 0);
}

SnapScrollView* swipedView(engine::ComponentHandle<SnapScrollView>& view) {
    if (!view)
        if (engine::GameObject* found = engine::Engine::current().scenes().find(VIEW_NAME))
            view = engine::ComponentHandle<SnapScrollView>(found->getComponent<SnapScrollView>());
    return view.get();
}
