// Shows a picture stretched over the object's rectangle, tinted by its colour.
#pragma once

#include "engine/ui/Graphic.h"

#include <functional>

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    bool nativeSize = false; // size the rectangle to the picture when the scene loads

    static void describe(TypeBuilder<Image>& t) {
        Graphic::describe(t);
        t.field("sprite", &Image::getSprite, &Image::setSprite)
            .field("nativeSize", &Image::nativeSize)
            .field("preserveAspect", &Image::getPreserveAspect, &Image::setPreserveAspect);
    }

    void awake() override;
    // Empty: a plain colour rectangle (veils, tap blockers).
    const Sprite& getSprite() const { return sprite_; }
    // A ChangeMotion beside it is told first, so that the change can move.
    void setSprite(Sprite picture);
    // Fits the picture inside the rectangle at its own proportions instead of stretching it.
    bool getPreserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { setDrawn(preserveAspect_, preserve); }
    // Sizes the rectangle to the picture's own size in pixels (canvas units).
    void setNativeSize();

    // How the engine tells pictures' sizes; set once by the engine (null: sizes unknown).
    static std::function<Vec2(const Sprite&)> pictureSize;

private:
    Sprite sprite_;
    bool preserveAspect_ = false;
};

} // namespace engine
