// A browser page: the assets are the page's preloaded package, the data folder is kept in the
// page's IndexedDB, and the page's animation loop calls the frames. The window is the page's
// canvas, sized by the page's style; SDL follows it when the page changes size.
#include "app/GameApp.h"
#include "app/Host.h"
#include "engine/core/Log.h"
#include "engine/platform/WebPlatform.h"

#include <emscripten.h>

namespace {

void pageFrame(void* data) {
    auto& app = *static_cast<GameApp*>(data);
    try {
        if (app.frame()) return;
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.gameEnded) Module.gameEnded();
    });
}

} // namespace

HostServices hostServices() {
    static engine::WebDevice device;
    static engine::WebReachability reachability;
    static engine::WebUrlOpener urls;
    return {device, reachability, urls};
}

// Both are made by the page before the game starts (shell/pre.js).
std::filesystem::path defaultDataDir() {
    return "/data";
}

std::filesystem::path defaultAssetRoot(const char*) {
    return "/assets";
}

void runFrames(GameApp& app) {
    app.engine().store().onSaved = engine::saveDataFolder;
    // Each animation frame of the page; the loop never returns, so what main holds stays alive.
    emscripten_set_main_loop_arg(pageFrame, &app, 0, true);
}
