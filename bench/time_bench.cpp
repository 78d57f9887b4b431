// One frame of the game clock's work at a busy moment of play: 50 running tweens and 20 running
// sequences (half stepping every frame, half waiting on game time).
#include "engine/time/GameClock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace engine;

Sequence everyFrame(int& counter) {
    for (;;) {
        co_await nextFrame();
        ++counter;
    }
}

Sequence everyQuarterSecond(int& counter) {
    for (;;) {
        co_await wait(0.25);
        ++counter;
    }
}

void BM_TimeFrame50Tweens20Sequences(benchmark::State& state) {
    GameClock clock;
    Scheduler scheduler{clock};
    TweenManager tweens{clock};
    const Lifetime owner = makeLifetime();
    std::array<float, 50> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        tweens.tweenValue(
            owner, 0.0f, 1.0f, 0.5 + 0.01 * static_cast<double>(i), [&values, i](float v) { values[i] = v; },
            {}, i % 2 ? Ease::InOutSine : Ease::Linear, Loop::pingPong());
    }
    int counter = 0;
    for (int i = 0; i < 10; ++i) {
        scheduler.start(owner, everyFrame(counter));
        scheduler.start(owner, everyQuarterSecond(counter));
    }
    for (auto _ : state) {
        clock.advance(GameClock::FIXED_STEP);
        scheduler.runFrame();
        tweens.update();
        scheduler.runEndOfFrame();
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(counter);
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
    state.counters["sequences"] = static_cast<double>(scheduler.runningCount());
}
BENCHMARK(BM_TimeFrame50Tweens20Sequences);

} // namespace
