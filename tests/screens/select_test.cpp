// The stage select as shipped: which windows and cleared marks the store opens, the start page,
// the page dots, page turns by swipe, the stage choice and its latch, the special stage and home.
#include "TitleTestGame.h"

#include "core/ScreenFader.h"
#include "core/SnapScrollView.h"
#include "core/StageManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "screens/GameLaunch.h"
#include "screens/SelectPageNation.h"
#include "screens/SelectStageSwipe.h"
#include "sound/BgmManager.h"
#include "text/Const.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using title_test::TitleTestGame;

namespace {

std::string windowPath(int stage) {
    return "Canvas/Scroll View/Content/Page" + std::to_string((stage - 1) / 12 + 1) + "/Slot" +
           std::to_string(stage) + "/StageWindow" + std::to_string(stage);
}

struct SelectScreen : ::testing::Test {
    std::unique_ptr<TitleTestGame> launched;
    TitleTestGame& game() { return *launched; }

    // Launches into the select screen, on a new store with these stages recorded as cleared.
    void openWith(const std::set<int>& cleared, std::optional<engine::PixelSize> screen = std::nullopt) {
        launched.reset(); // one engine at a time
        launched = std::make_unique<TitleTestGame>("English", screen);
        for (int stage : cleared)
            game().store().setInt("CLEARED_SCENE_" + std::to_string(stage), 1);
        launchGameInto(game().engine(), "select");
        ASSERT_EQ(game().sceneName(), "select") << game().scenes().lastError();
        game().frame();
    }
    std::set<int> shownWindows() { return shownAmong(""); }
    std::set<int> clearedMarks() { return shownAmong("/Image"); }
    std::set<int> shownAmong(const std::string& child) {
        std::set<int> shown;
        for (int stage = 1; stage <= 24; ++stage)
            if (game().shown(windowPath(stage) + child)) shown.insert(stage);
        return shown;
    }
    SnapScrollView& view() { return game().component<SnapScrollView>("Canvas/Scroll View"); }
    engine::Color dot(int page) {
        return game().component<engine::Image>("Canvas/PageNation/Dot" + std::to_string(page)).getColor();
    }
    std::string fadeTitle() {
        return game().component<engine::Text>("StageTitleFade/PreLoad/stageText").getText();
    }
};

TEST_F(SelectScreen, AFreshStoreOpensOnlyStageOneOnTheFirstPage) {
    openWith({});
    EXPECT_EQ(shownWindows(), std::set<int>{1});
    EXPECT_TRUE(clearedMarks().empty());
    EXPECT_EQ(game().store().getInt("CLEARED_SCENE_0", 0), 1);
    EXPECT_EQ(view().hIndex, 0);
    EXPECT_EQ(dot(1), PageNation::CURRENT_DOT);
    EXPECT_EQ(dot(2), PageNation::OTHER_DOT);
    EXPECT_EQ(game().component<engine::Text>(windowPath(1) + "/Number").getText(), "1");
}

TEST_F(SelectScreen, EachWindowOpensOnItsOwnPredecessorAndIsMarkedWhenCleared) {
    struct Case {
        std::set<int> cleared;
        std::set<int> windows;
        std::set<int> marks;
    };
    const std::vector<Case> cases = {
        {{1}, {1, 2}, {1}},
        {{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}},
        {{5}, {1, 6}, {}}, // only the debug tools leave stage 4 uncleared this way
        {{24}, {1}, {}},   // stage 24 opens no window of its own, only the special stage
    };
    for (const Case& c : cases) {
        openWith(c.cleared);
        EXPECT_EQ(shownWindows(), c.windows) << "cleared " << testing::PrintToString(c.cleared);
        EXPECT_EQ(clearedMarks(), c.marks) << "cleared " << testing::PrintToString(c.cleared);
    }
}

TEST_F(SelectScreen, StageThirteenOpenShowsTheSecondPageAtOnce) {
    std::set<int> cleared;
    for (int stage = 1; stage <= 12; ++stage)
        cleared.insert(stage);
    openWith(cleared);
    EXPECT_TRUE(game().shown(windowPath(13)));
    EXPECT_EQ(view().hIndex, 1);
    EXPECT_FLOAT_EQ(view().normalizedPosition().x, 1.0f) << "the first move is a jump, not a glide";
    EXPECT_FLOAT_EQ(view().smoothness, 10.0f) << "later page turns glide";
    EXPECT_EQ(dot(2), PageNation::CURRENT_DOT);
    EXPECT_EQ(dot(1), PageNation::OTHER_DOT);
}

TEST_F(SelectScreen, SidewaysSwipesTurnBetweenTheTwoPages) {
    openWith({});
    game().swipe({-500.0f, 0.0f});
    game().advance(1.0);
    EXPECT_EQ(view().hIndex, 1);
    EXPECT_NEAR(view().normalizedPosition().x, 1.0f, 1e-3f);
    EXPECT_EQ(dot(2), PageNation::CURRENT_DOT);
    game().swipe({-500.0f, 0.0f}); // past the last page: nothing further
    game().advance(1.0);
    EXPECT_EQ(view().hIndex, 1);
    game().swipe({0.0f, -600.0f}); // mainly vertical: no page turn
    game().advance(1.0);
    EXPECT_EQ(view().hIndex, 1);
    game().swipe({500.0f, 40.0f});
    game().advance(1.0);
    EXPECT_EQ(view().hIndex, 0);
    EXPECT_NEAR(view().normalizedPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(dot(1), PageNation::CURRENT_DOT);
}

TEST_F(SelectScreen, TheSwipeRuleTurnsOnlyMainlySidewaysSwipesWithinThePages) {
    openWith({});
    SelectStageSwipe& swipe = game().component<SelectStageSwipe>("SelectManager");
    struct Case {
        int page;
        engine::Vec2 delta; // screen pixels, y down
        int turnedTo;
    };
    const std::vector<Case> cases = {
        {0, {-300, 100}, 1}, {0, {-300, -299}, 1}, {0, {-300, 300}, 0}, {0, {300, 0}, 0},
        {1, {300, -100}, 0}, {1, {-300, 0}, 1},    {1, {100, 100}, 1},
    };
    for (const Case& c : cases) {
        view().hIndex = c.page;
        swipe.OnFingerSwipe(c.delta);
        EXPECT_EQ(view().hIndex, c.turnedTo)
            << "page " << c.page << ", swipe " << c.delta.x << ", " << c.delta.y;
    }
    StageManager::isSelected(true);
    view().hIndex = 0;
    swipe.OnFingerSwipe({-300, 0});
    EXPECT_EQ(view().hIndex, 0) << "a stage is being entered";
}

TEST_F(SelectScreen, TappingAWindowStartsThatStageBehindItsTitleAndLatches) {
    openWith({1});
    game().forgetSounds();
    game().tap(windowPath(1));
    EXPECT_TRUE(StageManager::isSelected());
    EXPECT_EQ(StageManager::StageNumber(), 1);
    EXPECT_EQ(game().played("s_STstart"), 1);
    game().tap(windowPath(2)); // the latch is set
    game().advance(0.1);       // and from now on the title covers the windows
    game().swipe({-500.0f, 0.0f});
    EXPECT_EQ(StageManager::StageNumber(), 1);
    EXPECT_EQ(game().played("s_STstart"), 1);
    EXPECT_EQ(view().hIndex, 0);
    EXPECT_EQ(fadeTitle(), "Stage1");
    EXPECT_TRUE(game().shown("StageTitleFade/PreLoad"));
    game().advance(1.2);
    EXPECT_EQ(game().sceneName(), "stage1");
}

TEST_F(SelectScreen, TheSpecialStageStaysShutUntilStageTwentyFourIsCleared) {
    openWith({});
    EXPECT_EQ(game().component<engine::Image>("Canvas/ButtonSpecial").getSprite().path,
              "ui/select/button_special_locked");
    EXPECT_TRUE(game().shown("Canvas/ButtonSpecial/CaptionLocked"));
    EXPECT_FALSE(game().shown("Canvas/ButtonSpecial/Caption"));
    game().forgetSounds();
    game().tap("Canvas/ButtonSpecial");
    game().advance(1.5);
    EXPECT_FALSE(StageManager::isSelected());
    EXPECT_EQ(game().played("s_STstart"), 0);
    EXPECT_EQ(game().sceneName(), "select");
}

TEST_F(SelectScreen, WithStageTwentyFourClearedTheSpecialButtonEntersTheSpecialStage) {
    openWith({24});
    EXPECT_EQ(game().component<engine::Image>("Canvas/ButtonSpecial").getSprite().path,
              "ui/select/button_special_unlocked");
    EXPECT_TRUE(game().shown("Canvas/ButtonSpecial/Caption"));
    EXPECT_FALSE(game().shown("Canvas/ButtonSpecial/CaptionLocked"));
    game().forgetSounds();
    game().tap("Canvas/ButtonSpecial");
    EXPECT_TRUE(StageManager::isSelected());
    EXPECT_EQ(StageManager::StageNumber(), 25);
    EXPECT_EQ(game().played("s_STstart"), 1);
    EXPECT_EQ(BgmManager::currentTuneName(), "none");
    game().advance(0.1);
    EXPECT_EQ(fadeTitle(), "OK! Time to clockout work!");
    game().advance(1.1);
    EXPECT_EQ(game().sceneName(), "sp");
}

TEST_F(SelectScreen, TheSpecialStagesBattleCryFitsItsCardInEveryLanguage) {
    openWith({24});
    game().tap("Canvas/ButtonSpecial");
    game().advance(0.1);
    const std::string labelPath = "StageTitleFade/PreLoad/stageText";
    const engine::Text& label = game().component<engine::Text>(labelPath);
    const engine::Vec2 card = game().object(labelPath).transform().size();
    const auto measure = [&](const std::string& text, const std::string& language, bool wrap) {
        engine::TextBlock block;
        block.text = text;
        block.font = {label.getFont(), engine::Localization::fontFaceFor(language)};
        block.pixelSize = label.getFontSize();
        block.lineSpacing = label.getLineSpacing();
        block.wrap = wrap;
        return game().engine().renderer().measureText(block, card.x);
    };
    for (const char* language : {"Japanese", "English", "Korean", "Chinese"}) {
        const std::string cry = ScreenFader::titleOf(Const::STAGE_SP, textLangOf(language));
        const engine::CanvasSize taken = measure(cry, language, true);
        EXPECT_LE(taken.width, card.x) << language;
        EXPECT_LE(taken.height, card.y) << language;
    }
    // the Japanese cry breaks where it is written to break, between its two phrases, and nowhere else
    const std::string japanese = ScreenFader::titleOf(Const::STAGE_SP, TextLang::Japanese);
    for (const std::string& phrase :
         {japanese.substr(0, japanese.find('\n')), japanese.substr(japanese.find('\n') + 1)})
        EXPECT_LE(measure(phrase, "Japanese", false).width, card.x) << phrase;
}

TEST_F(SelectScreen, HomeLeadsBackToTheTitleATenthOfASecondLater) {
    openWith({});
    game().forgetSounds();
    game().tap("Canvas/ButtonHome"); // two frames
    EXPECT_EQ(game().played("s_OK"), 1);
    EXPECT_EQ(game().sceneName(), "select");
    game().advance(0.1);
    EXPECT_EQ(game().sceneName(), "title");
}

TEST_F(SelectScreen, TallAndWideScreensKeepTheScreenInOrderTopToBottom) {
    for (const engine::PixelSize screen : {engine::PixelSize{1080, 2400}, engine::PixelSize{1440, 1920}}) {
        openWith({}, screen);
        const auto bounds = [this](const std::string& path) {
            return game().object(path).transform().worldBounds();
        };
        const engine::Rect canvas = bounds("Canvas");
        const std::string on = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // top to bottom, none over the next (y up)
        const std::vector<std::string> column = {"Canvas/Header", "Canvas/Scroll View", "Canvas/PageNation",
                                                 "Canvas/ButtonSpecial"};
        for (size_t i = 0; i < column.size(); ++i) {
            const engine::Rect rect = bounds(column[i]);
            EXPECT_TRUE(canvas.contains(rect.min) && canvas.contains(rect.max)) << column[i] << " on " << on;
            if (i > 0) {
                EXPECT_LE(rect.max.y, bounds(column[i - 1]).min.y) << column[i] << " on " << on;
            }
        }
        EXPECT_TRUE(canvas.contains(bounds("Canvas/ButtonHome").min)) << on;
    }
}

} // namespace
