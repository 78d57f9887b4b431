#include "engine/render/FontCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

namespace engine {

FontCache::FontCache(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {
    if (TTF_Init() != 0) log::error(std::string("font library failed to start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    TTF_Quit();
}

std::filesystem::path FontCache::resolve(const std::string& path) const {
    const std::filesystem::path p(path);
    return p.is_absolute() ? p : assetRoot_ / p;
}

TTF_Font* FontCache::get(const FontFace& face, int pixelSize) {
    const auto key = std::make_tuple(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (pixelSize <= 0 || failed_.contains(face)) return nullptr;
    const std::filesystem::path file = resolve(face.path);
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, face.faceIndex);
    if (!font) {
        failed_.insert(face);
        log::warn("font not found: " + file.string() + " face " + std::to_string(face.faceIndex) + " (" +
                  TTF_GetError() + ")");
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

} // namespace engine
