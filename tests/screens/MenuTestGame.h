// A headless engine over the built game assets (the real StageMenu prefab, pictures, sounds, texts),
// with a throw-away scenes folder and store, a fake device and a fake ad service, for the menu,
// how-to and hint tests.
#pragma once

#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"
#include "engine/playscript/FakeAdService.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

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

class MenuTestGame {
public:
    explicit MenuTestGame(const std::string& language = "Japanese") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("cc-menu-" + std::to_string(::getpid()) + "-" +
                                                          test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root_);
        // the built assets, but a scenes folder of our own beside their prefabs
        const std::filesystem::path built = CC_ASSET_DIR;
        std::filesystem::create_directories(root_ / "assets" / "scenes");
        for (const auto& entry : std::filesystem::directory_iterator(built))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          root_ / "assets" / entry.path().filename());
        std::filesystem::create_directory_symlink(built / "scenes" / "prefabs",
                                                  root_ / "assets" / "scenes" / "prefabs");
        writeScene("select", R"({"objects": []})");

        engine::EngineOptions options;
        options.assetRoot = root_ / "assets";
        options.dataDir = root_ / "data";
        options.headless = true;
        options.drawFrames = false; // nothing here looks at the screen
        engine::Platform services = platform.services();
        services.ads = &ads;
        engine_ = std::make_unique<engine::Engine>(options, services);
        setLanguage(language);
    }
    ~MenuTestGame() {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    MenuTestGame(const MenuTestGame&) = delete;
    MenuTestGame& operator=(const MenuTestGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    engine::KeyValueStore& store() { return engine_->store(); }

    // The facility is one for the process: every test says which language it plays in.
    void setLanguage(const std::string& language) {
        engine::Localization::instance().setCurrentLanguage(language);
    }

    void writeScene(const std::string& name, const std::string& json) {
        std::ofstream(root_ / "assets" / "scenes" / (name + ".json")) << json;
    }
    void load(const std::string& name = "stage_test", const std::string& json = STAGE_SCENE) {
        writeScene(name, json);
        ASSERT_TRUE(scenes().loadSceneNow(name)) << scenes().lastError();
        frame(); // the first frame: start() of everything
    }

    // An object of the scene by name, hidden or not.
    engine::GameObject& object(const std::string& name) {
        const auto found = scenes().findAllNamed(name, true);
        if (found.empty()) throw std::runtime_error("no object named " + name); // the test fails, naming it
        return *found.front();
    }
    template <class T> T& component(const std::string& name) {
        T* found = object(name).getComponent<T>();
        if (!found) throw std::runtime_error(name + " has no such component");
        return *found;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string picture(const std::string& name) { return component<engine::Image>(name).getSprite().path; }
    std::string text(const std::string& name) { return component<engine::Text>(name).getText(); }
    // Runs a button's tap actions, as a finger's tap would.
    void tap(const std::string& name) { component<engine::Button>(name).tap(); }

    void frame() { engine_->frame(engine::GameClock::FIXED_STEP); }
    void advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += engine::GameClock::FIXED_STEP)
            frame();
    }

    // How often a sound of the table was played since the last call.
    int playedCount(const std::string& sound) {
        const auto& log = engine_->audio().playedLog();
        const int count = static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& play) {
            return std::filesystem::path(play.assetPath).stem() == sound;
        }));
        engine_->audio().clearPlayedLog();
        return count;
    }

    // The size `text` takes in the label's font file with the language's face, wrapped at the
    // label's width.
    engine::CanvasSize measure(const std::string& label, const std::string& text, int fontSize,
                               const std::string& language) {
        const engine::Text& shape = component<engine::Text>(label);
        engine::TextBlock block;
        block.text = text;
        block.font = {shape.font, engine::Localization::fontFaceFor(language)};
        block.pixelSize = fontSize;
        block.lineSpacing = shape.lineSpacing;
        block.wrap = shape.wrap;
        return engine_->renderer().measureText(block, object(label).transform().size().x);
    }

    engine::FakePlatform platform;
    engine::FakeAdService ads;

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace menu_test
