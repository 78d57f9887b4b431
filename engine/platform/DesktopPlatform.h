// The device services of the desktop build: the system locale, the routing table for
// reachability, the browser for addresses and shares, and a JSON-lines file for analytics.
#pragma once

#include "engine/platform/Platform.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// Maps a POSIX locale ("ko_KR.UTF-8", "zh_TW", "C") to a device-language name.
std::string languageFromLocale(const std::string& locale);
// Percent-encodes a text for a query parameter (UTF-8 bytes, RFC 3986 unreserved kept).
std::string urlEncode(const std::string& text);

class DesktopDevice final : public DeviceInfo {
public:
    std::string systemLanguage() const override;
    std::string platformId() const override { return "Desktop"; }
};

class DesktopReachability final : public Reachability {
public:
    bool isReachable() const override;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const std::string& url) override;
};

// Shares through the web share pages, opened in the browser, with the text URL-encoded.
class WebShare final : public ShareService {
public:
    static constexpr std::string_view TWITTER_SHARE_PAGE = "https://twitter.com/intent/tweet?text=";
    static constexpr std::string_view LINE_SHARE_PAGE = "https://line.me/R/share?text=";

    explicit WebShare(UrlOpener& opener) : opener_(opener) {}
    void shareWithPicture(const std::string& text, const std::string& url,
                          const std::string& picturePath) override;
    void shareToLine(const std::string& text) override;

private:
    UrlOpener& opener_;
};

// An ISO 8601 time in UTC with milliseconds: "2024-05-01T09:30:00.250Z".
std::string utcTimestamp(std::chrono::system_clock::time_point at);

// Appends one JSON line an event: {"time": …, "event": name, "fields": {…}}.
// Appends whole lines only: a line cut short by a full disk or a kill is cut off, at the next start
// or at once, so the file always reads as JSON lines. Anything but a plain file (a FIFO, a folder)
// drops the events instead of blocking the game.
class JsonLinesAnalytics final : public Analytics {
public:
    explicit JsonLinesAnalytics(const std::filesystem::path& file);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;
    void sendEvent(const std::string& name, const nlohmann::json& fields) override;

private:
    std::filesystem::path file_;
    int descriptor_ = -1;
};

class LoggedAttribution final : public Attribution {
public:
    void connect(const std::string& key) override;
};

} // namespace engine
