#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

Sequence callAfter(double seconds, std::function<void()> call) {
    co_await wait(seconds);
    if (call) call();
}

} // namespace

void SequenceHandle::stop() {
    if (scheduler_) scheduler_->stop(id_);
}

bool SequenceHandle::isRunning() const {
    return scheduler_ && scheduler_->isRunning(id_);
}

Scheduler::~Scheduler() {
    // Destructors of coroutine locals may start or stop other sequences; free until none is left.
    while (!entries_.empty()) {
        for (Entry& entry : entries_)
            end(entry);
        sweep();
    }
}

SequenceHandle Scheduler::start(Owner owner, Sequence sequence) {
    if (owner.expired() || !sequence) return {};
    Sequence::Handle root = sequence.release();
    root.promise().clock = &clock_;
    root.promise().current = root;
    const std::uint64_t id = ++lastId_;
    entries_.push_back({id, std::move(owner), root, false});
    ++busy_;
    root.resume();
    --busy_;
    // Only a sweep removes entries, and none ran while the sequence did: the entry is still there.
    if (root.done() || root.promise().failed) end(*find(id));
    sweep();
    return {this, id};
}

SequenceHandle Scheduler::delayCall(Owner owner, double seconds, std::function<void()> call) {
    return start(std::move(owner), callAfter(seconds, std::move(call)));
}

void Scheduler::stopAll(const Owner& owner) {
    for (Entry& entry : entries_) {
        if (sameOwner(entry.owner, owner)) end(entry);
    }
    sweep();
}

void Scheduler::runFrame() {
    runPhase(Phase::Frame);
}

void Scheduler::runEndOfFrame() {
    runPhase(Phase::EndOfFrame);
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return !entry.ended && !entry.owner.expired();
    }));
}

double Scheduler::nextDueTime() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& entry : entries_) {
        if (entry.ended || entry.owner.expired()) continue;
        const SequenceWait& wait = entry.root.promise().wait;
        due = std::min(due, wait.kind == SequenceWait::Kind::Seconds ? wait.dueTime : clock_.time());
    }
    return due;
}

void Scheduler::runPhase(Phase phase) {
    ++busy_;
    // Sequences started during the phase are appended past `count` and wait for the next one.
    // Entries are reached by index because any sequence code may grow the vector.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!keepsRunning(entries_[i]) || !isDue(entries_[i].root.promise().wait, phase)) continue;
        // A wait condition is game code too: it may have stopped this sequence or ended its owner.
        if (keepsRunning(entries_[i])) resume(i);
    }
    --busy_;
    sweep();
}

bool Scheduler::isDue(const SequenceWait& wait, Phase phase) const {
    using Kind = SequenceWait::Kind;
    if (wait.kind == Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    if (phase != Phase::Frame || wait.frame >= clock_.frameCount()) return false;
    switch (wait.kind) {
    case Kind::Seconds:
        return clock_.time() + GameClock::DUE_TOLERANCE >= wait.dueTime;
    case Kind::NextFrame:
        return true;
    case Kind::Until:
        return (*wait.condition)();
    case Kind::EndOfFrame:
    case Kind::Nothing:
        break;
    }
    return false;
}

bool Scheduler::keepsRunning(Entry& entry) {
    if (!entry.ended && entry.owner.expired()) end(entry);
    return !entry.ended;
}

void Scheduler::resume(std::size_t index) {
    const Sequence::Handle root = entries_[index].root;
    Sequence::promise_type& state = root.promise();
    state.wait = {}; // the awaiter that the wait pointed into ends with this resumption
    state.current.resume();
    if (root.done() || state.failed) end(entries_[index]);
}

void Scheduler::end(Entry& entry) {
    if (entry.ended) return;
    entry.ended = true;
    ++endedCount_;
}

void Scheduler::stop(std::uint64_t id) {
    if (Entry* entry = find(id)) end(*entry);
    sweep();
}

bool Scheduler::isRunning(std::uint64_t id) const {
    const Entry* entry = find(id);
    return entry && !entry->ended && !entry->owner.expired();
}

Scheduler::Entry* Scheduler::find(std::uint64_t id) {
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

const Scheduler::Entry* Scheduler::find(std::uint64_t id) const {
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

void Scheduler::sweep() {
    if (busy_ > 0) return;
    while (endedCount_ > 0) {
        ++busy_;
        // Unlink first, destroy after: destroying runs the coroutines' local destructors, which
        // may call back in and must find the list whole.
        std::size_t kept = 0;
        for (Entry& entry : entries_) {
            if (entry.ended) {
                ending_.push_back(entry.root);
            } else {
                if (&entries_[kept] != &entry) entries_[kept] = std::move(entry);
                ++kept;
            }
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        endedCount_ = 0;
        for (Sequence::Handle root : ending_)
            root.destroy();
        ending_.clear();
        --busy_;
    }
}

} // namespace engine
