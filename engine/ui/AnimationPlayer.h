// Plays named animation clips from scene data on its object and the objects under it: picture
// frames, showing, hiding and moving child objects, and calls to handlers at given times. A clip
// marked playOnEnable starts whenever the player is enabled (switching the component on, or
// showing its object); disabling it stops the clip. Code and buttons start a clip by name.
//
// In a scene file, on the component:
//   {"type": "AnimationPlayer", "enabled": false,
//    "clips": [ CLIP, ... ]}
// A CLIP:    {"name": "open",          unique within the player
//             "loop": false,           start over at the end, until stopped (default false)
//             "playOnEnable": false,   play it whenever the player is enabled; one clip at most
//             "length": 1.2,           seconds (default: the time of its last key or event);
//                                      a loop needs a length above 0
//             "tracks": [ TRACK, ... ],
//             "events": [ EVENT, ... ]}
// A TRACK:   {"path": "Lid",           the object it animates, a path of names from the player's
//                                      object ("Box/Lid"); "" or no path: the player's object
//             "nativeSize": false,     pictures size the object's rectangle to their own size
//             "keys": [ KEY, ... ]}    in time order
// A KEY:     {"at": 0.5,               seconds from the clip's start
//             "sprite": "anim/lid2",   the picture of the object's Image (it must have one)
//             "active": true,          show or hide the object
//             "pos": [0, 120]}         its anchored position, as "rect.pos"; between two keys
//                                      with "pos" the object moves in a straight line
//            A key sets at least one of sprite, active and pos; the rest it leaves alone.
// An EVENT:  {"at": 1.2, "call": "Stage14Action.onAnimEnd", "arg": ..., "target": path}
//            a handler bound as a button's tap action is ("arg" and "target" as there); events
//            are in time order, and run after the keys of the same frame.
// Loading is strict: an unknown key, a track path with no object, a picture that does not exist,
// keys out of order or an unknown handler is a load error naming the file, the object and the
// clip.
#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/AnimationClip.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The "clips" field of a player (the format above).
void parseField(const Json& j, std::vector<AnimationClip>& out, FieldContext& ctx);

class AnimationPlayer : public Component {
    ENGINE_COMPONENT(AnimationPlayer)
public:
    std::vector<AnimationClip> clips; // a playing clip is read in place: change the list only when stopped

    static void describe(TypeBuilder<AnimationPlayer>& t) {
        t.field("clips", &AnimationPlayer::clips);
        t.handler("play", &AnimationPlayer::play).handler("stop", &AnimationPlayer::stop);
    }

    // ---- playing; a button binds {"call": "AnimationPlayer.play", "arg": "open", "target": path} ----
    // Plays the named clip from its start, in place of the one playing (the same one starts over).
    // A player that is not active and enabled plays nothing; an unknown name warns, naming the
    // object, and leaves what plays alone.
    void play(const std::string& clipName);
    // Stops the clip where it is: the objects keep what it set last.
    void stop();
    bool isPlaying() const { return playing_.isRunning(); }
    // The clip playing, or the one that played last; empty before any.
    const std::string& clipName() const { return clipName_; }
    const AnimationClip* findClip(std::string_view name) const;

    void onEnable() override;
    void onDisable() override;

private:
    SequenceHandle playing_;
    std::uint64_t generation_ = 0; // counts plays and stops; a clip plays on while it is current
    std::string clipName_;
};

} // namespace engine
