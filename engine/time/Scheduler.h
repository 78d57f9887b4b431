// Runs timed sequences and delayed calls for their owners, on the game clock.
//
// The frame, in this order (the app's frame function is the contract):
//   1. input: pointer, keyboard and platform events go to their handlers
//   2. per-frame updates of components and services
//   3. scheduler.runFrame()      sequences due this frame resume, delayed calls that are due run
//   4. tweens.update()           every running tween takes one step
//   5. deferred destruction      objects destroyed during the frame go, with their lifetimes
//   6. draw
//   7. scheduler.runEndOfFrame() sequences that awaited endOfFrame() resume
// The clock advances once, before step 1.
//
// A sequence started with start() runs at once, up to its first wait, and from then on only in
// runFrame or runEndOfFrame: never twice in one phase, never on the frame it last waited on
// (except endOfFrame). A sequence started while a phase runs waits like any other. When an owner's
// lifetime ends, its sequences and delayed calls are destroyed without running again; a stopped
// or finished sequence's coroutine is freed once no sequence code is running (at the latest at the
// end of the phase), so a sequence may stop itself: it runs on to its next wait and ends there.
#pragma once

#include "engine/time/GameClock.h"
#include "engine/time/Owner.h"
#include "engine/time/Sequence.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Scheduler;

// Refers to one started sequence or delayed call; empty when nothing was started. Must not
// outlive its scheduler.
class SequenceHandle {
public:
    SequenceHandle() = default;

    // Ends it without running it again; nothing when it already ended.
    void stop();
    // False once it finished, was stopped, or its owner is gone.
    bool isRunning() const;

private:
    friend class Scheduler;
    SequenceHandle(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}

    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

class Scheduler {
public:
    explicit Scheduler(const GameClock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `sequence` at once up to its first wait. An owner that is already gone starts nothing.
    SequenceHandle start(Owner owner, Sequence sequence);
    // Calls `call` once on the first frame at least `seconds` of game time from now (as wait()).
    SequenceHandle delayCall(Owner owner, double seconds, std::function<void()> call);
    void stopAll(const Owner& owner);

    void runFrame();
    void runEndOfFrame();

    // Sequences and delayed calls still running; the frame loop draws while there are any.
    std::size_t runningCount() const;
    // The game time at which the next one is due: now while any waits for a frame, the end of
    // frame or a condition; infinity while none runs.
    double nextDueTime() const;

private:
    friend class SequenceHandle;

    enum class Phase : std::uint8_t { Frame, EndOfFrame };

    struct Entry {
        std::uint64_t id;
        Owner owner;
        Sequence::Handle root;
        bool ended;
    };

    void runPhase(Phase phase);
    bool isDue(const SequenceWait& wait, Phase phase) const;
    // Marks an entry whose owner is gone as ended; true when it may still run.
    bool keepsRunning(Entry& entry);
    void resume(std::size_t index);
    void end(Entry& entry);
    void stop(std::uint64_t id);
    bool isRunning(std::uint64_t id) const;
    Entry* find(std::uint64_t id);
    const Entry* find(std::uint64_t id) const;
    // Frees ended sequences, unless sequence code is running further up the stack.
    void sweep();

    const GameClock& clock_;
    std::vector<Entry> entries_; // in start order, so ids are sorted
    std::vector<Sequence::Handle> ending_;
    std::uint64_t lastId_ = 0;
    std::size_t endedCount_ = 0;
    int busy_ = 0; // depth of sequence code and sweeps on the stack
};

} // namespace engine
