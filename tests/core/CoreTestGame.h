// A headless engine over a throw-away asset folder and store, for the game-core tests: write the
// scenes and pictures a test needs, load them, step frames.
#pragma once

#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace core_test {

class CoreTestGame {
public:
    CoreTestGame() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("cc-core-" + std::to_string(::getpid()) + "-" +
                                                          test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "scenes");
        engine::EngineOptions options;
        options.assetRoot = root_ / "assets";
        options.dataDir = root_ / "data";
        options.headless = true;
        engine_ = std::make_unique<engine::Engine>(options, platform.services());
    }
    ~CoreTestGame() {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    CoreTestGame(const CoreTestGame&) = delete;
    CoreTestGame& operator=(const CoreTestGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    engine::KeyValueStore& store() { return engine_->store(); }

    void writeScene(const std::string& name, const std::string& json) {
        std::ofstream(root_ / "assets" / "scenes" / (name + ".json")) << json;
    }
    // An asset file with made-up content ("Sound/SE/stage/s_OK.ogg"): the game only needs it to exist.
    void writeAsset(const std::string& file) {
        const auto path = root_ / "assets" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "stand-in";
    }
    void load(const std::string& name, const std::string& json) {
        writeScene(name, json);
        ASSERT_TRUE(scenes().loadSceneNow(name)) << scenes().lastError();
    }
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = scenes().find(name);
        if (!found) throw std::runtime_error("no object named " + name); // the test fails, naming it
        return *found;
    }
    void frame() { engine_->frame(engine::GameClock::FIXED_STEP); }
    void advance(double seconds) {
        for (double passed = 0; passed < seconds; passed += engine::GameClock::FIXED_STEP)
            frame();
    }

    engine::FakePlatform platform;

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace core_test
