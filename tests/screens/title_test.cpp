// The launch and the title as shipped: the splash over the title loaded behind it, the language
// from the device, the sound switch, the linkage panel, install attribution and the title's links.
#include "TitleTestGame.h"

#include "ads/DeploymentSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "screens/GameLaunch.h"
#include "screens/SplashManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using title_test::TitleTestGame;

namespace {

float splashOpacity(TitleTestGame& game) {
    return game.component<engine::CanvasGroup>("CanvasSplash/SplashPanel").getAlpha();
}

TEST(Splash, FadesInDimsAndHidesOverTheTitleLoadedBehindIt) {
    TitleTestGame game;
    launchGame(game.engine());
    EXPECT_EQ(game.sceneName(), "start");
    EXPECT_EQ(splashOpacity(game), 0.0f);
    game.advance(0.1);
    EXPECT_EQ(game.sceneName(), "title") << "the title loads in the background at once";
    EXPECT_TRUE(game.shown("CanvasSplash")) << "the splash stays over it";
    game.advance(1.45); // 1.5 s in: faded in
    EXPECT_NEAR(splashOpacity(game), 1.0f, 0.02f);
    EXPECT_FALSE(SplashManager::Instance()->isShowedSplash);
    game.advance(1.3); // 2.7 s and a little: dimmed, about to hide
    EXPECT_NEAR(splashOpacity(game), 0.3f, 1e-4f);
    EXPECT_TRUE(SplashManager::Instance()->isShowedSplash);
    EXPECT_TRUE(game.shown("CanvasSplash"));
    game.advance(0.2);
    EXPECT_FALSE(game.shown("CanvasSplash"));
}

TEST(Splash, ATapSkipsItAndTheLoadingTextBlinksWhileTheTitleLoads) {
    TitleTestGame game;
    launchGame(game.engine());
    game.advance(2.0 / 60.0);
    EXPECT_LT(game.component<engine::CanvasGroup>("CanvasSplash/SplashPanel/TextLoading").getAlpha(), 1.0f);
    game.advance(0.5);
    game.tap("CanvasSplash/SplashSkip");
    EXPECT_FALSE(game.shown("CanvasSplash"));
    EXPECT_EQ(game.sceneName(), "title");
}

struct Title : ::testing::Test {
    void openTitle(TitleTestGame& game) {
        launchGameInto(game.engine(), "title");
        ASSERT_EQ(game.sceneName(), "title") << game.scenes().lastError();
        game.frame();
    }
    std::string soundFace(TitleTestGame& game) {
        return game.component<engine::Image>("Canvas/soundButton").getSprite().path;
    }
};

TEST_F(Title, FollowsTheDeviceLanguageWithItsTextsAndLogo) {
    struct Case {
        const char* device;
        const char* language;
        const char* logo;
        const char* start;
    };
    const std::vector<Case> cases = {
        {"Japanese", "Japanese", "ui/title/logo_JP", "スタート"},
        {"Korean", "Korean", "ui/title/logo_KO", "시작하기"},
        {"ChineseTraditional", "Chinese", "ui/title/logo_ZH", "开始游戏"},
        {"German", "English", "ui/title/logo", "Start"},
    };
    for (const Case& c : cases) {
        TitleTestGame game{c.device};
        openTitle(game);
        EXPECT_EQ(engine::Localization::instance().currentLanguage(), c.language) << c.device;
        EXPECT_EQ(game.component<engine::Image>("Canvas/Logo").getSprite().path, c.logo) << c.device;
        EXPECT_EQ(game.component<engine::Text>("Canvas/ButtonStart/Caption").getText(), c.start) << c.device;
    }
}

TEST_F(Title, StartingSwitchesTheLogOffAndStartsTheMusicTheBannerAndAttribution) {
    TitleTestGame game;
    openTitle(game);
    EXPECT_FALSE(engine::log::isEnabled());
    EXPECT_EQ(game.platform.attributionKeys.size(), 1u);
    game.engine().setPaused(true);
    game.engine().setPaused(false);
    EXPECT_EQ(game.platform.attributionKeys.size(), 2u) << "back in the foreground on the title";
    game.tap("Canvas/ButtonStart");
    game.advance(0.2);
    ASSERT_EQ(game.sceneName(), "select");
    game.engine().setPaused(true);
    game.engine().setPaused(false);
    EXPECT_EQ(game.platform.attributionKeys.size(), 2u) << "not on other screens";
}

TEST_F(Title, TheSoundSwitchFaceFollowsTheStoredSwitch) {
    TitleTestGame game;
    game.store().setInt("SOUND_CONFIG", 1);
    openTitle(game);
    EXPECT_EQ(soundFace(game), "ui/common/button_sound_off");
}

TEST_F(Title, TheSoundSwitchTurnsSoundOffAndOnWithItsFace) {
    TitleTestGame game;
    openTitle(game);
    EXPECT_EQ(soundFace(game), "ui/common/button_sound_on");
    game.tap("Canvas/soundButton");
    EXPECT_EQ(game.store().getInt("SOUND_CONFIG", 0), 1);
    EXPECT_EQ(soundFace(game), "ui/common/button_sound_off");
    game.tap("Canvas/soundButton");
    EXPECT_EQ(game.store().getInt("SOUND_CONFIG", 0), 0);
    EXPECT_EQ(soundFace(game), "ui/common/button_sound_on");
}

TEST_F(Title, StartAndItemsLoadTheirScreenATenthOfASecondAfterTheTap) {
    for (const auto& [button, scene] :
         {std::pair{"Canvas/ButtonStart", "select"}, {"Canvas/ButtonItems", "items"}}) {
        TitleTestGame game;
        openTitle(game);
        game.forgetSounds();
        game.tap(button); // two frames
        EXPECT_EQ(game.played("s_OK"), 1) << button;
        game.advance(0.05);
        EXPECT_EQ(game.sceneName(), "title") << button;
        game.advance(0.05);
        EXPECT_EQ(game.sceneName(), scene) << button;
    }
}

TEST_F(Title, TheLinkagePanelShowsOnceTheSpecialStageIsWonInTheLanguageInUse) {
    struct Case {
        const char* device;
        const char* ownedLetter;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"English", nullptr, false},
        {"English", "m115_retirement_POP_EN", true},
        {"English", "m115_retirement_POP", false},
        {"Japanese", "m115_retirement_POP", true},
        {"Korean", "m115_retirement_POP_KO", true},
    };
    for (const Case& c : cases) {
        TitleTestGame game{c.device};
        if (c.ownedLetter) game.store().setInt(std::string("ITEM_OWN_") + c.ownedLetter, 1);
        openTitle(game);
        EXPECT_EQ(game.shown("rendouPanel"), c.shown)
            << c.device << " " << (c.ownedLetter ? c.ownedLetter : "-");
        if (!c.shown) continue;
        game.tap("rendouPanel/Panel/App2/Button");
        game.tap("rendouPanel/Panel/App3/Icon");
        const DeploymentSettings& settings = DeploymentSettings::current();
        EXPECT_EQ(game.component<engine::Text>("rendouPanel/Panel/App2/Name").getText(),
                  settings.siblingApp(2)->name.in(c.device));
        EXPECT_EQ(game.platform.openedUrls, (std::vector<std::string>{settings.siblingApp(2)->androidUrl,
                                                                      settings.siblingApp(3)->androidUrl}));
        game.tap("rendouPanel/Panel/ButtonClose");
        EXPECT_FALSE(game.shown("rendouPanel"));
    }
}

TEST_F(Title, TheInformationButtonOpensTheInformationPage) {
    TitleTestGame game;
    openTitle(game);
    game.tap("Canvas/ButtonInfo");
    ASSERT_EQ(game.platform.openedUrls.size(), 1u);
    EXPECT_EQ(game.platform.openedUrls.front(), DeploymentSettings::current().infoUrl);
}

TEST_F(Title, TallAndWideScreensKeepThePictureInShapeAndEveryButtonOnScreen) {
    for (const engine::PixelSize screen : {engine::PixelSize{1080, 2400}, engine::PixelSize{1440, 1920}}) {
        TitleTestGame game{"English", screen};
        openTitle(game);
        const engine::Rect canvas = game.object("Canvas").transform().worldBounds();
        const engine::Rect picture = game.object("Canvas/Background").transform().worldBounds();
        const std::string on = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // drawn at its own size around the phone frame, it covers the screen without bars
        EXPECT_NEAR(picture.size().x / picture.size().y, 1440.0f / 2400.0f, 1e-3f) << on;
        EXPECT_TRUE(picture.contains(canvas.min) && picture.contains(canvas.max))
            << "bars beside the title on " << on;
        for (const char* button :
             {"Canvas/ButtonStart", "Canvas/ButtonItems", "Canvas/soundButton", "Canvas/ButtonInfo"}) {
            const engine::Rect rect = game.object(button).transform().worldBounds();
            EXPECT_TRUE(canvas.contains(rect.min) && canvas.contains(rect.max)) << button << " on " << on;
            EXPECT_TRUE(picture.contains(rect.min) && picture.contains(rect.max)) << button << " on " << on;
        }
    }
}

} // namespace
