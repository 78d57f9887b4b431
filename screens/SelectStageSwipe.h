// Turns the select screen's page on a mainly sideways swipe, unless a stage is being entered.
#pragma once

#include "core/SnapScrollView.h"
#include "engine/input/Listeners.h"
#include "engine/scene/TypeRegistry.h"

class SelectStageSwipe : public engine::Component {
    ENGINE_COMPONENT(SelectStageSwipe)
public:
    engine::ComponentHandle<SnapScrollView> scrollRect; // "Scroll View" when not set

    static void describe(engine::TypeBuilder<SelectStageSwipe>& t) {
        t.field("scrollRect", &SelectStageSwipe::scrollRect);
    }

    void onEnable() override;
    void onDisable() override;
    // delta: release − press in screen pixels (x right, y down).
    void OnFingerSwipe(engine::Vec2 delta);

private:
    engine::Subscription swipes_;
};
