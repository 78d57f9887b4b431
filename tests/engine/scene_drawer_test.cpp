// What an opaque picture over the whole canvas hides is not drawn (nor its picture loaded), and
// only a cover that hides all of it counts as one.
#include "../support/TestGame.h"

#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// A picture under a cover of the given components and rectangle, on one canvas.
std::string sceneWithCover(const std::string& rect, const std::string& components) {
    return R"({"objects": [{"name": "Canvas", "rect": {"stretch": true}, "children": [
      {"name": "Below", "rect": {"pos": [0, 0], "size": [400, 400]},
       "components": [{"type": "Image", "sprite": "newimages/popitem/m05_key_POP"}]},
      {"name": "Cover", "rect": )" +
           rect + R"(, "components": )" + components + R"(}]}]})";
}

class CoverGame : public test_support::TestGame {
public:
    explicit CoverGame(const std::string& scene) {
        linkBuiltAssets(); // the pictures
        writeScene("cover", scene);
        start();
        open("cover");
    }
};

struct CoverCase {
    const char* what;
    const char* rect;
    const char* components;
    bool hidesBelow;
};

} // namespace

TEST(SceneDrawer, SkipsOnlyWhatAnOpaqueFullCanvasCoverHides) {
    const CoverCase cases[] = {
        {"an opaque colour", R"({"stretch": true})", R"([{"type": "Image", "color": "#FFFDF7FF"}])", true},
        {"a picture without transparency", R"({"stretch": true})",
         R"([{"type": "Image", "sprite": "ui/splash/splash"}])", true},
        {"that picture fitted, leaving bars", R"({"stretch": true})",
         R"([{"type": "Image", "sprite": "ui/splash/splash", "preserveAspect": true}])", false},
        {"a picture with transparency", R"({"stretch": true})",
         R"([{"type": "Image", "sprite": "newimages/popitem/m07_drink_POP"}])", false},
        {"a translucent colour", R"({"stretch": true})", R"([{"type": "Image", "color": "#FFFDF780"}])",
         false},
        {"an opaque colour faded by its group", R"({"stretch": true})",
         R"([{"type": "Image", "color": "#FFFDF7FF"}, {"type": "CanvasGroup", "alpha": 0.99}])", false},
        {"an opaque colour short of an edge", R"({"pos": [0, 0], "size": [1080, 1900]})",
         R"([{"type": "Image", "color": "#FFFDF7FF"}])", false},
        {"an opaque colour turned", R"({"pos": [0, 0], "size": [3000, 3000], "rotation": 10})",
         R"([{"type": "Image", "color": "#FFFDF7FF"}])", false},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoverGame game(sceneWithCover(c.rect, c.components));
        game.engine().draw();
        Renderer& renderer = game.engine().renderer();
        // A picture is loaded when it is first drawn: the cover's always, the one below unless hidden.
        const bool coverHasPicture = std::string(c.components).find("sprite") != std::string::npos;
        EXPECT_EQ(renderer.textures().heldCount(), (coverHasPicture ? 1u : 0u) + (c.hidesBelow ? 0u : 1u));
        if (c.hidesBelow && !coverHasPicture) {
            const CanvasPixels::Pixel middle = renderer.readCanvas().at(540, 960);
            EXPECT_EQ(middle.r, 0xFF) << "the cover itself is drawn";
            EXPECT_EQ(middle.b, 0xF7);
        }
    }
}
