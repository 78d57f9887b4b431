#include "app/GameApp.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "screens/GameLaunch.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int FRAME_MILLISECONDS = 16;
// The longest a still screen sleeps, so that game time reaches the components that count it in
// their updates about as often as they look at it (the network check, once a second).
constexpr int IDLE_WAKE_MILLISECONDS = 1000;

// The device's answers, with what the command line pins down.
class PinnedDevice final : public engine::DeviceInfo {
public:
    PinnedDevice(engine::DeviceInfo& real, std::optional<std::string> language)
        : real_(real), language_(language) {}
    std::string systemLanguage() const override { return language_.value_or(real_.systemLanguage()); }
    std::string platformId() const override { return real_.platformId(); }

private:
    engine::DeviceInfo& real_;
    std::optional<std::string> language_;
};

class PinnedReachability final : public engine::Reachability {
public:
    PinnedReachability(engine::Reachability& real, std::optional<bool> reachable)
        : real_(real), pinned_(reachable) {}
    bool isReachable() const override { return pinned_.value_or(real_.isReachable()); }

private:
    engine::Reachability& real_;
    std::optional<bool> pinned_;
};

std::optional<engine::Key> keyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
        return engine::Key::Escape;
    case SDLK_AC_BACK:
        return engine::Key::Back;
    case SDLK_UP:
        return engine::Key::Up;
    case SDLK_DOWN:
        return engine::Key::Down;
    case SDLK_LEFT:
        return engine::Key::Left;
    case SDLK_RIGHT:
        return engine::Key::Right;
    case SDLK_a:
        return engine::Key::A;
    case SDLK_b:
        return engine::Key::B;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::Key::Enter;
    case SDLK_SPACE:
        return engine::Key::Space;
    case SDLK_BACKSPACE:
        return engine::Key::Backspace;
    default:
        return std::nullopt;
    }
}

} // namespace

GameApp::GameApp(const AppOptions& options, std::filesystem::path assetRoot, std::filesystem::path dataDir,
                 HostServices host)
    : options_(options), share_(host.urls) {
    static PinnedDevice device(host.device, options.deviceLanguage);
    static PinnedReachability reachability(host.reachability, options.network);
    analytics_ = std::make_unique<engine::JsonLinesAnalytics>(dataDir / "analytics.jsonl");
    engine::Platform platform;
    platform.device = &device;
    platform.reachability = &reachability;
    platform.urls = &host.urls;
    platform.share = &share_;
    platform.analytics = analytics_.get();
    platform.attribution = &attribution_;
    platform.ads = &ads_;

    engine::EngineOptions engineOptions;
    engineOptions.assetRoot = std::move(assetRoot);
    engineOptions.dataDir = std::move(dataDir);
    engineOptions.headless = options.headless;
    // a screenshot shows the canvas at its own size, so its pictures are decoded at theirs
    engineOptions.picturesAtDrawnSize = !options.screenshot;
    if (options.screen)
        engineOptions.screen = engine::PixelSize{options.screen->first, options.screen->second};
    engine_ = std::make_unique<engine::Engine>(engineOptions, platform);
    if (options.fullscreen && !options.headless) engine_->renderer().toggleFullscreen();
    launched_ = options.scene ? launchGameInto(*engine_, *options.scene) : launchGame(*engine_);
    if (!launched_) running_ = false; // the loader's reason is in the log
    if (options.frameLog) frameLog_.open(*options.frameLog);
    lastTicks_ = SDL_GetTicks64();
}

GameApp::~GameApp() = default;

void GameApp::waitForWork() {
    if (options_.headless || !running_ || engine_->isAnimating() || options_.screenshot) return;
    // A still screen sleeps until input or the next thing due on the clock; one with something due
    // every frame wakes at the frame rate, since no presented frame paces the loop then. The event
    // that wakes it stays queued for the frame.
    // A frame that changed the screen may have brought components that start on the next one.
    const bool drew = engine_->drawCount() != drawsAtLastWait_;
    drawsAtLastWait_ = engine_->drawCount();
    const double due = drew ? 0.0 : engine_->secondsToNextWork();
    const int timeout = due <= 0.0
                            ? FRAME_MILLISECONDS
                            : static_cast<int>(std::clamp(std::ceil(due * 1000.0), 1.0,
                                                          static_cast<double>(IDLE_WAKE_MILLISECONDS)));
    SDL_WaitEventTimeout(nullptr, timeout);
    const auto began = std::chrono::steady_clock::now();
    // Nothing was timed across the sleep, so one frame takes all of it (game time keeps up with
    // real time: cool-downs), before the input it woke for: what the input starts, starts now.
    const Uint64 now = SDL_GetTicks64();
    const double slept = static_cast<double>(now - lastTicks_) / 1000.0;
    if (slept <= engine::GameClock::MAX_STEP) return;
    engine_->frame(slept, timeout / 1000.0 + engine::GameClock::MAX_STEP);
    logFrame(began);
    lastTicks_ = now;
}

bool GameApp::frame() {
    if (!running_) return false;
    const auto began = std::chrono::steady_clock::now();
    if (!options_.headless) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            handle(event);
    }
    const Uint64 now = SDL_GetTicks64();
    const double step = options_.headless ? engine::GameClock::FIXED_STEP : (now - lastTicks_) / 1000.0;
    lastTicks_ = now;
    engine_->frame(step);
    logFrame(began);
    if (engine_->clock().time() + engine::GameClock::DUE_TOLERANCE >= options_.screenshotAt &&
        (options_.screenshot || options_.headless)) {
        if (options_.screenshot) {
            engine_->draw(engine::FrameTarget::Canvas);
            if (engine_->renderer().saveScreenshot(*options_.screenshot))
                engine::log::info("screenshot written to " + options_.screenshot->string());
        }
        running_ = false;
    }
    return running_;
}

void GameApp::logFrame(std::chrono::steady_clock::time_point began) {
    if (!frameLog_.is_open()) return;
    const bool drew = engine_->drawCount() != loggedDraws_;
    loggedDraws_ = engine_->drawCount();
    const auto micros = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    };
    frameLog_ << micros(std::chrono::steady_clock::now()) << ' ' << micros(began) << ' ' << (drew ? 1 : 0)
              << '\n';
}

void GameApp::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        pointer(event);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11)
            engine_->renderer().toggleFullscreen();
        else if (auto key = keyOf(event.key.keysym.sym))
            engine_->input().keyPressed(*key);
        break;
    case SDL_WINDOWEVENT:
        engine_->renderer().handleEvent(event);
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_->setPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine_->setPaused(false);
        engine_->draw();
        break;
    default:
        break;
    }
}

void GameApp::pointer(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    const float x = motion ? event.motion.x : event.button.x;
    const float y = motion ? event.motion.y : event.button.y;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    const engine::CanvasPoint at = engine_->renderer().windowToCanvas(x, y);
    const engine::Vec2 canvas{at.x, at.y};
    const engine::Vec2 screen{x, y};
    auto& input = engine_->input();
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input.pointerDown(canvas, screen);
    else if (event.type == SDL_MOUSEBUTTONUP)
        input.pointerUp(canvas, screen);
    else if (event.motion.state & SDL_BUTTON_LMASK)
        input.pointerMove(canvas, screen);
}
