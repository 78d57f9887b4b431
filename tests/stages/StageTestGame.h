// A headless engine for the stage tests: either over the game's built assets (real stage scenes,
// pictures and sounds) or over a throw-away asset folder for small scenes, with a fresh store,
// and a finger that presses, drags and swipes through the real input path.
#pragma once

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FakePlatform.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace stage_test {

class StageTestGame {
public:
    enum class Assets { Game, Scratch };

    explicit StageTestGame(Assets assets) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("cc-stage-" + std::to_string(::getpid()) + "-" +
                                                          test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "scenes");
        engine::EngineOptions options;
        options.assetRoot = assets == Assets::Game ? std::filesystem::path(CC_ASSET_DIR) : root_ / "assets";
        options.dataDir = root_ / "data";
        options.headless = true;
        options.drawFrames = false; // the finger needs no pictures drawn
        engine_ = std::make_unique<engine::Engine>(options, platform.services());
    }
    ~StageTestGame() {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    StageTestGame(const StageTestGame&) = delete;
    StageTestGame& operator=(const StageTestGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    engine::KeyValueStore& store() { return engine_->store(); }

    // A scene of the scratch folder.
    void load(const std::string& name, const std::string& json) {
        std::ofstream(root_ / "assets" / "scenes" / (name + ".json")) << json;
        open(name);
    }
    // A scene of whichever folder the game reads, with its first frame run.
    void open(const std::string& name) {
        ASSERT_TRUE(scenes().loadSceneNow(name)) << scenes().lastError();
        frame();
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = nullptr;
        if (auto* scene = scenes().activeScene()) found = scene->findByPath(path);
        if (!found) throw std::runtime_error("no object " + path); // the test fails, naming it
        return *found;
    }
    template <class T> T& component(const std::string& path) {
        T* found = object(path).getComponent<T>();
        if (!found) throw std::runtime_error(path + " has no such component");
        return *found;
    }
    const engine::Sprite& picture(const std::string& path) { return component<engine::Image>(path).sprite; }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

    void frame() { engine_->frame(engine::GameClock::FIXED_STEP); }
    void advance(double seconds) {
        for (double passed = 0; passed < seconds; passed += engine::GameClock::FIXED_STEP)
            frame();
    }

    // ---- the finger (canvas units, y up) ----
    static engine::Vec2 centre(const engine::GameObject& o) { return o.transform().worldBounds().center(); }
    void press(engine::Vec2 at) {
        engine_->input().pointerDown(at, screen(at));
        frame();
    }
    void moveTo(engine::Vec2 at) {
        engine_->input().pointerMove(at, screen(at));
        frame();
    }
    void release(engine::Vec2 at) {
        engine_->input().pointerUp(at, screen(at));
        frame();
    }
    void tap(engine::Vec2 at) {
        press(at);
        release(at);
    }
    void tap(const std::string& path) { tap(centre(object(path))); }
    // Presses at `from`, moves there in small steps, and lets go unless told to keep holding.
    void drag(engine::Vec2 from, engine::Vec2 to, bool letGo = true) {
        press(from);
        constexpr int STEPS = 24;
        for (int i = 1; i <= STEPS; ++i)
            moveTo(from + (to - from) * (static_cast<float>(i) / STEPS));
        if (letGo) release(to);
    }
    // A quick finger travel across the middle of the screen, as a player turns a page.
    void swipe(float dx) {
        const engine::Vec2 middle{540.0f, 960.0f};
        drag(middle - engine::Vec2{dx * 0.5f, 0}, middle + engine::Vec2{dx * 0.5f, 0});
    }
    // Which object a finger at the centre of `path` would land on.
    std::string hitAt(const std::string& path) {
        engine::GameObject* hit = engine_->input().hitTest(centre(object(path)));
        return hit ? hit->path() : "";
    }

    // ---- sounds ----
    // How often an effect was played since the last forget().
    int played(const std::string& effect) {
        return static_cast<int>(
            std::count_if(engine_->audio().playedLog().begin(), engine_->audio().playedLog().end(),
                          [&](const auto& play) { return play.assetPath.ends_with("/" + effect); }));
    }
    void forgetSounds() { engine_->audio().clearPlayedLog(); }

    engine::FakePlatform platform;

private:
    static engine::Vec2 screen(engine::Vec2 canvas) { return {canvas.x, 1920.0f - canvas.y}; }

    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace stage_test
