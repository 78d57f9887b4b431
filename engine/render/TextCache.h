// Laid-out and rasterised text kept between frames, so a still label costs one lookup a frame.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0;  // the font's height, which is also each line picture's height
    float lineAdvance = 0; // top to top of successive lines
    float width = 0;       // the widest line
};

// Entries nobody drew for a few frames are let go.
class TextCache {
public:
    explicit TextCache(Renderer& renderer) : renderer_(renderer) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Lines of `text` wrapped at wrapWidth (<= 0: only at "\n").
    const TextLayoutResult& layout(TTF_Font* font, std::string_view text, float wrapWidth, float lineSpacing);
    // One line rasterised in white (the draw call tints it); empty for an empty line.
    Texture line(TTF_Font* font, std::string_view utf8);

    // Called once per drawn frame: forgets what was not used in the last KEEP_FRAMES frames.
    void endFrame();

    std::size_t entryCount() const { return layouts_.size() + lines_.size(); }

private:
    static constexpr std::uint64_t KEEP_FRAMES = 10;

    template <typename T> struct Entry {
        T value;
        std::uint64_t lastUsed = 0;
    };

    template <typename Map> void evict(Map& map);

    Renderer& renderer_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry<TextLayoutResult>> layouts_;
    std::unordered_map<std::string, Entry<Texture>> lines_;
};

} // namespace engine
