// The test game for the stage tests: over the game's built assets (real stage scenes, pictures and
// sounds), over those assets with a scenes folder of its own beside their prefabs, or over a
// throw-away asset folder for small scenes; with a finger that turns pages.
#pragma once

#include "../support/TestGame.h"
#include "engine/ui/Image.h"

#include <string>

namespace stage_test {

class StageTestGame : public test_support::TestGame {
public:
    enum class Assets { Game, GameWithOwnScenes, Scratch };

    explicit StageTestGame(Assets assets) {
        if (assets == Assets::GameWithOwnScenes) {
            linkBuiltAssets();
            std::filesystem::create_directory_symlink(builtAssets() / "scenes" / "prefabs",
                                                      this->assets() / "scenes" / "prefabs");
        }
        test_support::Setup setup;
        setup.builtAssets = assets == Assets::Game;
        setup.drawFrames = false; // the finger needs no pictures drawn
        start(setup);
    }

    // A scene of the scratch folder, with its first frame run.
    void load(const std::string& name, const std::string& json) {
        writeScene(name, json);
        open(name);
    }
    const engine::Sprite& picture(const std::string& path) {
        return component<engine::Image>(path).getSprite();
    }

    // A quick finger travel across the middle of the screen, as a player turns a page.
    void swipe(float dx) {
        const engine::Vec2 middle{540.0f, 960.0f};
        drag(middle - engine::Vec2{dx * 0.5f, 0}, middle + engine::Vec2{dx * 0.5f, 0});
    }
};

} // namespace stage_test
