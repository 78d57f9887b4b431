// The ad wrapper: the interstitial's cool-down and cadence on the ways out of a stage, the scene
// change when the interstitial is on screen, the rewarded video's hint grant, the play logs and the
// offline cover.
#include "AdsTestGame.h"

#include "ads/InstallAttribution.h"
#include "ads/NetWorkChecker.h"
#include "engine/input/InputSystem.h"
#include "run/RunState.h"
#include "screens/HintManager.h"
#include "sound/BgmManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

using ads_test::AdsTestGame;
using engine::AdKind;

namespace {

using Action = void (GameOverManager::*)();

// Takes a way out and follows it: whether an interstitial came up before the scene changed, and the
// scene it led to.
struct Outcome {
    bool ad = false;
    std::string scene;
};

Outcome leave(AdsTestGame& game, Action action) {
    engine::ObjectHandle manager = &game.manager().gameObject();
    (game.manager().*action)();
    Outcome outcome;
    game.runUntil(
        [&] {
            outcome.ad = outcome.ad || game.ads.isShowing(AdKind::Interstitial);
            return !manager;
        },
        3.0);
    outcome.scene = manager ? "(still in " + game.game.scenes().activeSceneName() + ")"
                            : game.game.scenes().activeSceneName();
    return outcome;
}

} // namespace

TEST(AdManager, TheFirstRetryOfAFreshRunShowsAnInterstitialAndTheSceneChangesWhenItIsUp) {
    AdsTestGame game;
    game.boot();
    game.enter("stage2", 2);
    GameOverManager& manager = game.manager();
    ASSERT_TRUE(game.adManager().IsInterstitialReady());
    engine::ObjectHandle oldScene = &manager.gameObject();

    manager.OnTapRetryStage();
    // the scene changes once the ad is up, far sooner than the half second a retry without one waits
    double waited = 0;
    bool upBeforeTheChange = false;
    ASSERT_TRUE(game.runUntil(
        [&] {
            if (!oldScene) return true;
            waited += engine::GameClock::FIXED_STEP;
            upBeforeTheChange = game.ads.isShowing(AdKind::Interstitial);
            return false;
        },
        1.0));
    EXPECT_TRUE(upBeforeTheChange);
    EXPECT_LT(waited, 0.2);
    EXPECT_TRUE(game.ads.isShowing(AdKind::Interstitial));
    EXPECT_EQ(game.game.scenes().activeSceneName(), "stage2");
    EXPECT_FLOAT_EQ(game.adManager().intermovieTime, game.adManager().adTime);
    EXPECT_EQ(BgmManager::currentTuneName(), ads_test::MAIN_TUNE);

    // the next retry, well within 21 seconds, goes without one
    game.closeFullScreen(AdKind::Interstitial);
    game.game.advance(2.0); // the next interstitial loads
    ASSERT_TRUE(game.adManager().IsInterstitialReady());
    const Outcome second = leave(game, &GameOverManager::OnTapRetryStage);
    EXPECT_FALSE(second.ad);
    EXPECT_EQ(second.scene, "stage2");
}

TEST(AdManager, TheMenusRetryShowsAnInterstitialOnItsThirdAndSixthUseOnly) {
    AdsTestGame game;
    game.boot();
    std::vector<int> withAd;
    for (int use = 1; use <= 7; ++use) {
        game.enter("stage1", 1);
        // enough play between the uses for the 21-second cool-down to pass before each third one
        game.game.advance(use == 6 ? 22.0 : 2.0);
        const Outcome outcome = leave(game, &GameOverManager::OnTapRetryStageFromMenu);
        EXPECT_EQ(outcome.scene, "stage1") << "use " << use;
        if (!outcome.ad) continue;
        withAd.push_back(use);
        game.closeFullScreen(AdKind::Interstitial);
    }
    EXPECT_EQ(withAd, (std::vector<int>{3, 6}));
}

TEST(AdManager, WithoutFillOrOfflineEveryWayOutGoesItsWayWithoutAnAd) {
    struct Way {
        const char* what;
        Action action;
        const char* arrives;
    };
    const Way ways[] = {
        {"retry", &GameOverManager::OnTapRetryStage, "stage5"},
        {"other stage", &GameOverManager::OnTapOtherStage, "select"},
        {"next stage", &GameOverManager::OnTapNext, "stage6"},
        {"the menu's third retry", &GameOverManager::OnTapRetryStageFromMenu, "stage5"},
        {"the menu's third other stage", &GameOverManager::OnTapOtherStageFromMenu, "select"},
    };
    for (const bool offline : {false, true})
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (offline ? ", offline" : ", no fill"));
            AdsTestGame game;
            if (!offline) game.ads.setFillAvailable(false);
            game.boot();
            // offline, the interstitial that loaded before is not ready either
            game.game.platform.reachable = !offline;
            game.game.writeScene("stage6", R"({"objects": []})");
            game.enter("stage5", 5);
            runState().InterAdCount = 2;
            const Outcome outcome = leave(game, way.action);
            EXPECT_FALSE(outcome.ad);
            EXPECT_EQ(outcome.scene, way.arrives);
        }
}

TEST(AdManager, ARewardedVideoUnlocksItsHintOneAndAHalfSecondsAfterItStartsEvenWhenClosedAtOnce) {
    AdsTestGame game;
    game.boot();
    game.enter("stage5", 5);
    BgmManager::Play(ads_test::MAIN_TUNE);
    game.adManager().LoadBanner();
    game.game.advance(0.5);
    ASSERT_TRUE(game.ads.isShowing(AdKind::Banner));
    game.analytics.events.clear();

    game.adManager().playRewardMovie(5, 1);
    ASSERT_TRUE(game.runUntil([&] { return game.ads.isShowing(AdKind::Rewarded); }, 0.1));
    EXPECT_FALSE(game.ads.isShowing(AdKind::Banner));
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
    const double shownAt = game.engine().clock().time();
    // the player closes it straight away: no reward, but the hint comes all the same
    game.ads.view(AdKind::Rewarded)->findChild("Close")->getComponent<engine::Button>()->tap();
    game.game.advance(0.2);
    EXPECT_FALSE(game.ads.isShowing(AdKind::Rewarded));
    EXPECT_EQ(BgmManager::currentTuneName(), ads_test::MAIN_TUNE);

    ASSERT_TRUE(game.runUntil([] { return HintManager::isShowedHint(5, 1); }, 2.0));
    EXPECT_NEAR(game.engine().clock().time() - shownAt, AdManager::HINT_GRANT_SECONDS, 0.05);
    EXPECT_EQ(game.eventNames(), (std::vector<std::string>{"ad_impression", "ST05_RW1"}));
}

TEST(AdManager, WithoutARewardedVideoAHintRequestDoesNothing) {
    AdsTestGame game;
    game.ads.setFillAvailable(false);
    game.boot();
    game.enter("stage5", 5);
    game.adManager().LoadBanner();
    game.adManager().playRewardMovie(5, 2);
    game.game.advance(2.0);
    EXPECT_FALSE(game.ads.isShowing(AdKind::Rewarded));
    EXPECT_TRUE(game.ads.isShowing(AdKind::Banner));
    EXPECT_FALSE(HintManager::isShowedHint(5, 2));
}

TEST(AdManager, AfterARewardedVideoInTheSpecialStageTheDungeonTunePlaysAndTheBannerStaysHidden) {
    AdsTestGame game;
    game.boot();
    game.enter("sp", 25);
    game.adManager().playRewardMovie(25, 0);
    ASSERT_TRUE(game.runUntil([&] { return game.ads.isShowing(AdKind::Rewarded); }, 0.1));
    game.game.advance(2.0);
    game.closeFullScreen(AdKind::Rewarded);
    EXPECT_EQ(BgmManager::currentTuneName(), ads_test::DUNGEON_TUNE);
    EXPECT_FALSE(game.ads.isShowing(AdKind::Banner));
    EXPECT_EQ(game.game.store().getInt("HINT_SHOWED_SP", 0), 1);
}

TEST(AdManager, AFailedLoadIsTriedAgainThreeSecondsLater) {
    AdsTestGame game;
    game.ads.setFillAvailable(false);
    game.boot(); // the first loads failed between 0.5 and 1.5 s in
    game.ads.setFillAvailable(true);
    game.game.advance(1.4); // 3.4 s: no second try yet, which comes 3 s after the failure at the earliest
    EXPECT_FALSE(game.adManager().IsInterstitialReady());
    EXPECT_TRUE(game.runUntil([&] { return game.adManager().IsInterstitialReady(); }, 2.7));
}

TEST(AdManager, PlayLogsAreNamedAfterTheStageAndTheHint) {
    struct Case {
        int id;
        int stage;
        const char* name;
    };
    const Case cases[] = {
        {AdManager::PLAY_START, 5, "ST_05"},
        {AdManager::PLAY_START, 12, "ST_12"},
        {AdManager::PLAY_CLEAR, 1, "ST_01"},
        {AdManager::PLAY_GAME_OVER, 25, "ST_25"},
        {AdManager::PLAY_HINT01, 5, "ST05_RW1"},
        {AdManager::PLAY_HINT02, 5, "ST05_RW2"},
        {AdManager::PLAY_HINT03, 12, "ST12_RW3"},
        {2, 5, "event"},
        {0, 5, "event"},
        {8, 5, "event"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdManager::playLogName(c.id, c.stage), c.name) << c.id << " on stage " << c.stage;
}

TEST(AdManager, PlayLogsSendProgressionAndDesignEvents) {
    AdsTestGame game;
    game.boot();
    game.analytics.events.clear();
    struct Case {
        int id;
        int stage;
        nlohmann::json fields;
    };
    const Case cases[] = {
        {AdManager::PLAY_START, 12, {{"type", "progression"}, {"status", "start"}}},
        {AdManager::PLAY_CLEAR, 12, {{"type", "progression"}, {"status", "complete"}}},
        {AdManager::PLAY_GAME_OVER, 12, {{"type", "progression"}, {"status", "fail"}}},
        {AdManager::PLAY_HINT01, 5, {{"type", "design"}, {"value", 1}}},
    };
    for (const Case& c : cases) {
        StageManager::StageNumber(c.stage);
        game.adManager().SendPlayLog(c.id);
        ASSERT_FALSE(game.analytics.events.empty());
        EXPECT_EQ(game.analytics.events.back().first, AdManager::playLogName(c.id, c.stage));
        EXPECT_EQ(game.analytics.events.back().second, c.fields);
    }
}

TEST(AdManager, ABannerAskedForBeforeTheSdkHasStartedShowsOnceItHasLoaded) {
    AdsTestGame game;
    game.game.load("boot", ads_test::BOOT_SCENE); // the title asks at once, in its own start-up
    game.adManager().LoadBanner();
    EXPECT_FALSE(game.ads.isShowing(AdKind::Banner));
    EXPECT_TRUE(game.runUntil([&] { return game.ads.isShowing(AdKind::Banner); }, 2.0));
    game.adManager().HideBanner();
    EXPECT_FALSE(game.ads.isShowing(AdKind::Banner));
}

TEST(AdManager, TheMediumRectangleUnlocksTheResultPanelsButtons) {
    AdsTestGame game;
    game.boot();
    game.enter("stage3", 3);
    game.adManager().ShowRectangle();
    game.game.advance(0.1);
    EXPECT_TRUE(game.ads.isShowing(AdKind::Rectangle));
    for (const char* name : {"ButtonRetry", "ButtonOther"})
        EXPECT_TRUE(game.game.object(name).getComponent<engine::Button>()->interactable) << name;
}

TEST(AdManager, EnteringAStageShowsTheBannerAndRemovesALeftoverRectangle) {
    AdsTestGame game;
    game.boot();
    game.enter("stage3", 3);
    game.adManager().ShowRectangle();
    game.game.advance(0.1);
    game.enter("stage4", 4, R"({"objects": [{"name": "Manager", "tag": "Manager",
        "components": [{"type": "GameOverManager"}, {"type": "InStageAdManager"}]}]})");
    game.game.advance(0.1);
    EXPECT_TRUE(game.ads.isShowing(AdKind::Banner));
    EXPECT_FALSE(game.ads.isShowing(AdKind::Rectangle));
    EXPECT_EQ(BgmManager::currentTuneName(), ads_test::MAIN_TUNE);
}

TEST(AdManager, TheOfflineCoverComesAndGoesWithTheNetworkAndCoversANewScene) {
    AdsTestGame game;
    game.boot();
    // scenes with the shipped cover, as every screen places it
    const engine::SceneLoader shipped(CC_ASSET_DIR);
    const auto enterCovered = [&](const std::string& name) {
        engine::SceneBuild build =
            shipped.buildFromText(name, R"({"objects": [{"prefab": "NetworkCover"}]})", name + " (test)");
        ASSERT_TRUE(build.scene) << build.error;
        game.game.scenes().activate(std::move(build.scene));
    };
    const auto covered = [&] {
        engine::GameObject* cover = game.game.scenes().findWithTag(AdManager::NETWORK_CHECKER_TAG);
        return cover && cover->findChild("CoverObject")->activeSelf();
    };
    enterCovered("title");
    ASSERT_NE(game.game.scenes().findWithTag(AdManager::NETWORK_CHECKER_TAG), nullptr);
    EXPECT_FALSE(covered());

    game.game.platform.reachable = false;
    EXPECT_TRUE(game.runUntil(covered, 1.1)); // checked once a second
    EXPECT_TRUE(game.adManager().isNetworkNG);
    // it keeps the player's taps off the screen
    engine::GameObject* hit = game.engine().input().hitTest({540.0f, 300.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->path().rfind("NetworkCover/CoverObject", 0), 0u) << hit->path();
    // a scene loaded while offline brings its own cover, hidden: it is shown too
    enterCovered("select");
    EXPECT_FALSE(covered());
    EXPECT_TRUE(game.runUntil(covered, 1.1));

    game.game.platform.reachable = true;
    EXPECT_TRUE(game.runUntil([&] { return !covered(); }, 1.1));
    EXPECT_FALSE(game.adManager().isNetworkNG);
}

TEST(AdManager, TheCoverFitsItsCanvasToTheHeightOnWideScreensOnly) {
    EXPECT_EQ(NetWorkChecker::matchFor(1080, 1920), 0.0f); // 1.78
    EXPECT_EQ(NetWorkChecker::matchFor(1000, 1770), 1.0f); // 1.77
    EXPECT_EQ(NetWorkChecker::matchFor(1536, 2048), 1.0f); // a tablet
}

TEST(AdManager, TheSecretsOfTheSettingsNeverReachTheLog) {
    // One file per process: test runs of several builds may share the temporary folder.
    const auto logFile =
        std::filesystem::temp_directory_path() / ("cc-ads-secret-log-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(logFile);
    engine::log::openFile(logFile);
    {
        AdsTestGame game;
        game.boot();
        game.enter("stage2", 2);
        game.adManager().LoadBanner();
        game.adManager().ShowRectangle();
        game.adManager().playRewardMovie(2, 1);
        game.game.advance(3.0);
    }
    engine::log::closeFile();
    std::ifstream in(logFile);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("ShowMRec"), std::string::npos);
    EXPECT_EQ(log.find("SECRET"), std::string::npos);
    std::filesystem::remove(logFile);
}

TEST(AdManager, TheInstallAttributionConnectsWithTheDeploymentsKeyUnlessGivenOne) {
    AdsTestGame game;
    connectInstallAttribution();
    connectInstallAttribution("scene-key");
    EXPECT_EQ(game.game.platform.attributionKeys,
              (std::vector<std::string>{"SECRET-attribution", "scene-key"}));
}
