#include "engine/time/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void TweenHandle::cancel() {
    if (manager_) manager_->cancel(id_);
}

bool TweenHandle::isActive() const {
    return manager_ && manager_->isActive(id_);
}

TweenHandle TweenManager::tweenValue(Owner owner, float from, float to, double duration,
                                     std::function<void(float)> onStep, std::function<void()> onComplete,
                                     Ease ease, Loop loop) {
    // std::lerp gives exactly `from` at 0 and `to` at 1, which the last step relies on.
    return add(
        std::move(owner), duration, ease, loop,
        [from, to, onStep = std::move(onStep)](float p) {
            if (onStep) onStep(std::lerp(from, to, p));
        },
        std::move(onComplete));
}

TweenHandle TweenManager::tweenVec2(Owner owner, Vec2 from, Vec2 to, double duration,
                                    std::function<void(Vec2)> onStep, std::function<void()> onComplete,
                                    Ease ease, Loop loop) {
    return add(
        std::move(owner), duration, ease, loop,
        [from, to, onStep = std::move(onStep)](float p) {
            if (onStep) onStep({std::lerp(from.x, to.x, p), std::lerp(from.y, to.y, p)});
        },
        std::move(onComplete));
}

TweenHandle TweenManager::add(Owner owner, double duration, Ease ease, Loop loop,
                              std::function<void(float)> onProgress, std::function<void()> onComplete) {
    if (owner.expired()) return {};
    const TweenId id = ++lastId_;
    (busy_ ? added_ : tweens_)
        .push_back({id, std::move(owner), clock_.frameCount(), duration, 0.0, ease, loop,
                    std::move(onProgress), std::move(onComplete), false});
    return {this, id};
}

void TweenManager::cancel(TweenId id) {
    if (Tween* tween = find(id)) end(*tween);
    settleIfIdle();
}

void TweenManager::cancelAll(const Owner& owner) {
    for (auto* list : {&tweens_, &added_}) {
        for (Tween& tween : *list) {
            if (sameOwner(tween.owner, owner)) end(tween);
        }
    }
    settleIfIdle();
}

void TweenManager::cancelAll() {
    for (auto* list : {&tweens_, &added_}) {
        for (Tween& tween : *list)
            end(tween);
    }
    settleIfIdle();
}

bool TweenManager::isActive(TweenId id) const {
    const Tween* tween = find(id);
    return tween && isLive(*tween);
}

std::size_t TweenManager::activeCount() const {
    const auto live = [this](const Tween& tween) { return isLive(tween); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(added_.begin(), added_.end(), live));
}

void TweenManager::update() {
    if (busy_) return; // called from a callback: this frame's step is already under way
    busy_ = true;
    // tweens_ does not grow while busy_, so the references stay valid through the callbacks.
    const std::uint64_t frame = clock_.frameCount();
    for (Tween& tween : tweens_) {
        if (tween.ended) continue;
        if (tween.owner.expired()) {
            end(tween);
        } else if (tween.startFrame != frame) {
            advance(tween);
        }
    }
    settle();
    busy_ = false;
}

TweenManager::Step TweenManager::stepOf(const Tween& tween) {
    const bool pingPong = tween.loop.mode == LoopMode::PingPong;
    const float endProgress = pingPong ? 0.0f : 1.0f;
    if (tween.duration <= 0.0) return {endProgress, true};
    const bool forever = pingPong && tween.loop.roundTrips <= Loop::FOREVER;
    const double legs = pingPong ? 2.0 * tween.loop.roundTrips : 1.0;
    if (!forever && tween.elapsed + GameClock::DUE_TOLERANCE >= legs * tween.duration)
        return {endProgress, true};
    const double legsDone = std::floor(tween.elapsed / tween.duration);
    const auto within = static_cast<float>(tween.elapsed / tween.duration - legsDone);
    const bool back = pingPong && std::fmod(legsDone, 2.0) != 0.0;
    return {ease(tween.ease, back ? 1.0f - within : within), false};
}

void TweenManager::advance(Tween& tween) {
    tween.elapsed += clock_.deltaTime();
    const Step step = stepOf(tween);
    tween.onProgress(step.progress);
    // The step may have cancelled this tween; then it ends without completing.
    if (!step.last || !isLive(tween)) return;
    end(tween);
    if (tween.onComplete) tween.onComplete();
}

void TweenManager::end(Tween& tween) {
    if (tween.ended) return;
    tween.ended = true;
    ++endedCount_;
}

const TweenManager::Tween* TweenManager::find(TweenId id) const {
    for (const auto* list : {&tweens_, &added_}) {
        const auto it =
            std::lower_bound(list->begin(), list->end(), id,
                             [](const Tween& tween, TweenId wanted) { return tween.id < wanted; });
        if (it != list->end() && it->id == id) return &*it;
    }
    return nullptr;
}

TweenManager::Tween* TweenManager::find(TweenId id) {
    return const_cast<Tween*>(std::as_const(*this).find(id));
}

void TweenManager::settle() {
    while (endedCount_ > 0 || !added_.empty()) {
        for (Tween& tween : added_)
            tweens_.push_back(std::move(tween));
        added_.clear();
        // Unlink first, release after: releasing runs the callbacks' destructors, which may call
        // back in and must find the lists whole.
        std::size_t kept = 0;
        for (Tween& tween : tweens_) {
            if (tween.ended) {
                released_.push_back(std::move(tween));
            } else {
                if (&tweens_[kept] != &tween) tweens_[kept] = std::move(tween);
                ++kept;
            }
        }
        tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
        endedCount_ = 0;
        released_.clear();
    }
}

void TweenManager::settleIfIdle() {
    if (busy_) return;
    busy_ = true;
    settle();
    busy_ = false;
}

} // namespace engine
