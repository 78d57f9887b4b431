#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Renderer.h"

#include <cctype>
#include <iterator>

namespace engine {

TextureCache::TextureCache(Renderer& renderer, std::filesystem::path assetRoot)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)) {}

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
            std::optional<DecodedPicture> decoded = prefetcher_.take(path, decodeScale_);
            if (!decoded) decoded = decodePicture(file, decodeScale_);
            Texture texture =
                decoded->pixels ? renderer_.createTexture(*decoded->pixels, decoded->ownSize) : Texture{};
            if (texture.empty()) {
                entries_.erase(path);
                missing_.insert(path);
                const std::string reason = decoded->error.empty() ? "no texture" : decoded->error;
                log::warn("picture not loaded: " + file.string() + " (" + reason + ")");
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

void TextureCache::prefetch(std::string_view assetPath) {
    const std::string path = normalise(assetPath);
    if (missing_.contains(path)) return;
    if (const auto it = entries_.find(path); it != entries_.end() && !it->second.picture.expired()) return;
    prefetcher_.request(path, assetRoot_ / path, decodeScale_);
}

void TextureCache::dropPrefetched(std::uint64_t mark) {
    prefetcher_.clear(mark);
}

void TextureCache::setScale(float scale) {
    float step = 1;
    for (const float s : {0.75f, 0.5f, 0.25f})
        if (scale <= s) step = s;
    if (step == decodeScale_) return;
    decodeScale_ = step;
    prefetcher_.clear();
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
