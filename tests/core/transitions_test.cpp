// The stage-title transition into a stage, the fade to black between rooms, the one live instance
// of each fader, and where a change to a scene that does not load leaves the player.
#include "CoreTestGame.h"

#include "core/FailedLoadRecovery.h"
#include "core/GameOverManager.h"
#include "core/SceneFader.h"
#include "core/ScreenFader.h"
#include "core/StageManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/RunState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core_test::CoreTestGame;
using test_support::setLanguage;

namespace {

// A select screen: the ad wrapper, the faders, the fonts, and the hidden title screen with its label one
// level down, found by the tag.
constexpr const char* SELECT_SCENE = R"({"objects": [
  {"name": "AdManager", "components": [{"type": "AdManager"}]},
  {"name": "Fader", "components": [{"type": "ScreenFader"}, {"type": "SceneFader", "fadetarget": "Canvas/veil"}]},
  {"name": "Localize", "components": [{"type": "LocalizeUtil",
    "SceneStartFont_JP": "fonts/title-ja.ttf", "SceneStartFont_EN": "fonts/title-en.ttf"}]},
  {"name": "Canvas", "children": [
    {"name": "Title", "tag": "PreLoad", "active": false, "components": [{"type": "CanvasGroup"}], "children": [
      {"name": "Panel", "children": [{"name": "Label", "components": [{"type": "Text", "fontSize": 64}]}]}]},
    {"name": "veil", "active": false, "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
    {"name": "blocker", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]}]}
]})";

struct Transitions : ::testing::Test {
    CoreTestGame game;

    void SetUp() override {
        for (const char* scene : {"sp", "stage3", "stage5", "stage10-1"})
            game.writeScene(scene, R"({"objects": []})");
        game.load("select", SELECT_SCENE);
    }
    engine::GameObject& title() { return game.at("Canvas/Title"); }
    engine::Text& label() { return *game.at("Canvas/Title/Panel/Label").getComponent<engine::Text>(); }
    float opacity() { return title().getComponent<engine::CanvasGroup>()->getAlpha(); }
};

TEST_F(Transitions, TheSpecialStageTitleIsTheBattleCryAtTheSizeThatFitsItsCardThenSpLoads) {
    setLanguage("English");
    ScreenFader::Instance()->StartFade(25);
    game.run(0.05);
    EXPECT_EQ(label().getText(), "") << "the title waits a tenth of a second";
    game.run(0.05);
    EXPECT_EQ(label().getText(), "OK! Time to clockout work!");
    EXPECT_EQ(label().getFontSize(), 84);
    EXPECT_EQ(label().getFont(), "fonts/title-en.ttf");
    EXPECT_TRUE(title().activeSelf());
    EXPECT_EQ(opacity(), 0.0f);

    game.run(0.1); // 0.1 s of the tween: 9 × 0.1
    EXPECT_NEAR(opacity(), 0.9f, 1e-4f);
    game.frame(); // past a ninth of a second: fully shown, held at 1
    EXPECT_EQ(opacity(), 1.0f);
    game.run(0.8); // 1.0 s after StartFade
    EXPECT_EQ(opacity(), 1.0f);
    EXPECT_EQ(game.sceneName(), "select");
    game.run(0.1); // the tween's second ends 1.1 s after StartFade
    EXPECT_EQ(game.sceneName(), "sp");
}

TEST_F(Transitions, AStageTitleIsTheWordForStageAndTheNumberAtTheLabelsOwnSize) {
    setLanguage("Japanese");
    StageManager::StageNumber(3); // as the stage window's tap sets it
    ScreenFader::Instance()->StartFade(3);
    EXPECT_EQ(game.platform.events, std::vector<std::string>{"ST_03"}) << "the play starts at once";
    game.run(0.1);
    EXPECT_EQ(label().getText(), "ステージ3");
    EXPECT_EQ(label().getFontSize(), 64);
    EXPECT_EQ(label().getFont(), "fonts/title-ja.ttf");
    game.run(0.95);
    EXPECT_EQ(game.sceneName(), "select");
    game.run(0.1);
    EXPECT_EQ(game.sceneName(), "stage3");
}

TEST_F(Transitions, AFaderThatSurvivesTitlesTheNextScenesScreenWhoseOwnFaderGivesWay) {
    setLanguage("English");
    ScreenFader* kept = ScreenFader::Instance();
    game.object("Fader").markSurviveSceneLoads();
    game.load("stage1", SELECT_SCENE); // another title screen, another pair of faders

    EXPECT_EQ(ScreenFader::Instance(), kept);
    for (engine::GameObject* fader : game.scenes().findAllNamed("Fader")) {
        auto* screenFader = fader->getComponent<ScreenFader>();
        auto* sceneFader = fader->getComponent<SceneFader>();
        EXPECT_EQ(screenFader->enabled(), screenFader == kept);
        EXPECT_EQ(sceneFader->enabled(), sceneFader == SceneFader::Instance());
    }
    kept->StartFade(5);
    game.run(0.25);
    EXPECT_EQ(label().getText(), "Stage5") << "the title screen of the scene now shown";
    EXPECT_EQ(opacity(), 1.0f);
    game.run(1.0);
    EXPECT_EQ(game.sceneName(), "stage5");
}

TEST_F(Transitions, TheRoomFadeDarkensTheVeilToBlackOverASecondThenLoads) {
    const engine::Image& veil = *game.at("Canvas/veil").getComponent<engine::Image>();
    SceneFader::Instance()->FadeOutToScene("stage10-1");
    EXPECT_TRUE(game.at("Canvas/veil").activeSelf());
    game.run(0.5);
    EXPECT_EQ(veil.getColor().r, 0.0f);
    EXPECT_NEAR(veil.getColor().a, 0.5f, 1e-4f);
    game.run(0.45);
    EXPECT_EQ(game.sceneName(), "select");
    game.run(0.1);
    EXPECT_EQ(game.sceneName(), "stage10-1");
}

TEST_F(Transitions, ADoorCanFadeItsOwnTapBlockerInstead) {
    SceneFader& fader = *SceneFader::Instance();
    fader.setFadeTarget(&game.at("Canvas/blocker"));
    fader.FadeOutToScene("stage10-1");
    game.run(0.95);
    const engine::Color blocker = game.at("Canvas/blocker").getComponent<engine::Image>()->getColor();
    EXPECT_EQ(blocker.r + blocker.g + blocker.b, 0.0f);
    EXPECT_NEAR(blocker.a, 0.95f, 1e-4f);
    EXPECT_FALSE(game.at("Canvas/veil").activeSelf());
}

// ---- a scene change to a scene that does not load ----

// A select screen and a stage with their stage-title fades; stage 3 exists, stage 2 has no file.
constexpr const char* TITLE_FADE = R"(
  {"name": "Fade", "components": [{"type": "ScreenFader", "screen": "Fade/PreLoad", "stageText": "Fade/PreLoad/Label"}],
   "children": [{"name": "PreLoad", "tag": "PreLoad", "active": false, "components": [{"type": "CanvasGroup"}],
                 "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})";
const std::string FAILING_SELECT = std::string(R"({"objects": [
  {"name": "StageManager", "components": [{"type": "StageManager"}]},)") +
                                   TITLE_FADE + "]}";
const std::string FAILING_STAGE = std::string(R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [{"type": "ClearManager"}, {"type": "GameOverManager"}]},)") +
                                  TITLE_FADE + "]}";

struct FailedLoads : ::testing::Test {
    CoreTestGame game;

    void SetUp() override {
        resetRunState();
        game.writeScene("select", FAILING_SELECT);
        game.writeScene("stage1", FAILING_STAGE);
        game.writeScene("stage3", R"({"objects": []})");
        recoverFromFailedLoads(game.scenes());
    }
};

TEST_F(FailedLoads, OnTheSelectScreenTheTitleGoesAndAnotherStageCanBeChosen) {
    game.open("select");
    StageManager::Instance()->onTapStage(2);
    game.advance(1.5);
    EXPECT_EQ(game.sceneName(), "select");
    EXPECT_FALSE(game.at("Fade/PreLoad").activeSelf()) << "the stage title is taken down";
    EXPECT_FALSE(StageManager::isSelected()) << "the stage choice is open again";
    StageManager::Instance()->onTapStage(3);
    game.advance(1.5);
    EXPECT_EQ(game.sceneName(), "stage3");
}

TEST_F(FailedLoads, AStagesNextStageThatDoesNotLoadLeadsToTheSelectScreen) {
    game.open("stage1");
    StageManager::StageNumber(1);
    game.at("Manager").getComponent<GameOverManager>()->OnTapNext();
    game.advance(1.5);
    EXPECT_EQ(game.sceneName(), "select");
    EXPECT_FALSE(StageManager::isSelected());
    EXPECT_FALSE(game.at("Fade/PreLoad").activeSelf());
}

} // namespace
