// An idle screen is drawn again when a tap changes what it shows: the frame after the tap puts
// on the canvas what a fresh draw would, for every field that decides how something is drawn.
#include "../support/TestGame.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// A stretched picture, a two-line label, a faded square half under a cover on a canvas of its own, and a
// button at the bottom whose tap makes the change. The label's 角 is drawn differently by the
// Japanese and the Chinese face, and is one of the game's characters, which the shipped font keeps.
constexpr const char* SCENE = R"({"objects": [
  {"name": "Canvas", "rect": {"stretch": true}, "children": [
    {"name": "Background", "rect": {"stretch": true},
     "components": [{"type": "Image", "color": "#F6EBD9", "raycastTarget": false}]},
    {"name": "Picture", "rect": {"pos": [0, 500], "size": [800, 300]},
     "components": [{"type": "Image", "sprite": "newimages/popitem/m05_key_POP"}]},
    {"name": "Label", "rect": {"pos": [0, 0], "size": [600, 400]},
     "components": [{"type": "Text", "text": "角 Redraw me, please, at once", "color": "#202020", "fontSize": 60},
                    {"type": "Typewriter"}]},
    {"name": "Faded", "rect": {"pos": [0, -400], "size": [400, 200]},
     "components": [{"type": "Image", "color": "#C03030"}, {"type": "CanvasGroup"}]},
    {"name": "Tap", "rect": {"pos": [0, -800], "size": [400, 200]},
     "components": [{"type": "Image", "color": "#30A030"}, {"type": "Button"}]}]},
  {"name": "Front", "rect": {"stretch": true}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Cover", "rect": {"pos": [200, -400], "size": [200, 200]},
     "components": [{"type": "Image", "color": "#000000", "raycastTarget": false}]}]}
]})";

class RedrawGame : public test_support::TestGame {
public:
    RedrawGame() {
        linkBuiltAssets(); // pictures and fonts
        writeScene("redraw", SCENE);
        start();
        std::string error;
        Localization::instance().loadFromText(
            R"({"languages": ["English"], "texts": {"redraw_key": {"English": "From the table"}}})", error);
        Localization::instance().setCurrentLanguage("English");
        open("redraw");
    }
    template <class T> T& on(const std::string& path) { return component<T>("Canvas/" + path); }
};

bool sameCanvas(const CanvasPixels& a, const CanvasPixels& b) {
    return a.rgba == b.rgba;
}

} // namespace

TEST(Redraw, ATapThatChangesWhatIsDrawnRedrawsAnIdleScreen) {
    if (!std::filesystem::exists(std::filesystem::path(CC_ASSET_DIR) / "fonts/NotoSansCJK-Bold.ttc"))
        GTEST_SKIP() << "the assets are not built";
    struct Case {
        const char* label;
        std::function<void(RedrawGame&)> change;
    };
    const Case cases[] = {
        {"a picture",
         [](RedrawGame& g) { g.on<Image>("Picture").setSprite({"newimages/popitem/m07_drink_POP"}); }},
        {"a picture's aspect", [](RedrawGame& g) { g.on<Image>("Picture").setPreserveAspect(true); }},
        {"a colour",
         [](RedrawGame& g) {
             g.on<Image>("Picture").setColor({0.9f, 0.1f, 0.1f, 1});
         }},
        {"a text", [](RedrawGame& g) { g.on<Text>("Label").setText("Changed"); }},
        {"a text key", [](RedrawGame& g) { g.on<Text>("Label").setTextKey("redraw_key"); }},
        {"a font",
         [](RedrawGame& g) {
             g.on<Text>("Label").setFont("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
         }},
        {"a font face", [](RedrawGame& g) { g.on<Text>("Label").setFontFace(2); }},
        {"a font size", [](RedrawGame& g) { g.on<Text>("Label").setFontSize(40); }},
        {"an alignment", [](RedrawGame& g) { g.on<Text>("Label").setAlign(TextAlign::Left); }},
        {"a vertical alignment",
         [](RedrawGame& g) { g.on<Text>("Label").setValign(TextVerticalAlign::Top); }},
        {"a line spacing", [](RedrawGame& g) { g.on<Text>("Label").setLineSpacing(2.0f); }},
        {"wrapping", [](RedrawGame& g) { g.on<Text>("Label").setWrap(false); }},
        {"the characters shown", [](RedrawGame& g) { g.on<Text>("Label").setVisibleCharacters(3); }},
        {"a typewriter's progress", [](RedrawGame& g) { g.on<Typewriter>("Label").setProgress(0.5f); }},
        {"a group's opacity", [](RedrawGame& g) { g.on<CanvasGroup>("Faded").setAlpha(0.3f); }},
        {"a canvas's order", [](RedrawGame& g) { g.component<Canvas>("Front").setSortingOrder(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RedrawGame game;
        game.on<Button>("Tap").addTapAction("change", [&] { c.change(game); });
        game.frames(2);
        ASSERT_FALSE(game.engine().isAnimating()) << "the screen is idle before the tap";
        const CanvasPixels before = game.engine().renderer().readCanvas();
        game.tap("Canvas/Tap");
        const CanvasPixels shown = game.engine().renderer().readCanvas();
        game.engine().draw();
        const CanvasPixels fresh = game.engine().renderer().readCanvas();
        EXPECT_FALSE(sameCanvas(before, fresh)) << "the change shows once drawn";
        EXPECT_TRUE(sameCanvas(shown, fresh)) << "the frame after the tap drew the change";
    }
}
