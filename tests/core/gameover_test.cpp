// The game-over panel and the ways out of a stage: which scene each leads to,
// and when an interstitial comes first (the cool-down, the menu's every third
// use, the stages that skip it).
#include "CoreTestGame.h"

#include "core/ClearManager.h"
#include "core/GameOverManager.h"
#include "core/StageManager.h"
#include "core/StageRoom.h"
#include "engine/playscript/FakeAdService.h"
#include "engine/ui/Image.h"
#include "run/RunState.h"

#include <gtest/gtest.h>

#include <string>

using core_test::CoreTestGame;
using test_support::setLanguage;

namespace {

// The ad wrapper lives for the run; the stage scenes come and go.
constexpr const char* BOOT_SCENE =
    R"({"objects": [{"name": "AdManager", "components": [{"type": "AdManager"}]}]})";

constexpr const char* STAGE_SCENE = R"({"objects": [
  {"name": "Manager", "tag": "Manager", "components": [
    {"type": "ItemManager"},
    {"type": "ClearManager", "clearPanel": "Canvas/clearPanel"},
    {"type": "GameOverManager", "gameOverPanel": "Canvas/gameOverPanel",
     "gameOverImage": "Canvas/gameOverPanel/gameOverImage",
     "btnGoShareTwitter": "Canvas/gameOverPanel/btnGoShareTwitter",
     "btnGoShareLine": "Canvas/gameOverPanel/btnGoShareLine"}]},
  {"name": "ScreenFader", "components": [{"type": "ScreenFader"}]},
  {"name": "MenuButton", "components": [{"type": "MenuManager", "hintPanel": "Canvas/HintPanel"}]},
  {"name": "Canvas", "children": [
    {"name": "HintPanel", "active": false},
    {"name": "clearPanel", "active": false},
    {"name": "gameOverPanel", "children": [
      {"name": "HeaderText", "tag": "GO/headertext", "rect": {"scale": [1, 2]}, "components": [{"type": "Text"}]},
      {"name": "gameOverImage", "components": [{"type": "Image"}]},
      {"name": "btnGoShareTwitter", "active": false, "components": [{"type": "Button"}]},
      {"name": "btnGoShareLine", "active": false, "components": [{"type": "Button"}]},
      {"name": "ButtonHint", "components": [
        {"type": "Button", "onClick": ["MenuManager.onTapHint", "GameOverManager.onTapDvdHint"]}]}]}]}
]})";

// How the interstitial stands when a way out is taken.
struct AdState {
    float sinceAd = INTER_AD_INTERVAL;
    bool online = true;
    bool ready = true;
};

// A run of the game from a boot scene that holds the ad wrapper, with a few
// stage scenes to go to.
struct World {
    CoreTestGame game;
    engine::FakeAdService ads;
    GameOverManager* manager = nullptr;
    engine::ObjectHandle managerObject;

    World() {
        game.engine().platform().ads = &ads;
        ads.setFillAvailable(false); // ready only when a test says so
        resetRunState();
        setLanguage("Japanese");
        game.load("boot", BOOT_SCENE);
        game.frame(); // the ad service starts
        game.writeScene("select", R"({"objects": []})");
        game.writeScene("sp", R"({"objects": []})");
        for (const char* stage :
             {"stage1", "stage2", "stage3", "stage5", "stage10", "stage10-2", "stage23", "stage24"})
            game.writeScene(stage, STAGE_SCENE);
    }

    // Plays `scene` as stage `stage`.
    void enter(const std::string& scene, int stage) {
        ASSERT_TRUE(game.scenes().loadSceneNow(scene)) << game.scenes().lastError();
        StageManager::StageNumber(stage);
        managerObject = &game.object("Manager");
        manager = managerObject->getComponent<GameOverManager>();
        ASSERT_NE(manager, nullptr);
    }
    void setAds(const AdState& state) {
        runState().intermovieTime = state.sinceAd;
        game.platform.reachable = state.online;
        ads.setFillAvailable(state.ready);
        if (state.ready) ads.load(engine::AdKind::Interstitial, "");
    }
    // Whether the way out just taken started an interstitial (it restarts the
    // cool-down at once).
    static bool adStarted() { return runState().intermovieTime == 0.0f; }
    // Lets the way out run its course, with or without an ad, and tells where it
    // led.
    std::string arrival() {
        game.advance(2.0);
        return managerObject ? "(still in " + game.scenes().activeSceneName() + ")"
                             : game.scenes().activeSceneName();
    }
};

using Action = void (GameOverManager::*)();

} // namespace

TEST(GameOverScenes, ABadEndsPictureIsNamedByItsNumber) {
    EXPECT_EQ(GameOverManager::gameOverImagePath(11), "newimages/endimage/GO11");
}

TEST(GameOver, ThePanelShowsTheBadEndWithItsShareAndHintButtons) {
    World world;
    world.game.writeAsset("newimages/endimage/GO3.png");
    world.enter("stage5", 5);
    GameOverManager& manager = *world.manager;
    engine::GameObject& panel = *manager.gameOverPanel.get();
    EXPECT_FALSE(panel.activeSelf());
    manager.showGameOver(3);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(manager.gameOverImage->getComponent<engine::Image>()->getSprite().path,
              "newimages/endimage/GO3");
    for (const auto* button : {manager.btnGoShareTwitter.get(), manager.btnGoShareLine.get()}) {
        ASSERT_EQ(button->tapActions().size(), 1u);
        EXPECT_TRUE(button->gameObject().activeSelf());
    }
    EXPECT_EQ(manager.btnGoShareTwitter->tapActions()[0].handler, "SocialManager.doTwitterShareGO");
    EXPECT_EQ(manager.btnGoShareLine->tapActions()[0].handler, "SocialManager.doLineShareGO");
    EXPECT_TRUE(world.ads.isShowing(engine::AdKind::Rectangle));

    // the hint button: the hint panel opens over the game over, without the rectangle ad
    engine::runTapActions(world.game.object("ButtonHint").getComponent<engine::Button>()->tapActions());
    EXPECT_TRUE(world.game.scenes().find("HintPanel"));
    EXPECT_FALSE(world.ads.isShowing(engine::AdKind::Rectangle));
    EXPECT_TRUE(panel.activeSelf());

    setLanguage("Chinese");
    world.enter("stage5", 5);
    world.manager->showGameOver(1);
    world.manager->showGameOver(1);
    EXPECT_FALSE(world.manager->btnGoShareTwitter->gameObject().activeSelf());
    EXPECT_FALSE(world.manager->btnGoShareLine->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(world.game.object("HeaderText").transform().localScale().y,
                    3.0f); // laid out at 2
}

TEST(GameOver, ThePanelsRetryAndOtherStageSkipStage1AndNeedTheNetworkAndTheCoolDown) {
    struct Case {
        const char* what;
        const char* scene;
        int stage;
        AdState state;
        bool ad;
    };
    const Case cases[] = {
        {"stage 2, all set", "stage2", 2, {}, true},
        {"stage 10's room", "stage10-2", 10, {}, true},
        {"stage 1", "stage1", 1, {}, false},
        {"within the cool-down", "stage5", 5, {.sinceAd = 20.9f}, false},
        {"offline", "stage5", 5, {.online = false}, false},
        {"no ad ready", "stage5", 5, {.ready = false}, false},
    };
    struct Way {
        Action action;
        bool retry;
    };
    for (const Way way :
         {Way{&GameOverManager::OnTapRetryStage, true}, Way{&GameOverManager::OnTapOtherStage, false}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (way.retry ? ", retry" : ", other stage"));
            World world;
            world.enter(c.scene, c.stage);
            world.setAds(c.state);
            (world.manager->*way.action)();
            EXPECT_EQ(World::adStarted(), c.ad);
            EXPECT_EQ(world.arrival(), way.retry ? StageRoom::retrySceneOf(c.scene) : "select");
        }
}

TEST(GameOver, TheMenuOffersAnAdOnEveryThirdUseOnlineOrNot) {
    World world;
    for (int use = 1; use <= 9; ++use) {
        SCOPED_TRACE("use " + std::to_string(use));
        world.enter("stage5", 5);
        // the sixth use comes too soon after an ad
        world.setAds({.sinceAd = use == 6 ? 20.0f : INTER_AD_INTERVAL, .online = false});
        const bool retry = use % 2 == 1;
        if (retry)
            world.manager->OnTapRetryStageFromMenu();
        else
            world.manager->OnTapOtherStageFromMenu();
        EXPECT_EQ(runState().InterAdCount, use);
        EXPECT_EQ(World::adStarted(), use == 3 || use == 9);
        EXPECT_EQ(world.arrival(), retry ? "stage5" : "select");
    }
}

TEST(GameOver, TheNextStageSkipsTheAdIntoStage2AndPastStage24) {
    struct Case {
        const char* what;
        int from;
        AdState state;
        bool ad;
        const char* to;
    };
    const Case cases[] = {
        {"into stage 2", 1, {}, false, "stage2"},
        {"into stage 3", 2, {}, true, "stage3"},
        {"into stage 24", 23, {}, true, "stage24"},
        {"past stage 24", 24, {}, false, "sp"},
        {"offline", 2, {.online = false}, false, "stage3"},
        {"within the cool-down", 2, {.sinceAd = 20.0f}, false, "stage3"},
        {"no ad ready", 2, {.ready = false}, false, "stage3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        world.enter("stage" + std::to_string(c.from), c.from);
        world.setAds(c.state);
        engine::GameObject& clearPanel = *world.game.object("Canvas").findChild("clearPanel");
        clearPanel.show();
        world.manager->OnTapNext();
        EXPECT_FALSE(clearPanel.activeSelf());
        EXPECT_EQ(StageManager::StageNumber(), c.from + 1);
        EXPECT_EQ(World::adStarted(), c.ad);
        EXPECT_EQ(world.arrival(), c.to);
        EXPECT_EQ(StageManager::StageNumber(), c.from == 24 ? 25 : c.from + 1);
    }
}

TEST(GameOver, TheSpecialStagesRestartNeverShowsAnAd) {
    World world;
    world.enter("stage24", 25);
    world.setAds({});
    world.manager->OnTapOtherStageSP();
    EXPECT_FALSE(World::adStarted());
    EXPECT_EQ(world.arrival(), "sp");
}

TEST(GameOver, TheCoolDownCountsPlayTimeSinceTheLastAd) {
    World world;
    world.enter("stage2", 2);
    world.setAds({});
    world.manager->OnTapRetryStage(); // a fresh run: the first retry may show one
    EXPECT_TRUE(World::adStarted());
    EXPECT_EQ(world.arrival(), "stage2");

    world.enter("stage2", 2);
    world.ads.load(engine::AdKind::Interstitial, "");
    world.game.advance(18.5); // 2 s on the way out and 18.5 s of play: not yet
    world.manager->OnTapRetryStage();
    EXPECT_FALSE(World::adStarted());
    EXPECT_EQ(world.arrival(), "stage2");

    world.enter("stage2", 2); // 2 s more: past 21 s
    world.manager->OnTapRetryStage();
    EXPECT_TRUE(World::adStarted());
}

TEST(GameOver, OnceAWayOutIsTakenTheOthersAreIgnored) {
    World world;
    world.enter("stage5", 5);
    int loads = 0;
    auto previous = world.game.scenes().onSceneChanged;
    world.game.scenes().onSceneChanged = [&](const std::string& from, const std::string& to) {
        ++loads;
        if (previous) previous(from, to);
    };
    world.manager->OnTapRetryStage();
    world.manager->OnTapRetryStage();
    world.manager->OnTapOtherStage();
    world.manager->OnTapRetryStageFromMenu();
    EXPECT_EQ(runState().InterAdCount, 0);
    EXPECT_EQ(world.arrival(), "stage5");
    EXPECT_EQ(loads, 1);
    world.game.scenes().onSceneChanged = previous;
}
