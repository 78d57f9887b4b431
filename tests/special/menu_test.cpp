// The special stage's menu on its pad: the cursor wrapping over the three entries, the hint entry by
// unlock and language, the retry box, the sound switch with the dungeon's tune, and closing.
#include "SpTestGame.h"

#include "engine/ui/Button.h"
#include "run/RunState.h"
#include "sound/BgmManager.h"
#include "sound/SoundControl.h"
#include "text/Const.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sp_test::SpTestGame;

struct Menu : SpTestGame {
    explicit Menu(const std::string& language = "Japanese") : SpTestGame(language) { open(); }

    // as the exploration's start button opens it
    void open() {
        object("menuPanel").show();
        object("menuKeys").show();
        object("moveKeys").hide();
        menu().setStartUpImage();
    }
    std::string hintPicture() { return picture("SpMenu/menuPanel/btnHint"); }
    std::string soundPicture() { return picture("SpMenu/menuPanel/btnSound"); }
    int cursorShown() {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (object("menuCursor" + std::to_string(i + 1)).activeSelf()) shown = shown == -1 ? i : 99;
        return shown;
    }
};

TEST(SpMenu, TheCursorWrapsOverTheThreeEntries) {
    Menu game;
    EXPECT_EQ(game.cursorShown(), SPMenuManager::MENU_HINT);
    game.forgetSounds();
    game.menu().onTapUpKey();
    EXPECT_EQ(game.menu().MenuPos(), SPMenuManager::MENU_SOUND);
    EXPECT_EQ(game.cursorShown(), SPMenuManager::MENU_SOUND);
    EXPECT_EQ(game.played("s_SP_OK"), 1);
    game.menu().onTapDownKey();
    EXPECT_EQ(game.cursorShown(), SPMenuManager::MENU_HINT);
    game.menu().onTapDownKey();
    game.menu().onTapDownKey();
    game.menu().onTapDownKey();
    EXPECT_EQ(game.menu().MenuPos(), SPMenuManager::MENU_HINT);
}

TEST(SpMenu, TheHintEntryShowsTheUnlockInTheLanguageInUse) {
    const struct {
        std::string language, before, after;
    } cases[] = {
        {"Japanese", "hint_before_JP", "hint_after_JP"},
        {"English", "hint_before_EN", "hint_after_EN"},
        {"Korean", "hint_before_KO", "hint_after_KO"},
        {"Chinese", "hint_before_ZH", "hint_after_ZH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Menu game(c.language);
        EXPECT_EQ(game.hintPicture(), "ui/sp/menu/" + c.before);
        // the rewarded video's grant refreshes the open menu
        game.component<HintManager>("HintPanel").setViewedHint(Const::STAGE_SP, 0);
        EXPECT_EQ(game.hintPicture(), "ui/sp/menu/" + c.after);
        // and a later opening keeps it
        game.menu().onTapCancel();
        game.open();
        EXPECT_EQ(game.hintPicture(), "ui/sp/menu/" + c.after);
    }
}

TEST(SpMenu, TheHintEntryAsksForTheVideoOnlyWhileLocked) {
    Menu game;
    game.forgetSounds();
    game.menu().onTapOK();
    EXPECT_EQ(game.played("s_OK"), 1);
    game.store().setInt(std::string(Const::KEY_HINT_SHOWED_SP), 1);
    game.forgetSounds();
    game.menu().onTapOK();
    EXPECT_EQ(game.played("s_OK"), 0);
}

TEST(SpMenu, TheRetryEntryOpensAndClosesItsBox) {
    Menu game;
    game.menu().onTapDownKey();
    game.menu().onTapOK();
    EXPECT_TRUE(game.object("retryContent").activeSelf());
    game.menu().onTapOK();
    EXPECT_FALSE(game.object("retryContent").activeSelf());
    game.menu().onTapRetry();
    EXPECT_TRUE(game.menu().IsShowedRetry());
}

TEST(SpMenu, TheRetryBoxLeavesForTheSelectScreenOrTheStageFromItsTitle) {
    for (const std::string button : {"ButtonSelectSP", "ButtonRetrySP"}) {
        SCOPED_TRACE(button);
        Menu game;
        game.menu().onTapRetry();
        game.component<engine::Button>(button).tap();
        game.run(4.0);
        if (button == "ButtonSelectSP") {
            EXPECT_EQ(game.sceneName(), "select");
        } else {
            // the stage's own scene again, afresh: its retry box closed
            EXPECT_EQ(game.sceneName(), "sp");
            EXPECT_FALSE(game.menu().IsShowedRetry());
        }
    }
}

TEST(SpMenu, TheWayToTheSelectScreenStillLeavesWhenAnInterstitialComesFirst) {
    Menu game;
    runState().InterAdCount = 2; // this use is the third
    game.run(INTER_AD_INTERVAL + 1);
    game.menu().onTapRetry();
    game.component<engine::Button>("ButtonSelectSP").tap();
    game.frame();
    EXPECT_TRUE(game.ads.isShowing(engine::AdKind::Interstitial));
    game.run(engine::FakeAdService::FULL_SCREEN_SECONDS + 1.0);
    EXPECT_EQ(game.sceneName(), "select");
}

TEST(SpMenu, SwitchingSoundBackOnStartsTheDungeonsTune) {
    Menu game;
    EXPECT_EQ(game.soundPicture(), "ui/sp/menu/sound_on");
    game.menu().onTapUpKey();
    game.menu().onTapOK();
    EXPECT_EQ(game.soundPicture(), "ui/sp/menu/sound_off");
    EXPECT_FALSE(SoundControl::isSoundEnabled());
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
    game.forgetSounds();
    game.menu().onTapOK();
    EXPECT_EQ(game.soundPicture(), "ui/sp/menu/sound_on");
    EXPECT_TRUE(SoundControl::isSoundEnabled());
    EXPECT_EQ(BgmManager::currentTuneName(), "s_SP_dungeon");
    EXPECT_EQ(game.played("s_SP_OK"), 1);
}

TEST(SpMenu, ClosingPutsThePadBackAndReopeningStartsOnTheHint) {
    for (const bool byStart : {false, true}) {
        SCOPED_TRACE(byStart ? "start" : "B");
        Menu game;
        game.menu().onTapDownKey();
        game.menu().onTapOK(); // the retry box
        if (byStart)
            game.menu().onTapStart();
        else
            game.menu().onTapCancel();
        EXPECT_FALSE(game.object("menuPanel").activeSelf());
        EXPECT_FALSE(game.object("menuKeys").activeSelf());
        EXPECT_FALSE(game.object("retryContent").activeSelf());
        EXPECT_FALSE(game.menu().IsShowedRetry());
        EXPECT_TRUE(game.object("moveKeys").activeSelf());
        game.open();
        EXPECT_EQ(game.menu().MenuPos(), SPMenuManager::MENU_HINT);
        EXPECT_EQ(game.cursorShown(), SPMenuManager::MENU_HINT);
    }
}

} // namespace
