// Pictures loaded by asset path, shared, and kept for as long as the scenes that loaded them.
#pragma once

#include "engine/render/PicturePrefetcher.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Renderer;

class TextureCache {
public:
    TextureCache(Renderer& renderer, std::filesystem::path assetRoot);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // <assetRoot>/<path>.png; a path may also end in ".png" already and start with "/".
    // A picture that cannot be loaded gives an empty texture and one log line per path.
    // The picture joins the current group; loading it again returns the same handle.
    Texture load(std::string_view assetPath);

    // A picture already loaded joins the current group too; one not loaded stays unloaded.
    void keep(std::string_view assetPath);

    // Starts decoding a picture that is not loaded on a worker, so that its load() only uploads it.
    void prefetch(std::string_view assetPath);
    // Lets go of the pictures decoded ahead that no load() took (those a scene did not draw), of
    // those asked for before `mark` (prefetchMark()'s answer then; all by default).
    void dropPrefetched(std::uint64_t mark = UINT64_MAX);
    std::uint64_t prefetchMark() const { return prefetcher_.mark(); }

    // Pictures loaded from now on belong to `name` (the scene being loaded) as well.
    void beginGroup(std::string name);
    // The cache lets go of the group's pictures that no other group holds; a picture still
    // held by a live Texture handle stays in memory (and shared) until that handle goes.
    void releaseGroup(std::string_view name);

    // Pictures are decoded at this share of their own size, rounded up to a step (1, 3/4, 1/2,
    // 1/4) so that resizing a window does not decode them all again at every step of the drag;
    // pictures decoded at another step are decoded again when next loaded.
    void setScale(float scale);
    float decodeScale() const { return decodeScale_; }

    // Pictures the cache keeps hold of (for tests and the memory benchmark).
    std::size_t heldCount() const;

private:
    struct Entry {
        Texture held;                       // empty once no group holds the picture
        std::weak_ptr<SDL_Texture> picture; // still shared while any handle to it lives
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::set<std::string, std::less<>> groups;
    };

    std::string normalise(std::string_view assetPath) const;

    Renderer& renderer_;
    std::filesystem::path assetRoot_;
    std::string group_;
    float decodeScale_ = 1;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> missing_;
    PicturePrefetcher prefetcher_;
};

} // namespace engine
