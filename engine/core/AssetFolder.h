// The game's own files under the asset folder (scenes, prefabs, settings, the dungeon map, the
// pictures it shares), reached by asset path. Game code reads assets only through here, so that a
// build whose assets are not plain files (the browser's packed file system, a phone's app
// package) changes this one place.
//
// An asset path is relative to the folder, "/" between its parts, with an optional leading "/":
// "settings/deployment.json", "/share/safe.png". It stays inside the folder: an empty path, or
// one with a ".." part, is refused rather than resolved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AssetText {
    std::string text;  // the file's bytes as they are (no line ending changed): a picture reads whole too
    std::string error; // empty when read; otherwise names the file and says what is wrong

    bool ok() const { return error.empty(); }
};

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The file an asset path names; none when the path is empty or would leave the folder.
    std::optional<std::filesystem::path> fileOf(std::string_view assetPath) const;
    // The whole file, or an error naming it: a path that leaves the folder, no such file, a folder,
    // or a file that cannot be read.
    AssetText readText(std::string_view assetPath) const;

private:
    std::filesystem::path root_;
};

} // namespace engine
