// Reads playscripts: lines into words (quotes, escapes, comments), words into checked commands.
// Everything a script can get wrong on paper is found here, before the game runs, so that a
// broken script fails at once with exit code 2 and the line that is wrong.
#pragma once

#include "engine/core/Vec2.h"
#include "engine/playscript/Selector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line split into words. Blanks (spaces, tabs) separate words; `#` outside quotes starts a
// comment; a word in double quotes may hold blanks and `#`, with the escapes \" \\ and \n.
// A quote must open a word and close it: `ab"c"` and `"ab"c` are errors, as are an unknown
// escape and a missing closing quote. `""` is an empty word.
struct LineWords {
    std::vector<std::string> words;
    std::string error; // empty when the line reads well
};
LineWords splitWords(std::string_view line);

enum class Verb {
    // before the game starts (network and ads at any line)
    DeviceLang,
    Store,
    Network,
    Ads,
    Start,
    // acting
    Tap,
    TapBlocked,
    Drag,
    Press,
    Release,
    Swipe,
    Seek,
    TapAt,
    DragAt,
    HoldAt,
    Wait,
    Key,
    // checking
    ExpectScene,
    ExpectStore,
    ExpectShown,
    ExpectHidden,
    ExpectGone,
    ExpectText,
    ExpectField,
    ExpectSound,
    ExpectNoSound,
    ExpectMusic,
    ExpectPicture,
    ExpectAd,
    ExpectNoAd,
    ExpectEvent,
    ExpectOpened,
    ExpectShared,
    Screenshot,
};

// One checked line of a script.
struct Command {
    int line = 0; // 1-based line number in the file
    Verb verb = Verb::Start;
    std::string spelled;             // the command as written: "tap", "expect text"
    std::vector<std::string> words;  // the arguments that are not selectors, in order
    std::vector<Selector> selectors; // the SEL arguments, in order
    double number = 0;               // SECONDS of `wait` and `hold-at`, VALUE of `store` / `expect store`
    std::vector<Vec2> points;        // the POINT arguments (canvas units), in order
};

struct ParsedScript {
    std::vector<Command> commands;
    // The first line that is wrong: its number and what is wrong with it (0 when none).
    int errorLine = 0;
    std::string error;
};

// Reads one line on its own (its form, not its place in a script): the command, or nothing for a
// blank or comment line; the reason in `error` when the line is wrong.
std::optional<Command> parseLine(std::string_view line, int number, std::string& error);

// Parses a whole script. Besides each line's own form it checks the order: lines that need a
// running game come after a `start`, and `device-lang` / `store` lines are followed by a
// `start` that they apply to.
ParsedScript parsePlayscript(std::string_view text);

// The form of a command's arguments, for messages ("drag SEL to SEL"); empty if unknown.
std::string_view usageOf(Verb verb);

} // namespace engine
