// Screenshots of every stage's room (each of its pages), the title and the ending on the tall phone
// and the tablet: the art must reach every edge of the screen. Whatever lies behind the art (the clear
// colour, a scroll view's own colour, the title's backdrop) is painted a colour no picture uses, so
// a flat band or bar where the art stops short shows up as that colour on the screen's edge.
#include "../support/StageScenes.h"
#include "../support/TestGame.h"
#include "core/SnapScrollView.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr engine::Color BEHIND{1.0f, 0.0f, 1.0f, 1.0f}; // magenta: in no picture of the game

using test_support::Shape;
using test_support::stageScenes;
constexpr Shape SHAPES[] = {{"tall", {1080, 2400}}, {"tablet", {1536, 2048}}};

class FillGame : public test_support::TestGame {
public:
    explicit FillGame(engine::PixelSize screen) {
        start(test_support::onScreen(screen)); // only the screenshots draw
        engine().renderer().setClearColor(BEHIND);
    }

    // Paints the plain-colour pictures behind the art (those without a sprite) with BEHIND and
    // hides the objects drawn over the room's edges, so the screenshot shows the art alone.
    void expose(const std::vector<std::string>& behind, const std::vector<std::string>& over) {
        for (const std::string& path : behind)
            if (auto* image = at(path).getComponent<engine::Image>()) image->setColor(BEHIND);
        for (const std::string& path : over)
            at(path).setActive(false);
    }

    // The places on the screen's four edges that show what lies behind the art.
    std::vector<std::string> barePlaces() {
        engine().draw();
        const engine::CanvasPixels shot = engine().renderer().readCanvas();
        std::vector<std::string> bare;
        const auto check = [&](int x, int y, const char* edge) {
            const auto p = shot.at(x, y);
            if (p.r > 240 && p.g < 16 && p.b > 240)
                bare.push_back(std::string(edge) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                               ")");
        };
        for (int x = 0; x < shot.width; x += 24) {
            check(x, 1, "bottom");
            check(x, shot.height - 2, "top");
        }
        for (int y = 0; y < shot.height; y += 24) {
            check(1, y, "left");
            check(shot.width - 2, y, "right");
        }
        return bare;
    }
};

std::string firstOf(const std::vector<std::string>& places) {
    return places.empty()
               ? ""
               : places.front() +
                     (places.size() > 1 ? " and " + std::to_string(places.size() - 1) + " more" : "");
}

struct ScreenFill : ::testing::TestWithParam<Shape> {};

TEST_P(ScreenFill, EveryPageOfEveryRoomReachesTheScreensEdges) {
    for (const std::string& scene : stageScenes()) {
        FillGame game(GetParam().screen);
        game.store().setInt("SHOW_HOWTO", 1);
        game.open(scene);
        const bool paged = game.scenes().activeScene()->findByPath("Canvas/ScrollView") != nullptr;
        game.expose(paged ? std::vector<std::string>{"Canvas/ScrollView"} : std::vector<std::string>{},
                    {"StageHud"});
        auto* view = paged ? game.at("Canvas/ScrollView").getComponent<SnapScrollView>() : nullptr;
        const int pages = view ? std::max(1, view->hPageNum) : 1;
        for (int page = 0; page < pages; ++page) {
            if (view) {
                view->ScrollTo(page, 0);
                game.run(2.0);
            }
            const std::vector<std::string> bare = game.barePlaces();
            EXPECT_TRUE(bare.empty()) << GetParam().name << " " << scene << " page " << page
                                      << ": the art stops short of the screen's " << firstOf(bare);
        }
    }
}

TEST_P(ScreenFill, TheTitleAndEndingPicturesReachTheScreensEdges) {
    for (const char* scene : {"title", "ending"}) {
        FillGame game(GetParam().screen);
        game.open(scene);
        game.expose({"Canvas/Backdrop"}, {});
        const std::vector<std::string> bare = game.barePlaces();
        EXPECT_TRUE(bare.empty()) << GetParam().name << ": the " << scene
                                  << " picture stops short of the screen's " << firstOf(bare);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFill, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
