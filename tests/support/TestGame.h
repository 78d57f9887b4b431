// The headless engine the game's tests drive: a throw-away folder per game for its assets and store
// (or the built assets), scenes written and loaded, objects found, frames stepped, a finger on the
// real input path and the effects heard.
#pragma once

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FakePlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace test_support {

// The four languages the game knows, without texts, with `language` the current one. The facility is
// one for the process: every test says which language it plays in.
inline void setLanguage(const std::string& language) {
    engine::Localization& localization = engine::Localization::instance();
    localization.clear();
    std::string error;
    localization.loadFromText(R"({"languages": ["Japanese", "English", "Korean", "Chinese"], "texts": {}})",
                              error);
    ASSERT_TRUE(error.empty()) << error;
    localization.setCurrentLanguage(language);
}

// How a fixture starts its engine.
struct Setup {
    bool builtAssets = false; // read the built assets themselves rather than the folder's
    std::optional<engine::PixelSize> screen;
    bool drawFrames = true;
    engine::AdService* ads = nullptr;
};

class TestGame {
public:
    virtual ~TestGame() {
        stop();
        std::filesystem::remove_all(root_);
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    engine::KeyValueStore& store() { return engine_->store(); }
    std::string sceneName() { return scenes().activeSceneName(); }

    void writeScene(const std::string& name, const std::string& json) {
        std::ofstream(assets() / "scenes" / (name + ".json")) << json;
    }
    // An asset file ("Sound/SE/stage/s_OK.ogg"); made-up content unless given, as most only need to exist.
    void writeAsset(const std::string& file, std::string_view content = "stand-in") {
        const auto path = assets() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    // A 4 × 2 picture under that asset path ("anim/a").
    void writePicture(const std::string& assetPath) {
        static constexpr char PNG_4X2[] =
            "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x02\x08\x06\0\0\0\x7f\xa8\x7d\x63\0\0\0\x12IDAT"
            "\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x19\x33\xa0\x0b\0\0\x0f\x21\x0f\xf1\x04\x37\xc6\x9f\0\0\0\0IEND"
            "\xae\x42\x60\x82";
        writeAsset(assetPath + ".png", std::string_view(PNG_4X2, sizeof PNG_4X2 - 1));
    }
    // Writes a scene and loads it now, without running a frame.
    void load(const std::string& name, const std::string& json) {
        writeScene(name, json);
        ASSERT_TRUE(scenes().loadSceneNow(name)) << scenes().lastError();
    }
    // Opens a scene of whichever folder the game reads and runs its first frame.
    void open(const std::string& name) {
        ASSERT_TRUE(scenes().loadSceneNow(name)) << scenes().lastError();
        frame();
    }

    // An object of the active scene by its path, shown or hidden.
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* found = nullptr;
        if (auto* scene = scenes().activeScene()) found = scene->findByPath(path);
        if (!found) throw std::runtime_error("no object " + path); // the test fails, naming it
        return *found;
    }
    // How the fixture names its objects: by path unless it says otherwise.
    virtual engine::GameObject& object(const std::string& path) { return at(path); }
    template <class T> T& component(const std::string& path) {
        T* found = object(path).getComponent<T>();
        if (!found) throw std::runtime_error(path + " has no such component");
        return *found;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

    void frame() { engine_->frame(engine::GameClock::FIXED_STEP); }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // Frames until at least `seconds` have passed.
    void advance(double seconds) {
        for (double passed = 0; passed < seconds; passed += engine::GameClock::FIXED_STEP)
            frame();
    }
    // The whole number of frames nearest to `seconds`.
    void run(double seconds) { frames(static_cast<int>(seconds / engine::GameClock::FIXED_STEP + 0.5)); }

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
    // Presses at `from`, moves to `to` in `steps` even steps, and lets go unless told to keep holding.
    void drag(engine::Vec2 from, engine::Vec2 to, bool letGo = true, int steps = 24) {
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        if (letGo) release(to);
    }
    // Which object a finger at the centre of `path` would land on.
    std::string hitAt(const std::string& path) {
        engine::GameObject* hit = engine_->input().hitTest(centre(object(path)));
        return hit ? hit->path() : "";
    }

    // ---- texts ----
    // The size `text` takes in the label's font file with the language's face, wrapped at the
    // label's width.
    engine::CanvasSize measure(const std::string& label, const std::string& text, int fontSize,
                               const std::string& language) {
        const engine::Text& shape = component<engine::Text>(label);
        engine::TextBlock block;
        block.text = text;
        block.font = {shape.getFont(), engine::Localization::fontFaceFor(language)};
        block.pixelSize = fontSize;
        block.lineSpacing = shape.getLineSpacing();
        block.wrap = shape.getWrap();
        return engine().renderer().measureText(block, object(label).transform().size().x);
    }

    // ---- sounds ----
    // How often an effect (named with or without its extension) was played since the last forgetSounds().
    int played(const std::string& effect) {
        const auto& log = engine_->audio().playedLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& play) {
            return play.assetPath.ends_with("/" + effect) || play.assetPath.ends_with("/" + effect + ".ogg");
        }));
    }
    void forgetSounds() { engine_->audio().clearPlayedLog(); }

    engine::FakePlatform platform;

protected:
    // A fresh folder with an empty scenes folder; the fixture fills it, then starts the engine.
    TestGame() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests
        // Each game its own folder, even a test's second: the language tables are read once per folder.
        root_ = std::filesystem::temp_directory_path() /
                ("cc-test-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(++games_));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(assets() / "scenes");
    }

    void start(const Setup& setup = Setup()) {
        engine::EngineOptions options;
        options.assetRoot = setup.builtAssets ? std::filesystem::path(CC_ASSET_DIR) : assets();
        options.dataDir = root_ / "data";
        options.headless = true;
        options.screen = setup.screen;
        options.drawFrames = setup.drawFrames;
        engine::Platform services = platform.services();
        if (setup.ads) services.ads = setup.ads;
        engine_ = std::make_unique<engine::Engine>(options, services);
    }
    void stop() { engine_.reset(); }

    std::filesystem::path assets() const { return root_ / "assets"; }
    // Links every built asset folder but the scenes, whose folder stays the game's own.
    void linkBuiltAssets() {
        for (const auto& entry : std::filesystem::directory_iterator(builtAssets()))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_directory_symlink(entry.path(), assets() / entry.path().filename());
    }
    // And the built prefabs, for the fixture's own scenes to use.
    void linkBuiltPrefabs() {
        std::filesystem::create_directory_symlink(builtAssets() / "scenes" / "prefabs",
                                                  assets() / "scenes" / "prefabs");
    }
    static std::filesystem::path builtAssets() { return CC_ASSET_DIR; }

private:
    static engine::Vec2 screen(engine::Vec2 canvas) { return {canvas.x, 1920.0f - canvas.y}; }

    inline static int games_ = 0;
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace test_support
