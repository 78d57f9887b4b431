// The test game for the front-end screen tests: the game's built scenes, pictures and texts, plus
// empty stand-ins for the scenes the screens lead to that do not exist yet, and the device's language.
#pragma once

#include "../support/TestGame.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace title_test {

class TitleTestGame : public test_support::TestGame {
public:
    // The scenes a test leads to that need only be there.
    static constexpr const char* STAND_INS[] = {"stage1", "stage2", "stage13", "sp"};

    explicit TitleTestGame(const std::string& deviceLanguage = "Japanese",
                           std::optional<engine::PixelSize> screen = std::nullopt) {
        linkBuiltScenes();
        platform.language = deviceLanguage;
        test_support::Setup setup;
        setup.screen = screen;
        start(setup);
        // The title switches the log off for the run; the facility keeps the last test's language.
        engine::Localization::instance().clear();
    }
    ~TitleTestGame() override {
        stop();
        engine::log::setEnabled(true);
        engine::Localization::instance().clear();
    }

    // An object of the active scene, or of those kept across scenes, by its path.
    engine::GameObject& object(const std::string& path) override {
        engine::GameObject* found = nullptr;
        if (auto* scene = scenes().activeScene()) found = scene->findByPath(path);
        if (!found) found = scenes().persistentScene().findByPath(path);
        if (!found) throw std::runtime_error("no object " + path); // the test fails, naming it
        return *found;
    }

    // The whole number of frames nearest to `seconds`.
    void advance(double seconds) { run(seconds); }
    // A quick finger travel through the middle of the stage windows.
    void swipe(engine::Vec2 travel) {
        const engine::Vec2 from = engine::Vec2{540.0f, 960.0f} - travel * 0.5f;
        drag(from, from + travel, true, 8);
    }

private:
    // The built scenes one by one, so stand-ins can join them.
    void linkBuiltScenes() {
        linkBuiltAssets();
        for (const auto& entry : std::filesystem::directory_iterator(builtAssets() / "scenes"))
            std::filesystem::create_symlink(entry.path(), assets() / "scenes" / entry.path().filename());
        for (const char* name : STAND_INS) {
            const auto file = assets() / "scenes" / (std::string(name) + ".json");
            if (!std::filesystem::exists(file)) std::ofstream(file) << R"({"objects": []})";
        }
    }
};

} // namespace title_test
