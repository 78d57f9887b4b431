// The device services the game asks of the platform, each behind a small interface: the
// device language, network reachability, opening an address, the share sheet, analytics,
// install attribution and the ad service. The app picks the desktop ones or the fakes.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The system language as its enumeration name: "Japanese", "English", "Korean",
    // "ChineseSimplified", "ChineseTraditional", "French", …
    virtual std::string systemLanguage() const = 0;
    // "Desktop", "Android", "IPhonePlayer" or "WebGL".
    virtual std::string platformId() const = 0;
};

class Reachability {
public:
    virtual ~Reachability() = default;
    // Whether the device has a network route; no traffic is sent to find out.
    virtual bool isReachable() const = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens an address in the system browser or store.
    virtual void openUrl(const std::string& url) = 0;
};

class ShareService {
public:
    virtual ~ShareService() = default;
    // The system share sheet with a text, a link and a picture file (Twitter).
    virtual void shareWithPicture(const std::string& text, const std::string& url,
                                  const std::string& picturePath) = 0;
    // A LINE post of a text.
    virtual void shareToLine(const std::string& text) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    // One event: its name and any further fields.
    virtual void sendEvent(const std::string& name,
                           const nlohmann::json& fields = nlohmann::json::object()) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void connect(const std::string& key) = 0;
};

// What the ad service shows. Loading takes time and may fail; its events arrive on the main
// loop, in the order a mediation service gives them.
enum class AdKind { Banner, Rectangle, Interstitial, Rewarded };

// "banner", "rectangle", "interstitial", "rewarded": the names logs and playscripts use.
std::string_view adKindName(AdKind kind);
std::optional<AdKind> adKindFromName(std::string_view name);

struct AdEvents {
    std::function<void(AdKind)> onLoaded;
    std::function<void(AdKind)> onLoadFailed;
    std::function<void(AdKind)> onDisplayed;
    std::function<void(AdKind)> onDisplayFailed; // show() found nothing it could put on screen
    std::function<void(AdKind)> onClicked;
    std::function<void(AdKind)> onHidden;
    std::function<void()> onRewardReceived;
    std::function<void(AdKind)> onImpression;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
    virtual void setEvents(AdEvents events) = 0;
    virtual void load(AdKind kind, const std::string& unitId) = 0;
    virtual bool isReady(AdKind kind) const = 0;
    virtual void show(AdKind kind, const std::string& unitId) = 0;
    virtual void hide(AdKind kind) = 0;
    virtual bool isShowing(AdKind kind) const = 0;
    // Steps loading and countdowns; once a frame with the frame's real duration.
    virtual void update(double seconds) = 0;
    // Whether update() has a countdown on screen or events to deliver, so frames must go on.
    virtual bool isCountingDown() const { return false; }
};

// The services of one run. Every pointer is set by the app before the game starts.
struct Platform {
    DeviceInfo* device = nullptr;
    Reachability* reachability = nullptr;
    UrlOpener* urls = nullptr;
    ShareService* share = nullptr;
    Analytics* analytics = nullptr;
    Attribution* attribution = nullptr;
    AdService* ads = nullptr;
};

} // namespace engine
