// The whole drawing path on one scene: long wrapped texts in the four languages, and faded,
// rotated and scaled pictures; the same scene in a window and headless looks the same.
#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Localization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

const char* SHOWCASE = R"({"objects": [
  {"name": "Background", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#F6EBD9"}]},
  {"name": "Faded", "rect": {"pos": [-300, 600], "size": [400, 400]},
   "components": [{"type": "Image", "sprite": "newimages/popitem/m05_key_POP"}, {"type": "CanvasGroup", "alpha": 0.4}]},
  {"name": "Rotated", "rect": {"pos": [0, 600], "size": [400, 400], "rotation": 30},
   "components": [{"type": "Image", "sprite": "newimages/popitem/m05_key_POP"}]},
  {"name": "Scaled", "rect": {"pos": [300, 600], "size": [400, 400], "scale": [0.5, 1.2]},
   "components": [{"type": "Image", "sprite": "newimages/popitem/m05_key_POP"}]},
  {"name": "Japanese", "rect": {"pos": [0, 150], "size": [900, 260]}, "components": [{"type": "Text", "fontSize": 44,
   "fontFace": 0, "color": "#2B2A33", "text": "鍵を見つけた。でも、扉は「開かない」……どうしよう？もう一度、部屋の中をよく探してみよう！"}]},
  {"name": "English", "rect": {"pos": [0, -150], "size": [900, 260]}, "components": [{"type": "Text", "fontSize": 44,
   "fontFace": 0, "color": "#2B2A33", "text": "I found the key, but the door still will not open. Maybe the boss hid something behind the poster?"}]},
  {"name": "Korean", "rect": {"pos": [0, -450], "size": [900, 260]}, "components": [{"type": "Text", "fontSize": 44,
   "fontFace": 1, "color": "#2B2A33", "text": "열쇠를 찾았지만 문은 아직 열리지 않는다. 상사가 포스터 뒤에 무언가를 숨겼을지도 몰라?"}]},
  {"name": "Chinese", "rect": {"pos": [0, -750], "size": [900, 260]}, "components": [{"type": "Text", "fontSize": 44,
   "fontFace": 2, "color": "#2B2A33", "text": "找到了钥匙，但是门还是打不开。也许老板在海报后面藏了什么东西？再仔细找找吧！"}]}
]})";

struct DrawnScene {
    CanvasPixels pixels;
    std::string error;
};

DrawnScene drawShowcase(bool headless, const std::filesystem::path& screenshot) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("cc-presentation-" + std::to_string(headless));
    FakePlatform platform;
    EngineOptions options;
    options.assetRoot = CC_ASSET_DIR;
    options.dataDir = dataDir;
    options.headless = headless;
    Engine engine(options, platform.services());
    SceneBuild build = engine.loader().buildFromText("showcase", SHOWCASE, "showcase.json");
    if (!build.scene) return {{}, build.error};
    engine.scenes().activate(std::move(build.scene));
    engine.frame(GameClock::FIXED_STEP);
    engine.draw(FrameTarget::Canvas); // as a screenshot draws, at the canvas's own size
    engine.renderer().saveScreenshot(screenshot);
    DrawnScene drawn{engine.renderer().readCanvas(), ""};
    std::filesystem::remove_all(dataDir);
    return drawn;
}

} // namespace

TEST(Presentation, ShowcaseDrawsHeadlessAndInAWindowAlike) {
    if (!std::filesystem::exists(std::filesystem::path(CC_ASSET_DIR) / "fonts/NotoSansCJK-Bold.ttc"))
        GTEST_SKIP() << "the assets are not built";
    const DrawnScene headless = drawShowcase(true, "presentation-headless.png");
    ASSERT_EQ(headless.error, "");
    ASSERT_EQ(headless.pixels.width, 1080);
    // the text drew ink (dark pixels) in each language's box
    for (int y : {960 + 150, 960 - 150, 960 - 450, 960 - 750}) {
        int ink = 0;
        for (int x = 100; x < 980; ++x)
            for (int dy = -60; dy <= 60; dy += 4)
                if (headless.pixels.at(x, y + dy).r < 100) ++ink;
        EXPECT_GT(ink, 100) << "no text drawn around y = " << y;
    }
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the windowed half (run under xvfb-run)";
    const DrawnScene windowed = drawShowcase(false, "presentation-window.png");
    ASSERT_EQ(windowed.error, "");
    ASSERT_EQ(windowed.pixels.width, headless.pixels.width);
    ASSERT_EQ(windowed.pixels.height, headless.pixels.height);
    double total = 0;
    size_t far = 0;
    for (size_t i = 0; i < headless.pixels.rgba.size(); ++i) {
        const auto a = headless.pixels.rgba[i], b = windowed.pixels.rgba[i];
        int worst = 0;
        for (int shift : {8, 16, 24}) {
            const int d =
                std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 48) ++far;
    }
    const double meanDifference = total / (3.0 * static_cast<double>(headless.pixels.rgba.size()));
    EXPECT_LT(meanDifference, 2.0);
    EXPECT_LT(static_cast<double>(far) / static_cast<double>(headless.pixels.rgba.size()), 0.01);
}
