// The hint panel on the real StageMenu prefab: hints open in order, through a rewarded video, in the
// player's language, and stay open.
#include "MenuTestGame.h"

#include "core/StageManager.h"
#include "screens/HintManager.h"
#include "screens/MenuManager.h"
#include "text/Const.h"
#include "text/HintTexts.h"
#include "text/LangTexts.h"
#include "text/LocalizeUtil.h"

#include <gmock/gmock.h>

#include <array>
#include <set>
#include <vector>

using menu_test::MenuTestGame;

namespace {

class HintTest : public ::testing::Test {
protected:
    void SetUp() override { StageManager::StageNumber(4); }
    void openHints() {
        game.component<MenuManager>("MenuButton").onTapHint();
        game.frame();
    }
    void reopenHints() {
        game.tap("btnHintClose");
        openHints();
    }
    HintManager& hints() { return game.component<HintManager>("HintPanel"); }
    // The analytics events that name a hint's rewarded video.
    std::vector<std::string> hintEvents() {
        std::vector<std::string> found;
        for (const std::string& e : game.platform.events)
            if (e.find("_RW") != std::string::npos) found.push_back(e);
        return found;
    }

    MenuTestGame game{"English"};
};

TEST_F(HintTest, KeysAreTheStageAndTheHintNumber) {
    EXPECT_EQ(HintManager::getKeyString(4, 3), "HINT_SHOWED_STAGE_4_3");
    EXPECT_EQ(HintManager::getKeyString(12, 1), "HINT_SHOWED_STAGE_12_1");
}

struct ButtonsCase {
    int stage;
    std::set<int> unlocked;
    std::array<bool, 3> shown;
};

TEST(HintButtons, AHintShowsOnlyOnceTheOneBeforeItIsOpenAndOnlyAsFarAsTheStageHasHints) {
    const ButtonsCase cases[] = {
        {4, {}, {true, false, false}},  {4, {1}, {true, true, false}},  {4, {1, 2}, {true, true, true}},
        {6, {1}, {true, false, false}}, {1, {1}, {true, false, false}}, {2, {1, 2}, {true, true, false}},
        {2, {2}, {true, true, false}}, // counted, not checked in order: the store only ever fills up in order
    };
    for (const ButtonsCase& c : cases) {
        MenuTestGame game("English");
        StageManager::StageNumber(c.stage);
        for (int hint : c.unlocked)
            game.store().setInt(HintManager::getKeyString(c.stage, hint), 1);
        game.load();
        game.component<MenuManager>("MenuButton").onTapHint();
        game.frame();
        const std::array<bool, 3> shown = {game.shown("btnHint1"), game.shown("btnHint2"),
                                           game.shown("btnHint3")};
        EXPECT_EQ(shown, c.shown) << "stage " << c.stage << " with " << c.unlocked.size() << " open";
    }
}

TEST_F(HintTest, ARewardedVideoUnlocksTheHintForGoodAndOpensTheNextButton) {
    game.load();
    game.advance(0.2); // the ad service has its videos ready
    openHints();
    EXPECT_EQ(game.picture("btnHint1"), "ui/hint/hint1_closed_EN");
    EXPECT_EQ(game.text("hintText1"), "");
    game.playedCount("s_OK");

    game.tap("btnHint1");
    EXPECT_EQ(game.playedCount("s_OK"), 1);
    game.advance(0.1);
    EXPECT_TRUE(game.ads.isShowing(engine::AdKind::Rewarded));
    game.advance(1.2);
    EXPECT_FALSE(HintManager::isShowedHint(4, 1)) << "granted 1.5 s after the video started";
    game.advance(0.4);
    EXPECT_EQ(game.store().getInt("HINT_SHOWED_STAGE_4_1"), 1);
    EXPECT_EQ(game.picture("btnHint1"), "ui/hint/hint1_open_EN");
    EXPECT_EQ(game.text("hintText1"), "Eating bananas helps with bowel movements.");
    EXPECT_EQ(game.component<engine::Text>("hintText1").getFontSize(), 30);
    EXPECT_TRUE(game.shown("btnHint2"));
    EXPECT_EQ(game.picture("btnHint2"), "ui/hint/hint2_closed_EN");
    EXPECT_FALSE(game.shown("btnHint3"));
    EXPECT_THAT(hintEvents(), ::testing::ElementsAre("ST04_RW1"));

    game.advance(2.0); // the video is over
    game.tap("btnHint1");
    game.advance(2.0);
    EXPECT_EQ(game.playedCount("s_OK"), 0) << "an open hint's button does nothing";
    EXPECT_FALSE(game.ads.isShowing(engine::AdKind::Rewarded));
    EXPECT_EQ(hintEvents().size(), 1u);
}

TEST_F(HintTest, WithoutAVideoReadyTheTapIsHeardAndTheHintStaysLocked) {
    game.ads.setFillAvailable(false);
    game.load();
    game.advance(0.2);
    openHints();
    game.playedCount("s_OK");
    game.tap("btnHint1");
    game.advance(2.0);
    EXPECT_EQ(game.playedCount("s_OK"), 1);
    EXPECT_FALSE(HintManager::isShowedHint(4, 1));
    EXPECT_EQ(game.picture("btnHint1"), "ui/hint/hint1_closed_EN");
    EXPECT_FALSE(game.shown("btnHint2"));
}

TEST_F(HintTest, AnOpenHintFollowsTheLanguageWithItsFaceTextFontAndSize) {
    game.store().setInt(HintManager::getKeyString(4, 1), 1);
    game.load();
    openHints();
    const struct {
        const char* language;
        std::string faces; // the file suffix of its hint faces
        TextLang texts;
        int size;
    } cases[] = {
        {"English", "EN", TextLang::English, 30}, {"Korean", "KO", TextLang::Korean, 38},
        {"Chinese", "ZH", TextLang::Chinese, 38}, {"Japanese", "JP", TextLang::Japanese, 38},
        {"French", "JP", TextLang::Japanese, 38}, // a language the game lacks
    };
    for (const auto& c : cases) {
        game.setLanguage(c.language);
        reopenHints();
        const engine::Text& label = game.component<engine::Text>("hintText1");
        EXPECT_EQ(game.picture("btnHint1"), "ui/hint/hint1_open_" + c.faces) << c.language;
        EXPECT_EQ(label.getText(), langTexts(c.texts).HintDic["4_1"]) << c.language;
        EXPECT_EQ(label.getFontSize(), c.size) << c.language;
        EXPECT_EQ(label.getFontFace(), engine::Localization::fontFaceFor(c.language)) << c.language;
        EXPECT_EQ(game.picture("btnHint2"), "ui/hint/hint2_closed_" + c.faces) << c.language;
    }
}

TEST_F(HintTest, TheSpecialStageHintIsRecordedApartAndSendsNoPlayLog) {
    StageManager::StageNumber(Const::STAGE_SP);
    game.load();
    EXPECT_FALSE(HintManager::isShowedHintSp());
    hints().setViewedHint(Const::STAGE_SP, 0);
    EXPECT_EQ(game.store().getInt(Const::KEY_HINT_SHOWED_SP), 1);
    EXPECT_TRUE(HintManager::isShowedHintSp());
    EXPECT_THAT(hintEvents(), ::testing::IsEmpty());

    game.playedCount("s_OK");
    hints().showSPHintMovie();
    game.advance(0.2);
    EXPECT_EQ(game.playedCount("s_OK"), 0);
    EXPECT_FALSE(game.ads.isShowing(engine::AdKind::Rewarded));
}

TEST_F(HintTest, EveryHintTextFitsTheWritingAreaOfItsFaceInEveryLanguage) {
    game.load();
    openHints();
    const engine::Vec2 box = game.object("hintText1").transform().size();
    for (const char* language : {"Japanese", "English", "Korean", "Chinese"}) {
        game.setLanguage(language);
        const int size = LocalizeUtil::getHintFontSize();
        for (int stage = 1; stage <= 24; ++stage)
            for (int hint = 1; hint <= HintTexts::hintCount(stage); ++hint) {
                const std::string text(
                    langTexts(textLangOf(language)).HintDic[HintTexts::hintKey(stage, hint)]);
                ASSERT_FALSE(text.empty()) << language << " " << stage << "_" << hint;
                const engine::CanvasSize taken = game.measure("hintText1", text, size, language);
                EXPECT_LE(taken.height, box.y) << language << " " << stage << "_" << hint << ": " << text;
            }
    }
}

} // namespace
