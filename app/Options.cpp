#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Phones and tablets lie well inside these; beyond them a canvas is too large to draw or all bars.
constexpr int MIN_SCREEN_SIDE = 120;
constexpr int MAX_SCREEN_SIDE = 8192;
constexpr int MAX_SCREEN_ASPECT = 4;

bool parseScreen(const std::string& text, std::pair<int, int>& out, std::string& error) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X')) {
        error = "--screen takes WIDTHxHEIGHT in pixels, got \"" + text + "\"";
        return false;
    }
    const auto within = [](int side) { return side >= MIN_SCREEN_SIDE && side <= MAX_SCREEN_SIDE; };
    if (!within(width) || !within(height) || width > height * MAX_SCREEN_ASPECT ||
        height > width * MAX_SCREEN_ASPECT) {
        error = "--screen sides must be " + std::to_string(MIN_SCREEN_SIDE) + " to " +
                std::to_string(MAX_SCREEN_SIDE) + " pixels, the longer at most " +
                std::to_string(MAX_SCREEN_ASPECT) + " times the shorter, got \"" + text + "\"";
        return false;
    }
    out = {width, height};
    return true;
}

} // namespace

std::string usage() {
    return "Usage: clockout-caper [options]\n"
           "\n"
           "  --headless              run without a window or sound device, in fixed 1/60 s steps\n"
           "  --play FILE             run a playscript (repeatable); exit code 0 when every expectation "
           "held\n"
           "  --trace                 with --play, print FILE:LINE: done as each line ends\n"
           "  --data-dir DIR          keep progress, the log and shared pictures in DIR\n"
           "  --assets DIR            load the game's assets from DIR (default: assets beside the binary)\n"
           "  --screenshot FILE       write the screen to FILE (PNG) after --screenshot-at seconds, then "
           "quit\n"
           "  --screenshot-at SECONDS game time before the screenshot (default 1)\n"
           "  --device-lang NAME      pretend the device language is NAME (Japanese, English, Korean,\n"
           "                          ChineseSimplified, ChineseTraditional, French, ...); with --play,\n"
           "                          the one each playscript starts with (default Japanese)\n"
           "  --network on|off        what network reachability reports\n"
           "  --screen WxH            simulate a phone screen of W x H pixels (e.g. 1080x2400; sides of\n"
           "                          120 to 8192, the longer at most 4 times the shorter)\n"
           "  --scene NAME            start straight in scene NAME (select, stage7, sp, ...)\n"
           "  --monkey N              play N random inputs over every scene (always headless); on a fault\n"
           "                          print the seed and a playscript that replays it, exit code 1\n"
           "  --seed S                the monkey's seed, a whole number (default 1)\n"
           "  --fullscreen            start in fullscreen (F11 toggles it)\n"
           "  --frame-log FILE        write a line for every frame to FILE: when it ended and when it\n"
           "                          began (microseconds of the system's monotonic clock) and whether\n"
           "                          it drew (1 or 0), for bench/compare.sh\n"
           "  --quiet                 switch the log's chatter off (warnings and errors still show)\n"
           "  --help                  show this help\n"
           "  --version               print the version\n";
}

bool parseOptions(int argc, char** argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--fullscreen")
            options.fullscreen = true;
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--quiet")
            options.quietLog = true;
        else if (arg == "--help" || arg == "-h")
            options.showHelp = true;
        else if (arg == "--version")
            options.showVersion = true;
        else if (arg == "--play") {
            if (!value(v)) return false;
            options.playscripts.emplace_back(v);
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            options.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return false;
            options.assetRoot = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            options.screenshot = v;
        } else if (arg == "--screenshot-at") {
            if (!value(v)) return false;
            char* end = nullptr;
            options.screenshotAt = std::strtod(v.c_str(), &end);
            if (v.empty() || !end || *end || !std::isfinite(options.screenshotAt) ||
                options.screenshotAt < 0) {
                error = "--screenshot-at needs a number of seconds, got \"" + v + "\"";
                return false;
            }
        } else if (arg == "--device-lang") {
            if (!value(v)) return false;
            options.deviceLanguage = v;
        } else if (arg == "--network") {
            if (!value(v)) return false;
            if (v != "on" && v != "off") {
                error = "--network takes on or off, got \"" + v + "\"";
                return false;
            }
            options.network = v == "on";
        } else if (arg == "--screen") {
            if (!value(v)) return false;
            std::pair<int, int> size;
            if (!parseScreen(v, size, error)) return false;
            options.screen = size;
        } else if (arg == "--monkey" || arg == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            errno = 0;
            const long long number = std::strtoll(v.c_str(), &end, 10);
            const long long most = arg == "--seed" ? 0xFFFFFFFFLL : 1'000'000'000'000LL;
            if (v.empty() || *end || errno == ERANGE || number < 0 || number > most) {
                error =
                    arg + " needs a whole number from 0 to " + std::to_string(most) + ", got \"" + v + "\"";
                return false;
            }
            if (arg == "--monkey")
                options.monkeyInputs = number;
            else
                options.monkeySeed = static_cast<std::uint32_t>(number);
        } else if (arg == "--frame-log") {
            if (!value(v)) return false;
            options.frameLog = v;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            options.scene = v;
        } else {
            error = "unknown option \"" + arg + "\" (see --help)";
            return false;
        }
    }
    return true;
}
