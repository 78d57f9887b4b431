// What differs between the machines the game runs on, a desktop or a browser page: where its
// files are, the device's own services, and what calls the frames. One implementation of this is
// built into each program (HostDesktop.cpp, HostWeb.cpp).
#pragma once

#include "engine/platform/Platform.h"

#include <filesystem>

class GameApp;

struct HostServices {
    engine::DeviceInfo& device;
    engine::Reachability& reachability;
    engine::UrlOpener& urls;
};

HostServices hostServices();
std::filesystem::path defaultDataDir();
std::filesystem::path defaultAssetRoot(const char* argv0);
// Calls the app's frames until the game ends. The desktop loops here, sleeping between frames; a
// browser page calls them from its animation loop, with the store's saves kept in the page's
// storage, and this does not come back.
void runFrames(GameApp& app);
