#include "engine/render/TextCache.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The font handle stands for file, face and size together: each is opened once.
std::string keyOf(TTF_Font* font, std::string_view text, float wrapWidth = 0, float lineSpacing = 0) {
    std::string key(sizeof font + 2 * sizeof(float), '\0');
    std::memcpy(key.data(), &font, sizeof font);
    std::memcpy(key.data() + sizeof font, &wrapWidth, sizeof wrapWidth);
    std::memcpy(key.data() + sizeof font + sizeof wrapWidth, &lineSpacing, sizeof lineSpacing);
    key.append(text);
    return key;
}

} // namespace

const TextLayoutResult& TextCache::layout(TTF_Font* font, std::string_view text, float wrapWidth,
                                          float lineSpacing) {
    auto [it, added] = layouts_.try_emplace(keyOf(font, text, wrapWidth, lineSpacing));
    it->second.lastUsed = frame_;
    TextLayoutResult& result = it->second.value;
    if (!added) return result;
    std::string scratch;
    const MeasureText measure = [&](std::string_view s) {
        scratch.assign(s);
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    result.lines = breakLines(text, wrapWidth, measure);
    result.lineHeight = static_cast<float>(TTF_FontHeight(font));
    result.lineAdvance = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
    for (const TextLine& l : result.lines)
        result.width = std::max(result.width, l.width);
    return result;
}

Texture TextCache::line(TTF_Font* font, std::string_view utf8) {
    if (utf8.empty()) return {};
    auto [it, added] = lines_.try_emplace(keyOf(font, utf8));
    it->second.lastUsed = frame_;
    if (!added) return it->second.value;
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        log::warn("text not rasterised: " + text + " (" + TTF_GetError() + ")");
        return {};
    }
    it->second.value = renderer_.createTexture(*surface);
    SDL_FreeSurface(surface);
    return it->second.value;
}

template <typename Map> void TextCache::evict(Map& map) {
    std::erase_if(map, [this](const auto& item) { return item.second.lastUsed + KEEP_FRAMES < frame_; });
}

void TextCache::endFrame() {
    ++frame_;
    evict(layouts_);
    evict(lines_);
}

} // namespace engine
