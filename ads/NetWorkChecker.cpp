#include "ads/NetWorkChecker.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

float NetWorkChecker::matchFor(float screenWidth, float screenHeight) {
    return screenHeight / screenWidth <= WIDE_SCREEN_ASPECT ? 1.0f : 0.0f;
}

void NetWorkChecker::onEnable() {
    engine::CanvasScaler* scaler = canvasUI.get();
    if (!scaler) return;
    const engine::PixelSize screen = engine::Engine::current().renderer().screenSizePixels();
    scaler->setMatchWidthOrHeight(
        matchFor(static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

void NetWorkChecker::Show() {
    if (engine::GameObject* cover = CoverObject.get()) cover->show();
}

void NetWorkChecker::Hide() {
    if (engine::GameObject* cover = CoverObject.get()) cover->hide();
}

ENGINE_REGISTER_COMPONENT(NetWorkChecker)
