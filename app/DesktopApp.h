// The game on the desktop: the platform services, the window's events and the frame loop.
#pragma once

#include "ads/HouseAdService.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <memory>

class DesktopApp {
public:
    DesktopApp(const AppOptions& options, std::filesystem::path assetRoot, std::filesystem::path dataDir);
    ~DesktopApp();

    // One frame: the platform calls it until it returns false (the browser build hands it to the
    // page's animation loop; the desktop loops over it).
    bool tick();
    // Whether the first scene opened; when it did not, the loader's reason is in the log.
    bool launched() const { return launched_; }

private:
    void handle(const SDL_Event& event);
    void pointer(const SDL_Event& event);
    void logDrawnFrame();

    AppOptions options_;
    engine::DesktopDevice device_;
    engine::DesktopReachability reachability_;
    engine::DesktopUrlOpener urls_;
    engine::WebShare share_{urls_};
    std::unique_ptr<engine::JsonLinesAnalytics> analytics_;
    engine::LoggedAttribution attribution_;
    // house ads, now and then without fill, as a mediation service's are
    HouseAdService ads_{{.seed = std::random_device{}(), .noFillRate = 0.1}};
    std::unique_ptr<engine::Engine> engine_;
    std::ofstream frameLog_;
    std::uint64_t loggedDraws_ = 0;
    Uint64 lastTicks_ = 0;
    bool launched_ = false;
    bool running_ = true;
};
