// Easing curves for tweens: progress 0 … 1 in, eased progress out (0 at 0, 1 at 1).
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

// OutBack overshoots past 1 before settling, so its values leave 0 … 1 on the way.
float ease(Ease curve, float progress);

} // namespace engine
