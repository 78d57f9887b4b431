#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasScale.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

constexpr PixelSize DEFAULT_HEADLESS_SCREEN{1080, 1920};

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

struct Renderer::Placement {
    SDL_FRect dst{};
    SDL_FPoint centre{}; // the pivot, from dst's top-left
    int flip = SDL_FLIP_NONE;
    float alpha = 0;
    bool visible = false;
};

CanvasPixels::Pixel CanvasPixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::uint32_t v = rgba[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)];
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

Renderer::Renderer(const RendererOptions& options)
    : simulated_(options.simulatedScreen), match_(options.matchWidthOrHeight),
      picturesAtDrawnSize_(options.picturesAtDrawnSize && !options.headless) {
    // Pictures are scaled to every phone size, so sample them smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The destructor does not run for a half-made renderer, so undo by hand.
    try {
        if (options.headless)
            openOffscreen();
        else
            openWindow(options);
        // Not 1 × 1: the software renderer drops a stretched picture whose clipped source
        // rounds to nothing.
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!white) fail("cannot make the flat-colour picture");
        SDL_FillRect(white, nullptr, 0xFFFFFFFF);
        white_ = createTexture(*white);
        SDL_FreeSurface(white);
        fonts_ = std::make_unique<FontCache>(options.assetRoot);
        textures_ = std::make_unique<TextureCache>(*this, options.assetRoot);
        text_ = std::make_unique<TextCache>(*this);
        updateScreen();
        if (picturesAtDrawnSize_) textures_->setScale(windowScale());
    } catch (...) {
        release();
        throw;
    }
}

// No video subsystem at all: a software renderer needs none, and the process may still open
// a real window later.
void Renderer::openOffscreen() {
    headlessSurface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!headlessSurface_) fail("cannot make the off-screen surface");
    renderer_ = SDL_CreateSoftwareRenderer(headlessSurface_);
    if (!renderer_) fail("cannot make the software renderer");
}

void Renderer::openWindow(const RendererOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start video");
    videoStarted_ = true;
    window_ = SDL_CreateWindow(options.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowSize.width, options.windowSize.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("cannot open the window");
    renderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) fail("cannot make a renderer for the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        log::info(std::string("drawing with ") + info.name + " on " + SDL_GetCurrentVideoDriver());
}

Renderer::~Renderer() {
    release();
}

void Renderer::release() {
    text_.reset();
    textures_.reset();
    fonts_.reset();
    white_ = {};
    alive_.reset(); // handles still held elsewhere must not free into a dead renderer
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_FreeSurface(headlessSurface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Texture Renderer::createTexture(SDL_Surface& surface, std::optional<PixelSize> ownSize) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, &surface);
    if (!texture) {
        log::warn(std::string("cannot make a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::weak_ptr<int> alive = alive_;
    std::shared_ptr<SDL_Texture> handle(texture, [alive](SDL_Texture* t) {
        if (!alive.expired()) SDL_DestroyTexture(t);
    });
    Uint32 key = 0;
    const bool opaque = surface.format->Amask == 0 && SDL_GetColorKey(&surface, &key) != 0;
    const PixelSize size = ownSize.value_or(PixelSize{surface.w, surface.h});
    return Texture(std::move(handle), size.width, size.height, opaque);
}

void Renderer::updateScreen() {
    PixelSize screen = DEFAULT_HEADLESS_SCREEN;
    if (simulated_) {
        screen = *simulated_;
    } else if (window_) {
        SDL_GetRendererOutputSize(renderer_, &screen.width, &screen.height);
    }
    if (screen != screen_) dirty_ = true;
    screen_ = screen;
}

CanvasSize Renderer::canvasSize() const {
    const CanvasSize exact = canvasSizeFor(screen_, match_);
    return {std::max(1.0f, std::round(exact.width)), std::max(1.0f, std::round(exact.height))};
}

void Renderer::setMatchWidthOrHeight(float match) {
    if (match == match_) return;
    match_ = match;
    dirty_ = true;
}

void Renderer::setSimulatedScreenSize(std::optional<PixelSize> screen) {
    simulated_ = screen;
    updateScreen();
    dirty_ = true;
}

void Renderer::toggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateScreen();
    dirty_ = true;
}

void Renderer::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || !window_ || event.window.windowID != SDL_GetWindowID(window_))
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
        updateScreen();
        dirty_ = true;
        break;
    default:
        break;
    }
}

Renderer::WindowPoints Renderer::windowPoints() const {
    WindowPoints scale{screen_, 1, 1};
    if (window_) {
        int pointsW = 0;
        int pointsH = 0;
        SDL_GetWindowSize(window_, &pointsW, &pointsH);
        SDL_GetRendererOutputSize(renderer_, &scale.output.width, &scale.output.height);
        if (pointsW > 0 && pointsH > 0) {
            scale.pixelsPerPointX = static_cast<float>(scale.output.width) / static_cast<float>(pointsW);
            scale.pixelsPerPointY = static_cast<float>(scale.output.height) / static_cast<float>(pointsH);
        }
    }
    return scale;
}

CanvasPoint Renderer::windowToCanvas(float x, float y) const {
    const WindowPoints scale = windowPoints();
    const CanvasSize canvas = canvasSize();
    return engine::windowToCanvas({x * scale.pixelsPerPointX, y * scale.pixelsPerPointY}, canvas,
                                  letterbox(canvas, scale.output));
}

CanvasPoint Renderer::canvasToWindow(CanvasPoint at) const {
    const WindowPoints scale = windowPoints();
    const CanvasSize canvas = canvasSize();
    const CanvasPoint pixel = engine::canvasToWindow(at, canvas, letterbox(canvas, scale.output));
    return {pixel.x / scale.pixelsPerPointX, pixel.y / scale.pixelsPerPointY};
}

void Renderer::ensureCanvasTexture() {
    const CanvasSize size = canvasSize();
    const PixelSize wanted{static_cast<int>(size.width), static_cast<int>(size.height)};
    if (canvas_ && wanted == canvasPixels_) return;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted.width,
                                wanted.height);
    if (!canvas_) fail("cannot make the canvas");
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
    canvasPixels_ = wanted;
}

void Renderer::beginFrame(FrameTarget target) {
    updateScreen();
    dirty_ = false;
    clips_.clear();
    toWindow_ = window_ && target == FrameTarget::Screen;
    const Rgba& c = clearColor_;
    if (toWindow_) {
        targetWindow();
    } else {
        ensureCanvasTexture();
        SDL_SetRenderTarget(renderer_, canvas_);
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        canvasHeight_ = static_cast<float>(canvasPixels_.height);
        SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
        SDL_RenderClear(renderer_);
        return;
    }
    // The bars black (a clear fills the whole window, whatever the viewport), the canvas's part of
    // the window in the clear colour.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const CanvasSize canvas = canvasSize();
    const SDL_FRect whole{0, 0, canvas.width, canvas.height};
    SDL_RenderFillRectF(renderer_, &whole);
}

// Draws in canvas units straight into the window: the letterbox's viewport and scale map them to
// window pixels, so each window pixel is filled once, not a canvas of the reference size first and
// the window from it.
void Renderer::targetWindow() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    PixelSize output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    const CanvasSize canvas = canvasSize();
    const Viewport v = letterbox(canvas, output);
    const float scale = v.width / canvas.width;
    if (scale <= 0) return;
    if (picturesAtDrawnSize_) textures_->setScale(scale);
    SDL_RenderSetScale(renderer_, scale, scale);
    // The viewport is given in scaled units; SDL multiplies it back into pixels.
    const SDL_Rect viewport{static_cast<int>(std::lround(v.x / scale)),
                            static_cast<int>(std::lround(v.y / scale)), static_cast<int>(canvas.width),
                            static_cast<int>(canvas.height)};
    SDL_RenderSetViewport(renderer_, &viewport);
    canvasHeight_ = canvas.height;
}

// Window pixels per canvas unit (1 headless).
float Renderer::windowScale() const {
    if (!window_) return 1;
    PixelSize output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    const CanvasSize canvas = canvasSize();
    return letterbox(canvas, output).width / canvas.width;
}

void Renderer::endFrame() {
    text_->endFrame();
    if (toWindow_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

// Canvas (y up, rotation counter-clockwise) to SDL (y down, rotation clockwise). A negative
// size mirrors the picture about the pivot.
Renderer::Placement Renderer::place(const DrawQuad& quad) const {
    const float w = quad.width * quad.scaleX;
    const float h = quad.height * quad.scaleY;
    const float left = std::min(-quad.pivot.x * w, (1 - quad.pivot.x) * w);
    const float top = std::max(-quad.pivot.y * h, (1 - quad.pivot.y) * h);
    const float canvasHeight = canvasHeight_;
    Placement p;
    p.dst = {quad.position.x + left, canvasHeight - (quad.position.y + top), std::abs(w), std::abs(h)};
    p.centre = {-left, top};
    p.flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    p.alpha = quad.color.a * quad.opacity;
    p.visible = p.alpha > 0 && w != 0 && h != 0;
    return p;
}

void Renderer::copy(SDL_Texture* texture, const DrawQuad& quad) {
    const Placement p = place(quad);
    if (!p.visible) return;
    SDL_SetTextureColorMod(texture, toByte(quad.color.r), toByte(quad.color.g), toByte(quad.color.b));
    SDL_SetTextureAlphaMod(texture, toByte(p.alpha));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &p.dst, -quad.rotation, &p.centre,
                      static_cast<SDL_RendererFlip>(p.flip));
}

void Renderer::drawImage(const Texture& texture, const DrawQuad& quad) {
    if (!texture.empty()) copy(texture.sdl(), quad);
}

void Renderer::drawRect(const DrawQuad& quad) {
    if (quad.rotation != 0) {
        drawImage(white_, quad);
        return;
    }
    // An upright rectangle is filled directly: the software renderer loses a stretched tiny
    // picture entirely when a clip rectangle cuts it.
    const Placement p = place(quad);
    if (!p.visible) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(quad.color.r), toByte(quad.color.g), toByte(quad.color.b),
                           toByte(p.alpha));
    SDL_RenderFillRectF(renderer_, &p.dst);
}

void Renderer::drawText(const TextBlock& block, const DrawQuad& box) {
    if (block.text.empty() || block.visibleCharacters == 0) return;
    TTF_Font* font = fonts_->get(block.font, block.pixelSize);
    if (!font) return;
    const TextLayoutResult& layout =
        text_->layout(font, block.text, block.wrap ? std::abs(box.width) : 0, block.lineSpacing);
    const float boxWidth = std::abs(box.width);
    const float boxHeight = std::abs(box.height);
    const auto positions = placeLines(layout.lines, boxWidth, boxHeight, block.horizontal, block.vertical,
                                      layout.lineHeight, layout.lineAdvance);
    const double radians = box.rotation * std::numbers::pi / 180.0;
    const float cosA = static_cast<float>(std::cos(radians));
    const float sinA = static_cast<float>(std::sin(radians));
    // Upright, unscaled text lands on whole canvas pixels so the glyphs stay sharp.
    const bool snap = box.rotation == 0 && box.scaleX == 1 && box.scaleY == 1;
    const float originX = box.position.x - box.pivot.x * boxWidth;
    const float originY = box.position.y - box.pivot.y * boxHeight;
    const std::size_t visible =
        block.visibleCharacters < 0 ? SIZE_MAX : static_cast<std::size_t>(block.visibleCharacters);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        if (line.firstChar >= visible) break;
        const std::string_view whole = std::string_view(block.text).substr(line.begin, line.end - line.begin);
        const std::size_t shown = std::min(line.charCount, visible - line.firstChar);
        const Texture picture = text_->line(font, whole.substr(0, utf8PrefixBytes(whole, shown)));
        if (picture.empty()) continue;
        const float w = static_cast<float>(picture.width());
        const float h = static_cast<float>(picture.height());
        const float left = snap ? std::round(originX + positions[i].left) - originX : positions[i].left;
        const float top = snap ? std::round(originY + positions[i].top) - originY : positions[i].top;
        // The line's centre relative to the box's pivot, then scaled and turned with the box.
        const float dx = (left + w / 2 - box.pivot.x * boxWidth) * box.scaleX;
        const float dy = (top - h / 2 - box.pivot.y * boxHeight) * box.scaleY;
        DrawQuad quad = box;
        quad.position = {box.position.x + dx * cosA - dy * sinA, box.position.y + dx * sinA + dy * cosA};
        quad.width = w;
        quad.height = h;
        quad.pivot = {0.5f, 0.5f};
        copy(picture.sdl(), quad);
    }
}

CanvasSize Renderer::measureText(const TextBlock& block, float boxWidth) {
    TTF_Font* font = fonts_->get(block.font, block.pixelSize);
    if (!font || block.text.empty()) return {};
    const TextLayoutResult& layout =
        text_->layout(font, block.text, block.wrap ? boxWidth : 0, block.lineSpacing);
    return {layout.width, blockHeight(layout.lines.size(), layout.lineHeight, layout.lineAdvance)};
}

void Renderer::pushClip(const CanvasRect& rect) {
    CanvasRect clip = rect;
    if (!clips_.empty()) {
        const CanvasRect& outer = clips_.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
        const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(clip);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const CanvasRect& c = clips_.back();
    const int x0 = static_cast<int>(std::lround(c.x));
    const int x1 = static_cast<int>(std::lround(c.x + c.width));
    const int height = static_cast<int>(canvasHeight_);
    const int yTop = height - static_cast<int>(std::lround(c.y + c.height));
    const int yBottom = height - static_cast<int>(std::lround(c.y));
    // SDL treats an empty rectangle as "no clipping", so an empty clip is kept one pixel off-canvas.
    const SDL_Rect r =
        x1 > x0 && yBottom > yTop ? SDL_Rect{x0, yTop, x1 - x0, yBottom - yTop} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

CanvasPixels Renderer::readCanvas() {
    ensureCanvasTexture();
    CanvasPixels out;
    out.width = canvasPixels_.width;
    out.height = canvasPixels_.height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, canvas_);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, out.rgba.data(), out.width * 4) !=
        0)
        log::warn(std::string("cannot read the canvas: ") + SDL_GetError());
    if (toWindow_)
        targetWindow(); // back to the window's scale and viewport
    else
        SDL_SetRenderTarget(renderer_, previous);
    applyClip();
    return out;
}

bool Renderer::saveScreenshot(const std::filesystem::path& path) {
    CanvasPixels pixels = readCanvas();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height,
                                                              32, pixels.width * 4, SDL_PIXELFORMAT_RGBA8888);
    // The file is closed here, not inside the encoder: a full disk shows only when the buffered rest
    // is written at the close.
    SDL_RWops* file = surface ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
    bool ok = file && IMG_SavePNG_RW(surface, file, 0) == 0;
    if (file && SDL_RWclose(file) != 0) ok = false;
    if (!ok) log::warn("cannot save the screenshot " + path.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
