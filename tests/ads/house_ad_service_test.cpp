// The house ad service: load time and failures, the events in a mediation service's order, views that
// sit above every scene and survive scene loads, the close corner's delay and the reward.
#include "ads/HouseAdService.h"

#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using engine::AdKind;

namespace {

constexpr const char* TEXTS = R"({"languages": ["English"], "texts": {
  "ads_reward_in": {"English": "Reward in {0} s"}, "ads_reward_earned": {"English": "Reward earned!"}}})";

constexpr const char* SETTINGS = R"({"siblingApps": [
  {"linkName": "one", "androidUrl": "https://store.test/app1", "name": {"English": "App One"}},
  {"linkName": "two", "androidUrl": "https://store.test/app2", "name": {"English": "App Two"}}
]})";

// An engine that does not draw (the rewarded video runs for many frames) with the service in place,
// recording its events as "displayed interstitial", "reward", ….
struct World {
    std::filesystem::path root;
    engine::FakePlatform platform;
    HouseAdService ads;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> events;

    World() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("cc-houseads-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets" / "settings");
        std::ofstream(root / "assets" / "settings" / "deployment.json") << SETTINGS;
        std::filesystem::create_directories(root / "assets" / "text");
        std::ofstream(root / "assets" / "text" / "ads.json") << TEXTS;
        engine::EngineOptions options;
        options.assetRoot = root / "assets";
        options.dataDir = root / "data";
        options.drawFrames = false;
        engine::Platform services = platform.services();
        services.ads = &ads;
        engine = std::make_unique<engine::Engine>(options, services);
        engine::Localization::instance().setCurrentLanguage("English");
        const auto record = [this](const char* what) {
            return [this, what](AdKind kind) {
                events.push_back(std::string(what) + " " + std::string(engine::adKindName(kind)));
            };
        };
        engine::AdEvents handlers;
        handlers.onLoaded = record("loaded");
        handlers.onLoadFailed = record("load failed");
        handlers.onDisplayed = record("displayed");
        handlers.onDisplayFailed = record("display failed");
        handlers.onClicked = record("clicked");
        handlers.onHidden = record("hidden");
        handlers.onImpression = record("impression");
        handlers.onRewardReceived = [this] { events.push_back("reward"); };
        ads.setEvents(std::move(handlers));
    }
    ~World() {
        engine.reset();
        ads.reset();
        std::filesystem::remove_all(root);
    }

    void advance(double seconds) {
        for (double passed = 0; passed < seconds; passed += engine::GameClock::FIXED_STEP)
            engine->frame(engine::GameClock::FIXED_STEP);
    }
    void loadAndWait(AdKind kind) {
        ads.load(kind, "unit");
        advance(HouseAdService::LOAD_SECONDS_MAX + 0.1);
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    engine::Button* button(AdKind kind, const char* path) {
        engine::GameObject* object = ads.view(kind)->findByPath(path);
        return object ? object->getComponent<engine::Button>() : nullptr;
    }
};

} // namespace

TEST(HouseAds, LoadingTakesBetweenHalfASecondAndASecondAndAHalf) {
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        SCOPED_TRACE(engine::adKindName(kind));
        World world;
        world.ads.load(kind, "unit");
        world.advance(HouseAdService::LOAD_SECONDS_MIN - 0.05);
        EXPECT_FALSE(world.ads.isReady(kind));
        EXPECT_TRUE(world.events.empty());
        world.advance(HouseAdService::LOAD_SECONDS_MAX - HouseAdService::LOAD_SECONDS_MIN + 0.1);
        EXPECT_TRUE(world.ads.isReady(kind));
        EXPECT_EQ(world.takeEvents(),
                  (std::vector<std::string>{"loaded " + std::string(engine::adKindName(kind))}));
    }
}

TEST(HouseAds, AnInterstitialReportsLikeAMediationServiceAndClosesOnlyAfterItsCountdown) {
    World world;
    world.loadAndWait(AdKind::Interstitial);
    world.takeEvents();
    EXPECT_GT(world.engine->secondsToNextWork(), 0.0); // a still screen may sleep
    world.ads.show(AdKind::Interstitial, "unit");
    EXPECT_TRUE(world.ads.isShowing(AdKind::Interstitial));
    EXPECT_EQ(world.engine->secondsToNextWork(), 0.0);     // its countdown needs every frame
    EXPECT_FALSE(world.ads.isReady(AdKind::Interstitial)); // used up
    world.advance(0.1);
    EXPECT_EQ(world.takeEvents(),
              (std::vector<std::string>{"displayed interstitial", "impression interstitial"}));

    // the close corner is a countdown first: a tap there does nothing yet
    engine::GameObject* close = world.ads.view(AdKind::Interstitial)->findChild("Close");
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(world.ads.view(AdKind::Interstitial)
                  ->findByPath("Countdown/Seconds")
                  ->getComponent<engine::Text>()
                  ->getText(),
              "5");
    world.button(AdKind::Interstitial, "Close")->tap();
    world.advance(HouseAdService::INTERSTITIAL_CLOSABLE_AFTER - 0.2);
    EXPECT_TRUE(world.ads.isShowing(AdKind::Interstitial));

    world.advance(0.2);
    EXPECT_TRUE(close->activeSelf());
    world.button(AdKind::Interstitial, "Card")->tap(); // the player looks at the promoted app
    world.button(AdKind::Interstitial, "Close")->tap();
    world.advance(0.1);
    EXPECT_FALSE(world.ads.isShowing(AdKind::Interstitial));
    EXPECT_GT(world.engine->secondsToNextWork(), 0.0);
    EXPECT_EQ(world.takeEvents(), (std::vector<std::string>{"clicked interstitial", "hidden interstitial"}));
    EXPECT_EQ(world.platform.openedUrls, (std::vector<std::string>{"https://store.test/app1"}));
}

TEST(HouseAds, ARewardedVideoCountsDownToItsRewardAndMayBeClosedEarlyWithoutOne) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched to the end" : "closed early");
        World world;
        world.loadAndWait(AdKind::Rewarded);
        world.takeEvents();
        world.ads.show(AdKind::Rewarded, "unit");
        world.advance(1.0);
        const auto rewardLine = [&] {
            return world.ads.view(AdKind::Rewarded)
                ->findByPath("Reward/Label")
                ->getComponent<engine::Text>()
                ->getText();
        };
        EXPECT_EQ(rewardLine(), "Reward in 14 s");
        world.advance(watched ? HouseAdService::REWARDED_VIDEO_SECONDS : 2.0);
        EXPECT_EQ(rewardLine(), watched ? "Reward earned!" : "Reward in 12 s");
        world.button(AdKind::Rewarded, "Close")->tap();
        world.advance(0.1);
        const std::vector<std::string> shown = {"displayed rewarded", "impression rewarded"};
        std::vector<std::string> expected = shown;
        if (watched) expected.push_back("reward");
        expected.push_back("hidden rewarded");
        EXPECT_EQ(world.takeEvents(), expected);
    }
}

TEST(HouseAds, FullScreenAdsNeedFillAndTheNetworkWhileViewsNeedOnlyTheNetwork) {
    World world;
    world.ads.setFillAvailable(false);
    world.loadAndWait(AdKind::Interstitial);
    world.loadAndWait(AdKind::Banner);
    EXPECT_EQ(world.takeEvents(), (std::vector<std::string>{"load failed interstitial", "loaded banner"}));

    world.ads.setFillAvailable(true);
    world.loadAndWait(AdKind::Interstitial);
    EXPECT_TRUE(world.ads.isReady(AdKind::Interstitial));
    world.platform.reachable = false; // it plays from the network
    EXPECT_FALSE(world.ads.isReady(AdKind::Interstitial));
    world.takeEvents();
    world.ads.show(AdKind::Interstitial, "unit");
    world.advance(0.1);
    EXPECT_EQ(world.takeEvents(), (std::vector<std::string>{"display failed interstitial"}));
    world.platform.reachable = true;
    EXPECT_TRUE(world.ads.isReady(AdKind::Interstitial));
}

TEST(HouseAds, ABannerAskedForEarlyAppearsOnceLoadedAndRetriesAFailedLoadByItself) {
    World world;
    world.platform.reachable = false;
    world.ads.load(AdKind::Banner, "unit");
    world.ads.show(AdKind::Banner, "unit");
    world.advance(HouseAdService::LOAD_SECONDS_MAX + 0.1);
    EXPECT_FALSE(world.ads.isShowing(AdKind::Banner));
    world.platform.reachable = true;
    world.advance(HouseAdService::VIEW_RETRY_SECONDS + HouseAdService::LOAD_SECONDS_MAX);
    EXPECT_TRUE(world.ads.isShowing(AdKind::Banner));
    EXPECT_EQ(world.takeEvents(), (std::vector<std::string>{"load failed banner", "loaded banner",
                                                            "displayed banner", "impression banner"}));
    world.ads.hide(AdKind::Banner);
    world.ads.show(AdKind::Banner, "unit"); // the same ad again: no second impression
    world.advance(0.1);
    EXPECT_TRUE(world.ads.isShowing(AdKind::Banner));
    EXPECT_TRUE(world.takeEvents().empty());
}

TEST(HouseAds, TheViewsSitOnATopMostCanvasThatSurvivesSceneLoads) {
    World world;
    world.loadAndWait(AdKind::Interstitial);
    world.ads.show(AdKind::Interstitial, "unit");
    engine::GameObject& root = world.ads.view(AdKind::Interstitial)->root();
    EXPECT_EQ(root.name(), HouseAdService::ROOT_NAME);
    EXPECT_EQ(root.getComponent<engine::Canvas>()->getSortingOrder(), HouseAdService::SORTING_ORDER);
    EXPECT_EQ(root.scene(), &world.engine->scenes().persistentScene());
    std::filesystem::create_directories(world.root / "assets" / "scenes");
    std::ofstream(world.root / "assets" / "scenes" / "next.json") << R"({"objects": []})";
    ASSERT_TRUE(world.engine->scenes().loadSceneNow("next"));
    EXPECT_TRUE(world.ads.isShowing(AdKind::Interstitial));
}

TEST(HouseAds, ThePromotionsTakeTurns) {
    World world;
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        world.loadAndWait(AdKind::Interstitial);
        world.ads.show(AdKind::Interstitial, "unit");
        names.push_back(world.ads.view(AdKind::Interstitial)
                            ->findByPath("Card/Name")
                            ->getComponent<engine::Text>()
                            ->getText());
        world.ads.hide(AdKind::Interstitial);
        world.advance(0.1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"App One", "App Two", "App One"}));
}

TEST(HouseAds, ShowingWhatIsNotLoadedFailsToDisplay) {
    World world;
    world.ads.show(AdKind::Rewarded, "unit");
    world.advance(0.1);
    EXPECT_EQ(world.takeEvents(), (std::vector<std::string>{"display failed rewarded"}));
    EXPECT_FALSE(world.ads.isShowing(AdKind::Rewarded));
}
