// The monkey: random player inputs over every scene the game has, as a hostile tester's fingers
// would make them, through the playscript runner's real input path.
//
// The run is a chain of episodes, each a fresh install in a new data folder: a random device
// language, a random amount of progress, network on or off, ads ready or not, then a launch
// (as the app starts, or straight into a random scene) and 10 to 50 inputs: taps anywhere and
// on whatever button takes a tap there now, drags of slot items (objects tagged "item/…") onto
// triggers and across the screen, swipes, held buttons and presses, the back key and the other
// keys, waits of random length, network and ad fill switched. Every episode is written as a
// playscript and ends with the way home: the game's own ways out, the back key, then any
// button that closes or leaves, until the home scene shows.
//
// A failure ends its episode: a line that fails (a launch), an exception, an error in the log, no
// scene left, or the way home not reaching the home scene in WAY_HOME_STEPS steps (a softlock; the
// message says whether a tap blocker stayed up). The first of each kind prints the seed and the
// episode (at most 50 inputs and the way home) as a playscript that replays it with `--play`, and
// keeps it beside `replayFile` (NAME.failure-K.play); later ones are counted. The run stops after
// 20 failures. The episode in
// progress is kept in `replayFile`, line by line, so that a crash leaves its replay behind; that
// file is removed when the run ends.
//
// The same seed makes the same inputs: the monkey's one random source is seeded with it, and
// everything else runs on the game clock.
#pragma once

#include "engine/playscript/PlayscriptGame.h"
#include "engine/playscript/PlayscriptRunner.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the monkey asks of the game besides what playscripts do.
class MonkeyGame : public PlayscriptGame {
public:
    // The store of a player who has got `reached` steps into the game (0: a fresh install), as
    // key and value pairs; `maxProgress()` is the furthest step.
    virtual std::vector<std::pair<std::string, int>> progressAt(int reached) const = 0;
    virtual int maxProgress() const = 0;
    // The scene a player must always be able to get back to, and the buttons that lead there
    // (handler names, as selectors take them), the most direct first. The back key and any button
    // that closes or leaves are tried after these.
    virtual std::string homeScene() const = 0;
    virtual std::vector<std::string> wayHomeHandlers() const = 0;
};

struct MonkeyOptions {
    std::int64_t inputs = 1000; // random inputs in all (the ways home come on top)
    std::uint32_t seed = 1;
    std::filesystem::path replayFile; // the running episode as a playscript
    PlayscriptOptions play;           // assets, screen; headless always
};

constexpr int WAY_HOME_STEPS = 12;
// The frame time the monkey states as its bound: frames over it are counted and reported, not
// failed (a loaded machine makes any timing fail now and then).
constexpr double MONKEY_FRAME_BOUND_SECONDS = 0.1;

// PLAYSCRIPT_PASSED when no episode found a fault, PLAYSCRIPT_FAILED otherwise.
int runMonkey(const MonkeyOptions& options, MonkeyGame& game);

} // namespace engine
