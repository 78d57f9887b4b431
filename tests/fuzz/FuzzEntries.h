// The entry points of the fuzzers: each takes any bytes as the content of one of the game's files
// and must neither crash nor hang on it. The libFuzzer programs (preset "fuzz") call one each; the
// corpus test feeds them every saved case in the ordinary build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// A scene file: loaded, and when it loads, played for a few frames.
void sceneFile(std::string_view bytes);
// The dungeon's tile map (TMX), every cell of every layer read back.
void mapFile(std::string_view bytes);
// The deployment settings (JSON).
void settingsFile(std::string_view bytes);
// A playscript, as the runner reads it before playing.
void playscriptFile(std::string_view bytes);

struct Target {
    std::string_view name; // the folder of its corpus under tests/fuzz/
    void (*entry)(std::string_view bytes);
};
inline constexpr Target TARGETS[] = {
    {"scene", sceneFile},
    {"map", mapFile},
    {"settings", settingsFile},
    {"playscript", playscriptFile},
};

} // namespace fuzz
