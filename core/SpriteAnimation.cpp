#include "core/SpriteAnimation.h"

#include "engine/Engine.h"

void SpriteAnimation::awake() {
    if (destroyOnFinished) onFinished.push_back([this] { engine::destroy(gameObject()); });
}

void SpriteAnimation::onEnable() {
    if (playOnEnable) play();
}

void SpriteAnimation::play() {
    engine::startSequence(*this, StartAnimation());
}

double SpriteAnimation::intervalBefore(int picture) const {
    const auto index = static_cast<size_t>(picture);
    return index < intervals.size() ? intervals[index] : 0.0;
}

void SpriteAnimation::showPicture(int picture) {
    if (!animTargetImage) return;
    animTargetImage->setSprite(clip[static_cast<size_t>(picture)]);
    animTargetImage->setNativeSize();
}

engine::Sequence SpriteAnimation::StartAnimation() {
    isInited = true;
    currentClip = 0;
    const int pictures = static_cast<int>(clip.size());
    if (pictures > 0) {
        co_await engine::wait(intervalBefore(0));
        for (;;) {
            showPicture(currentClip);
            ++currentClip;
            if (currentClip < pictures) {
                co_await engine::wait(intervalBefore(currentClip));
                continue;
            }
            if (!isLoop) break;
            // Starting over waits like the first pass: the last picture stays up for the first
            // picture's interval instead of being replaced at once (and a one-picture loop can't spin).
            currentClip = 0;
            co_await engine::wait(intervalBefore(0));
        }
    }
    for (size_t i = 0; i < onFinished.size(); ++i)
        onFinished[i]();
}

engine::Sequence SpriteAnimation::resetMain(float f_time) {
    co_await engine::wait(f_time);
    co_await engine::nextFrame();
}

ENGINE_REGISTER_COMPONENT(SpriteAnimation)
