// Builds scenes from JSON files: <assets>/scenes/NAME.json, with prefabs from
// <assets>/scenes/prefabs/NAME.json. Loading is strict: an unknown component, field, handler,
// object reference or picture, or a required field left out, is an error naming the file, the
// object's path and the reason.
//
// A scene file:   { "objects": [ OBJECT, ... ] }
// An OBJECT:      { "name": "Image_door", "tag": "Manager", "active": true,
//                   "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "anchor": [x, y],
//                             "stretch": true, "pivot": [x, y], "pos": [x, y], "size": [w, h],
//                             "scale": [x, y], "rotation": degrees },
//                   "components": [ { "type": "Image", "sprite": "newimages/...", ... } ],
//                   "children": [ OBJECT, ... ] }
// A prefab use:   { "prefab": "StagePanels", "name": ..., other OBJECT keys (merged onto the
//                   prefab's root: components merge by type, children are appended),
//                   "overrides": { "child/path": { partial OBJECT }, ... } }
// Object paths in fields are from the scene root; "~/a/b" is from the enclosing prefab use.
#pragma once

#include "engine/core/AssetFolder.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class SceneLoader {
public:
    explicit SceneLoader(std::filesystem::path assetRoot);

    SceneBuild build(const std::string& sceneName) const;
    // The same from a text in memory; fileLabel names it in errors.
    SceneBuild buildFromText(const std::string& sceneName, const std::string& text,
                             const std::string& fileLabel) const;

    const AssetFolder& assets() const { return assets_; }
    bool pictureExists(const std::string& assetPath) const;

private:
    AssetFolder assets_;
};

// The file of a picture's asset path ("a/b" or "/a/b.png" -> <root>/a/b.png).
std::filesystem::path picturePath(const std::filesystem::path& assetRoot, std::string_view assetPath);

} // namespace engine
