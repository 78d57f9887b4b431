#include "engine/render/CanvasScale.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

const std::string NOTO_REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string NOTO_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Screenshots stay here after the run so they can be looked at; one folder a process, as test runs
// of several builds may share the temporary folder.
fs::path outputDir() {
    const fs::path dir = fs::temp_directory_path() / ("cc_render_test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// A 40 × 20 picture: red left half, blue right half, so turns and mirrors show.
void writeTwoTonePicture(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const SDL_Rect left{0, 0, 20, 20};
    const SDL_Rect right{20, 0, 20, 20};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

RendererOptions headless(PixelSize screen = {1080, 1920}, fs::path assetRoot = {}) {
    RendererOptions o;
    o.headless = true;
    o.simulatedScreen = screen;
    o.assetRoot = std::move(assetRoot);
    return o;
}

bool isInk(CanvasPixels::Pixel p) {
    return p.r > 40 || p.g > 40 || p.b > 40;
}

bool near(CanvasPixels::Pixel p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Pixels with ink inside and outside a canvas rectangle (y up).
struct InkCount {
    int inside = 0;
    int outside = 0;
};
InkCount countInk(const CanvasPixels& pixels, const CanvasRect& box,
                  const std::vector<CanvasRect>& others = {}) {
    auto in = [](const CanvasRect& r, int x, int y) {
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    };
    InkCount n;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (!isInk(pixels.at(x, y))) continue;
            bool elsewhere = false;
            for (const CanvasRect& o : others)
                elsewhere = elsewhere || in(o, x, y);
            if (in(box, x, y))
                ++n.inside;
            else if (!elsewhere)
                ++n.outside;
        }
    }
    return n;
}

TEST(RenderCanvasScale, MatchesWidthOrHeightLikeACanvasScaler) {
    struct Case {
        PixelSize screen;
        float match;
        float width;
        float height;
    };
    const std::vector<Case> cases = {
        {{1080, 1920}, 0, 1080, 1920},
        {{1080, 1920}, 1, 1080, 1920},
        {{540, 960}, 0, 1080, 1920},
        {{1080, 2400}, 0, 1080, 2400},
        {{1080, 2400}, 1, 864, 1920},
        {{1440, 3200}, 0, 1080, 2400},
        {{1536, 2048}, 1, 1440, 1920},         // a tablet, matching height
        {{1080, 2400}, 0.5f, 966.0f, 2146.6f}, // halfway on a logarithmic scale
        {{1, 5000}, 0, 1080, 4320},            // strips keep a bounded shape and get bars
        {{10000, 50}, 1, 7680, 1920},
        {{3000, 100}, 0, 1080, 270},
    };
    for (const Case& c : cases) {
        const CanvasSize s = canvasSizeFor(c.screen, c.match);
        EXPECT_NEAR(s.width, c.width, 0.5)
            << c.screen.width << "x" << c.screen.height << " match " << c.match;
        EXPECT_NEAR(s.height, c.height, 0.5)
            << c.screen.width << "x" << c.screen.height << " match " << c.match;
    }
}

TEST(RenderCanvasScale, LetterboxAndWindowPointsRoundTrip) {
    // A 1080 × 2400 phone shown in a 540 × 960 window: 432 × 960, bars 54 wide either side.
    const CanvasSize canvas{1080, 2400};
    const Viewport v = letterbox(canvas, {540, 960});
    EXPECT_FLOAT_EQ(v.x, 54);
    EXPECT_FLOAT_EQ(v.y, 0);
    EXPECT_FLOAT_EQ(v.width, 432);
    EXPECT_FLOAT_EQ(v.height, 960);
    const CanvasPoint bottomLeft = windowToCanvas({54, 960}, canvas, v);
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0);
    const CanvasPoint topRight = windowToCanvas({486, 0}, canvas, v);
    EXPECT_FLOAT_EQ(topRight.x, 1080);
    EXPECT_FLOAT_EQ(topRight.y, 2400);
    EXPECT_LT(windowToCanvas({10, 480}, canvas, v).x, 0); // in the bar
    // and back: where a tap must land to reach a canvas point
    for (const CanvasPoint at : {CanvasPoint{0, 0}, CanvasPoint{1080, 2400}, CanvasPoint{270, 1800}}) {
        const CanvasPoint there = windowToCanvas(canvasToWindow(at, canvas, v), canvas, v);
        EXPECT_NEAR(there.x, at.x, 1e-3);
        EXPECT_NEAR(there.y, at.y, 1e-3);
    }
    EXPECT_FLOAT_EQ(canvasToWindow({0, 2400}, canvas, v).x, 54);
}

TEST(RenderRenderer, ScreenCanvasAndDirtyFlag) {
    Renderer r(headless({1080, 2400}));
    EXPECT_TRUE(r.isHeadless());
    EXPECT_EQ(r.screenSizePixels(), (PixelSize{1080, 2400}));
    EXPECT_EQ(r.safeAreaPixels(), (PixelRect{0, 0, 1080, 2400}));
    EXPECT_EQ(r.canvasSize().width, 1080);
    EXPECT_EQ(r.canvasSize().height, 2400);

    EXPECT_TRUE(r.isDirty()) << "the first frame must be drawn";
    r.beginFrame();
    r.endFrame();
    EXPECT_FALSE(r.isDirty());
    r.setMatchWidthOrHeight(1);
    EXPECT_TRUE(r.isDirty()) << "a new canvas size needs a new frame";
    EXPECT_EQ(r.canvasSize().width, 864);
    EXPECT_EQ(r.canvasSize().height, 1920);

    r.beginFrame();
    r.endFrame();
    EXPECT_EQ(r.readCanvas().width, 864) << "the canvas follows the match";
    r.setSimulatedScreenSize(PixelSize{1080, 1920});
    EXPECT_TRUE(r.isDirty());
    EXPECT_EQ(r.canvasSize().width, 1080);
    const CanvasPoint p = r.windowToCanvas(540, 1920);
    EXPECT_FLOAT_EQ(p.x, 540);
    EXPECT_FLOAT_EQ(p.y, 0);
}

class RenderPictures : public testing::Test {
protected:
    void SetUp() override { writeTwoTonePicture(root / "pics" / "two_tone.png"); }
    fs::path root = outputDir() / "assets";
    Renderer r{headless({1080, 1920}, root)};
};

TEST_F(RenderPictures, PlacedTurnedMirroredTintedAndFaded) {
    const Texture pic = r.textures().load("pics/two_tone");
    ASSERT_FALSE(pic.empty());
    EXPECT_EQ(pic.width(), 40);
    EXPECT_EQ(pic.height(), 20);
    const float w = static_cast<float>(pic.width());
    const float h = static_cast<float>(pic.height());

    r.beginFrame();
    // Bottom-left pivot at (100, 100), shown at its own size.
    r.drawImage(pic, {.position = {100, 100}, .width = w, .height = h, .pivot = {0, 0}});
    // Turned 90° counter-clockwise about its centre at (300, 300): red (left) ends up below.
    r.drawImage(pic, {.position = {300, 300}, .width = w * 4, .height = h * 4, .rotation = 90});
    // Mirrored: red on the right.
    r.drawImage(pic, {.position = {500, 300}, .width = w * 4, .height = h * 4, .scaleX = -1});
    // Half faded over black, and tinted green through a flat rectangle.
    r.drawImage(pic, {.position = {700, 300}, .width = w * 4, .height = h * 4, .opacity = 0.5f});
    r.drawRect({.position = {900, 300}, .width = 80, .height = 80, .color = {0, 1, 0, 1}});
    // Clipped to the lower half of its own area.
    r.pushClip({850, 500, 200, 50});
    r.drawRect({.position = {950, 550}, .width = 100, .height = 100});
    r.popClip();
    r.endFrame();
    const CanvasPixels px = r.readCanvas();

    EXPECT_TRUE(near(px.at(105, 105), 255, 0, 0));
    EXPECT_TRUE(near(px.at(135, 115), 0, 0, 255));
    EXPECT_FALSE(isInk(px.at(97, 105)));
    EXPECT_FALSE(isInk(px.at(105, 123)));

    EXPECT_TRUE(near(px.at(300, 260), 255, 0, 0)) << "turned picture: red below";
    EXPECT_TRUE(near(px.at(300, 340), 0, 0, 255)) << "turned picture: blue above";
    EXPECT_FALSE(isInk(px.at(250, 300))) << "turned picture is 80 wide now";

    EXPECT_TRUE(near(px.at(540, 300), 255, 0, 0)) << "mirrored: red right";
    EXPECT_TRUE(near(px.at(460, 300), 0, 0, 255));

    EXPECT_TRUE(near(px.at(660, 300), 128, 0, 0, 16)) << "half opacity over black";
    EXPECT_TRUE(near(px.at(900, 300), 0, 255, 0));

    EXPECT_TRUE(near(px.at(950, 525), 255, 255, 255));
    EXPECT_FALSE(isInk(px.at(950, 575))) << "outside the clip";
}

TEST_F(RenderPictures, ScreenshotIsTheCanvas) {
    const Texture pic = r.textures().load("/pics/two_tone.png");
    ASSERT_FALSE(pic.empty()) << "a leading slash and the extension are accepted";
    r.setClearColor({0.2f, 0.4f, 0.6f, 1});
    r.beginFrame();
    r.drawImage(pic, {.position = {540, 960}, .width = 400, .height = 200});
    r.endFrame();
    const fs::path file = outputDir() / "picture.png";
    ASSERT_TRUE(r.saveScreenshot(file));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 1080);
    ASSERT_EQ(rgba->h, 1920);
    auto pixel = [&](int x, int yFromTop) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + yFromTop * rgba->pitch + x * 4;
        return CanvasPixels::Pixel{p[0], p[1], p[2], p[3]};
    };
    const CanvasPixels px = r.readCanvas();
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{10, 10}, {400, 960}, {680, 960}, {540, 1200}}) {
        const auto a = px.at(x, y);
        const auto b = pixel(x, 1919 - y);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && b.a == 255) << x << "," << y;
    }
    EXPECT_TRUE(near(px.at(10, 10), 51, 102, 153, 2));
    EXPECT_TRUE(near(px.at(400, 960), 255, 0, 0));
    SDL_FreeSurface(rgba);
}

TEST_F(RenderPictures, MissingPictureIsEmptyAndLoggedOnce) {
    testing::internal::CaptureStderr();
    const Texture a = r.textures().load("pics/nothing_here");
    const Texture b = r.textures().load("pics/nothing_here");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(a.width(), 0);
    EXPECT_NE(log.find("pics/nothing_here.png"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line only: " << log;
    r.beginFrame();
    r.drawImage(a, {.position = {540, 960}, .width = 100, .height = 100});
    r.endFrame();
    EXPECT_EQ(countInk(r.readCanvas(), {}).outside, 0);
}

TEST_F(RenderPictures, GroupsFreePicturesOfAFinishedScene) {
    writeTwoTonePicture(root / "pics" / "shared.png");
    writeTwoTonePicture(root / "pics" / "kept.png");
    r.textures().beginGroup("stage1");
    const Texture first = r.textures().load("pics/two_tone");
    r.textures().load("pics/shared");
    Texture kept = r.textures().load("pics/kept"); // held by an object that survives
    r.textures().beginGroup("stage2");
    const Texture shared = r.textures().load("pics/shared");
    EXPECT_EQ(r.textures().heldCount(), 3u);
    EXPECT_EQ(r.textures().load("pics/two_tone"), first) << "one copy per picture";

    r.textures().releaseGroup("stage1");
    EXPECT_EQ(r.textures().heldCount(), 2u)
        << "two_tone stays in stage2 (loaded again above), kept is let go";
    EXPECT_EQ(r.textures().load("pics/kept"), kept) << "still alive through the surviving handle, so shared";
    r.textures().releaseGroup("stage2");
    EXPECT_EQ(r.textures().heldCount(), 0u);
    EXPECT_FALSE(kept.empty()) << "a live handle keeps its picture";
}

TEST_F(RenderPictures, DecodedSmallerForASmallWindowKeepingTheirOwnSize) {
    struct Case {
        float windowScale;
        int decodedWidth; // of the 40 x 20 picture
    };
    for (const Case c :
         {Case{1.0f, 40}, Case{0.8f, 40}, Case{0.75f, 30}, Case{0.5f, 20}, Case{0.4f, 20}, Case{0.2f, 10}}) {
        SCOPED_TRACE(c.windowScale);
        r.textures().setScale(c.windowScale);
        const Texture pic = r.textures().load("pics/two_tone");
        int w = 0;
        int h = 0;
        SDL_QueryTexture(pic.sdl(), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, c.decodedWidth);
        EXPECT_EQ(h, c.decodedWidth / 2);
        EXPECT_EQ(pic.width(), 40) << "layouts see the picture's own size";
        EXPECT_EQ(pic.height(), 20);
        EXPECT_FALSE(pic.opaque()) << "a picture with an alpha channel stays see-through";
    }
    // drawn over the canvas, the small copy shows the same two tones
    r.textures().setScale(0.5f);
    r.beginFrame();
    r.drawImage(r.textures().load("pics/two_tone"),
                {.position = {0, 0}, .width = 400, .height = 200, .pivot = {0, 0}});
    r.endFrame();
    const CanvasPixels px = r.readCanvas();
    EXPECT_TRUE(near(px.at(100, 100), 255, 0, 0));
    EXPECT_TRUE(near(px.at(300, 100), 0, 0, 255));
}

struct LanguageSample {
    const char* language;
    FontFace font;
    const char* text;
};

std::vector<LanguageSample> languageSamples() {
    return {
        {"Japanese", {NOTO_REGULAR, 0}, "鍵を見つけた。でも、扉は「開かない」……どうしよう？もう一度探そう！"},
        {"English",
         {NOTO_REGULAR, 0},
         "I found the key! But the door will not open... Let's look around again."},
        {"Korean", {NOTO_REGULAR, 1}, "열쇠를 찾았다! 하지만 문이 열리지 않는다… 다시 한번 찾아보자."},
        {"Chinese", {NOTO_BOLD, 2}, "我找到了钥匙！但是门打不开……怎么办？我们再仔细地找一次吧。"},
    };
}

class RenderText : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(NOTO_REGULAR) || !fs::exists(NOTO_BOLD))
            GTEST_SKIP() << "fonts-noto-cjk is not installed";
    }
    Renderer r{headless()};
};

TEST_F(RenderText, EveryCharacterOfTheSamplesHasAGlyph) {
    for (const LanguageSample& s : languageSamples()) {
        TTF_Font* font = r.fonts().get(s.font, 48);
        ASSERT_NE(font, nullptr) << s.language;
        auto* wide = reinterpret_cast<Uint32*>(
            SDL_iconv_string("UTF-32LE", "UTF-8", s.text, std::char_traits<char>::length(s.text) + 1));
        ASSERT_NE(wide, nullptr);
        for (const Uint32* c = wide; *c; ++c)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, *c)) << s.language << ": U+" << std::hex << *c;
        SDL_free(wide);
    }
}

TEST_F(RenderText, FourLanguagesStayInsideTheirBoxes) {
    const auto samples = languageSamples();
    std::vector<CanvasRect> boxes;
    r.beginFrame();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Boxes 640 × 360 down the canvas, outlined faintly below the threshold of "ink".
        const CanvasRect box{220, 1500 - 420 * static_cast<float>(i), 640, 360};
        boxes.push_back(box);
        r.drawRect({.position = {box.x, box.y},
                    .width = box.width,
                    .height = box.height,
                    .pivot = {0, 0},
                    .color = {0.1f, 0.1f, 0.1f, 1}});
        TextBlock block{.text = samples[i].text, .font = samples[i].font, .pixelSize = 48};
        block.horizontal = i % 2 ? HorizontalAlign::Center : HorizontalAlign::Left;
        r.drawText(block,
                   {.position = {box.x, box.y}, .width = box.width, .height = box.height, .pivot = {0, 0}});
    }
    r.endFrame();
    const CanvasPixels px = r.readCanvas();
    ASSERT_TRUE(r.saveScreenshot(outputDir() / "four_languages.png"));

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        std::vector<CanvasRect> others = boxes;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const InkCount ink = countInk(px, boxes[i], others);
        EXPECT_GT(ink.inside, 2000) << samples[i].language;
        EXPECT_EQ(ink.outside, 0) << samples[i].language;
        // Wrapped onto several lines: ink in the top band and at least two lines lower.
        const CanvasRect firstLine{boxes[i].x, boxes[i].y + boxes[i].height - 70, boxes[i].width, 70};
        const CanvasRect thirdLine{boxes[i].x, boxes[i].y + boxes[i].height - 3 * 70, boxes[i].width, 70};
        EXPECT_GT(countInk(px, firstLine).inside, 300) << samples[i].language;
        EXPECT_GT(countInk(px, thirdLine).inside, 300)
            << samples[i].language << " should wrap to three lines";
    }
}

TEST_F(RenderText, AlignmentTurnsAndTypewriter) {
    const FontFace jp{NOTO_REGULAR, 0};
    const TextBlock block{.text = "ABCDEFGH",
                          .font = jp,
                          .pixelSize = 60,
                          .horizontal = HorizontalAlign::Right,
                          .vertical = VerticalAlign::Bottom};
    const CanvasRect box{100, 100, 800, 300};
    const DrawQuad quad{
        .position = {box.x, box.y}, .width = box.width, .height = box.height, .pivot = {0, 0}};
    auto inkBounds = [&](const CanvasPixels& px) {
        CanvasRect b{1e9f, 1e9f, 0, 0};
        float x1 = -1;
        float y1 = -1;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x)
                if (isInk(px.at(x, y))) {
                    b.x = std::min(b.x, static_cast<float>(x));
                    b.y = std::min(b.y, static_cast<float>(y));
                    x1 = std::max(x1, static_cast<float>(x));
                    y1 = std::max(y1, static_cast<float>(y));
                }
        b.width = x1 - b.x + 1;
        b.height = y1 - b.y + 1;
        return b;
    };

    r.beginFrame();
    r.drawText(block, quad);
    r.endFrame();
    const CanvasRect full = inkBounds(r.readCanvas());
    EXPECT_NEAR(full.x + full.width, box.x + box.width, 8) << "right aligned";
    EXPECT_LT(full.y, box.y + 30) << "bottom aligned";

    TextBlock half = block;
    half.visibleCharacters = 4;
    r.beginFrame();
    r.drawText(half, quad);
    r.endFrame();
    const CanvasRect typed = inkBounds(r.readCanvas());
    EXPECT_NEAR(typed.x, full.x, 2) << "the typewriter keeps the full text's layout";
    EXPECT_LT(typed.x + typed.width, full.x + full.width / 2 + 10);

    half.visibleCharacters = 0;
    r.beginFrame();
    r.drawText(half, quad);
    r.endFrame();
    EXPECT_EQ(countInk(r.readCanvas(), {}).outside, 0);

    // Turned 90° about the box centre: the text now runs upwards.
    r.beginFrame();
    r.drawText({.text = "ABCDEFGH",
                .font = jp,
                .pixelSize = 60,
                .horizontal = HorizontalAlign::Center,
                .vertical = VerticalAlign::Middle},
               {.position = {540, 960}, .width = 800, .height = 100, .rotation = 90});
    r.endFrame();
    const CanvasRect turned = inkBounds(r.readCanvas());
    EXPECT_GT(turned.height, 3 * turned.width);
    EXPECT_NEAR(turned.x + turned.width / 2, 540, 10);
    EXPECT_NEAR(turned.y + turned.height / 2, 960, 10);
}

TEST_F(RenderText, StillLabelIsRasterisedOnceAndForgottenWhenGone) {
    const TextBlock block{.text = "열쇠를 찾았다", .font = {NOTO_REGULAR, 1}, .pixelSize = 40};
    const DrawQuad quad{.position = {540, 960}, .width = 600, .height = 100};
    auto frame = [&](bool drawLabel) {
        r.beginFrame();
        if (drawLabel) r.drawText(block, quad);
        r.endFrame();
    };
    frame(true);
    const std::size_t entries = r.textCache().entryCount();
    EXPECT_EQ(entries, 2u) << "one layout and one line";
    for (int i = 0; i < 5; ++i)
        frame(true);
    EXPECT_EQ(r.textCache().entryCount(), entries);
    for (int i = 0; i < 20; ++i)
        frame(false);
    EXPECT_EQ(r.textCache().entryCount(), 0u);

    const CanvasSize size = r.measureText(block, 600);
    EXPECT_GT(size.width, 100);
    EXPECT_LT(size.width, 600);
    EXPECT_NEAR(size.height, TTF_FontHeight(r.fonts().get(block.font, 40)), 1);
}

TEST(RenderWindow, DrawsIntoARealWindow) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "no display; run under xvfb-run to cover the windowed path";
    RendererOptions o;
    o.headless = false;
    o.windowSize = {270, 480};
    Renderer r(o);
    EXPECT_FALSE(r.isHeadless());
    EXPECT_GT(r.screenSizePixels().width, 0);
    EXPECT_EQ(r.canvasSize().width, 1080);
    EXPECT_NEAR(r.canvasSize().height,
                1080.0f * static_cast<float>(r.screenSizePixels().height) /
                    static_cast<float>(r.screenSizePixels().width),
                1);
    // A window frame is drawn at the window's resolution; the screenshot frame at the canvas's.
    for (const FrameTarget target : {FrameTarget::Screen, FrameTarget::Canvas}) {
        r.beginFrame(target);
        r.drawRect({.position = {0, 0}, .width = 540, .height = 960, .pivot = {0, 0}, .color = {1, 0, 0, 1}});
        r.endFrame();
    }
    const CanvasPixels px = r.readCanvas();
    EXPECT_TRUE(near(px.at(100, 100), 255, 0, 0));
    EXPECT_FALSE(isInk(px.at(800, 1500)));
    EXPECT_TRUE(r.saveScreenshot(outputDir() / "window.png"));
    // With a simulated tall phone the window letterboxes it and maps clicks accordingly.
    r.setSimulatedScreenSize(PixelSize{1080, 2400});
    EXPECT_EQ(r.canvasSize().height, 2400);
    const CanvasPoint centre = r.windowToCanvas(135, 240);
    EXPECT_NEAR(centre.x, 540, 3);
    EXPECT_NEAR(centre.y, 1200, 3);
}

} // namespace
