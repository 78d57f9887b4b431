// Turns the item library's page on a mainly sideways swipe.
#pragma once

#include "core/SnapScrollView.h"
#include "engine/input/Listeners.h"
#include "engine/scene/TypeRegistry.h"

class ItemLibrarySwipe : public engine::Component {
    ENGINE_COMPONENT(ItemLibrarySwipe)
public:
    engine::ComponentHandle<SnapScrollView> scrollRect; // "Scroll View" when not set

    // The library's pages: 0 to 2.
    static constexpr int LAST_PAGE = 2;

    static void describe(engine::TypeBuilder<ItemLibrarySwipe>& t) {
        t.field("scrollRect", &ItemLibrarySwipe::scrollRect);
    }

    void onEnable() override;
    void onDisable() override;
    // delta: release − press in screen pixels (x right, y down).
    void OnFingerSwipe(engine::Vec2 delta);

private:
    engine::Subscription swipes_;
};
