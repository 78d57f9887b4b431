// The game in a window: the platform services, the window's events and the frame.
#pragma once

#include "ads/HouseAdService.h"
#include "app/Host.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>

class GameApp {
public:
    GameApp(const AppOptions& options, std::filesystem::path assetRoot, std::filesystem::path dataDir,
            HostServices host);
    ~GameApp();

    // One frame: the events that came since the last one, then the engine's frame. It never waits,
    // so a browser page can call it from its animation loop; false once the game has ended.
    bool frame();
    // Until something wants a frame: input, a moving screen or a wait on the clock. The desktop
    // loop sleeps here between frames, so an idle screen costs no CPU.
    void waitForWork();
    // Whether the first scene opened; when it did not, the loader's reason is in the log.
    bool launched() const { return launched_; }
    engine::Engine& engine() { return *engine_; }

private:
    void handle(const SDL_Event& event);
    void pointer(const SDL_Event& event);
    // One line per frame: when it ended and began, and whether it drew.
    void logFrame(std::chrono::steady_clock::time_point began);

    AppOptions options_;
    engine::WebShare share_;
    std::unique_ptr<engine::JsonLinesAnalytics> analytics_;
    engine::LoggedAttribution attribution_;
    // house ads, now and then without fill, as a mediation service's are
    HouseAdService ads_{{.seed = std::random_device{}(), .noFillRate = 0.1}};
    std::unique_ptr<engine::Engine> engine_;
    std::ofstream frameLog_;
    std::uint64_t loggedDraws_ = 0;
    std::uint64_t drawsAtLastWait_ = 0;
    Uint64 lastTicks_ = 0;
    bool launched_ = false;
    bool running_ = true;
};
