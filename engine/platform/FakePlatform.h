// Device services for headless runs and tests: set from a playscript or a test, and recording
// what the game asked of them so expectations can check it.
#pragma once

#include "engine/platform/Platform.h"

#include <vector>

namespace engine {

class FakePlatform final : public DeviceInfo,
                           public Reachability,
                           public UrlOpener,
                           public ShareService,
                           public Analytics,
                           public Attribution {
public:
    struct Share {
        std::string text;
        std::string url;
        std::string picturePath;
        bool line = false;
    };

    // settings
    std::string language = "Japanese";
    bool reachable = true;

    // what the game did
    std::vector<std::string> openedUrls;
    std::vector<Share> shares;
    std::vector<std::string> events;
    std::vector<std::string> attributionKeys;

    std::string systemLanguage() const override { return language; }
    std::string platformId() const override { return "Desktop"; }
    bool isReachable() const override { return reachable; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void shareWithPicture(const std::string& text, const std::string& url, const std::string& picture) override {
        shares.push_back({text, url, picture, false});
    }
    void shareToLine(const std::string& text) override { shares.push_back({text, "", "", true}); }
    void sendEvent(const std::string& name, const nlohmann::json&) override { events.push_back(name); }
    void connect(const std::string& key) override { attributionKeys.push_back(key); }

    Platform services() {
        Platform p;
        p.device = this;
        p.reachability = this;
        p.urls = this;
        p.share = this;
        p.analytics = this;
        p.attribution = this;
        return p;
    }
};

} // namespace engine
