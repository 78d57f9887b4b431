// A picture named by its asset path ("newimages/popitem/m05_key_POP"); the image that shows it
// loads the texture. An empty path is no picture.
#pragma once

#include <string>

namespace engine {

struct Sprite {
    std::string path;

    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace engine
