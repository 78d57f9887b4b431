// The size of the canvas that root objects are laid out in, in reference units (1080 wide
// when matching width, 1920 high when matching height). Set by the renderer's canvas scaling.
#pragma once

#include "engine/core/Vec2.h"

namespace engine {

constexpr Vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};

Vec2 canvasSize();
void setCanvasSize(Vec2 size);

} // namespace engine
