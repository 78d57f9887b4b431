// The clear panel: its picture and jingle by clear image and language, the share buttons and the
// header per language, and where its button leads after stage 24.
#include "CoreTestGame.h"

#include "core/ClearManager.h"
#include "core/GameOverManager.h"
#include "core/ItemManager.h"
#include "core/StageManager.h"
#include "engine/playscript/FakeAdService.h"
#include "engine/ui/Image.h"
#include "run/RunState.h"

#include <gtest/gtest.h>

#include <string>

using core_test::CoreTestGame;
using test_support::setLanguage;

namespace {

constexpr const char* CLEAR_SCENE = R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [
    {"type": "ItemManager"},
    {"type": "ClearManager", "clearPanel": "Canvas/clearPanel", "clearImage": "Canvas/clearPanel/clearImage",
     "btnClShareTwitter": "Canvas/clearPanel/btnClShareTwitter", "btnClShareLine": "Canvas/clearPanel/btnClShareLine"},
    {"type": "GameOverManager"}]},
  {"name": "AdManager", "components": [{"type": "AdManager"}]},
  {"name": "ScreenFader", "components": [{"type": "ScreenFader"}]},
  {"name": "Canvas", "children": [
    {"name": "clearPanel", "children": [
      {"name": "HeaderText", "tag": "CL/headertext", "rect": {"scale": [1, 2]}, "components": [{"type": "Text"}]},
      {"name": "clearImage", "components": [{"type": "Image"}]},
      {"name": "btnClShareTwitter", "active": false, "components": [{"type": "Button"}]},
      {"name": "btnClShareLine", "active": false, "components": [{"type": "Button"}]}]}]}
]})";

struct ClearPanel : ::testing::Test {
    CoreTestGame game;
    engine::FakeAdService ads;
    ClearManager* clear = nullptr;

    void SetUp() override {
        game.engine().platform().ads = &ads;
        ads.setFillAvailable(false); // no interstitial unless a test makes one ready
        resetRunState();
        setLanguage("Japanese");
        for (const char* scene : {"select", "sp"})
            game.writeScene(scene, R"({"objects": []})");
        for (const char* sound : {"s_cl1", "s_cl6_7_11", "s_cl12", "s_OK", "s_STstart"})
            game.writeAsset(std::string("Sound/SE/stage/") + sound + ".ogg");
        game.load("stage24", CLEAR_SCENE);
        clear = game.object("Manager").getComponent<ClearManager>();
        ASSERT_NE(clear, nullptr);
    }
    engine::GameObject& panel() { return *clear->clearPanel.get(); }
    engine::GameObject& twitter() { return clear->btnClShareTwitter->gameObject(); }
    engine::GameObject& line() { return clear->btnClShareLine->gameObject(); }
    float headerScaleY() { return game.object("HeaderText").transform().localScale().y; }
    std::string picture() { return clear->clearImage->getComponent<engine::Image>()->getSprite().path; }
    std::string lastSound() {
        const auto& played = game.engine().audio().playedLog();
        return played.empty() ? "" : played.back().assetPath;
    }
};

} // namespace

TEST(ClearPictures, ByClearImageAndLanguageWithOnlyTheTwelfthDifferingOutsideJapanese) {
    struct Case {
        int id;
        TextLang lang;
        const char* picture;
        const char* sound;
    };
    const Case cases[] = {
        {1, TextLang::Japanese, "newimages/endimage/CL1", "s_cl1"},
        {1, TextLang::Chinese, "newimages/endimage/CL1", "s_cl1"},
        {5, TextLang::English, "newimages/endimage/CL5", "s_cl5"},
        {6, TextLang::Japanese, "newimages/endimage/CL6", "s_cl6_7_11"},
        {7, TextLang::Korean, "newimages/endimage/CL7", "s_cl6_7_11"},
        {10, TextLang::Japanese, "newimages/endimage/CL10", "s_cl10"},
        {11, TextLang::Chinese, "newimages/endimage/CL11", "s_cl6_7_11"},
        {12, TextLang::Japanese, "newimages/endimage/CL12", "s_cl12"},
        {12, TextLang::English, "newimages/endimage/CL12_CN", "s_cl12"},
        {12, TextLang::Korean, "newimages/endimage/CL12_CN", "s_cl12"},
        {12, TextLang::Chinese, "newimages/endimage/CL12_CN", "s_cl12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClearManager::clearImagePath(c.id, c.lang), c.picture) << c.id;
        EXPECT_EQ(ClearManager::clearSoundName(c.id), c.sound) << c.id;
    }
}

TEST_F(ClearPanel, ShowsTheLanguagesPictureAndPlaysTheSharedJingle) {
    game.writeAsset("newimages/endimage/CL12.png");
    game.writeAsset("newimages/endimage/CL12_CN.png");
    EXPECT_FALSE(panel().activeSelf()); // hidden from the start

    clear->doClear(12);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(picture(), "newimages/endimage/CL12");
    EXPECT_EQ(lastSound(), "Sound/SE/stage/s_cl12");

    setLanguage("English");
    clear->doClear(12);
    EXPECT_EQ(picture(), "newimages/endimage/CL12_CN");

    clear->doClear(7);
    EXPECT_EQ(lastSound(), "Sound/SE/stage/s_cl6_7_11");
    EXPECT_TRUE(picture().empty()); // no CL7 in this folder: an empty picture, the panel still shows
    EXPECT_TRUE(panel().activeSelf());
}

TEST_F(ClearPanel, TheShareButtonsShareTheLastClearShown) {
    for (engine::GameObject* button : {&twitter(), &line()}) {
        const auto& actions = button->getComponent<engine::Button>()->tapActions();
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0].argument, "1"); // before any clear: clear image 1
    }
    clear->doClear(4);
    clear->doClear(9);
    const auto& tw = twitter().getComponent<engine::Button>()->tapActions();
    const auto& ln = line().getComponent<engine::Button>()->tapActions();
    ASSERT_EQ(tw.size(), 1u);
    ASSERT_EQ(ln.size(), 1u);
    EXPECT_EQ(tw[0].handler, "SocialManager.shareTwitterAtClear");
    EXPECT_EQ(ln[0].handler, "SocialManager.shareLineAtClear");
    EXPECT_EQ(tw[0].argument, "9");
    EXPECT_EQ(ln[0].argument, "9");
    EXPECT_TRUE(twitter().activeSelf());
    EXPECT_TRUE(line().activeSelf());
    EXPECT_FLOAT_EQ(headerScaleY(), 2.0f); // only Chinese stretches the header
}

TEST_F(ClearPanel, ChineseKeepsTheShareButtonsHiddenAndStretchesTheHeaderOnce) {
    setLanguage("Chinese");
    clear->doClear(1);
    EXPECT_FALSE(twitter().activeSelf());
    EXPECT_FALSE(line().activeSelf());
    EXPECT_FLOAT_EQ(headerScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(game.object("HeaderText").transform().localScale().x, 1.0f);
    clear->doClear(1); // a second clear in the scene: the header keeps its height
    EXPECT_FLOAT_EQ(headerScaleY(), 3.0f);
}

TEST_F(ClearPanel, LeavingStage24StartsTheSpecialStageUntilItIsCleared) {
    ads.setFillAvailable(true);
    ads.load(engine::AdKind::Interstitial, "");
    StageManager::StageNumber(24);
    clear->doClear(1);
    clear->OnTapNext();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(StageManager::StageNumber(), 24); // not before the 0.1 s
    game.advance(0.1);
    EXPECT_EQ(StageManager::StageNumber(), 25);
    EXPECT_EQ(lastSound(), "Sound/SE/stage/s_STstart");
    game.advance(1.5);
    EXPECT_EQ(game.scenes().activeSceneName(), "sp");
    EXPECT_GE(runState().intermovieTime, INTER_AD_INTERVAL) << "an interstitial was started";
}

TEST_F(ClearPanel, LeavingStage24AfterTheSpecialStageGoesToTheSelectScreen) {
    setLanguage("Korean");
    ItemManager::getItemNonPop("m115_retirement_POP"); // the Japanese letter does not count in Korean
    EXPECT_FALSE(ClearManager::isClearedSP());
    ItemManager::getItemNonPop("m115_retirement_POP_KO");
    EXPECT_TRUE(ClearManager::isClearedSP());

    StageManager::StageNumber(24);
    clear->doClear(1);
    clear->OnTapNext();
    game.advance(0.6);
    EXPECT_EQ(StageManager::StageNumber(), 24);
    EXPECT_EQ(game.scenes().activeSceneName(), "select");
}
