#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"

namespace engine {

std::function<Vec2(const Sprite&)> Image::pictureSize;

void Image::awake() {
    if (nativeSize) setNativeSize();
}

void Image::setNativeSize() {
    if (sprite_.empty() || !pictureSize) return;
    const Vec2 size = pictureSize(sprite_);
    if (size.x > 0 && size.y > 0) transform().setSize(size);
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Image)
