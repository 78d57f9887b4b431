// The offline cover: a screen-wide panel that keeps the player's taps out while the device has no
// network. Its object carries the tag "NetWorkChecker"; AdManager shows and hides it.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

class NetWorkChecker : public engine::Component {
    ENGINE_COMPONENT(NetWorkChecker)
public:
    // Screens at most this much taller than wide fit the cover's canvas to their height.
    static constexpr float WIDE_SCREEN_ASPECT = 1.77f;

    engine::ComponentHandle<engine::CanvasScaler> canvasUI; // may be absent
    engine::ObjectHandle CoverObject;

    static void describe(engine::TypeBuilder<NetWorkChecker>& t) {
        t.field("canvasUI", &NetWorkChecker::canvasUI).field("CoverObject", &NetWorkChecker::CoverObject);
    }

    // The match between width and height for a screen of that size: 1 (height) on wide screens.
    static float matchFor(float screenWidth, float screenHeight);

    void onEnable() override;
    void Show();
    void Hide();
};
