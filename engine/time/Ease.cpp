#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float ease(Ease curve, float p) {
    switch (curve) {
    case Ease::Linear:
        return p;
    case Ease::InQuad:
        return p * p;
    case Ease::OutQuad:
        return 1.0f - (1.0f - p) * (1.0f - p);
    case Ease::InOutQuad:
        return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
    case Ease::InOutSine:
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * p);
    case Ease::OutBack: {
        // The customary overshoot of about 10 %.
        constexpr float OVERSHOOT = 1.70158f;
        const float q = p - 1.0f;
        return 1.0f + q * q * ((OVERSHOOT + 1.0f) * q + OVERSHOOT);
    }
    }
    return p;
}

} // namespace engine
