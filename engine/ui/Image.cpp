#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ChangeMotion.h"

namespace engine {

std::function<Vec2(const Sprite&)> Image::pictureSize;

void Image::awake() {
    if (nativeSize) setNativeSize();
}

void Image::setSprite(Sprite picture) {
    if (picture == sprite_) return;
    if (isActiveAndEnabled())
        if (auto* motion = gameObject().getComponent<ChangeMotion>(); motion && motion->enabled())
            motion->pictureChanging(sprite_, picture);
    sprite_ = std::move(picture);
    markDirty();
}

void Image::setNativeSize() {
    if (sprite_.empty() || !pictureSize) return;
    const Vec2 size = pictureSize(sprite_);
    if (size.x > 0 && size.y > 0) transform().setSize(size);
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Image)
