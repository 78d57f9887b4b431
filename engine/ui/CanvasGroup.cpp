#include "engine/ui/CanvasGroup.h"

namespace engine {

std::function<void(float)> CanvasScaler::applyMatch;

void CanvasScaler::onEnable() {
    if (applyMatch) applyMatch(matchWidthOrHeight);
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    matchWidthOrHeight = match;
    if (isActiveAndEnabled() && applyMatch) applyMatch(match);
    markDirty();
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup)
ENGINE_REGISTER_COMPONENT(engine::Canvas)
ENGINE_REGISTER_COMPONENT(engine::CanvasScaler)
ENGINE_REGISTER_COMPONENT(engine::RectMask)
