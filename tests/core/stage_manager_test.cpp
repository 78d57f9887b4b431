// The current stage, the selection latch, the cleared-stage record and launching into a scene.
#include "CoreTestGame.h"

#include "core/StageManager.h"
#include "core/StageScene.h"
#include "screens/GameLaunch.h"
#include "sound/BgmManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using core_test::CoreTestGame;

namespace {

constexpr const char* EMPTY_SCENE = R"({"objects": []})";

// What the select screen carries for these tests: the music, the stage-title fade and a StageManager.
constexpr const char* SELECT_SCENE = R"({"objects": [
  {"name": "BgmManager", "components": [{"type": "BgmManager", "DebugMode": false}]},
  {"name": "StageManager", "components": [{"type": "StageManager"}]},
  {"name": "ScreenFader", "components": [{"type": "ScreenFader"}]},
  {"name": "PreLoad", "tag": "PreLoad", "components": [{"type": "CanvasGroup"}],
   "children": [{"name": "stageText", "components": [{"type": "Text"}]}]}
]})";

constexpr const char* START_SOUND = "Sound/SE/stage/s_STstart";
constexpr const char* TITLE_MUSIC = "BGM192_take2";

struct StageManagerFlow : ::testing::Test {
    CoreTestGame game;

    void SetUp() override {
        StageManager::StageNumber(1);
        StageManager::isSelected(false);
        game.writeAsset(std::string(START_SOUND) + ".ogg");
        game.writeAsset(std::string("Audio/BGM/") + TITLE_MUSIC + ".ogg");
        for (const char* scene : {"stage3", "stage5", "sp"})
            game.writeScene(scene, EMPTY_SCENE);
        game.load("select", SELECT_SCENE);
        game.frame();
    }
    StageManager& manager() { return *StageManager::Instance(); }
    long plays(const std::string& asset) {
        const auto& log = game.engine().audio().playedLog();
        return std::count_if(log.begin(), log.end(),
                             [&](const auto& play) { return play.assetPath == asset; });
    }
    int managers() { return static_cast<int>(game.scenes().findAllNamed("StageManager", true).size()); }
};

TEST_F(StageManagerFlow, TwoQuickStageTapsStartOnlyTheFirstStage) {
    manager().onTapStage(3);
    game.frame();
    manager().onTapStage(5); // the latch is set: ignored
    EXPECT_TRUE(StageManager::isSelected());
    EXPECT_EQ(StageManager::StageNumber(), 3);
    EXPECT_EQ(plays(START_SOUND), 1);
    game.advance(1.5);
    EXPECT_EQ(game.scenes().activeSceneName(), "stage3");
}

TEST_F(StageManagerFlow, EveryStageManagerStartUpClearsTheLatchAndOnlyTheFirstSurvives) {
    StageManager* first = StageManager::Instance();
    manager().onTapStage(3);
    game.advance(1.5);
    ASSERT_EQ(game.scenes().activeSceneName(), "stage3");
    EXPECT_EQ(StageManager::Instance(), first); // carried over into the stage
    EXPECT_TRUE(StageManager::isSelected());

    ASSERT_TRUE(game.scenes().loadSceneNow("select")); // back on the select screen
    EXPECT_FALSE(StageManager::isSelected());
    EXPECT_EQ(StageManager::Instance(), first);
    EXPECT_EQ(managers(), 2); // the select screen's own one lives with its scene
    manager().onTapStage(5);  // stage windows react again
    EXPECT_EQ(StageManager::StageNumber(), 5);
}

TEST_F(StageManagerFlow, TheSpecialStageOpensOnlyWithStage24ClearedAndTheLatchClear) {
    struct Case {
        const char* label;
        bool latched;
        int cleared; // the last stage cleared, 0 … 24
        bool opens;
    };
    const Case cases[] = {
        {"fresh install", false, 0, false},
        {"up to 23", false, 23, false},
        {"24 cleared but a stage was already picked", true, 24, false},
        {"24 cleared", false, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.store().deleteAll();
        for (int stage = 0; stage <= c.cleared; ++stage)
            StageManager::clearStage(stage);
        StageManager::StageNumber(7);
        StageManager::isSelected(c.latched);
        game.engine().audio().clearPlayedLog();
        BgmManager::Play(TITLE_MUSIC);

        manager().onTapSp();
        EXPECT_EQ(StageManager::StageNumber(), c.opens ? 25 : 7);
        EXPECT_EQ(StageManager::isSelected(), c.opens || c.latched);
        EXPECT_EQ(plays(START_SOUND), c.opens ? 1 : 0);
        EXPECT_EQ(BgmManager::currentTuneName(), c.opens ? "none" : TITLE_MUSIC); // stopped at once
    }
    game.advance(1.5);
    EXPECT_EQ(game.scenes().activeSceneName(), "sp");
}

TEST_F(StageManagerFlow, ClearedStagesAreStoredByNumberAndTheSpecialStageNeverIs) {
    for (int stage = 0; stage <= 24; ++stage)
        StageManager::clearStage(stage);
    StageManager::clearStage(7); // again: no change
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_7"), 1);
    EXPECT_EQ(game.store().getInt("CLEARED_SCENE_24"), 1);
    EXPECT_TRUE(StageManager::isCleared(0));
    EXPECT_FALSE(StageManager::isCleared(25));
    EXPECT_FALSE(game.store().hasKey("CLEARED_SCENE_25"));
}

TEST(StageManagerLaunch, AStageSceneIsEnteredWithItsStagePickedAndAManagerAtHand) {
    CoreTestGame game;
    game.writeScene("title", EMPTY_SCENE);
    struct Case {
        const char* scene;
        int stage;
        bool picked;
    };
    const Case cases[] = {
        {"stage7", 7, true},
        {"stage10-2", 10, true},
        {"sp", 25, true},
        {"select", 1, false}, // launched afresh: stage 1 again, nothing picked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        game.writeScene(c.scene, EMPTY_SCENE);
        launchGameInto(game.engine(), c.scene);
        EXPECT_EQ(game.scenes().activeSceneName(), c.scene);
        EXPECT_EQ(StageManager::StageNumber(), c.stage);
        EXPECT_EQ(StageManager::isSelected(), c.picked);
        EXPECT_NE(StageManager::Instance(), nullptr);
        EXPECT_EQ(game.scenes().findAllNamed("StageManager", true).size(), 1u); // one for the whole run
    }
}

TEST(StageManagerLaunch, ScenesNameTheirStage) {
    struct Case {
        const char* scene;
        std::optional<int> stage;
    };
    const Case cases[] = {{"stage1", 1},
                          {"stage24", 24},
                          {"stage20-6", 20},
                          {"sp", 25},
                          {"select", std::nullopt},
                          {"stage", std::nullopt},
                          {"stage-1", std::nullopt},
                          {"stage7x", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(stageOfScene(c.scene), c.stage) << c.scene;
}

} // namespace
