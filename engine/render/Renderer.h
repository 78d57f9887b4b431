// The drawing layer: window or off-screen canvas, canvas scaling, and draw calls in canvas units.
#pragma once

#include "engine/render/FontCache.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

// A label's text and how it sits in its box.
struct TextBlock {
    std::string text;
    FontFace font{};
    int pixelSize = 36;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;      // multiplies the font's own line distance
    bool wrap = true;           // false: lines break only at "\n"
    int visibleCharacters = -1; // code points drawn from the start (typewriter); < 0: all
};

struct RendererOptions {
    bool headless = true;
    std::filesystem::path assetRoot;
    std::string windowTitle = "Clockout Caper";
    PixelSize windowSize{540, 960}; // in the desktop's logical points
    // Headless: the screen the canvas is fitted to (1080 × 1920 when unset). In a window: a
    // phone screen to show letterboxed inside the window instead of the window itself.
    std::optional<PixelSize> simulatedScreen;
    float matchWidthOrHeight = 0;
    // In a window smaller than the canvas, pictures are decoded at about the size the window shows
    // them (a quarter of the memory in a 540x960 window) rather than at the canvas's. Off where
    // screenshots must show the canvas at its full sharpness.
    bool picturesAtDrawnSize = false;
};

// The canvas read back: rows from the top, each pixel 0xRRGGBBAA.
struct CanvasPixels {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;
    // The pixel at canvas position (x, y): x from the left, y up from the bottom.
    Pixel at(int x, int y) const;
};

class Renderer {
public:
    // Throws std::runtime_error when the window or renderer cannot be made.
    explicit Renderer(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool isHeadless() const { return window_ == nullptr; }

    // The screen in device pixels (the simulated one if set) and its safe area, which is the
    // whole screen on the desktop.
    PixelSize screenSizePixels() const { return screen_; }
    PixelRect safeAreaPixels() const { return {0, 0, screen_.width, screen_.height}; }
    // The canvas in reference units, whole units so that one unit is one canvas pixel.
    CanvasSize canvasSize() const;
    void setMatchWidthOrHeight(float match);
    float matchWidthOrHeight() const { return match_; }
    void setSimulatedScreenSize(std::optional<PixelSize> screen);

    void toggleFullscreen();
    // Window size changes and exposure; other events are ignored.
    void handleEvent(const SDL_Event& event);
    // A window position as mouse events give it (logical points; headless: screen pixels).
    CanvasPoint windowToCanvas(float x, float y) const;
    // The way back: where a canvas point is in the window, in the same points.
    CanvasPoint canvasToWindow(CanvasPoint at) const;

    // The app draws a frame only while something is dirty.
    void markDirty() { dirty_ = true; }
    bool isDirty() const { return dirty_; }

    // A frame: beginFrame clears the target (and the dirty flag), the draw calls follow in
    // back-to-front order, endFrame shows a screen frame in the window.
    void beginFrame(FrameTarget target = FrameTarget::Screen);
    void endFrame();
    void setClearColor(const Rgba& color) { clearColor_ = color; }

    void drawImage(const Texture& texture, const DrawQuad& quad);
    // A flat colour rectangle (veils, visible tap blockers).
    void drawRect(const DrawQuad& quad);
    // Text laid out in the box of `box` (width × height before scaling), tinted by its colour.
    void drawText(const TextBlock& block, const DrawQuad& box);
    // Size of the block's text when wrapped at boxWidth: the widest line and the block height.
    CanvasSize measureText(const TextBlock& block, float boxWidth);

    // Later draw calls only touch the part of the canvas inside every pushed rectangle.
    void pushClip(const CanvasRect& rect);
    void popClip();

    // The last frame drawn to the canvas (in a window: the last FrameTarget::Canvas frame).
    CanvasPixels readCanvas();
    // The canvas as a PNG; false (and a log line) when it cannot be written.
    bool saveScreenshot(const std::filesystem::path& path);

    TextureCache& textures() { return *textures_; }
    FontCache& fonts() { return *fonts_; }
    TextCache& textCache() { return *text_; }

    // A texture from a picture in memory, drawn with blending and smooth scaling. A picture
    // decoded smaller than its own size keeps that size as the texture's (layouts use it).
    Texture createTexture(SDL_Surface& surface, std::optional<PixelSize> ownSize = std::nullopt);
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    // The window's drawing in pixels and how many of them make one of its logical points.
    struct WindowPoints {
        PixelSize output;
        float pixelsPerPointX;
        float pixelsPerPointY;
    };
    WindowPoints windowPoints() const;
    struct Placement; // where a quad lands on the SDL canvas

    void openOffscreen();
    void openWindow(const RendererOptions& options);
    void release();
    void updateScreen();
    void ensureCanvasTexture();
    void targetWindow();
    float windowScale() const;
    Placement place(const DrawQuad& quad) const;
    void copy(SDL_Texture* texture, const DrawQuad& quad);
    void applyClip();

    SDL_Window* window_ = nullptr;
    SDL_Surface* headlessSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    PixelSize canvasPixels_;
    float canvasHeight_ = 0; // of the frame being drawn, in units: draw calls flip y with it
    bool toWindow_ = false;  // the frame being drawn goes straight to the window
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // textures check it before freeing

    std::optional<PixelSize> simulated_;
    PixelSize screen_;
    float match_ = 0;
    bool dirty_ = true;
    bool videoStarted_ = false;
    bool picturesAtDrawnSize_ = false;
    Rgba clearColor_{0, 0, 0, 1};
    std::vector<CanvasRect> clips_;

    Texture white_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> text_;
};

} // namespace engine
