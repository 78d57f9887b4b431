// A run of the game for the ad tests: a throw-away asset folder with small scenes and, when a test
// wants them, deployment settings; the house ad service in place of a mediation SDK; the ad wrapper
// and the music manager made as the boot scene makes them.
#pragma once

#include "../core/CoreTestGame.h"
#include "ads/AdManager.h"
#include "ads/HouseAdService.h"
#include "core/GameOverManager.h"
#include "core/StageManager.h"
#include "engine/ui/Localization.h"
#include "run/RunState.h"

#include <fstream>
#include <string>
#include <vector>

namespace ads_test {

// Three sibling apps with store pages, and secrets that must never reach the log.
constexpr const char* SETTINGS = R"({
  "adSdkKey": "SECRET-sdk-key",
  "adUnits": {"android": {"banner": "SECRET-banner", "interstitial": "SECRET-inter", "rewarded": "SECRET-reward",
                          "rectangle": "SECRET-rect"}},
  "attributionKey": "SECRET-attribution",
  "gameStorePages": {"android": {"Japanese": "https://store.test/ja", "English": "https://store.test/en",
                                 "Korean": "https://store.test/ko", "Chinese": "https://store.test/zh"}},
  "siblingApps": [
    {"linkName": "one", "androidUrl": "https://store.test/app1", "icon": "promo/one", "iconSmall": "promo/one_small",
     "colour": "#8FD3F4", "name": {"English": "App One"}, "tagline": {"English": "First"}},
    {"linkName": "two", "androidUrl": "https://store.test/app2", "iconSmall": "promo/two_small"},
    {"linkName": "three", "androidUrl": "https://store.test/app3", "iconSmall": "promo/three_small"}
  ]
})";

// The ad wrapper and the music manager, kept across scene loads like the title's.
constexpr const char* BOOT_SCENE = R"({"objects": [
  {"name": "AdManager", "components": [{"type": "AdManager"}]},
  {"name": "BgmManager", "components": [{"type": "BgmManager", "DebugMode": false}]}
]})";

// A stage scene: the object "Manager" with its ways out, the hint panel, the result panel's buttons,
// and the stage-title fade the next-stage way uses.
constexpr const char* STAGE_SCENE = R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [{"type": "GameOverManager"}]},
  {"name": "HintPanel", "components": [{"type": "HintManager"}]},
  {"name": "ButtonRetry", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
  {"name": "ButtonOther", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
  {"name": "ScreenFader", "components": [{"type": "ScreenFader"}]},
  {"name": "PreLoad", "tag": "PreLoad", "components": [{"type": "CanvasGroup"}],
   "children": [{"name": "stageText", "components": [{"type": "Text"}]}]}
]})";

constexpr const char* MAIN_TUNE = "BGM192_take2";
constexpr const char* DUNGEON_TUNE = "s_SP_dungeon";

// Every event with its fields, as an analytics service receives them.
struct RecordingAnalytics final : engine::Analytics {
    std::vector<std::pair<std::string, nlohmann::json>> events;
    void sendEvent(const std::string& name, const nlohmann::json& fields) override {
        events.emplace_back(name, fields);
    }
};

class AdsTestGame {
public:
    explicit AdsTestGame(bool withSettings = true) {
        resetRunState();
        engine().platform().ads = &ads;
        engine().platform().analytics = &analytics;
        if (withSettings) writeFile("settings/deployment.json", SETTINGS);
        for (const char* tune : {MAIN_TUNE, DUNGEON_TUNE})
            game.writeAsset(std::string("Audio/BGM/") + tune + ".ogg");
        game.writeScene("select", R"({"objects": []})");
    }

    engine::Engine& engine() { return game.engine(); }
    AdManager& adManager() { return *AdManager::Instance(); }

    void writeFile(const std::string& relative, const std::string& text) {
        const auto path = engine().options().assetRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Starts the run (the wrapper starts the SDK) and lets the first ads load.
    void boot() {
        game.load("boot", BOOT_SCENE);
        game.advance(2.0);
    }
    // Plays `scene` (a stage scene unless given) as stage `stage`.
    void enter(const std::string& scene, int stage, const char* json = STAGE_SCENE) {
        game.writeScene(scene, json);
        EXPECT_TRUE(game.scenes().loadSceneNow(scene)) << game.scenes().lastError();
        StageManager::StageNumber(stage);
    }
    GameOverManager& manager() { return *game.object("Manager").getComponent<GameOverManager>(); }
    // Frames until `done` holds, at most `seconds` of game time; whether it came to hold.
    template <class Done> bool runUntil(Done done, double seconds) {
        for (double passed = 0; passed < seconds; passed += engine::GameClock::FIXED_STEP) {
            if (done()) return true;
            game.frame();
        }
        return done();
    }
    // Closes the full-screen ad on screen with its close corner, once it may be closed.
    void closeFullScreen(engine::AdKind kind) {
        ASSERT_TRUE(
            runUntil([&] { return ads.isClosable(kind); }, HouseAdService::INTERSTITIAL_CLOSABLE_AFTER + 1));
        engine::GameObject* close = ads.view(kind)->findChild("Close");
        ASSERT_NE(close, nullptr);
        close->getComponent<engine::Button>()->tap();
        game.frame();
        game.frame(); // the hidden event arrives
    }
    // The four languages the game knows, with `language` the current one.
    static void setLanguage(const std::string& language) {
        engine::Localization& localization = engine::Localization::instance();
        localization.clear();
        std::string error;
        localization.loadFromText(
            R"({"languages": ["Japanese", "English", "Korean", "Chinese"], "texts": {}})", error);
        localization.setCurrentLanguage(language);
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, fields] : analytics.events)
            names.push_back(name);
        return names;
    }

    core_test::CoreTestGame game;
    HouseAdService ads;
    RecordingAnalytics analytics;
};

} // namespace ads_test
