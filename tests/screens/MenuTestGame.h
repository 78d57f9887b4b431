// The test game for the menu, how-to and hint tests: the built game assets (the real StageMenu prefab,
// pictures, sounds, texts) with a scenes folder of its own, and a fake ad service.
#pragma once

#include "../support/TestGame.h"
#include "engine/playscript/FakeAdService.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace menu_test {

// A stage scene as far as the menu needs one: the flow managers on "Manager", the menu prefab, and
// the long-lived managers a player brings along from the title.
inline const char* const STAGE_SCENE = R"({"objects": [
  {"name": "Canvas", "rect": {"stretch": true}, "components": [{"type": "CanvasScaler"}]},
  {"name": "Manager", "tag": "Manager", "rect": {"size": [0, 0]}, "components": [{"type": "GameOverManager"}]},
  {"name": "Services", "rect": {"size": [0, 0]},
   "components": [{"type": "LocalizeUtil"}, {"type": "AdManager"}, {"type": "BgmManager"}]},
  {"prefab": "StageMenu", "name": "StageMenu"}
]})";

class MenuTestGame : public test_support::TestGame {
public:
    explicit MenuTestGame(const std::string& language = "Japanese") {
        // the built assets, but a scenes folder of our own beside their prefabs
        linkBuiltAssets();
        linkBuiltPrefabs();
        writeScene("select", R"({"objects": []})");
        test_support::Setup setup;
        setup.drawFrames = false; // nothing here looks at the screen
        setup.ads = &ads;
        start(setup);
        setLanguage(language);
    }
    ~MenuTestGame() override { stop(); } // before the ad service it holds goes

    // The facility is one for the process: every test says which language it plays in.
    void setLanguage(const std::string& language) {
        engine::Localization::instance().setCurrentLanguage(language);
    }

    // A scene with its first frame run: start() of everything.
    void load(const std::string& name = "stage_test", const std::string& json = STAGE_SCENE) {
        writeScene(name, json);
        open(name);
    }

    // An object of the scene by name, hidden or not.
    engine::GameObject& object(const std::string& name) override {
        const auto found = scenes().findAllNamed(name, true);
        if (found.empty()) throw std::runtime_error("no object named " + name); // the test fails, naming it
        return *found.front();
    }
    std::string picture(const std::string& name) { return component<engine::Image>(name).getSprite().path; }
    std::string text(const std::string& name) { return component<engine::Text>(name).getText(); }
    // Runs a button's tap actions, as a finger's tap would.
    void tap(const std::string& name) { component<engine::Button>(name).tap(); }

    // The whole number of frames nearest to `seconds`.
    void advance(double seconds) { run(seconds); }

    // How often a sound of the table was played since the last call.
    int playedCount(const std::string& sound) {
        const auto& log = engine().audio().playedLog();
        const int count = static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& play) {
            return std::filesystem::path(play.assetPath).stem() == sound;
        }));
        engine().audio().clearPlayedLog();
        return count;
    }

    engine::FakeAdService ads;
};

} // namespace menu_test
