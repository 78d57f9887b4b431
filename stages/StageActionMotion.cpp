#include "stages/StageActionMotion.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace {

constexpr float STRETCH = 1.06f;
constexpr double SPRING_SECONDS = 0.2;

} // namespace

void setSprite(const engine::ObjectHandle& object, const engine::Sprite& sprite) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setSprite(sprite);
}

void setSpriteWithSpring(const engine::ObjectHandle& object, const engine::Sprite& sprite) {
    setSprite(object, sprite);
    if (!object) return;
    engine::RectTransform& transform = object->transform();
    const engine::Vec2 scale = transform.localScale();
    transform.setLocalScale({scale.x * STRETCH, scale.y});
    engine::tweenScale(*object.get(), scale, SPRING_SECONDS, {}, engine::Ease::OutBack);
}
