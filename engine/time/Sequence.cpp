#include "engine/time/Sequence.h"

#include "engine/core/Log.h"
#include "engine/time/GameClock.h"

#include <exception>
#include <string>

namespace engine {

coro::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& done = finished.promise();
    if (!done.parent || done.root->failed) return coro::noop_coroutine();
    done.root->current = done.parent;
    return done.parent;
}

void Sequence::promise_type::unhandled_exception() noexcept {
    root->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("A timed sequence ended by an exception: ") + e.what());
    } catch (...) {
        log::error("A timed sequence ended by an exception");
    }
}

void Sequence::promise_type::suspendOn(SequenceWait::Kind kind, double seconds,
                                       const std::function<bool()>* condition) noexcept {
    root->wait = {kind, root->clock->frameCount(), root->clock->time() + seconds, condition};
}

Sequence::Handle SequenceStep::await_suspend(Sequence::Handle awaiting) noexcept {
    Sequence::promise_type& inner = step.handle_.promise();
    inner.root = awaiting.promise().root;
    inner.parent = awaiting;
    inner.root->current = step.handle_;
    return step.handle_;
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

} // namespace engine
