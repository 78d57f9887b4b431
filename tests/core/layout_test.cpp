// The paged scroll view, the tall-screen layout fixes, the picture animation and the debug aids.
#include "../support/TestGame.h"
#include "core/DebugTest.h"
#include "core/DriftWhileShown.h"
#include "core/GuiDebug.h"
#include "core/SafeArea.h"
#include "core/ScreenObjectManager.h"
#include "core/SnapScrollView.h"
#include "core/SpriteAnimation.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A test game on a simulated phone screen, over a throw-away asset folder, loading scenes from text.
class ScreenGame : public test_support::TestGame {
public:
    explicit ScreenGame(std::optional<engine::PixelSize> screen = std::nullopt) {
        test_support::Setup setup;
        setup.screen = screen;
        setup.drawFrames = false;
        start(setup);
    }

    void load(const std::string& json) {
        engine::SceneBuild build = engine().loader().buildFromText("layout", json, "layout.json");
        ASSERT_TRUE(build.scene) << build.error;
        engine().scenes().activate(std::move(build.scene));
    }
};

// ---- the paged scroll view ----

// Three 1080-wide pages in a 1080 × 600 window at the bottom of the canvas.
constexpr const char* PAGED_SCENE =
    R"({"objects": [{"name": "Canvas", "rect": {"stretch": true}, "children": [
  {"name": "View", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1080, 600]},
   "components": [{"type": "Image"}, {"type": "RectMask"},
                  {"type": "SnapScrollView", "content": "Canvas/View/Content", "vertical": false}],
   "children": [{"name": "Content", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [3240, 600]}}]}]}]})";

struct Paging : ::testing::Test {
    ScreenGame game;
    SnapScrollView* view = nullptr;

    void SetUp() override {
        game.load(PAGED_SCENE);
        view = &game.component<SnapScrollView>("Canvas/View");
        game.frame(); // start(): the view rests on page 0
    }
    float x() const { return view->normalizedPosition().x; }
    // A drag that lets go at `pages` (1.5: half way between pages 1 and 2).
    void dragTo(float pages) {
        const engine::PointerEvent finger;
        view->onBeginDrag(finger);
        view->setNormalizedPosition({pages * view->hPerPage, 0.0f});
        game.frame();
        view->onEndDrag(finger);
    }
    void settle() { game.run(2.0); }
};

TEST_F(Paging, ADragTurnsAtMostOnePageAndOnlyPastTheWeight) {
    struct Case {
        int from;
        float releasedAt; // in pages
        int expected;
    };
    const Case cases[] = {
        {0, 0.06f, 0},                              // d = 0.06 < 0.1: back to where it was
        {0, 0.12f, 1}, {0, 1.8f, 1},                // a long fling over two pages still turns one
        {1, 0.94f, 1}, {1, 0.88f, 0}, {2, 0.2f, 1}, // and the other way
        {0, -0.3f, 0},                              // pulled past the first page
        {2, 2.3f, 2},                               // or past the last: the index stays on the view
    };
    for (const Case& c : cases) {
        view->ScrollTo(c.from, 0);
        settle();
        ASSERT_EQ(view->hIndex, c.from);
        dragTo(c.releasedAt);
        EXPECT_EQ(view->hIndex, c.expected) << "from page " << c.from << " released at " << c.releasedAt;
        EXPECT_FALSE(view->dragging);
        settle();
        EXPECT_NEAR(x(), 0.5f * static_cast<float>(c.expected), 1e-5f) << "released at " << c.releasedAt;
    }
}

TEST_F(Paging, ScrollToGlidesFromTheNextFrameAndLandsExactly) {
    EXPECT_FLOAT_EQ(view->hPerPage, 0.5f);
    view->ScrollTo(1, 0);
    EXPECT_EQ(view->hIndex, 1);
    EXPECT_TRUE(view->isMoving()) << "the frame loop keeps stepping a requested glide";
    game.frame(); // takes the new target only
    EXPECT_EQ(x(), 0.0f);
    game.frame(); // first glide step: smoothness × frame = 1/6 of the way
    EXPECT_NEAR(x(), 0.5f / 6.0f, 1e-4f);
    float previous = x();
    int frames = 1;
    while (x() != 0.5f && frames < 60) {
        game.frame();
        ++frames;
        EXPECT_GT(x(), previous); // never overshoots
        previous = x();
    }
    EXPECT_EQ(x(), 0.5f) << "lands on the page within 0.009 of it";
    EXPECT_LT(frames, 30);
    game.frames(10);
    EXPECT_EQ(x(), 0.5f);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Paging, AFingerDragFollowsTheFingerThenTurnsThePage) {
    engine::InputSystem& input = game.engine().input();
    const auto screen = [](engine::Vec2 p) { return engine::Vec2{p.x, 1920.0f - p.y}; };
    engine::Vec2 finger{900, 300};
    input.pointerDown(finger, screen(finger));
    for (int i = 0; i < 6; ++i) {
        finger.x -= 50;
        input.pointerMove(finger, screen(finger));
        game.frame();
        EXPECT_TRUE(view->dragging);
    }
    const float released = x();
    EXPECT_GT(released, 0.05f); // it followed the finger, no glide back meanwhile
    input.pointerUp(finger, screen(finger));
    EXPECT_FALSE(view->dragging);
    EXPECT_EQ(view->hIndex, 1);
    game.run(2.0);
    EXPECT_EQ(x(), 0.5f);
}

TEST(PagingWide, OnAViewWiderThanAPageEachPageRestsWholeInTheMiddle) {
    // a tablet's canvas fitted by height: 1440 across, pages of 1080, 180 of the neighbours beside
    ScreenGame game;
    game.load(
        R"({"objects": [{"name": "View", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [1440, 600]},
      "components": [{"type": "Image"}, {"type": "RectMask"},
                     {"type": "SnapScrollView", "content": "View/Content", "vertical": false}],
      "children": [{"name": "Content", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [3240, 600]}}]}]})");
    auto& view = game.component<SnapScrollView>("View");
    const auto pageLeft = [&] { return game.object("View/Content").transform().worldBounds().min.x; };
    game.frame();
    EXPECT_FLOAT_EQ(pageLeft(), 180.0f) << "page 0 in the middle, the room's end beside it";
    for (int page : {1, 2, 1}) {
        view.ScrollTo(page, 0);
        game.run(2.0);
        EXPECT_NEAR(pageLeft(), 180.0f - 1080.0f * static_cast<float>(page), 0.01f) << "page " << page;
        EXPECT_FALSE(view.isMoving()) << "rests there: the ends do not spring it back";
    }
    // a drag a quarter page to the left turns one page, however wide the view
    game.drag({1000, 300}, {700, 300}, true, 6);
    game.run(2.0);
    EXPECT_EQ(view.hIndex, 2);
    EXPECT_NEAR(pageLeft(), 180.0f - 2160.0f, 0.01f);
}

TEST(PagingVertical, EachAxisPagesByItsOwnPageCount) {
    ScreenGame game;
    game.load(R"({"objects": [{"name": "View", "rect": {"size": [1080, 600]},
      "components": [{"type": "Image"}, {"type": "SnapScrollView", "content": "View/Content",
                      "hPageNum": 3, "vPageNum": 5}],
      "children": [{"name": "Content", "rect": {"size": [3240, 3000]}}]}]})");
    auto& view = game.component<SnapScrollView>("View");
    EXPECT_FLOAT_EQ(view.hPerPage, 0.5f);
    EXPECT_FLOAT_EQ(view.vPerPage, 0.25f);
    view.ScrollTo(2, 3);
    game.run(2.0);
    EXPECT_NEAR(view.normalizedPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(view.normalizedPosition().y, 0.75f, 1e-5f);
}

// ---- tall-screen layout fixes ----

// A header moved by SafeArea (scaler found on its canvas), an item slot moved by SafeAreaItems
// (scaler set), on a canvas whose reference height is 2000 so the scaler's value shows.
constexpr const char* LAYOUT_SCENE = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "CanvasScaler", "referenceResolution": [1080, 2000]}, {"type": "CanvasScreenAutoFix"}],
  "children": [
    {"name": "Header", "rect": {"pos": [0, 800]}, "components": [{"type": "SafeArea"}]},
    {"name": "Slot", "rect": {"pos": [0, -800]},
     "components": [{"type": "SafeAreaItems", "parentCanvas": "Canvas", "offset": 28}]}]}]})";

struct ScreenCase {
    engine::PixelSize screen;
    float headerDown;
    float slotDown;
    float match;
};

class LayoutFixes : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LayoutFixes, MoveAndScaleByTheScreensShape) {
    const ScreenCase& c = GetParam();
    ScreenGame game(c.screen);
    game.load(LAYOUT_SCENE);
    EXPECT_NEAR(game.object("Canvas/Header").transform().anchoredPosition().y, 800.0f - c.headerDown, 1e-3f);
    EXPECT_NEAR(game.object("Canvas/Slot").transform().anchoredPosition().y, -800.0f - c.slotDown, 1e-3f);
    EXPECT_EQ(game.component<engine::CanvasScaler>("Canvas").getMatchWidthOrHeight(), c.match);
    EXPECT_EQ(game.engine().renderer().matchWidthOrHeight(), c.match);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutFixes,
    ::testing::Values(
        // the reference 9 : 16: nothing moves, the canvas keeps its height
        ScreenCase{{1080, 1920}, 0.0f, 0.0f, 1.0f},
        // exactly 9 : 19 is not taller than 9 : 19
        ScreenCase{{1080, 2280}, 0.0f, 0.0f, 0.0f},
        // 0.45: the header clears the notch; 2400 / 1080 is 2 in whole numbers, the slot stays
        ScreenCase{{1080, 2400}, 157.0f * 2000.0f / 2400.0f, 0.0f, 0.0f},
        // 9 : 19.5 keeps the width
        ScreenCase{{1080, 2340}, 157.0f * 2000.0f / 2340.0f, 0.0f, 0.0f},
        // 3 : 1 and longer moves the slot by its offset and 72 pixels too
        ScreenCase{{1000, 3000}, 157.0f * 2000.0f / 3000.0f, 100.0f * 2000.0f / 3000.0f, 0.0f}));

// ---- picture animation ----

struct Animation : ::testing::Test {
    ScreenGame game;
    SpriteAnimation* animation = nullptr;
    int finished = 0;

    void open(const std::string& fields) {
        for (const char* p : {"anim/a", "anim/b", "anim/c"})
            game.writePicture(p);
        game.load(R"({"objects": [{"name": "Anim", "components": [{"type": "Image"},
          {"type": "SpriteAnimation", "animTargetImage": "Anim", "clip": ["anim/a", "anim/b", "anim/c"],
           "intervals": [0.5, 0.2, 0.3])" +
                  fields + "}]}]}");
        animation = &game.component<SpriteAnimation>("Anim");
        animation->onFinished.push_back([this] { ++finished; });
        animation->play();
    }
    std::string shown() { return game.component<engine::Image>("Anim").getSprite().path; }
};

TEST_F(Animation, EachPictureWaitsItsIntervalThenTheAnimationFinishesOnTheLast) {
    open(R"(, "destroyOnFinished": true)");
    EXPECT_TRUE(animation->isInited);
    game.run(0.45);
    EXPECT_EQ(shown(), "");
    game.run(0.1); // 0.55
    EXPECT_EQ(shown(), "anim/a");
    EXPECT_EQ(game.object("Anim").transform().size(), (engine::Vec2{4, 2})) << "at the picture's own size";
    game.run(0.2); // 0.75
    EXPECT_EQ(shown(), "anim/b");
    EXPECT_EQ(finished, 0);
    game.run(0.3); // 1.05
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game.engine().scenes().activeScene()->findByPath("Anim"), nullptr) << "destroyed on finishing";
}

TEST_F(Animation, ALoopShowsTheLastPictureForTheFirstIntervalAndStartsOver) {
    open(R"(, "isLoop": true)");
    game.run(1.05);
    EXPECT_EQ(shown(), "anim/c");
    game.run(0.4); // 1.45: still the last picture, not replaced at once by the first
    EXPECT_EQ(shown(), "anim/c");
    game.run(0.1); // 1.55
    EXPECT_EQ(shown(), "anim/a");
    game.run(3.0);
    EXPECT_EQ(finished, 0);
}

// ---- motion from scene data ----

TEST(DriftWhileShown, EachShowingMovesTheObjectByItsDistance) {
    ScreenGame game;
    game.load(R"({"objects": [{"name": "Leaving", "active": false,
      "components": [{"type": "DriftWhileShown", "delta": [-40, 10], "seconds": 0.5}]}]})");
    engine::RectTransform& leaving = game.object("Leaving").transform();
    const engine::Vec2 start = leaving.localPosition();
    game.object("Leaving").show();
    game.run(0.6);
    EXPECT_EQ(leaving.localPosition(), (start + engine::Vec2{-40, 10}));
    game.object("Leaving").hide();
    game.object("Leaving").show();
    game.run(0.6);
    EXPECT_EQ(leaving.localPosition(), (start + engine::Vec2{-80, 20}));
}

// ---- small buttons and debug aids ----

TEST(ScreenObject, DeleteObjectHidesItsOwnObjectOnly) {
    ScreenGame game;
    game.load(R"({"objects": [{"name": "Panel", "children": [
      {"name": "Close", "components": [{"type": "ScreenObjectManager"}]}]}]})");
    game.component<ScreenObjectManager>("Panel/Close").deleteObject();
    EXPECT_FALSE(game.object("Panel/Close").activeSelf());
    EXPECT_TRUE(game.object("Panel").activeSelf());
}

constexpr const char* DEBUG_SCENE = R"({"objects": [
  {"name": "Debug", "components": [{"type": "DebugTest"},
    {"type": "GuiDebug", "debugPanel": "Debug/debugPanel", "debugText": "Debug/debugPanel/debugText"}],
   "children": [{"name": "debugPanel", "active": false, "children": [
     {"name": "debugText", "components": [{"type": "Text", "text": "log:\n"}]}]}]}]})";

struct DebugAids : ::testing::Test {
    ScreenGame game;
    engine::KeyValueStore& store = game.engine().store();

    void SetUp() override { game.load(DEBUG_SCENE); }
};

TEST_F(DebugAids, AreShownInADebugBuild) {
    ASSERT_TRUE(IS_DEBUG_BUILD);
    EXPECT_TRUE(game.object("Debug").activeSelf());
}

TEST_F(DebugAids, AllClearOpensEveryRegularStageButNotTheSpecialStage) {
    game.component<DebugTest>("Debug").AllClear();
    for (int stage = 0; stage <= 23; ++stage)
        EXPECT_EQ(store.getInt("CLEARED_SCENE_" + std::to_string(stage)), 1);
    EXPECT_FALSE(store.hasKey("CLEARED_SCENE_24"));
}

TEST_F(DebugAids, HintClearForgetsTheFirstHintsOnlyAndClearPrefsEverything) {
    const std::string forgotten[] = {"1_1", "2_1", "2_2", "3_1", "3_2", "4_1", "4_2", "4_3", "5_1", "5_2"};
    const std::string kept[] = {"1_2", "3_3", "5_3", "6_1", "24_1"};
    for (const auto& k : forgotten)
        store.setInt("HINT_SHOWED_STAGE_" + k, 1);
    for (const auto& k : kept)
        store.setInt("HINT_SHOWED_STAGE_" + k, 1);
    store.setInt("HINT_SHOWED_SP", 1);
    store.setInt("SOUND_CONFIG", 1);

    game.component<DebugTest>("Debug").hintClear();
    for (const auto& k : forgotten)
        EXPECT_FALSE(store.hasKey("HINT_SHOWED_STAGE_" + k)) << k;
    for (const auto& k : kept)
        EXPECT_TRUE(store.hasKey("HINT_SHOWED_STAGE_" + k)) << k;
    EXPECT_FALSE(store.hasKey("HINT_SHOWED_SP"));
    EXPECT_TRUE(store.hasKey("SOUND_CONFIG"));

    game.component<DebugTest>("Debug").ClearPrefs();
    EXPECT_FALSE(store.hasKey("SOUND_CONFIG"));
    EXPECT_FALSE(store.hasKey("HINT_SHOWED_STAGE_6_1"));
}

TEST_F(DebugAids, TheLogPanelShowsTheLogsLastLinesOnceEach) {
    auto& debug = game.component<GuiDebug>("Debug");
    engine::GameObject& panel = game.object("Debug/debugPanel");
    const auto text = [&] { return game.component<engine::Text>("Debug/debugPanel/debugText").getText(); };
    // what the log says, the chatter that the title silences among it
    engine::log::setEnabled(false);
    for (int line = 1; line <= 30; ++line)
        engine::log::info("line " + std::to_string(line));
    engine::log::setEnabled(true);
    engine::log::warn("no picture ui/missing");
    debug.Log("from the scene");
    EXPECT_EQ(text(), "log:\n") << "nothing is shown while the panel is closed";

    debug.onPushDebug();
    EXPECT_TRUE(panel.activeSelf());
    std::string last = "log:\n";
    for (int line = 31 - static_cast<int>(GuiDebug::LINES_SHOWN) + 2; line <= 30; ++line)
        last += "line " + std::to_string(line) + "\n";
    EXPECT_EQ(text(), last + "warning: no picture ui/missing\nfrom the scene\n");
    debug.onPushDebug();
    EXPECT_FALSE(panel.activeSelf());

    engine::log::info("later");
    debug.onPushDebug();
    EXPECT_TRUE(text().ends_with("from the scene\nlater\n")) << text();
    EXPECT_EQ(text().find("line 30"), text().rfind("line 30"))
        << "a line is shown once, however often the panel opens";
}

} // namespace
