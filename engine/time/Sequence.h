// Timed sequences: coroutines that read top to bottom like the game's own description of them,
// `co_await wait(1.8); playSE("s_ani1"); co_await wait(0.8); showGameOver(2);`. A Sequence is
// inert until a Scheduler starts it for an owner, or another sequence awaits it as one of its steps.
#pragma once

#include "engine/time/Coroutine.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class GameClock;
struct SequenceStep;

// What a suspended sequence is waiting for. The outermost sequence keeps it for the scheduler.
struct SequenceWait {
    enum class Kind : std::uint8_t { Nothing, Seconds, NextFrame, EndOfFrame, Until };

    Kind kind = Kind::Nothing;
    std::uint64_t frame = 0; // the frame it suspended on: nothing resumes on that same frame
    double dueTime = 0.0;    // game time (Seconds)
    const std::function<bool()>* condition = nullptr; // held by the awaiting frame (Until)
};

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // At its end a step hands control straight back to the sequence that awaited it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // Logs and ends the whole sequence, steps and all; the game goes on.
        void unhandled_exception() noexcept;

        // Records on the outermost sequence what it now waits for (called by the awaitables).
        void suspendOn(SequenceWait::Kind kind, double seconds,
                       const std::function<bool()>* condition) noexcept;

        promise_type* root = this; // the outermost sequence; itself unless this runs as a step
        Handle parent;             // the sequence awaiting this one as a step, if any
        // Meaningful on the root only:
        Handle current; // the innermost running step, the one to resume
        SequenceWait wait;
        const GameClock* clock = nullptr;
        bool failed = false;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Awaiting a sequence runs it as a step of the awaiting one: to its end, with the same owner.
    SequenceStep operator co_await() && noexcept;

private:
    friend class Scheduler;
    friend struct SequenceStep;

    explicit Sequence(Handle handle) : handle_(handle) {}
    // Hands the coroutine over to the scheduler, which runs and frees it from then on.
    Handle release() noexcept { return std::exchange(handle_, {}); }

    Handle handle_;
};

struct SequenceStep {
    Sequence step;

    bool await_ready() const noexcept { return !step.handle_ || step.handle_.done(); }
    Sequence::Handle await_suspend(Sequence::Handle awaiting) noexcept;
    void await_resume() const noexcept {}
};

inline SequenceStep Sequence::operator co_await() && noexcept {
    return {std::move(*this)};
}

// The awaitable behind wait, nextFrame, endOfFrame and waitUntil.
struct SequenceAwait {
    SequenceWait::Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle awaiting) const noexcept {
        awaiting.promise().suspendOn(kind, seconds, &condition);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at least `seconds` past the frame it was called on
// (with 1/60 s frames, wait(1.0) called on frame 0 resumes on frame 60); wait(0) on the next frame.
inline SequenceAwait wait(double seconds) {
    return {SequenceWait::Kind::Seconds, seconds, {}};
}
// Resumes on the next frame.
inline SequenceAwait nextFrame() {
    return {SequenceWait::Kind::NextFrame, 0.0, {}};
}
// Resumes in the end-of-frame phase of the current frame, after drawing (of the next frame when
// called from that phase).
inline SequenceAwait endOfFrame() {
    return {SequenceWait::Kind::EndOfFrame, 0.0, {}};
}
// Checks `condition` once a frame from the next frame on, and resumes on the first frame it holds.
inline SequenceAwait waitUntil(std::function<bool()> condition) {
    return {SequenceWait::Kind::Until, 0.0, std::move(condition)};
}

} // namespace engine
