// Tweens: a value or a 2D vector moved from one end to the other over game time, handed to a
// per-step callback (a setter of a position, a rotation, an opacity …), with a completion callback.
//
// Callbacks may cancel any tween, their own included, and start new ones: a tween started
// during update() takes its first step on the next frame, as does one started anywhere else.
// A tween's progress is therefore the game time since the frame it started on, the same measure
// wait() uses. A tween ends silently, without another step, when it is cancelled or its owner's
// lifetime ends; only a tween that reaches its end calls onComplete, once, after a last step that
// sets the end value exactly.
//
// Every tween function returns a TweenHandle; keep it to cancel that one tween later.
#pragma once

#include "engine/core/Vec2.h"
#include "engine/time/Ease.h"
#include "engine/time/GameClock.h"
#include "engine/time/Owner.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class TweenManager;

// Refers to one started tween; empty when nothing was started. Must not outlive its manager.
class TweenHandle {
public:
    TweenHandle() = default;

    // Ends it where it is, without another step and without its completion callback. Nothing
    // when it has already ended: finished, cancelled, or its owner gone.
    void cancel();
    // False once it finished, was cancelled, or its owner is gone.
    bool isActive() const;

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}

    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0; // never reused, so a handle outlives its tween harmlessly
};

enum class LoopMode : std::uint8_t { Once, PingPong };

struct Loop {
    static constexpr int FOREVER = 0;

    LoopMode mode = LoopMode::Once;
    // PingPong: there and back counts as one; FOREVER (or less) runs until cancelled. A ping-pong
    // ends where it started: its last step sets `from`.
    int roundTrips = 1;

    static constexpr Loop once() { return {}; }
    static constexpr Loop pingPong(int roundTrips = FOREVER) { return {LoopMode::PingPong, roundTrips}; }
};

class TweenManager {
public:
    explicit TweenManager(const GameClock& clock) : clock_(clock) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Either callback may be empty. A duration of 0 or less makes the next frame the last step.
    // Returns an empty handle, starting nothing, when the owner is already gone.
    TweenHandle tweenValue(Owner owner, float from, float to, double duration,
                           std::function<void(float)> onStep, std::function<void()> onComplete = {},
                           Ease ease = Ease::Linear, Loop loop = {});
    TweenHandle tweenVec2(Owner owner, Vec2 from, Vec2 to, double duration, std::function<void(Vec2)> onStep,
                          std::function<void()> onComplete = {}, Ease ease = Ease::Linear, Loop loop = {});

    void cancelAll(const Owner& owner);
    void cancelAll();

    std::size_t activeCount() const;

    // Steps every running tween by the clock's deltaTime; once a frame.
    void update();

private:
    friend class TweenHandle;
    using TweenId = std::uint64_t; // 0 is never a tween

    struct Tween {
        TweenId id;
        Owner owner;
        std::uint64_t startFrame;
        double duration;
        double elapsed;
        Ease ease;
        Loop loop;
        std::function<void(float)> onProgress; // eased progress: 0 at `from`, 1 at `to`
        std::function<void()> onComplete;
        bool ended;
    };
    struct Step {
        float progress;
        bool last;
    };

    TweenHandle add(Owner owner, double duration, Ease ease, Loop loop, std::function<void(float)> onProgress,
                    std::function<void()> onComplete);
    void cancel(TweenId id);
    bool isActive(TweenId id) const;
    static Step stepOf(const Tween& tween);
    void advance(Tween& tween);
    void end(Tween& tween);
    bool isLive(const Tween& tween) const { return !tween.ended && !tween.owner.expired(); }
    const Tween* find(TweenId id) const;
    Tween* find(TweenId id);
    // Drops ended tweens and takes in the ones added meanwhile; only while busy_ is set by the caller.
    void settle();
    void settleIfIdle();

    const GameClock& clock_;
    std::vector<Tween> tweens_; // by id, which is start order
    std::vector<Tween> added_;  // started while busy_; they join tweens_ in settle()
    std::vector<Tween> released_;
    TweenId lastId_ = 0;
    std::size_t endedCount_ = 0;
    bool busy_ = false; // inside update() or settle(): tweens_ must not grow
};

} // namespace engine
