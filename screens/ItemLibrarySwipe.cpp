#include "screens/ItemLibrarySwipe.h"

#include "core/PageSwipe.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

void ItemLibrarySwipe::onEnable() {
    swipes_ = engine::Engine::current().input().onSwipe([this](engine::Vec2 delta) { OnFingerSwipe(delta); });
}

void ItemLibrarySwipe::onDisable() {
    swipes_.reset();
}

void ItemLibrarySwipe::OnFingerSwipe(engine::Vec2 delta) {
    if (SnapScrollView* view = swipedView(scrollRect)) turnPageOnSwipe(*view, delta, LAST_PAGE);
}

ENGINE_REGISTER_COMPONENT(ItemLibrarySwipe)
