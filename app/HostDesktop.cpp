// The desktop: files under the user's data folder and beside the program, the system's services,
// and a loop that sleeps while nothing happens.
#include "app/GameApp.h"
#include "app/Host.h"
#include "engine/platform/DesktopPlatform.h"

#include <cstdlib>

HostServices hostServices() {
    static engine::DesktopDevice device;
    static engine::DesktopReachability reachability;
    static engine::DesktopUrlOpener urls;
    return {device, reachability, urls};
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "clockout-caper";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "clockout-caper";
    return std::filesystem::current_path() / "clockout-caper-data";
}

// Beside the binary in a build folder; share/clockout-caper beside bin/ once installed.
std::filesystem::path defaultAssetRoot(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    const std::filesystem::path beside = exe.parent_path() / "assets";
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "clockout-caper";
    return std::filesystem::is_directory(beside / "scenes", ec) ||
                   !std::filesystem::is_directory(installed, ec)
               ? beside
               : installed;
}

void runFrames(GameApp& app) {
    while (app.frame())
        app.waitForWork();
}
