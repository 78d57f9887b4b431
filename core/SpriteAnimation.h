// Frame-by-frame picture animation: shows its pictures one after another in an image, at their
// own size. The pictures play as an engine animation clip built from the fields when it wakes.
#pragma once

#include "engine/time/Sequence.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

class SpriteAnimation : public engine::Component {
    ENGINE_COMPONENT(SpriteAnimation)
public:
    std::vector<engine::Sprite> clip; // pictures in order
    std::vector<float> intervals;     // seconds before each picture
    float interval = 0.0f;            // kept for scene data; the animation uses `intervals`
    bool isLoop = false;
    bool destroyOnFinished = false;
    engine::Image* animTargetImage = nullptr;

    bool isInited = false;
    int currentClip = 0;
    std::vector<std::function<void()>> onFinished; // run when a non-looping animation ends

    static void describe(engine::TypeBuilder<SpriteAnimation>& t) {
        t.field("clip", &SpriteAnimation::clip)
            .field("intervals", &SpriteAnimation::intervals)
            .field("interval", &SpriteAnimation::interval)
            .field("isLoop", &SpriteAnimation::isLoop)
            .field("destroyOnFinished", &SpriteAnimation::destroyOnFinished)
            .field("animTargetImage", &SpriteAnimation::animTargetImage);
        t.handler("StartAnimation", &SpriteAnimation::play);
    }

    void awake() override;
    // Plays the pictures; with isLoop it starts over until the object goes. A loop shows its last
    // picture for the first picture's interval before starting over, as every pass waits.
    engine::Sequence StartAnimation();
    // Waits f_time seconds and one more frame.
    engine::Sequence resetMain(float f_time);
    // Starts StartAnimation for this object (the scene's "SpriteAnimation.StartAnimation").
    void play();

private:
    engine::AnimationClip pictures_; // the fields as a clip
};
