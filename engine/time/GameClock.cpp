#include "engine/time/GameClock.h"

#include <algorithm>

namespace engine {

void GameClock::advance(double realSeconds, double longestStep) {
    // Written so that a NaN step counts as no time rather than poisoning the clock.
    unscaledDeltaTime_ = realSeconds > 0.0 ? std::min(realSeconds, longestStep) : 0.0;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void GameClock::setTimeScale(double scale) {
    timeScale_ = scale > 0.0 ? scale : 0.0;
}

} // namespace engine
