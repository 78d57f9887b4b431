// Runs playscripts (the commands are listed in PlayscriptParser.cpp): each file plays the game
// through the real input path, with the clock advanced in fixed 1/60 s frames, and checks what
// the player would see.
//
// Per file: a fresh, empty store in a new temporary data folder (removed afterwards), unless
// dataDir is given. Analytics events are written to analytics.jsonl there, as the game writes them. The
// runner owns the Engine: `start` makes one (headless or in a window, the asset root from the options, a
// FakePlatform's services and the game's ad service) and asks the game to launch; a later `start` destroys it
// and launches again on the same data folder. `device-lang` and `store` lines wait for the next `start`;
// `network` and `ads` apply at once.
//
// Time, in frames of GameClock::FIXED_STEP:
//   wait S         round(S × 60) frames
//   start          SETTLE_FRAMES after the launch
//   tap, tap-blocked, tap-at   down, 1 frame, up, SETTLE_FRAMES    (3 frames)
//   hold-at P S    down, round(S × 60) frames (at least 1), up, SETTLE_FRAMES
//   press          down, SETTLE_FRAMES;   release   up, SETTLE_FRAMES
//   drag, drag-at  down, 1 frame, one frame per step (steps of at most DRAG_STEP units, at least
//                  MIN_DRAG_STEPS), up, SETTLE_FRAMES
//   swipe          down, SWIPE_STEPS moves a frame apart, up, SETTLE_FRAMES    (9 frames)
//   seek           a swipe per page, then frames until the view stops moving
//   key            SETTLE_FRAMES
//   expect …, screenshot   no frame
// So a handler's loadScene() has happened and the new scene's start() has run when the next
// line is read.
//
// `expect sound` and `expect event` look at what happened since the previous `expect sound`
// (`expect event`), or since the latest `start`. Consecutive checks of the same kind, with no
// other line between them, look at the same plays: `expect sound a` then `expect sound b`
// passes when one tap played both. `expect opened` and `expect shared` look at the whole file.
//
// Output: with `trace`, "FILE:LINE: done" as soon as each line has run (a record of what the game had
// done when it is killed); on the first failing line of a file, "FILE:LINE: expected …, found …"; a line that
// cannot be read is "FILE:LINE: <reason>" before anything runs. The last line printed is
// "N passed, M failed", counting files.
#pragma once

#include "engine/playscript/PlayscriptGame.h"
#include "engine/render/RenderTypes.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PlayscriptOptions {
    std::filesystem::path assetRoot;              // scenes/, pictures, sounds, fonts
    std::optional<std::filesystem::path> dataDir; // keep the store here (shared by all files)
    bool headless = true;                         // false: shown in a window, paced to real time
    std::optional<PixelSize> screen;              // a phone screen to simulate (pixels)
    std::optional<std::string> deviceLanguage;    // each file's until its `device-lang` line; else Japanese
    bool picturesAtDrawnSize = false;             // set per script: windowed, without screenshots
    std::ostream* out = nullptr;                  // where results go; null: standard output
    bool trace = false;                           // print "FILE:LINE: done" as each line ends
};

// Exit codes of a run.
constexpr int PLAYSCRIPT_PASSED = 0;
constexpr int PLAYSCRIPT_FAILED = 1;     // an expectation, a tap or a launch failed
constexpr int PLAYSCRIPT_UNREADABLE = 2; // a line the runner does not understand, or no such file

constexpr int SETTLE_FRAMES = 2;
constexpr float DRAG_STEP = 40.0f; // canvas units
constexpr int MIN_DRAG_STEPS = 8;
constexpr int SWIPE_STEPS = 6;

// Plays every file in turn (a failing file does not stop the others) and returns the worst
// exit code of them: 2 over 1 over 0.
int runPlayscripts(const std::vector<std::filesystem::path>& files, const PlayscriptOptions& options,
                   PlayscriptGame& game);

} // namespace engine
