#include "core/DriftWhileShown.h"

void DriftWhileShown::onEnable() {
    const engine::Vec2 from = gameObject().transform().localPosition();
    engine::tweenLocalPosition(gameObject(), from + delta, seconds);
}

ENGINE_REGISTER_COMPONENT(DriftWhileShown)
