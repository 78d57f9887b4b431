#include "core/SpritePop.h"

namespace {

const engine::Sprite* pictureOf(engine::GameObject& object) {
    auto* image = object.getComponent<engine::Image>();
    return image ? &image->getSprite() : nullptr;
}

} // namespace

void SpritePop::awake() {
    rest_ = gameObject().transform().localScale();
}

void SpritePop::onEnable() {
    if (onShow) popNow();
}

void SpritePop::start() {
    if (const engine::Sprite* picture = pictureOf(gameObject())) shown_ = *picture;
}

void SpritePop::update() {
    const engine::Sprite* picture = pictureOf(gameObject());
    if (!picture || *picture == shown_) return;
    shown_ = *picture;
    popNow();
}

void SpritePop::popNow() {
    // from the resting scale, not the current one: a change mid-pop must not leave it enlarged
    settle_.cancel();
    gameObject().transform().setLocalScale({rest_.x * pop, rest_.y * pop});
    settle_ = engine::tweenScale(gameObject(), rest_, seconds);
}

ENGINE_REGISTER_COMPONENT(SpritePop)
