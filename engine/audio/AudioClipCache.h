// Sound files loaded by asset path and shared: each file is decoded once and kept for the whole run.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClipCache {
public:
    AudioClipCache(AudioBackend& backend, std::filesystem::path assetRoot);
    AudioClipCache(const AudioClipCache&) = delete;
    AudioClipCache& operator=(const AudioClipCache&) = delete;

    // <assetRoot>/<path>.ogg; the path may already end in ".ogg" and may start with "/".
    // A file that cannot be loaded gives an empty clip and one log line per path.
    // Loading the same path again returns the same clip, kept as its first load asked.
    AudioClip load(std::string_view assetPath, ClipDecoding decoding = ClipDecoding::Whole);
    // Every .ogg file under <assetRoot>/<folder>, however deep, in order of asset path.
    std::vector<AudioClip> loadFolder(std::string_view folder);
    // The asset paths of those files, none decoded (a tune is decoded when it first plays).
    std::vector<std::string> listFolder(std::string_view folder) const;

private:
    AudioBackend& backend_;
    std::filesystem::path assetRoot_;
    std::unordered_map<std::string, AudioClip> clips_; // files that failed stay here as empty clips
};

} // namespace engine
