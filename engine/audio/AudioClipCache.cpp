#include "engine/audio/AudioClipCache.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view EXTENSION = ".ogg";

// The cache key and the clip's name: no leading "/", no extension.
std::string normalise(std::string_view assetPath) {
    while (!assetPath.empty() && assetPath.front() == '/')
        assetPath.remove_prefix(1);
    if (assetPath.ends_with(EXTENSION)) assetPath.remove_suffix(EXTENSION.size());
    return std::string(assetPath);
}

} // namespace

AudioClipCache::AudioClipCache(AudioBackend& backend, std::filesystem::path assetRoot)
    : backend_(backend), assetRoot_(std::move(assetRoot)) {}

AudioClip AudioClipCache::load(std::string_view assetPath, ClipDecoding decoding) {
    std::string path = normalise(assetPath);
    if (const auto it = clips_.find(path); it != clips_.end()) return it->second;
    const std::filesystem::path file = assetRoot_ / (path + std::string(EXTENSION));
    AudioClip clip;
    if (auto data = backend_.loadClip(file, decoding)) {
        data->assetPath = path;
        clip = AudioClip(std::move(data));
    } else {
        log::warn("sound not found: " + file.string());
    }
    return clips_.emplace(std::move(path), clip).first->second;
}

std::vector<AudioClip> AudioClipCache::loadFolder(std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const auto& path : listFolder(folder))
        clips.push_back(load(path));
    return clips;
}

std::vector<std::string> AudioClipCache::listFolder(std::string_view folder) const {
    const std::string base = normalise(folder);
    std::vector<std::string> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(assetRoot_ / base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == EXTENSION)
            paths.push_back(it->path().lexically_relative(assetRoot_).replace_extension().generic_string());
    }
    if (error) log::warn("sound folder not readable: " + (assetRoot_ / base).string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace engine
