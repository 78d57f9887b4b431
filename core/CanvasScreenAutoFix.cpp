#include "core/CanvasScreenAutoFix.h"

#include "core/SafeArea.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float REFERENCE_RATIO = 9.0f / 16.0f;
constexpr float MATCH_WIDTH = 0.0f;
constexpr float MATCH_HEIGHT = 1.0f;

} // namespace

void CanvasScreenAutoFix::awake() {
    auto* scaler = gameObject().getComponent<engine::CanvasScaler>();
    const engine::PixelSize screen = screenSizePixels();
    if (!scaler || screen.height <= 0) return;
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    scaler->setMatchWidthOrHeight(ratio < REFERENCE_RATIO ? MATCH_WIDTH : MATCH_HEIGHT);
}

ENGINE_REGISTER_COMPONENT(CanvasScreenAutoFix)
