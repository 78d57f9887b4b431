#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

TextureCache::TextureCache(Renderer& renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)) {
    IMG_Init(IMG_INIT_PNG);
}

std::string TextureCache::normalise(std::string_view assetPath) const {
    while (!assetPath.empty() && assetPath.front() == '/')
        assetPath.remove_prefix(1);
    std::string path(assetPath);
    auto lower = path.substr(path.size() >= 4 ? path.size() - 4 : 0);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != ".png") path += ".png";
    return path;
}

Texture TextureCache::load(std::string_view assetPath) {
    const std::string path = normalise(assetPath);
    if (missing_.contains(path)) return {};
    Entry& entry = entries_[path];
    if (entry.held.empty()) {
        if (auto picture = entry.picture.lock()) {
            entry.held = Texture(std::move(picture), entry.width, entry.height, entry.opaque);
        } else {
            const std::filesystem::path file = assetRoot_ / path;
            SDL_Surface* surface = IMG_Load(file.c_str());
            Texture texture = surface ? decode(*surface) : Texture{};
            SDL_FreeSurface(surface);
            if (texture.empty()) {
                entries_.erase(path);
                missing_.insert(path);
                log::warn("picture not loaded: " + file.string() + " (" + IMG_GetError() + ")");
                return {};
            }
            entry.held = std::move(texture);
            entry.picture = entry.held.handle_;
            entry.width = entry.held.width();
            entry.height = entry.held.height();
            entry.opaque = entry.held.opaque();
        }
    }
    entry.groups.insert(group_);
    return entry.held;
}

void TextureCache::keep(std::string_view assetPath) {
    if (auto it = entries_.find(normalise(assetPath)); it != entries_.end() && !it->second.held.empty())
        it->second.groups.insert(group_);
}

Texture TextureCache::decode(SDL_Surface& surface) {
    if (decodeScale_ >= 1) return renderer_.createTexture(surface);
    // Smooth scaling wants both sides in one 32-bit format; a picture without transparency keeps
    // a format without alpha, so it still hides what it covers.
    Uint32 key = 0;
    const bool transparent = surface.format->Amask != 0 || SDL_GetColorKey(&surface, &key) == 0;
    const Uint32 format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    SDL_Surface* source = SDL_ConvertSurfaceFormat(&surface, format, 0);
    const auto side = [this](int own) {
        return std::max(1, static_cast<int>(std::ceil(own * decodeScale_)));
    };
    SDL_Surface* small =
        source ? SDL_CreateRGBSurfaceWithFormat(0, side(surface.w), side(surface.h), 32, format) : nullptr;
    Texture texture;
    if (small && SDL_SoftStretchLinear(source, nullptr, small, nullptr) == 0)
        texture = renderer_.createTexture(*small, PixelSize{surface.w, surface.h});
    else
        texture = renderer_.createTexture(surface); // at its own size, then
    SDL_FreeSurface(small);
    SDL_FreeSurface(source);
    return texture;
}

void TextureCache::setScale(float scale) {
    float step = 1;
    for (const float s : {0.75f, 0.5f, 0.25f})
        if (scale <= s) step = s;
    if (step == decodeScale_) return;
    decodeScale_ = step;
    for (auto& [path, entry] : entries_) {
        entry.held = {};
        entry.picture.reset();
    }
}

void TextureCache::beginGroup(std::string name) {
    group_ = std::move(name);
}

void TextureCache::releaseGroup(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (auto g = entry.groups.find(name); g != entry.groups.end()) entry.groups.erase(g);
        if (entry.groups.empty()) entry.held = {};
        it = entry.picture.expired() ? entries_.erase(it) : std::next(it);
    }
}

std::size_t TextureCache::heldCount() const {
    std::size_t n = 0;
    for (const auto& [path, entry] : entries_)
        n += entry.held.empty() ? 0 : 1;
    return n;
}

} // namespace engine
