// How an object's picture moves when it changes, appears or goes: a door swings, a drawer slides,
// a lifted pot rises, a found thing pops in. It sits beside the object's Image and plays by
// itself whenever the picture is swapped or the object is shown or hidden; it only draws. The
// object's picture, place, size, activity and taps are what the game set, at once, all through
// the motion, and when the motion ends the object is drawn exactly as it rests.
//
// In a scene file, beside the Image:
//   {"type": "ChangeMotion",
//    "kind": "swing",     swing | slide | rise | pop | fade | drop
//    "seconds": 0.35,     how long one whole change takes (default 0.35)
//    "side": "left",      swing: the hinge (left | right | top | bottom, or both for a pair of
//                         doors, each half on its outer edge; default left)
//    "by": [0, 60]}       slide, rise, drop: the way the picture travels, canvas units (y up);
//                         by default a fifth of its size up (rise), down (drop) or left (slide)
//
// What each kind draws (the old picture goes as the new one comes):
//   swing  the old picture folds onto the hinge over the new one; shown, it unfolds from the
//          hinge; hidden, it folds away. The leaf is drawn over what comes and goes inside the
//          object too (the objects after it under the same parent, with their centres within
//          its rectangle, that are moving in or out themselves), so a thing found in a cupboard
//          comes into view behind the door as it opens, and goes behind it as it shuts. What
//          stays (a poster hung in front, someone standing there) stays in front of the leaf
//          while the door shuts or appears
//   slide, rise, drop   the new picture travels `by` into place; hidden, it travels on and fades
//   pop    the new picture springs up from small; hidden, it shrinks away
//   fade   a cross-fade; shown or hidden, a fade
// A change back to the picture it had before its first change (the door closing again) plays the
// change away from it backwards; one between two other pictures (the open door now shows the boss)
// cross-fades, except with pop; and one that comes while the opposite change is moving turns it
// round where it is. Changes made while the scene starts up, or while the object is not seen, do
// not move.
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TweenManager.h"

#include <optional>
#include <vector>

namespace engine {

enum class MotionKind : std::uint8_t { Swing, Slide, Rise, Pop, Fade, Drop };
enum class HingeSide : std::uint8_t { Left, Right, Top, Bottom, Both }; // Both: double doors

void parseField(const Json& j, MotionKind& out, FieldContext& ctx);
void parseField(const Json& j, HingeSide& out, FieldContext& ctx);

// One picture as the motion draws it, relative to how it rests: moved by `offset` (own units),
// scaled by `scale` about the point `anchor` (fractions of its rectangle, 0,0 bottom left) and
// faded by `alpha`.
struct MotionLayer {
    Sprite sprite;
    Vec2 size; // the rectangle it is drawn in (the one it had when it was showing)
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    Vec2 anchor{0.5f, 0.5f};
    float alpha = 1.0f;
    Rect part{{0, 0}, {1, 1}}; // the part of the picture drawn (fractions of its rectangle), posed alike
    bool leaf = false;         // a swinging leaf: drawn over what lies inside the object, not at its place
};

class ChangeMotion : public Component {
    ENGINE_COMPONENT(ChangeMotion)
public:
    MotionKind kind = MotionKind::Fade;
    float seconds = 0.35f;
    HingeSide side = HingeSide::Left;
    Vec2 by{0, 0}; // {0, 0}: the kind's own way

    static void describe(TypeBuilder<ChangeMotion>& t) {
        t.field("kind", &ChangeMotion::kind)
            .field("seconds", &ChangeMotion::seconds)
            .field("side", &ChangeMotion::side)
            .field("by", &ChangeMotion::by);
    }

    // The object's Image tells it of a new picture before it takes it.
    void pictureChanging(const Sprite& current, const Sprite& next);

    // What the drawer draws in place of the picture, back to front; empty while nothing moves.
    std::vector<MotionLayer> layers() const;
    bool isMoving() const { return phase_ != Phase::Rest; }
    // A swing whose leaf ends folded away: the door opens (hidden, or its picture changed away
    // from the one it had first), rather than shutting or appearing.
    bool isOpening() const;
    // Hidden, but still drawn on its way out (never tapped).
    bool isLeaving() const { return phase_ == Phase::Leave; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    enum class Phase : std::uint8_t { Rest, Change, Enter, Leave };

    // A change, entry or leaving may move: the scene runs and the object can be seen.
    bool mayMove() const;
    Vec2 travel() const;
    // Runs progress_ to `target` at the motion's pace, then rests.
    void runTo(float target);
    void rest();

    Phase phase_ = Phase::Rest;
    Sprite from_, to_; // a change draws from_ → to_ at progress_; entering or leaving, to_ alone
    Vec2 leftSize_;    // the rectangle of the picture being left (the other one is the object's)
    float progress_ = 0.0f;
    float target_ = 0.0f;        // where progress_ runs to
    std::optional<Sprite> home_; // the first picture the object showed
    TweenHandle tween_;
};

} // namespace engine
