#include "screens/SelectStageSwipe.h"

#include "core/PageSwipe.h"
#include "core/StageManager.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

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
    if (SnapScrollView* view = swipedView(scrollRect)) turnPageOnSwipe(*view, delta, LAST_PAGE);
}

ENGINE_REGISTER_COMPONENT(SelectStageSwipe)
