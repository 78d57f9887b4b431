// The game clock: scaled game time, the current frame's step, and the unscaled real time behind it.
#pragma once

#include <cstdint>

namespace engine {

class GameClock {
public:
    // Headless runs step by exactly this much each frame, so that runs repeat to the frame.
    static constexpr double FIXED_STEP = 1.0 / 60.0;
    // A window steps by the real frame time, capped so that a stall (a breakpoint, the app coming
    // back from the background) does not jump every wait and tween forward at once.
    static constexpr double MAX_STEP = 0.1;
    // Summed frame steps land a hair either side of a whole number of seconds. Anything timed on
    // this clock is due this much early, far below a frame, so that wait(1.0) at 1/60 s per frame
    // always ends on frame 60.
    static constexpr double DUE_TOLERANCE = 1e-6;

    // Starts a new frame that lasted realSeconds (limited to 0 … longestStep). The frame after a
    // sleep that nothing was timed across may take the whole sleep.
    void advance(double realSeconds, double longestStep = MAX_STEP);

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Frames started so far; 0 before the first advance.
    std::uint64_t frameCount() const { return frameCount_; }

    double timeScale() const { return timeScale_; }
    // 0 pauses game time; a negative or NaN scale counts as 0. Takes effect from the next advance.
    void setTimeScale(double scale);

private:
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    std::uint64_t frameCount_ = 0;
};

} // namespace engine
