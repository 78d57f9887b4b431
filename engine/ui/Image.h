// Shows a picture stretched over the object's rectangle, tinted by its colour.
#pragma once

#include "engine/ui/Graphic.h"

#include <functional>

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    Sprite sprite;             // empty: a plain colour rectangle (veils, tap blockers)
    bool nativeSize = false;   // size the rectangle to the picture when the scene loads
    bool preserveAspect = false;

    static void describe(TypeBuilder<Image>& t) {
        Graphic::describe(t);
        t.field("sprite", &Image::sprite).field("nativeSize", &Image::nativeSize).field("preserveAspect",
                                                                                        &Image::preserveAspect);
    }

    void awake() override;
    const Sprite& getSprite() const { return sprite; }
    void setSprite(Sprite picture);
    // Sizes the rectangle to the picture's own size in pixels (canvas units).
    void setNativeSize();

    // How the engine tells pictures' sizes; set once by the engine (null: sizes unknown).
    static std::function<Vec2(const Sprite&)> pictureSize;
};

} // namespace engine
