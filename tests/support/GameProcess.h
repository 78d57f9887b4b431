// The game's own program run as a player or a tester runs it, on the built assets or on a copy of
// them with a broken scene: its exit code and everything it printed.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output; // standard output and standard error
};

inline GameRun runGame(const std::string& arguments) {
    const std::string command = std::string(CC_GAME_BINARY) + " " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk;
    for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        run.output.append(chunk.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The built assets, with the scenes `keep` says yes to and one more: stage 1 with a field its script
// does not have ("stage1broken").
struct Assets {
    fs::path root = fs::temp_directory_path() / ("cc-assets-test-" + std::to_string(getpid()));

    explicit Assets(const std::function<bool(const std::string& scene)>& keep = [](const std::string&) {
        return true;
    }) {
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        const fs::path built = CC_ASSET_DIR;
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(built / "scenes"))
            if (entry.is_directory() || keep(entry.path().stem().string()))
                fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
        std::ifstream in(built / "scenes" / "stage1.json");
        std::string stage((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string manager = "{\"type\": \"Stage1Action\"";
        const size_t at = stage.find(manager);
        if (at != std::string::npos) stage.insert(at + manager.size(), ", \"doorOpenSpeed\": 2");
        std::ofstream(root / "scenes" / "stage1broken.json") << stage;
    }
    ~Assets() { fs::remove_all(root); }
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
};
