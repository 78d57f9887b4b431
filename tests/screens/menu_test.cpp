// The in-stage menu and the how-to lesson, on the real StageMenu prefab.
#include "MenuTestGame.h"

#include "ads/DeploymentSettings.h"
#include "core/GameOverManager.h"
#include "core/StageManager.h"
#include "run/RunState.h"
#include "screens/HowToManager.h"
#include "screens/MenuManager.h"
#include "text/Const.h"

#include <gmock/gmock.h>

#include <cmath>
#include <utility>

using menu_test::MenuTestGame;

namespace {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRunState();
        StageManager::StageNumber(1);
        StageManager::isSelected(true);
    }
    MenuManager& menu() { return game.component<MenuManager>("MenuButton"); }
    void openHowTo() {
        menu().onTapHowTo();
        game.frame();
    }
    // The marker rides on the item, so whether it is switched on is what the lesson decides.
    bool markerOn() { return game.object("howtoTapMarker").activeSelf(); }
    float fingerAngle() { return game.object("howtoFinger").transform().localRotation(); }
    engine::Vec2 itemPosition() { return game.object("howtoItem").transform().position(); }

    MenuTestGame game{"English"};
};

// ---- the menu ----

TEST_F(MenuTest, EveryMenuButtonCallsItsOwnHandlerOnce) {
    game.load();
    const std::pair<const char*, const char*> bindings[] = {
        {"btnHint", "MenuManager.onTapHint"},     {"btnRetry", "MenuManager.onTapRetry"},
        {"btnOther", "MenuManager.onTapOther"},   {"btnSound", "MenuManager.onTapSoundConfig"},
        {"btnHowto", "MenuManager.onTapHowTo"},   {"btnInfo", "MenuManager.onTapInfo"},
        {"MenuButton", "MenuManager.onOpenMenu"}, {"btnClose", "MenuManager.onCloseMenu"},
    };
    for (const auto& [button, handler] : bindings) {
        const auto& actions = game.component<engine::Button>(button).tapActions();
        ASSERT_EQ(actions.size(), 1u) << button;
        EXPECT_EQ(actions.front().handler, handler) << button;
    }
}

TEST_F(MenuTest, OpeningShowsTheSoundSwitchAsStoredNowEvenWhenChangedElsewhere) {
    game.load();
    game.tap("MenuButton");
    EXPECT_TRUE(game.shown("menuPanel"));
    EXPECT_EQ(game.picture("btnSound"), "ui/menu/tile_sound_on");
    EXPECT_EQ(game.playedCount("s_OK"), 1);

    game.tap("btnClose");
    EXPECT_FALSE(game.shown("menuPanel"));
    EXPECT_EQ(game.playedCount("s_OK"), 1);

    game.store().setInt(Const::KEY_SOUND_CONFIG, 1); // switched off on the title, say
    game.tap("MenuButton");
    EXPECT_EQ(game.picture("btnSound"), "ui/menu/tile_sound_off");
    EXPECT_EQ(game.playedCount("s_OK"), 0) << "sound is off";
}

TEST_F(MenuTest, TheSoundSwitchFlipsTheStoreAndTheFaceAndOnlySwitchingOnIsHeard) {
    game.load();
    game.tap("MenuButton");
    game.playedCount("s_OK");

    game.tap("btnSound");
    EXPECT_EQ(game.store().getInt(Const::KEY_SOUND_CONFIG), 1);
    EXPECT_EQ(game.picture("btnSound"), "ui/menu/tile_sound_off");
    EXPECT_EQ(game.playedCount("s_OK"), 0);

    game.tap("btnSound");
    EXPECT_EQ(game.store().getInt(Const::KEY_SOUND_CONFIG), 0);
    EXPECT_EQ(game.picture("btnSound"), "ui/menu/tile_sound_on");
    EXPECT_EQ(game.playedCount("s_OK"), 1) << "switching on confirms once, with its own sound";
    EXPECT_TRUE(game.shown("menuPanel"));
}

TEST_F(MenuTest, TheHintPanelOpensOverTheMenuAndAboveEveryPanelOfTheStage) {
    game.load();
    // lifted out of the prefab, so that its own order puts it over the game-over panel too
    EXPECT_EQ(game.object("HintPanel").parent(), nullptr);

    game.tap("MenuButton");
    game.tap("btnHint");
    EXPECT_TRUE(game.shown("HintPanel"));
    EXPECT_TRUE(game.shown("menuPanel"));

    game.tap("btnHintClose");
    EXPECT_FALSE(game.shown("HintPanel"));
    EXPECT_TRUE(game.shown("menuPanel"));
    EXPECT_EQ(game.playedCount("s_OK"), 3);
}

TEST_F(MenuTest, RetryClosesTheMenuAndReloadsWithAnInterstitialOnTheThirdAndSixthUseOnly) {
    game.load();
    for (int use = 1; use <= 6; ++use) {
        // well past the interstitial's cool-down, so only the count decides
        game.advance(INTER_AD_INTERVAL + 1);
        engine::ObjectHandle before = &game.object("MenuButton");
        game.tap("MenuButton");
        game.tap("btnRetry");
        EXPECT_FALSE(game.shown("menuPanel")) << "use " << use;
        EXPECT_EQ(runState().InterAdCount, use);
        game.frame();
        EXPECT_EQ(game.ads.isShowing(engine::AdKind::Interstitial), use % 3 == 0) << "use " << use;
        game.advance(0.4);
        EXPECT_FALSE(before) << "use " << use << ": the stage was loaded again";
        EXPECT_EQ(game.scenes().activeSceneName(), "stage_test");
    }
}

TEST_F(MenuTest, OtherStageOpensTheStageChoiceLatchAndLeavesForTheSelectScreen) {
    game.load();
    game.tap("MenuButton");
    game.tap("btnOther");
    EXPECT_FALSE(StageManager::isSelected());
    EXPECT_TRUE(game.shown("menuPanel")) << "the menu stays until the scene changes";
    game.advance(0.4);
    EXPECT_EQ(game.scenes().activeSceneName(), "select");
    EXPECT_EQ(runState().InterAdCount, 1);
}

TEST_F(MenuTest, InfoOpensTheDeploymentsInformationAddress) {
    game.load();
    game.tap("MenuButton");
    game.playedCount("s_OK");
    game.tap("btnInfo");
    EXPECT_THAT(game.platform.openedUrls, ::testing::ElementsAre(DeploymentSettings::current().infoUrl));
    EXPECT_FALSE(menu().infoURL.empty());
    EXPECT_EQ(game.playedCount("s_OK"), 1);
}

// ---- the how-to ----

TEST_F(MenuTest, HowToPageOneTapsTheKeyIntoTheSlotAfterASecond) {
    game.load();
    openHowTo();
    EXPECT_TRUE(game.shown("howtoPanel"));
    EXPECT_EQ(game.picture("howtoLesson"), "ui/menu/howto_bg1");
    EXPECT_EQ(game.text("howtoText"), Const::howtoMsg1_EN);
    EXPECT_EQ(game.picture("howtoNext"), "ui/menu/howto_button_next");

    game.advance(0.9);
    EXPECT_FLOAT_EQ(fingerAngle(), 0.0f);
    EXPECT_TRUE(game.shown("howtoKey"));
    EXPECT_FALSE(game.shown("howtoItem"));
    EXPECT_TRUE(markerOn());

    float steepest = 0;
    for (int i = 0; i < 60; ++i) {
        game.frame();
        steepest = std::max(steepest, fingerAngle());
    }
    EXPECT_NEAR(steepest, HowToManager::TAP_ANGLE, 0.01f);
    EXPECT_FLOAT_EQ(fingerAngle(), 0.0f) << "the finger is raised again";
    EXPECT_FALSE(game.shown("howtoKey"));
    EXPECT_TRUE(game.shown("howtoItem"));
    EXPECT_FALSE(markerOn());
}

// A point of a picture, given from its top left corner as the SVG draws it, in world space.
engine::Vec2 pictureToWorld(const engine::GameObject& object, engine::Vec2 fromTopLeft) {
    const engine::Rect own = object.transform().localRect();
    return object.transform().localToWorld().apply({own.min.x + fromTopLeft.x, own.max.y - fromTopLeft.y});
}

TEST_F(MenuTest, TheFingerLandsOnTheKeysBitAndARingSpreadsThere) {
    game.load();
    openHowTo();
    game.advance(0.9);
    // the fingertip of howto_finger and the middle of howto_key's bit, in their pictures
    constexpr engine::Vec2 FINGERTIP{60, 14}, KEY_BIT{161, 140};
    constexpr float ON = 20; // about the bit's own size
    engine::Vec2 landed{};
    float steepest = 0;
    for (int i = 0; i < 30 && !game.shown("howtoTapMark"); ++i) {
        game.frame();
        if (fingerAngle() >= steepest) {
            steepest = fingerAngle();
            landed = pictureToWorld(game.object("howtoFinger"), FINGERTIP);
        }
    }
    ASSERT_TRUE(game.shown("howtoTapMark")) << "no ring at the tap";
    const engine::Vec2 bit = pictureToWorld(game.object("howtoKey"), KEY_BIT);
    EXPECT_LT(std::hypot(landed.x - bit.x, landed.y - bit.y), ON) << "the finger lands beside the key's bit";
    const engine::Vec2 ring = game.object("howtoTapMark").transform().position();
    EXPECT_LT(std::hypot(landed.x - ring.x, landed.y - ring.y), ON)
        << "the ring is not where the finger lands";

    game.advance(0.5);
    EXPECT_FALSE(game.shown("howtoTapMark")) << "the ring fades after its spread";
    game.tap("howtoNext");
    game.frame();
    EXPECT_FALSE(game.shown("howtoTapMark"));
}

TEST_F(MenuTest, NextBeforeTheTapGoesToPageTwoAndStopsEveryTweenOfTheScene) {
    game.load();
    openHowTo();
    // a tween of the stage that happens to run
    engine::GameObject& stageThing = game.object("MenuButton");
    engine::tweenPosition(stageThing, {0, 0}, 5.0);
    game.advance(0.5);
    game.tap("howtoNext"); // half a second before the finger would tap
    game.frame();
    const engine::Vec2 stoppedAt = stageThing.transform().position();

    EXPECT_EQ(game.picture("howtoLesson"), "ui/howto/howto_bg2");
    EXPECT_EQ(game.text("howtoText"), Const::howtoMsg2_EN);
    EXPECT_FALSE(game.shown("howtoKey"));
    EXPECT_FALSE(game.shown("howtoFinger"));
    EXPECT_FLOAT_EQ(fingerAngle(), 0.0f);
    EXPECT_TRUE(game.shown("howtoItem"));
    EXPECT_TRUE(game.shown("howtoTapMarker"));
    EXPECT_EQ(game.picture("howtoNext"), "ui/menu/howto_button_finish");
    EXPECT_TRUE(game.shown("FinishText"));
    EXPECT_FALSE(game.shown("NextText"));

    game.advance(1.0);
    EXPECT_TRUE(markerOn()) << "the cancelled tap never comes";
    EXPECT_FALSE(game.shown("howtoTapMark"));
    EXPECT_EQ(stageThing.transform().position(), stoppedAt);
}

TEST_F(MenuTest, PageTwoTakesTheItemToTheLockAndThenOpensTheDoor) {
    game.load();
    openHowTo();
    const engine::Vec2 start = itemPosition();
    const engine::Vec2 lock = game.object("howtoDragTarget").transform().position();
    game.tap("howtoNext");
    game.frame();

    game.advance(0.45);
    EXPECT_EQ(itemPosition(), start) << "it waits half a second";
    game.advance(1.1);
    EXPECT_NEAR(itemPosition().x, lock.x, 0.5f);
    EXPECT_NEAR(itemPosition().y, lock.y, 0.5f);
    EXPECT_TRUE(game.shown("howtoItem"));
    EXPECT_EQ(game.picture("howtoLesson"), "ui/howto/howto_bg2");

    game.advance(0.4);
    EXPECT_FALSE(game.shown("howtoItem"));
    EXPECT_EQ(game.picture("howtoLesson"), "ui/menu/howto_bg3");
}

TEST_F(MenuTest, FinishingWhileTheItemMovesClosesAtOnceAndTheNextOpeningStartsAfresh) {
    game.load();
    openHowTo();
    const engine::Vec2 start = itemPosition();
    game.tap("howtoNext");
    game.frame();
    game.advance(1.0); // the item is on its way
    game.tap("howtoNext");
    game.frame();
    EXPECT_FALSE(game.shown("howtoPanel"));
    EXPECT_EQ(itemPosition(), start);

    openHowTo();
    EXPECT_EQ(game.picture("howtoLesson"), "ui/menu/howto_bg1");
    EXPECT_EQ(game.text("howtoText"), Const::howtoMsg1_EN);
    EXPECT_TRUE(game.shown("howtoKey"));
    EXPECT_TRUE(game.shown("howtoFinger"));
    EXPECT_FALSE(game.shown("howtoItem"));
    EXPECT_EQ(game.picture("howtoNext"), "ui/menu/howto_button_next");
    EXPECT_TRUE(game.shown("NextText"));
    game.advance(2.0);
    EXPECT_FALSE(game.shown("howtoKey")) << "the finger taps again";
    EXPECT_TRUE(game.shown("howtoItem"));
}

TEST_F(MenuTest, ReopeningJustAfterTheFinishNeverShowsTheOpenDoorOnPageOne) {
    game.load();
    openHowTo();
    game.tap("howtoNext");
    game.frame();
    game.advance(1.55); // arrived; the door is due 0.3 s later
    ASSERT_EQ(game.picture("howtoLesson"), "ui/howto/howto_bg2");
    game.tap("howtoNext");
    game.frame();
    openHowTo();
    game.advance(0.5);
    EXPECT_EQ(game.picture("howtoLesson"), "ui/menu/howto_bg1");
}

TEST_F(MenuTest, HowToTextsFitTheirBoxInEveryLanguage) {
    game.load();
    openHowTo();
    const engine::Vec2 box = game.object("howtoText").transform().size();
    const int size = game.component<engine::Text>("howtoText").getFontSize();
    const std::pair<const char*, std::pair<std::string_view, std::string_view>> texts[] = {
        {"Japanese", {Const::howtoMsg1_JP, Const::howtoMsg2_JP}},
        {"English", {Const::howtoMsg1_EN, Const::howtoMsg2_EN}},
        {"Korean", {Const::howtoMsg1_KO, Const::howtoMsg2_KO}},
        {"Chinese", {Const::howtoMsg1_ZH, Const::howtoMsg2_ZH}},
    };
    for (const auto& [language, pages] : texts) {
        for (std::string_view page : {pages.first, pages.second}) {
            const engine::CanvasSize taken = game.measure("howtoText", std::string(page), size, language);
            EXPECT_GT(taken.height, 0) << language;
            EXPECT_LE(taken.width, box.x) << language << ": " << page;
            EXPECT_LE(taken.height, box.y) << language << ": " << page;
        }
    }
}

} // namespace
