#include "engine/platform/DesktopPlatform.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

extern char** environ;

namespace engine {

std::string languageFromLocale(const std::string& locale) {
    std::string l = locale;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    auto starts = [&](const char* prefix) { return l.rfind(prefix, 0) == 0; };
    if (starts("ja")) return "Japanese";
    if (starts("ko")) return "Korean";
    if (starts("zh")) {
        const bool traditional = l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
                                 l.find("hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    static const std::pair<const char*, const char*> OTHERS[] = {
        {"fr", "French"},  {"de", "German"}, {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"},
        {"ru", "Russian"}, {"nl", "Dutch"},  {"sv", "Swedish"}, {"th", "Thai"},    {"vi", "Vietnamese"}};
    for (const auto& [prefix, name] : OTHERS)
        if (starts(prefix)) return name;
    return "English";
}

std::string urlEncode(const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string DesktopDevice::systemLanguage() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return languageFromLocale(value);
    return "English";
}

bool DesktopReachability::isReachable() const {
    // a default route in the kernel's table: destination 00000000 on an interface that is up
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line); // header
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        fields >> iface >> destination;
        if (destination == "00000000" && iface != "lo") return true;
    }
    return false;
}

void DesktopUrlOpener::openUrl(const std::string& url) {
    // no shell: the address is one argument, whatever it holds
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        log::warn("not opening \"" + url + "\": only web addresses are opened");
        return;
    }
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        log::warn("could not open " + url + " (xdg-open is missing)");
        return;
    }
    int status = 0;
    waitpid(pid, &status, WNOHANG);
}

void WebShare::shareWithPicture(const std::string& text, const std::string& url, const std::string&) {
    // the web page cannot take the picture; it stays in the data folder for the player
    std::string address = std::string(TWITTER_SHARE_PAGE) + urlEncode(text);
    if (!url.empty()) address += "&url=" + urlEncode(url);
    opener_.openUrl(address);
}

void WebShare::shareToLine(const std::string& text) {
    // LINE's own address for sending a text: the app where it is installed, else its web page
    opener_.openUrl(std::string(LINE_SHARE_PAGE) + urlEncode(text));
}

namespace {

// The length of the file up to and including its last line break: what is past it is a line cut short.
off_t wholeLinesLength(int descriptor, off_t size) {
    constexpr off_t CHUNK = 4096;
    char buffer[CHUNK];
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - CHUNK);
        const ssize_t got = pread(descriptor, buffer, static_cast<size_t>(end - start), start);
        if (got <= 0) return size; // unreadable: leave it as it is
        for (ssize_t i = got; i > 0; --i)
            if (buffer[i - 1] == '\n') return start + i;
        end = start;
    }
    return 0;
}

} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file) : file_(file) {
    // Not blocking: opening a FIFO for writing would otherwise wait for a reader.
    descriptor_ = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    std::string problem;
    if (descriptor_ < 0)
        problem = std::strerror(errno);
    else if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))
        problem = "it is not a plain file";
    if (problem.empty()) {
        const off_t whole = wholeLinesLength(descriptor_, status.st_size);
        if (whole < status.st_size && ftruncate(descriptor_, whole) == 0)
            log::warn("analytics: cut off a line left unfinished at the end of " + file.string());
        return;
    }
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    log::warn("analytics: cannot write " + file.string() + " (" + problem + "); events are dropped");
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::string utcTimestamp(std::chrono::system_clock::time_point at) {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis % 1000));
    return std::string(text, length) + fraction;
}

void JsonLinesAnalytics::sendEvent(const std::string& name, const nlohmann::json& fields) {
    if (descriptor_ < 0) return;
    // one line an event, in a fixed order, so the file reads as a log
    nlohmann::ordered_json line;
    line["time"] = utcTimestamp(std::chrono::system_clock::now());
    line["event"] = name;
    line["fields"] = fields;
    const std::string text = line.dump() + '\n';
    const off_t before = lseek(descriptor_, 0, SEEK_END);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(descriptor_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    if (written == text.size()) return;
    const std::string failure = std::strerror(errno);
    // A full disk took part of the line: take it back, so the next line starts on a line of its own.
    const bool takenBack = written == 0 || (before >= 0 && ftruncate(descriptor_, before) == 0);
    log::warn("analytics: could not write an event to " + file_.string() + ": " + failure +
              (takenBack ? "" : "; part of it stays, to be cut off at the next start"));
}

void LoggedAttribution::connect(const std::string& key) {
    // the key is a secret: never logged, only whether there is one
    log::info(key.empty() ? "attribution: connect without a key" : "attribution: connected");
}

} // namespace engine
