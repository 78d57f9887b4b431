// The command line of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::vector<std::filesystem::path> playscripts;
    bool trace = false; // print each playscript line as it ends
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetRoot;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 1.0;
    std::optional<std::string> deviceLanguage;
    std::optional<bool> network;
    std::optional<std::pair<int, int>> screen; // a phone screen to simulate, in pixels
    std::optional<std::string> scene;          // start straight in this scene
    std::optional<std::int64_t> monkeyInputs;  // run the monkey with this many inputs
    std::uint32_t monkeySeed = 1;
    std::optional<std::filesystem::path> frameLog; // one line per frame, for the benchmarks
    bool fullscreen = false;
    bool quietLog = false;
    bool showHelp = false;
    bool showVersion = false;
};

// Parses argv; false with a message in `error` on a bad command line.
bool parseOptions(int argc, char** argv, AppOptions& options, std::string& error);
std::string usage();
