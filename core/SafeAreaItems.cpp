#include "core/SafeAreaItems.h"

#include "core/SafeArea.h"

#include <algorithm>

namespace {

// The sides' ratio in whole numbers: 2400 × 1080 counts as 2.
constexpr int LONG_SCREEN_RATIO = 3;
constexpr float SLOT_PIXELS = 72.0f;

} // namespace

void SafeAreaItems::awake() {
    const engine::PixelSize screen = screenSizePixels();
    const int longer = std::max(screen.width, screen.height);
    const int shorter = std::min(screen.width, screen.height);
    if (shorter <= 0 || longer / shorter < LONG_SCREEN_RATIO) return;
    moveDownByScreenPixels(*this, parentCanvas, offset + SLOT_PIXELS);
}

ENGINE_REGISTER_COMPONENT(SafeAreaItems)
