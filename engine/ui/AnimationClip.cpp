#include "engine/ui/AnimationClip.h"

#include "engine/time/GameClock.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keys are due a hair early, as waits are, so that summed frame steps reach a key on its frame.
bool dueBy(double at, double time) {
    return at <= time + GameClock::DUE_TOLERANCE;
}

void setKey(GameObject& object, const AnimationKey& key, bool nativeSize) {
    if (key.sprite)
        if (auto* image = object.getComponent<Image>()) {
            image->setSprite(*key.sprite);
            if (nativeSize) image->setNativeSize();
        }
    if (key.position) object.transform().setAnchoredPosition(*key.position);
    if (key.active) object.setActive(*key.active);
}

// Sets what fell due in (after, upTo], and places the object between the two position keys
// around upTo (before the first one it stays where it is).
void advanceTrack(const AnimationTrack& track, double after, double upTo) {
    GameObject* object = track.object.get();
    if (!object) return;
    const AnimationKey* lastPosition = nullptr; // the last position key due by upTo
    const AnimationKey* nextPosition = nullptr; // the first one after it
    for (const AnimationKey& key : track.keys) {
        if (!dueBy(key.at, upTo)) {
            if (key.position && !nextPosition) nextPosition = &key;
            continue;
        }
        if (key.position) lastPosition = &key;
        if (!dueBy(key.at, after)) setKey(*object, key, track.nativeSize);
    }
    if (lastPosition && nextPosition) {
        const double span = nextPosition->at - lastPosition->at;
        const auto f = static_cast<float>(std::clamp((upTo - lastPosition->at) / span, 0.0, 1.0));
        object->transform().setAnchoredPosition(*lastPosition->position +
                                                (*nextPosition->position - *lastPosition->position) * f);
    }
}

// Applies (after, upTo] of the clip; false once an event said to stop.
bool advance(const AnimationClip& clip, double after, double upTo,
             const std::function<bool()>& stillPlaying) {
    for (const AnimationTrack& track : clip.tracks)
        advanceTrack(track, after, upTo);
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationEvent& event = clip.events[i];
        if (dueBy(event.at, after) || !dueBy(event.at, upTo)) continue;
        if (event.action.call) event.action.call();
        if (stillPlaying && !stillPlaying()) return false; // the clip may be gone with its owner
    }
    return true;
}

} // namespace

Sequence playClip(const AnimationClip& clip, const GameClock& clock, std::function<bool()> stillPlaying) {
    const double length = clip.length;
    double start = clock.time();
    double done = -1.0; // what is due by this time of the pass has been applied
    for (;;) {
        const double t = clock.time() - start;
        if (!dueBy(length, t)) {
            if (!advance(clip, done, t, stillPlaying)) co_return;
            done = t;
            co_await nextFrame();
            continue;
        }
        if (!advance(clip, done, length, stillPlaying) || !clip.loop) co_return;
        // the next pass starts where this one ended; passes a long frame skipped over are dropped
        start += length > 0 ? std::floor((t + GameClock::DUE_TOLERANCE) / length) * length : t;
        done = -1.0;
        if (length <= 0) co_await nextFrame();
    }
}

} // namespace engine
