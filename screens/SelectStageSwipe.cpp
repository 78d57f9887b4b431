#include "screens/SelectStageSwipe.h"

#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

#include <cmath>

namespace {

// The select screen's pages: 0 and 1.
constexpr int LAST_PAGE = 1;

} // namespace

void SelectStageSwipe::onEnable() {
    swipes_ = engine::Engine::current().input().onSwipe([this](engine::Vec2 delta) { OnFingerSwipe(delta); });
}

void SelectStageSwipe::onDisable() {
    swipes_.reset();
}

void SelectStageSwipe::OnFingerSwipe(engine::Vec2 delta) {
    if (StageManager::isSelected()) return;
    if (!scrollRect)
        if (engine::GameObject* view = engine::Engine::current().scenes().find(VIEW_NAME))
            scrollRect = engine::ComponentHandle<SnapScrollView>(view->getComponent<SnapScrollView>());
    SnapScrollView* view = scrollRect.get();
    if (!view) return;
    const int page = view->hIndex;
    if (delta.x < -std::fabs(delta.y) && page < LAST_PAGE) view->ScrollTo(page + 1, 0);
    if (delta.x > std::fabs(delta.y) && page > 0) view->ScrollTo(page - 1, 0);
}

ENGINE_REGISTER_COMPONENT(SelectStageSwipe)
