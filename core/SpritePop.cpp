#include "core/SpritePop.h"

namespace {

const engine::Sprite* pictureOf(engine::GameObject& object) {
    auto* image = object.getComponent<engine::Image>();
    return image ? &image->getSprite() : nullptr;
}

} // namespace

void SpritePop::start() {
    if (const engine::Sprite* picture = pictureOf(gameObject())) shown_ = *picture;
}

void SpritePop::update() {
    const engine::Sprite* picture = pictureOf(gameObject());
    if (!picture || *picture == shown_) return;
    shown_ = *picture;
    engine::RectTransform& transform = gameObject().transform();
    const engine::Vec2 size = transform.localScale();
    transform.setLocalScale({size.x * pop, size.y * pop});
    engine::tweenScale(gameObject(), size, seconds);
}

ENGINE_REGISTER_COMPONENT(SpritePop)
