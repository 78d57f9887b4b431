// Opens fonts once per (file, face, pixel size) and keeps them for the renderer's life.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font for one language: a file under the asset root (or an absolute path) and the face
// inside it. The shipped Noto Sans CJK collections hold Japanese at face 0, Korean at 1 and
// simplified Chinese at 2.
struct FontFace {
    std::string path;
    int faceIndex = 0;
    bool operator==(const FontFace&) const = default;
    // Spelled out: the browser build's standard library has no three-way comparison of strings.
    bool operator<(const FontFace& other) const {
        return std::tie(path, faceIndex) < std::tie(other.path, other.faceIndex);
    }
};

class FontCache {
public:
    explicit FontCache(std::filesystem::path assetRoot);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at pixelSize pixels to the em; nullptr (and one log line per file and face)
    // when it cannot be opened.
    TTF_Font* get(const FontFace& face, int pixelSize);

private:
    std::filesystem::path resolve(const std::string& path) const;

    std::filesystem::path assetRoot_;
    std::map<std::tuple<FontFace, int>, TTF_Font*> fonts_;
    std::set<FontFace> failed_;
};

} // namespace engine
