#include "engine/core/Log.h"
#include "engine/time/GameClock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Counts destructions, to prove a coroutine's frame was freed.
struct Tracker {
    int* destroyed;
    ~Tracker() { ++*destroyed; }
};

// A clock, a scheduler and tweens, stepped one frame at a time in the documented frame order.
// Code run between beginFrame() and finishFrame() is in the input phase, like a tap handler.
class TimeTest : public ::testing::Test {
protected:
    void frame() {
        beginFrame();
        finishFrame();
    }
    void beginFrame() { clock.advance(GameClock::FIXED_STEP); }
    void finishFrame() {
        scheduler.runFrame();
        tweens.update();
        events.push_back("draw " + std::to_string(clock.frameCount()));
        scheduler.runEndOfFrame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }

    GameClock clock;
    Scheduler scheduler{clock};
    TweenManager tweens{clock};
    Lifetime owner = makeLifetime();
    Events events;
};

Sequence recordFrameAfter(double seconds, const GameClock& clock, std::uint64_t& resumedOn) {
    co_await wait(seconds);
    resumedOn = clock.frameCount();
}

Sequence trackedWait(double seconds, int& destroyed, bool& resumed) {
    Tracker tracker{&destroyed};
    co_await wait(seconds);
    resumed = true;
}

} // namespace

TEST(TimeClock, ScalesGameTimeAndCapsLongFrames) {
    GameClock clock;
    clock.setTimeScale(0.5);
    clock.advance(0.02);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.01);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 0.02);
    clock.advance(3.0); // a stall counts as one capped frame
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), GameClock::MAX_STEP);
    clock.advance(3.0, 1.1); // after a still screen's sleep, up to what it slept
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 1.1);
    clock.advance(-1.0);
    clock.advance(std::numeric_limits<double>::quiet_NaN());
    clock.setTimeScale(-2.0);
    clock.advance(0.05);
    EXPECT_DOUBLE_EQ(clock.time(), 0.01 + 0.55 + 0.05);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 0.02 + 0.1 + 1.1 + 0.05);
    EXPECT_EQ(clock.frameCount(), 6u);
}

// What a still screen may sleep until: the earliest timed wait, now for one that needs frames.
TEST_F(TimeTest, NextDueTimeIsTheEarliestWaitOrNowForAFrameWait) {
    const auto waitFor = [](double seconds) -> Sequence { co_await wait(seconds); };
    const auto waitFrames = []() -> Sequence {
        for (;;)
            co_await nextFrame();
    };
    EXPECT_EQ(scheduler.nextDueTime(), std::numeric_limits<double>::infinity());
    frame();
    SequenceHandle later = scheduler.start(owner, waitFor(3.0));
    scheduler.start(owner, waitFor(1.5));
    EXPECT_DOUBLE_EQ(scheduler.nextDueTime(), clock.time() + 1.5);
    SequenceHandle frames = scheduler.start(owner, waitFrames());
    EXPECT_DOUBLE_EQ(scheduler.nextDueTime(), clock.time());
    frames.stop();
    this->frames(100); // the 1.5 s wait is over; the 3 s one is left
    EXPECT_DOUBLE_EQ(scheduler.nextDueTime(), GameClock::FIXED_STEP + 3.0);
    Lifetime gone = makeLifetime();
    scheduler.start(gone, waitFor(0.5));
    gone.reset(); // an ended owner's wait is due never
    EXPECT_DOUBLE_EQ(scheduler.nextDueTime(), GameClock::FIXED_STEP + 3.0);
    later.stop();
    EXPECT_EQ(scheduler.nextDueTime(), std::numeric_limits<double>::infinity());
}

TEST_F(TimeTest, WaitsCountScaledGameTimeFromTheFrameTheyStartOn) {
    struct Case {
        double seconds;
        double timeScale;
        bool fromTapHandler; // started in a frame's input phase rather than between frames
        std::uint64_t framesLater;
    };
    const Case cases[] = {
        {1.0, 1.0, false, 60}, {1.0, 1.0, true, 60},   {0.5, 1.0, false, 30},
        {0.0, 1.0, false, 1},  {0.0, 1.0, true, 1},    {1.0, 0.5, false, 120},
        {1.0, 2.0, true, 30},  {2.0, 1.0, false, 120}, {0.01, 1.0, true, 1},
    };
    for (const Case& c : cases) {
        clock.setTimeScale(c.timeScale);
        if (c.fromTapHandler) beginFrame();
        const std::uint64_t startFrame = clock.frameCount();
        std::uint64_t resumedOn = 0;
        scheduler.start(owner, recordFrameAfter(c.seconds, clock, resumedOn));
        if (c.fromTapHandler) finishFrame();
        while (resumedOn == 0 && clock.frameCount() < startFrame + 1000)
            frame();
        EXPECT_EQ(resumedOn - startFrame, c.framesLater) << c.seconds << " s at scale " << c.timeScale;
    }
}

TEST_F(TimeTest, PausedClockHoldsWaitsAndSuccessiveWaitsDoNotDrift) {
    const auto twoWaits = [](const GameClock& clock, std::vector<std::uint64_t>& at) -> Sequence {
        co_await wait(1.0);
        at.push_back(clock.frameCount());
        co_await wait(1.0);
        at.push_back(clock.frameCount());
    };
    std::vector<std::uint64_t> at;
    scheduler.start(owner, twoWaits(clock, at));
    frames(30);
    clock.setTimeScale(0.0);
    frames(100);
    EXPECT_TRUE(at.empty());
    clock.setTimeScale(1.0);
    frames(100);
    EXPECT_EQ(at, (std::vector<std::uint64_t>{160, 220}));
}

TEST_F(TimeTest, SequenceRunsAtOnceToItsFirstWaitThenOncePerFrame) {
    const auto steps = [](Events& events) -> Sequence {
        events.push_back("started");
        co_await nextFrame();
        events.push_back("frame");
        co_await nextFrame();
        events.push_back("frame");
    };
    beginFrame();
    SequenceHandle handle = scheduler.start(owner, steps(events));
    EXPECT_EQ(events, Events{"started"});
    EXPECT_TRUE(handle.isRunning());
    finishFrame();
    frames(3);
    EXPECT_EQ(events, (Events{"started", "draw 1", "frame", "draw 2", "frame", "draw 3", "draw 4"}));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(TimeTest, EndOfFrameResumesAfterDrawingInTheSameFrame) {
    const auto steps = [](Events& events) -> Sequence {
        co_await endOfFrame();
        events.push_back("end");
        co_await nextFrame();
        events.push_back("frame");
        co_await endOfFrame();
        events.push_back("end");
        co_await endOfFrame();
        events.push_back("end");
    };
    const auto startsAnotherAtTheEnd = [](Scheduler& scheduler, Lifetime& owner, Events& events) -> Sequence {
        co_await endOfFrame();
        const auto late = [](Events& events) -> Sequence {
            co_await endOfFrame();
            events.push_back("late end");
        };
        scheduler.start(owner, late(events));
    };
    scheduler.start(owner, steps(events));
    scheduler.start(owner, startsAnotherAtTheEnd(scheduler, owner, events));
    tweens.tweenValue(owner, 0, 1, 10.0, [this](float) { events.push_back("tween"); });
    frames(3);
    EXPECT_EQ(events, (Events{"tween", "draw 1", "end", "frame", "tween", "draw 2", "end", "late end",
                              "tween", "draw 3", "end"}));
}

TEST_F(TimeTest, WaitUntilChecksOncePerFrameFromTheNextFrame) {
    const auto waiter = [](std::function<bool()> condition, Events& events) -> Sequence {
        co_await waitUntil(std::move(condition));
        events.push_back("done");
    };
    int checks = 0;
    scheduler.start(owner, waiter(
                               [&] {
                                   ++checks;
                                   return clock.frameCount() >= 5;
                               },
                               events));
    EXPECT_EQ(checks, 0);
    frames(4);
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(std::count(events.begin(), events.end(), "done"), 0);
    frames(3);
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(events, (Events{"draw 1", "draw 2", "draw 3", "draw 4", "done", "draw 5", "draw 6", "draw 7"}));
}

TEST_F(TimeTest, AwaitedSequenceRunsToItsEndThenTheOuterContinues) {
    const auto inner = [](Events& events, const GameClock& clock, int& destroyed) -> Sequence {
        Tracker tracker{&destroyed};
        events.push_back("inner " + std::to_string(clock.frameCount()));
        co_await wait(0.5);
        events.push_back("inner done " + std::to_string(clock.frameCount()));
    };
    const auto instant = [](Events& events) -> Sequence {
        events.push_back("instant");
        co_return;
    };
    // The closure outlives the sequence, so its captures may be used across waits.
    const auto outer = [&](Events& events, int& destroyed) -> Sequence {
        co_await inner(events, clock, destroyed);
        co_await instant(events);
        events.push_back("outer " + std::to_string(clock.frameCount()));
        co_await nextFrame();
        events.push_back("outer done");
    };
    int destroyed = 0;
    SequenceHandle handle = scheduler.start(owner, outer(events, destroyed));
    EXPECT_EQ(events, Events{"inner 0"});
    frames(31);
    events.erase(
        std::remove_if(events.begin(), events.end(), [](const auto& e) { return e.starts_with("draw"); }),
        events.end());
    EXPECT_EQ(events, (Events{"inner 0", "inner done 30", "instant", "outer 30", "outer done"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(TimeTest, OwnerGoneMidStepFreesTheWholeNestWithoutResuming) {
    const auto outer = [](int& destroyed, bool& resumed) -> Sequence {
        Tracker tracker{&destroyed};
        co_await trackedWait(1.0, destroyed, resumed);
        resumed = true;
    };
    int destroyed = 0;
    bool resumed = false;
    SequenceHandle handle = scheduler.start(owner, outer(destroyed, resumed));
    frames(30);
    owner.reset();
    EXPECT_FALSE(handle.isRunning());
    frames(60);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(TimeTest, OwnerEndedDuringTheFrameIsNotResumedLaterInThatFrame) {
    const auto releaser = [](Lifetime& other) -> Sequence {
        co_await nextFrame();
        other.reset();
    };
    const auto waiter = [](std::function<bool()> condition, bool& resumed) -> Sequence {
        co_await waitUntil(std::move(condition));
        resumed = true;
    };
    Lifetime other = makeLifetime();
    Lifetime third = makeLifetime();
    int destroyed = 0;
    bool resumed = false;
    int checksOfOther = 0;
    scheduler.start(owner, releaser(other));
    scheduler.start(other, trackedWait(0.0, destroyed, resumed)); // due on the same frame, later in line
    scheduler.start(other, waiter([&] { return ++checksOfOther > 0; }, resumed));
    scheduler.start(third, waiter(
                               [&] {
                                   third.reset(); // the condition itself ends the owner
                                   return true;
                               },
                               resumed));
    frame();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(checksOfOther, 0);
}

TEST_F(TimeTest, StopAllEndsOnlyThatOwnersSequencesAndDelayedCalls) {
    Lifetime other = makeLifetime();
    int destroyed = 0;
    bool mineResumed = false;
    bool otherResumed = false;
    int calls = 0;
    scheduler.start(owner, trackedWait(0.1, destroyed, mineResumed));
    scheduler.delayCall(owner, 0.1, [&] { ++calls; });
    scheduler.start(other, trackedWait(0.1, destroyed, otherResumed));
    scheduler.stopAll(owner);
    EXPECT_EQ(destroyed, 1); // freed at once: no sequence code was running
    frames(10);
    EXPECT_FALSE(mineResumed);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(otherResumed);
}

TEST_F(TimeTest, DelayedCallRunsOnceWhenDueAndNotAfterStopOrOwnerLoss) {
    std::vector<std::uint64_t> calledOn;
    scheduler.delayCall(owner, 0.5, [&] { calledOn.push_back(clock.frameCount()); });
    SequenceHandle stopped = scheduler.delayCall(owner, 0.5, [&] { calledOn.push_back(0); });
    Lifetime gone = makeLifetime();
    scheduler.delayCall(gone, 0.5, [&] { calledOn.push_back(0); });
    stopped.stop();
    gone.reset();
    frames(90);
    EXPECT_EQ(calledOn, std::vector<std::uint64_t>{30});
    EXPECT_FALSE(scheduler.delayCall(gone, 0.1, [] {}).isRunning());
}

TEST_F(TimeTest, SequenceStoppingItselfRunsOnToItsNextWaitAndEndsThere) {
    const auto selfStopping = [](SequenceHandle& self, Events& events, int& destroyed) -> Sequence {
        Tracker tracker{&destroyed};
        co_await nextFrame();
        self.stop();
        events.push_back("after stop");
        co_await nextFrame();
        events.push_back("never");
    };
    SequenceHandle self;
    int destroyed = 0;
    self = scheduler.start(owner, selfStopping(self, events, destroyed));
    frame();
    EXPECT_EQ(events, (Events{"after stop", "draw 1"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(self.isRunning());
    frames(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "never"), 0);
}

TEST_F(TimeTest, SequenceStartedDuringTheFrameRunsAtOnceThenWaitsLikeAnyOther) {
    const auto child = [](Events& events, const GameClock& clock) -> Sequence {
        events.push_back("child " + std::to_string(clock.frameCount()));
        co_await wait(0.0);
        events.push_back("child " + std::to_string(clock.frameCount()));
    };
    const auto parent = [&](Events& events) -> Sequence {
        co_await nextFrame();
        scheduler.start(owner, child(events, clock));
        events.push_back("parent");
    };
    scheduler.start(owner, parent(events));
    frames(2);
    EXPECT_EQ(events, (Events{"child 1", "parent", "draw 1", "child 2", "draw 2"}));
}

TEST_F(TimeTest, DestructorsInFreedSequencesMayStartAndStopSequences) {
    // Freeing a sequence runs its locals' destructors, which may call straight back in.
    struct CallsBackOnDestroy {
        Scheduler& scheduler;
        Lifetime& owner;
        SequenceHandle& toStop;
        Events& events;
        ~CallsBackOnDestroy() {
            toStop.stop();
            scheduler.delayCall(owner, 0.0,
                                [&events = events] { events.push_back("started from a destructor"); });
        }
    };
    const auto holder = [](Scheduler& scheduler, Lifetime& owner, SequenceHandle& toStop,
                           Events& events) -> Sequence {
        CallsBackOnDestroy guard{scheduler, owner, toStop, events};
        co_await wait(100.0);
    };
    int destroyed = 0;
    bool resumed = false;
    SequenceHandle victim = scheduler.start(owner, trackedWait(100.0, destroyed, resumed));
    SequenceHandle handle = scheduler.start(owner, holder(scheduler, owner, victim, events));
    EXPECT_EQ(destroyed, 0);
    handle.stop();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scheduler.runningCount(), 1u);
    frame();
    EXPECT_EQ(events.front(), "started from a destructor");
}

TEST_F(TimeTest, ThrowingSequenceEndsAndTheOthersGoOn) {
    const auto thrower = [](int& destroyed) -> Sequence {
        Tracker tracker{&destroyed};
        co_await nextFrame();
        throw std::runtime_error("broken step");
    };
    const auto outer = [&](int& destroyed, Events& events) -> Sequence {
        co_await thrower(destroyed);
        events.push_back("never");
    };
    int destroyed = 0;
    bool resumed = false;
    SequenceHandle broken = scheduler.start(owner, outer(destroyed, events));
    scheduler.start(owner, trackedWait(0.0, destroyed, resumed));
    frame();
    EXPECT_FALSE(broken.isRunning());
    EXPECT_TRUE(resumed);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(events, Events{"draw 1"});
    // never swallowed: the reason is in the log
    const auto logged = engine::log::recentLines(1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken step"), std::string::npos) << logged[0];
}

TEST_F(TimeTest, TweenEndsExactlyOnItsTargetAndCompletesOnce) {
    struct Case {
        Ease ease;
        float halfway;
    };
    const Case cases[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
                          {Ease::InOutQuad, 0.5f}, {Ease::InOutSine, 0.5f}, {Ease::OutBack, 1.0877f}};
    for (const Case& c : cases) {
        std::vector<float> values;
        int completed = 0;
        const float from = 0.1f;
        const float to = 0.3f;
        const TweenHandle tween = tweens.tweenValue(
            owner, from, to, 1.0, [&](float v) { values.push_back(v); }, [&] { ++completed; }, c.ease);
        frames(30);
        ASSERT_EQ(values.size(), 30u);
        EXPECT_NEAR(values.back(), from + (to - from) * c.halfway, 1e-4f) << static_cast<int>(c.ease);
        frames(29);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(tween.isActive());
        frames(5);
        EXPECT_EQ(values.size(), 60u);
        EXPECT_EQ(values.back(), to);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.isActive());
    }
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TimeTest, Vec2TweenMovesBothAxesAndLandsOnTarget) {
    Vec2 at{};
    tweens.tweenVec2(
        owner, {10, -20}, {30, 40}, 0.5, [&](Vec2 v) { at = v; }, {}, Ease::Linear);
    frames(15);
    EXPECT_NEAR(at.x, 20.0f, 1e-3f);
    EXPECT_NEAR(at.y, 10.0f, 1e-3f);
    frames(15);
    EXPECT_EQ(at, (Vec2{30, 40}));
}

TEST_F(TimeTest, TweensStartedDuringAFrameTakeTheirFirstStepOnTheNext) {
    const auto startsTween = [](TweenManager& tweens, Lifetime& owner, float& at) -> Sequence {
        co_await nextFrame();
        tweens.tweenValue(owner, 0, 5, 0.0, [&at](float v) { at = v; });
    };
    float fromTap = 0;
    float fromSequence = 0;
    int completed = 0;
    scheduler.start(owner, startsTween(tweens, owner, fromSequence));
    beginFrame();
    tweens.tweenValue(
        owner, 0, 5, 0.0, [&](float v) { fromTap = v; }, [&] { ++completed; });
    finishFrame();
    EXPECT_EQ(fromTap, 0.0f);
    EXPECT_EQ(fromSequence, 0.0f);
    frame();
    EXPECT_EQ(fromTap, 5.0f);
    EXPECT_EQ(fromSequence, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TimeTest, PingPongGoesThereAndBackAndEndsWhereItStarted) {
    std::vector<float> values;
    int completed = 0;
    const TweenHandle tween = tweens.tweenValue(
        owner, 0, 1, 0.5, [&](float v) { values.push_back(v); }, [&] { ++completed; }, Ease::Linear,
        Loop::pingPong(2));
    frames(120);
    ASSERT_EQ(values.size(), 120u);
    EXPECT_NEAR(values[29], 1.0f, 1e-4f); // frame 30: there
    EXPECT_NEAR(values[44], 0.5f, 1e-4f); // frame 45: halfway back
    EXPECT_NEAR(values[59], 0.0f, 1e-4f); // frame 60: back
    EXPECT_NEAR(values[89], 1.0f, 1e-4f);
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.isActive());

    values.clear();
    const TweenHandle forever = tweens.tweenValue(
        owner, 1, 0, 0.5, [&](float v) { values.push_back(v); }, [&] { ++completed; }, Ease::Linear,
        Loop::pingPong());
    frames(6000);
    EXPECT_TRUE(forever.isActive());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v >= 0.0f && v <= 1.0f; }));
    EXPECT_NEAR(values.back(), 1.0f, 1e-3f); // 100 s is a whole number of round trips
}

TEST_F(TimeTest, CallbacksMayCancelTweensAndStartNewOnes) {
    std::vector<float> own;
    int ownCompleted = 0;
    TweenHandle self;
    self = tweens.tweenValue(
        owner, 0, 1, 1.0,
        [&](float v) {
            own.push_back(v);
            if (v >= 0.5f) self.cancel();
        },
        [&] { ++ownCompleted; });
    int lastStepCompleted = 0;
    TweenHandle lastStep;
    lastStep = tweens.tweenValue(
        owner, 0, 1, 0.2,
        [&](float v) {
            if (v == 1.0f) lastStep.cancel();
        },
        [&] { ++lastStepCompleted; });
    int laterSteps = 0;
    TweenHandle later;
    tweens.tweenValue(owner, 0, 1, 1.0, [&](float) {
        if (later.isActive() && clock.frameCount() == 10) later.cancel();
    });
    later = tweens.tweenValue(owner, 0, 1, 1.0, [&](float) { ++laterSteps; });
    // A chain: each completion starts the next tween, which steps from the following frame on.
    std::vector<std::uint64_t> chainStarts;
    std::function<void()> next = [&] {
        chainStarts.push_back(clock.frameCount());
        if (chainStarts.size() < 3) tweens.tweenValue(owner, 0, 1, 0.1, {}, next);
    };
    tweens.tweenValue(owner, 0, 1, 0.1, {}, next);
    frames(90);
    EXPECT_EQ(own.size(), 30u);
    EXPECT_EQ(ownCompleted, 0);
    EXPECT_EQ(lastStepCompleted, 0);
    EXPECT_EQ(laterSteps, 9); // cancelled on frame 10 by a tween ahead of it, before its own step
    EXPECT_EQ(chainStarts, (std::vector<std::uint64_t>{6, 12, 18}));
}

TEST_F(TimeTest, CancelAllByOwnerOrEverythingAndOwnerLossEndSilently) {
    Lifetime other = makeLifetime();
    Lifetime third = makeLifetime();
    int steps[3] = {};
    int completed = 0;
    const auto count = [&](int which) { return [&steps, which](float) { ++steps[which]; }; };
    tweens.tweenValue(owner, 0, 1, 1.0, count(0), [&] { ++completed; });
    tweens.tweenValue(owner, 0, 1, 1.0, count(0), [&] { ++completed; });
    const TweenHandle others = tweens.tweenValue(other, 0, 1, 1.0, count(1), [&] { ++completed; });
    tweens.tweenValue(third, 0, 1, 1.0, count(2), [&] { ++completed; });
    frames(10);
    tweens.cancelAll(owner);
    third.reset();
    EXPECT_EQ(tweens.activeCount(), 1u);
    frames(10);
    EXPECT_EQ(steps[0], 20);
    EXPECT_EQ(steps[1], 20);
    EXPECT_EQ(steps[2], 10);
    EXPECT_TRUE(others.isActive());
    tweens.tweenValue(other, 0, 1, 1.0, [&](float) { tweens.cancelAll(); });
    frames(2);
    EXPECT_EQ(steps[1], 21); // stepped once before the second tween's callback cancelled everything
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tweens.tweenValue(third, 0, 1, 1.0, {}).isActive());
}

TEST_F(TimeTest, ATweenCancelledByItsHandleStopsWhereItIsAndNeverCompletes) {
    std::vector<float> values;
    int completed = 0;
    TweenHandle handle = tweens.tweenValue(
        owner, 0, 1, 1.0, [&](float v) { values.push_back(v); }, [&] { ++completed; });
    frames(30);
    handle.cancel();
    EXPECT_FALSE(handle.isActive());
    handle.cancel(); // again: nothing more to do
    // one started during a frame and cancelled before its first step, which would have been its last
    int lateSteps = 0;
    TweenHandle starter = tweens.tweenValue(owner, 0, 1, 1.0, [&](float) {
        TweenHandle late = tweens.tweenValue(
            owner, 0, 1, 0.0, [&](float) { ++lateSteps; }, [&] { ++completed; });
        late.cancel();
        starter.cancel();
    });
    frames(60);
    ASSERT_EQ(values.size(), 30u);
    EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
    EXPECT_EQ(lateSteps, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TimeTest, AHandleOfAFinishedOrDestroyedTweenCancelsNothing) {
    Lifetime doomed = makeLifetime();
    int completed = 0;
    TweenHandle finished = tweens.tweenValue(owner, 0, 1, 0.1, {}, [&] { ++completed; });
    TweenHandle destroyed = tweens.tweenValue(doomed, 0, 1, 1.0, {}, [&] { ++completed; });
    frames(10);
    doomed.reset(); // its object went
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(finished.isActive());
    EXPECT_FALSE(destroyed.isActive());
    int steps = 0;
    TweenHandle running = tweens.tweenValue(
        owner, 0, 1, 1.0, [&](float) { ++steps; }, [&] { ++completed; });
    for (TweenHandle ended : {finished, destroyed, TweenHandle()})
        ended.cancel();
    EXPECT_TRUE(running.isActive());
    frames(60);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(completed, 2);
}

TEST_F(TimeTest, ReleasedTweenCallbacksMayCallBackIn) {
    // A cancelled tween's callbacks are destroyed; what they hold may start a tween from its destructor.
    struct StartsOnDestroy {
        StartsOnDestroy(TweenManager& tweens, Owner owner) : tweens(tweens), owner(std::move(owner)) {}
        ~StartsOnDestroy() { tweens.tweenValue(owner, 0, 1, 1.0, {}); }
        TweenManager& tweens;
        Owner owner;
    };
    auto guard = std::make_shared<StartsOnDestroy>(tweens, owner);
    TweenHandle tween = tweens.tweenValue(owner, 0, 1, 1.0, [guard](float) {});
    guard.reset();
    tween.cancel();
    EXPECT_EQ(tweens.activeCount(), 1u);
}
