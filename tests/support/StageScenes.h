// The stage scenes of the built game, for tests that go through every one of them, and the screen
// shapes they are looked at on.
#pragma once

#include "TestGame.h"
#include "engine/render/RenderTypes.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct Shape {
    const char* name;
    engine::PixelSize screen;
};

// A headless game on the built assets, as a screen of that shape shows it; frames are not drawn.
inline Setup onScreen(engine::PixelSize screen) {
    Setup setup;
    setup.builtAssets = true;
    setup.screen = screen;
    setup.drawFrames = false;
    return setup;
}

// Every "stage…" scene file (stages and their rooms), sorted by name; a new stage is in it at once.
inline std::vector<std::string> stageScenes() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CC_ASSET_DIR) / "scenes"))
        if (const std::string name = entry.path().stem().string();
            name.starts_with("stage") && entry.path().extension() == ".json")
            names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace test_support
