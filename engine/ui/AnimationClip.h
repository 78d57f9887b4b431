// An animation clip: a timeline of keys that set pictures, visibility and positions of objects,
// and of calls made at given times; and the timed sequence that plays one. AnimationPlayer plays
// the named clips of scene data (its header gives their JSON form); code may build clips too.
#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TapAction.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameClock;

// What one key sets on its track's object when the clip reaches `at`; unset parts are left alone.
struct AnimationKey {
    double at = 0.0;              // seconds from the clip's start
    std::optional<Sprite> sprite; // the picture of the object's Image
    std::optional<bool> active;   // shown or hidden
    std::optional<Vec2> position; // anchored position; moves in a straight line from the previous one
};

struct AnimationTrack {
    ObjectHandle object;
    bool nativeSize = false;        // each picture sizes the object's rectangle to its own size
    std::vector<AnimationKey> keys; // in time order
};

// A call made when the clip reaches `at` (a handler bound like a button's tap action).
struct AnimationEvent {
    double at = 0.0;
    TapAction action;
};

struct AnimationClip {
    std::string name;
    bool loop = false;         // starts over at `length`, for as long as it plays
    bool playOnEnable = false; // the clip a player starts whenever it is enabled
    double length = 0.0;       // seconds
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order
};

// Plays `clip` from its start on the game clock: what is due at 0 at once, then once a frame what
// fell due since the last frame (keys of all tracks first, then events, each in time order), and
// positions between two keys along the way. A clip that does not loop ends once `length` is
// reached; a loop of no length starts over once a frame. Objects destroyed meanwhile are skipped.
// After each event `stillPlaying` (if given) is asked: once it says no (the event stopped the
// clip, played another, or took the clip's owner away) nothing more of the clip is touched.
// `clip` must outlive the sequence: let the clip's owner own the sequence.
Sequence playClip(const AnimationClip& clip, const GameClock& clock, std::function<bool()> stillPlaying = {});

} // namespace engine
