#include "core/SpriteAnimation.h"

#include "engine/Engine.h"

void SpriteAnimation::awake() {
    if (destroyOnFinished) onFinished.push_back([this] { engine::destroy(gameObject()); });
    // picture i shows once the intervals up to its own have passed; currentClip then counts it
    engine::AnimationTrack track;
    track.nativeSize = true;
    if (animTargetImage) track.object = &animTargetImage->gameObject();
    const int pictures = static_cast<int>(clip.size());
    double at = 0.0;
    for (int i = 0; i < pictures; ++i) {
        const auto index = static_cast<size_t>(i);
        at += index < intervals.size() ? intervals[index] : 0.0;
        track.keys.push_back({at, clip[index], {}, {}});
        const int next = i + 1 < pictures ? i + 1 : (isLoop ? 0 : pictures);
        pictures_.events.push_back({at, {"", "", [this, next] { currentClip = next; }}});
    }
    pictures_.tracks.push_back(std::move(track));
    pictures_.length = at;
    pictures_.loop = isLoop && pictures > 0;
}

void SpriteAnimation::play() {
    engine::startSequence(*this, StartAnimation());
}

engine::Sequence SpriteAnimation::StartAnimation() {
    isInited = true;
    currentClip = 0;
    co_await engine::playClip(pictures_, engine::Engine::current().clock());
    for (size_t i = 0; i < onFinished.size(); ++i)
        onFinished[i]();
}

engine::Sequence SpriteAnimation::resetMain(float f_time) {
    co_await engine::wait(f_time);
    co_await engine::nextFrame();
}

ENGINE_REGISTER_COMPONENT(SpriteAnimation)
