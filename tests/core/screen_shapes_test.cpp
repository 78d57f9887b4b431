// Every stage scene on the screen shapes from 4 : 3 to 20 : 9: the phone frame of the room, every
// tappable object of each wall page, the item bar, the menu button and the panels' buttons lie on
// screen, and no ad lies over a button of a panel. New stage scenes are checked as they are added.
#include "../support/StageScenes.h"
#include "../support/TestGame.h"
#include "ads/HouseAdService.h"
#include "core/SnapScrollView.h"
#include "engine/scene/CanvasSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::AdKind;
using engine::GameObject;
using engine::Rect;

using test_support::Shape;
using test_support::stageScenes;

constexpr Shape SHAPES[] = {{"phone", {1080, 1920}}, {"tall", {1080, 2400}}, {"tablet", {1536, 2048}}};
constexpr float TOLERANCE = 0.5f; // layout rounding

class ShapeGame : public test_support::TestGame {
public:
    explicit ShapeGame(engine::PixelSize screen) {
        test_support::Setup setup = test_support::onScreen(screen);
        setup.ads = &ads;
        start(setup);
    }
    HouseAdService ads;
};

Rect screenRect() {
    return {{0.0f, 0.0f}, engine::canvasSize()};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - TOLERANCE && inner.min.y >= outer.min.y - TOLERANCE &&
           inner.max.x <= outer.max.x + TOLERANCE && inner.max.y <= outer.max.y + TOLERANCE;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) +
           ", " + std::to_string(r.max.y) + ")";
}

// The shown buttons at and below `root`.
std::vector<GameObject*> buttonsUnder(GameObject& root) {
    std::vector<GameObject*> found;
    const auto walk = [&](auto& self, GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (o.getComponent<engine::Button>()) found.push_back(&o);
        for (const auto& child : o.children())
            self(self, *child);
    };
    walk(walk, root);
    return found;
}

void expectOnScreen(GameObject& object, const std::string& where) {
    const Rect bounds = object.transform().worldBounds();
    EXPECT_TRUE(inside(bounds, screenRect())) << where << ": " << object.path() << " at " << describe(bounds)
                                              << " is not all on the screen " << describe(screenRect());
}

struct ScreenShapes : ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapes, EveryStageShowsItsWholeRoomItemBarAndMenu) {
    const std::vector<std::string> scenes = stageScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        ShapeGame game(GetParam().screen);
        game.store().setInt("SHOW_HOWTO", 1);
        game.open(scene);
        const std::string where = std::string(GetParam().name) + " " + scene;
        const engine::Vec2 canvas = engine::canvasSize();
        EXPECT_GE(canvas.x + TOLERANCE, engine::REFERENCE_RESOLUTION.x)
            << where << ": the phone frame is cut";
        EXPECT_GE(canvas.y + TOLERANCE, engine::REFERENCE_RESOLUTION.y)
            << where << ": the phone frame is cut";
        expectOnScreen(game.at("StageHud/ItemBar"), where);
        expectOnScreen(game.at("StageHud/StageMenu/MenuButton"), where);

        // each tappable object of the room, on the page where it lies
        GameObject& room = game.at("Canvas");
        auto* view = game.scenes().activeScene()->findByPath("Canvas/ScrollView")
                         ? game.at("Canvas/ScrollView").getComponent<SnapScrollView>()
                         : nullptr;
        const int pages = view ? std::max(1, view->hPageNum) : 1;
        std::vector<GameObject*> unseen = buttonsUnder(room);
        for (int page = 0; page < pages; ++page) {
            if (view) {
                view->ScrollTo(page, 0);
                game.run(2.0);
            }
            const float middle = engine::canvasSize().x * 0.5f;
            std::erase_if(unseen, [&](GameObject* button) {
                const float x = button->transform().worldBounds().center().x;
                if (view && std::abs(x - middle) > engine::REFERENCE_RESOLUTION.x * 0.5f) return false;
                expectOnScreen(*button, where + " page " + std::to_string(page));
                return true;
            });
        }
        for (GameObject* button : unseen)
            ADD_FAILURE() << where << ": " << button->path() << " lies on no page";
    }
}

TEST_P(ScreenShapes, NoAdLiesOverAButtonOfAPanel) {
    for (const std::string& scene : stageScenes()) {
        ShapeGame game(GetParam().screen);
        game.store().setInt("SHOW_HOWTO", 1);
        game.open(scene);
        const std::string where = std::string(GetParam().name) + " " + scene;
        game.ads.show(AdKind::Banner, "");
        game.ads.show(AdKind::Rectangle, "");
        game.ads.load(AdKind::Banner, "");
        game.ads.load(AdKind::Rectangle, "");
        game.advance(HouseAdService::LOAD_SECONDS_MAX + 0.1);
        ASSERT_NE(game.ads.view(AdKind::Rectangle), nullptr);
        ASSERT_NE(game.ads.view(AdKind::Banner), nullptr);
        // the rectangle comes with the clear and game-over panels, the banner stays over the pop-up
        const std::pair<const char*, AdKind> panels[] = {{"StageHud/clearPanel", AdKind::Rectangle},
                                                         {"StageHud/gameOverPanel", AdKind::Rectangle},
                                                         {"StageHud/itemPopPanel", AdKind::Banner}};
        for (const auto& [panel, kind] : panels) {
            const Rect ad = game.ads.view(kind)->transform().worldBounds();
            GameObject& shown = game.at(panel);
            shown.setActive(true);
            // the share buttons, shown outside Chinese
            for (const auto& child : game.at(std::string(panel) + "/Panel").children())
                child->setActive(true);
            game.frame();
            for (GameObject* button : buttonsUnder(shown)) {
                expectOnScreen(*button, where);
                const Rect bounds = button->transform().worldBounds();
                EXPECT_FALSE(bounds.overlaps(ad))
                    << where << ": the " << engine::adKindName(kind) << " at " << describe(ad)
                    << " lies over " << button->path() << " at " << describe(bounds);
            }
            shown.setActive(false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Drawn size on the canvas of one unit of an object (a panel drawn at 0.9 shrinks its texts).
float drawnScale(const GameObject& object) {
    return object.transform().worldBounds().size().y / object.transform().size().y;
}

TEST(PanelLayout, HeadlinesShowAt64PixelsAndTheOkButtonClearsThePopupsLip) {
    ShapeGame game({1080, 1920});
    game.store().setInt("SHOW_HOWTO", 1);
    game.open("stage1");
    for (const char* headline :
         {"StageHud/clearPanel/Panel/HeaderText", "StageHud/gameOverPanel/Panel/HeaderText"}) {
        const float onScreen = static_cast<float>(game.component<engine::Text>(headline).getFontSize()) *
                               drawnScale(game.at(headline));
        EXPECT_GE(onScreen, 64.0f) << headline;
    }
    // the pop-up's face ends in an 8 px outline and a 16 px lip; the button stands on the face
    const Rect panel = game.at("StageHud/itemPopPanel/Panel").transform().worldBounds();
    const Rect ok = game.at("StageHud/itemPopPanel/Panel/ButtonOk").transform().worldBounds();
    EXPECT_GE(ok.min.y, panel.min.y + 8.0f + 16.0f + 8.0f) << "OK at " << describe(ok) << " on the lip";
}

TEST(PanelLayout, TheAdBadgeReadsAt30Pixels) {
    ShapeGame game({1080, 1920});
    game.open("stage1");
    game.ads.show(AdKind::Banner, "");
    game.ads.load(AdKind::Banner, "");
    game.advance(HouseAdService::LOAD_SECONDS_MAX + 0.1);
    ASSERT_NE(game.ads.view(AdKind::Banner), nullptr);
    GameObject* label = game.ads.view(AdKind::Banner)->findByPath("AdBadge/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->getComponent<engine::Text>()->getFontSize(), 30);
}

} // namespace

namespace {

TEST(RoomPager, ChevronsPointToTheOtherPagesAndTheGlimpsedNeighboursTakeNoPlay) {
    ShapeGame game({1536, 2048});
    game.store().setInt("SHOW_HOWTO", 1);
    game.open("stage1");
    auto& view = game.component<SnapScrollView>("Canvas/ScrollView");
    EXPECT_FALSE(game.shown("StageHud/RoomPager/Previous"));
    EXPECT_TRUE(game.shown("StageHud/RoomPager/Next"));
    // page 1's shelf shows beside page 0, under the veil that keeps the finger off it
    EXPECT_EQ(game.hitAt("StageHud/RoomPager/Glimpses/Right"), "StageHud/RoomPager/Glimpses/Right");
    const Rect glimpse = game.at("StageHud/RoomPager/Glimpses/Right").transform().worldBounds();
    EXPECT_NEAR(glimpse.size().x, 180.0f, TOLERANCE);
    EXPECT_TRUE(glimpse.overlaps(game.at("Canvas/ScrollView/Content/Page1/shelf").transform().worldBounds()));
    view.ScrollTo(1, 0);
    game.run(2.0);
    EXPECT_TRUE(game.shown("StageHud/RoomPager/Previous"));
    EXPECT_FALSE(game.shown("StageHud/RoomPager/Next"));

    game.open("stage2"); // one wall: nothing to point to
    for (const char* part : {"Previous", "Next", "Glimpses"})
        EXPECT_FALSE(game.shown(std::string("StageHud/RoomPager/") + part)) << part;
}

} // namespace
