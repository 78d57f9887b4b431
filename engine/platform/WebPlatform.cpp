#include "engine/platform/WebPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"

#include <emscripten.h>

#include <array>

namespace engine {
namespace {

// clang-format off
EM_JS(void, pageLanguage, (char* buffer, int size), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    stringToUTF8(language, buffer, size);
});

EM_JS(int, pageOnline, (), { return navigator.onLine ? 1 : 0; });

EM_JS(void, openInTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(void, syncToIndexedDb, (), {
    const sync = Module.dataFolderSync || (Module.dataFolderSync = { running: false, again: false });
    if (sync.running) { sync.again = true; return; }
    sync.running = true;
    FS.syncfs(false, function step(error) {
        if (error) console.warn("saving the data folder failed: " + error);
        if (sync.again) { sync.again = false; FS.syncfs(false, step); return; }
        sync.running = false;
    });
});
// clang-format on

} // namespace

std::string WebDevice::systemLanguage() const {
    std::array<char, 64> language{};
    pageLanguage(language.data(), static_cast<int>(language.size()));
    // "ko-KR", "zh-Hant-TW": the same names as a POSIX locale once the dashes are underscores.
    std::string locale = language.data();
    for (char& c : locale)
        if (c == '-') c = '_';
    return languageFromLocale(locale);
}

bool WebReachability::isReachable() const {
    return pageOnline() != 0;
}

void WebUrlOpener::openUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        log::warn("not opening \"" + url + "\": only web addresses are opened");
        return;
    }
    openInTab(url.c_str());
}

void saveDataFolder() {
    syncToIndexedDb();
}

} // namespace engine
