#include "engine/ui/CanvasGroup.h"

namespace engine {

std::function<void(float)> CanvasScaler::applyMatch;

void CanvasScaler::onEnable() {
    if (applyMatch) applyMatch(matchWidthOrHeight_);
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = match;
    // a scene still loading (perhaps in the background) must not rescale the screen shown now
    if (isActiveAndEnabled() && gameObject().isLive() && applyMatch) applyMatch(match);
    markDirty();
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup)
ENGINE_REGISTER_COMPONENT(engine::Canvas)
ENGINE_REGISTER_COMPONENT(engine::CanvasScaler)
ENGINE_REGISTER_COMPONENT(engine::RectMask)
