#include "core/SafeArea.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CanvasSpace.h"

namespace {

// Screens narrower than 9 : 19 have a notch or rounded corners over the top edge.
constexpr float TALL_SCREEN_RATIO = 9.0f / 19.0f;
constexpr float NOTCH_PIXELS = 157.0f;

float referenceHeight(const engine::Component& object, const engine::CanvasScaler* canvas) {
    for (const engine::GameObject* o = &object.gameObject(); !canvas && o; o = o->parent())
        canvas = o->getComponent<engine::CanvasScaler>();
    return canvas ? canvas->referenceResolution.y : engine::REFERENCE_RESOLUTION.y;
}

} // namespace

engine::PixelSize screenSizePixels() {
    return engine::Engine::current().renderer().screenSizePixels();
}

void moveDownByScreenPixels(engine::Component& object, const engine::CanvasScaler* canvas, float pixels) {
    const engine::PixelSize screen = screenSizePixels();
    if (screen.height <= 0) return;
    engine::RectTransform& rect = object.transform();
    const float down = pixels * referenceHeight(object, canvas) / static_cast<float>(screen.height);
    rect.setAnchoredPosition(rect.anchoredPosition() - engine::Vec2{0.0f, down});
}

void SafeArea::awake() {
    const engine::PixelSize screen = screenSizePixels();
    if (screen.height <= 0) return;
    if (static_cast<float>(screen.width) / static_cast<float>(screen.height) < TALL_SCREEN_RATIO)
        moveDownByScreenPixels(*this, parentCanvas, NOTCH_PIXELS);
}

ENGINE_REGISTER_COMPONENT(SafeArea)
