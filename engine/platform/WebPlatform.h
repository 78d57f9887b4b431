// The device services of the browser build: the page's language, the browser's online state and
// its tabs for addresses, and the data folder kept in the page's IndexedDB.
#pragma once

#include "engine/platform/Platform.h"

namespace engine {

class WebDevice final : public DeviceInfo {
public:
    std::string systemLanguage() const override;
    std::string platformId() const override { return "WebGL"; }
};

class WebReachability final : public Reachability {
public:
    bool isReachable() const override;
};

class WebUrlOpener final : public UrlOpener {
public:
    void openUrl(const std::string& url) override;
};

// Writes what changed in the data folder through to IndexedDB. The page mounts the folder and
// reads it back before the game starts; a save asked for while one runs follows it, so the last
// change always reaches the browser's storage.
void saveDataFolder();

} // namespace engine
