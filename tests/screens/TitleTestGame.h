// A headless engine over the game's built assets for the front-end screen tests: the shipped
// scenes, pictures and texts, plus empty stand-ins for the scenes the screens lead to that do not
// exist yet, a fresh store, and a finger on the real input path.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FakePlatform.h"
#include "engine/ui/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace title_test {

class TitleTestGame {
public:
    // The scenes a test leads to that need only be there.
    static constexpr const char* STAND_INS[] = {"items", "stage1", "stage2", "stage13", "sp"};

    explicit TitleTestGame(const std::string& deviceLanguage = "Japanese",
                           std::optional<engine::PixelSize> screen = std::nullopt) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("cc-title-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
                 test->name() + "-" + std::to_string(++launches_));
        std::filesystem::remove_all(root_);
        linkBuiltAssets();
        platform.language = deviceLanguage;
        engine::EngineOptions options;
        options.assetRoot = root_ / "assets";
        options.dataDir = root_ / "data";
        options.headless = true;
        options.screen = screen;
        engine_ = std::make_unique<engine::Engine>(options, platform.services());
        // The title switches the log off for the run; the facility keeps the last test's language.
        engine::Localization::instance().clear();
    }
    ~TitleTestGame() {
        engine_.reset();
        engine::log::setEnabled(true);
        engine::Localization::instance().clear();
        std::filesystem::remove_all(root_);
    }
    TitleTestGame(const TitleTestGame&) = delete;
    TitleTestGame& operator=(const TitleTestGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    engine::KeyValueStore& store() { return engine_->store(); }
    std::string sceneName() { return scenes().activeSceneName(); }

    // Opens a scene now and runs its first frame.
    void open(const std::string& name) {
        ASSERT_TRUE(scenes().loadSceneNow(name)) << scenes().lastError();
        frame();
    }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = nullptr;
        if (auto* scene = scenes().activeScene()) found = scene->findByPath(path);
        if (!found) found = scenes().persistentScene().findByPath(path);
        if (!found) throw std::runtime_error("no object " + path); // the test fails, naming it
        return *found;
    }
    template <class T> T& component(const std::string& path) {
        T* found = object(path).getComponent<T>();
        if (!found) throw std::runtime_error(path + " has no such component");
        return *found;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

    void frame() { engine_->frame(engine::GameClock::FIXED_STEP); }
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds / engine::GameClock::FIXED_STEP + 0.5);
        for (int i = 0; i < frames; ++i)
            frame();
    }

    // ---- the finger (canvas units, y up) ----
    static engine::Vec2 centre(const engine::GameObject& o) { return o.transform().worldBounds().center(); }
    void tap(const std::string& path) {
        const engine::Vec2 at = centre(object(path));
        engine_->input().pointerDown(at, screen(at));
        frame();
        engine_->input().pointerUp(at, screen(at));
        frame();
    }
    // A quick finger travel through the middle of the stage windows.
    void swipe(engine::Vec2 travel) {
        const engine::Vec2 from = engine::Vec2{540.0f, 960.0f} - travel * 0.5f;
        constexpr int STEPS = 8;
        engine_->input().pointerDown(from, screen(from));
        frame();
        for (int i = 1; i <= STEPS; ++i) {
            const engine::Vec2 at = from + travel * (static_cast<float>(i) / STEPS);
            engine_->input().pointerMove(at, screen(at));
            frame();
        }
        engine_->input().pointerUp(from + travel, screen(from + travel));
        frame();
    }

    // How often an effect was played since the last forgetSounds().
    int played(const std::string& effect) {
        const auto& log = engine_->audio().playedLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& play) {
            return play.assetPath.ends_with("/" + effect) || play.assetPath.ends_with("/" + effect + ".ogg");
        }));
    }
    void forgetSounds() { engine_->audio().clearPlayedLog(); }

    engine::FakePlatform platform;

private:
    static engine::Vec2 screen(engine::Vec2 canvas) { return {canvas.x, 1920.0f - canvas.y}; }

    // Every built asset folder is linked; the scenes one by one, so stand-ins can join them.
    void linkBuiltAssets() {
        const std::filesystem::path built = CC_ASSET_DIR;
        const std::filesystem::path assets = root_ / "assets";
        std::filesystem::create_directories(assets / "scenes");
        for (const auto& entry : std::filesystem::directory_iterator(built))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(built / "scenes"))
            std::filesystem::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
        for (const char* name : STAND_INS) {
            const auto file = assets / "scenes" / (std::string(name) + ".json");
            if (!std::filesystem::exists(file)) std::ofstream(file) << R"({"objects": []})";
        }
    }

    // Each game its own folder: the language tables are read once per folder.
    inline static int launches_ = 0;
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace title_test
