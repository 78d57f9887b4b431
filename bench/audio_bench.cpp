// What a tune costs: streamed, the CPU to decode one second of it as it plays (the time per
// iteration is the share of a core it keeps busy); decoded whole, the stall of its first play and
// the memory its samples take. The title's tune, in the device format the game opens.
#include "engine/audio/OggStream.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string TUNE = std::string(CC_ASSET_DIR) + "/Audio/BGM/BGM192_take2.ogg";
constexpr engine::PcmFormat DEVICE{44100, AUDIO_S16SYS, 2};

void TuneStreamedOneSecond(benchmark::State& state) {
    std::ifstream in(TUNE, std::ios::binary);
    auto bytes = std::make_shared<const engine::OggBytes>(std::istreambuf_iterator<char>(in),
                                                          std::istreambuf_iterator<char>());
    auto stream = engine::OggStream::open(bytes, DEVICE, true);
    if (!stream) {
        state.SkipWithError("the title's tune is not built");
        return;
    }
    constexpr int BUFFER = 4096; // one device buffer, as the mixer asks
    std::vector<std::uint8_t> out(BUFFER);
    for (auto _ : state) {
        for (int done = 0; done < DEVICE.rate * DEVICE.frameBytes(); done += BUFFER)
            stream->fill(out.data(), BUFFER);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_kept"] = static_cast<double>(bytes->size());
}
BENCHMARK(TuneStreamedOneSecond)->Unit(benchmark::kMillisecond);

void TuneDecodedWhole(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(DEVICE.rate, DEVICE.format, 2, 1024) != 0) {
        state.SkipWithError("no audio device");
        return;
    }
    double kept = 0;
    for (auto _ : state) {
        Mix_Chunk* chunk = Mix_LoadWAV(TUNE.c_str());
        if (!chunk) {
            state.SkipWithError("the title's tune is not built");
            break;
        }
        kept = chunk->alen;
        Mix_FreeChunk(chunk);
    }
    state.counters["bytes_kept"] = kept;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(TuneDecodedWhole)->Unit(benchmark::kMillisecond);

} // namespace
