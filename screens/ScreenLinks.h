// The screens' outside links: an address the scene leaves empty comes from the deployment
// settings, and it is opened through the platform when the platform can open addresses.
#pragma once

#include "engine/Engine.h"

#include <string>

namespace screen_links {

inline void fillFromSettings(std::string& field, const std::string& setting) {
    if (field.empty()) field = setting;
}

inline void openUrl(const std::string& url) {
    if (engine::UrlOpener* urls = engine::Engine::current().platform().urls) urls->openUrl(url);
}

} // namespace screen_links
