#include "core/SpritePop.h"

namespace {

const engine::Sprite* pictureOf(engine::GameObject& object) {
    auto* image = object.getComponent<engine::Image>();
    return image ? &image->getSprite() : nullptr;
}

} // namespace

void SpritePop::start() {
    if (const engine::Sprite* picture = pictureOf(gameObject())) shown_ = *picture;
    restScale_ = gameObject().transform().localScale();
}

void SpritePop::update() {
    const engine::Sprite* picture = pictureOf(gameObject());
    if (!picture || *picture == shown_) return;
    shown_ = *picture;
    settle_.cancel();
    gameObject().transform().setLocalScale({restScale_.x * pop, restScale_.y * pop});
    settle_ = engine::tweenScale(gameObject(), restScale_, seconds);
}

ENGINE_REGISTER_COMPONENT(SpritePop)
