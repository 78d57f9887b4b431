// A shared handle to one picture held by the renderer; an empty handle draws nothing.
#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

class Texture {
public:
    Texture() = default;

    bool empty() const { return !handle_; }
    // The picture's own size in pixels (what "shown at its own size" uses), 0 × 0 when empty.
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* sdl() const { return handle_.get(); }
    // The picture has no transparent pixel (no alpha channel): what it covers, it hides.
    bool opaque() const { return opaque_; }

    // Two handles to the same picture.
    bool operator==(const Texture& other) const { return handle_ == other.handle_; }

private:
    friend class Renderer;
    friend class TextureCache;
    Texture(std::shared_ptr<SDL_Texture> handle, int width, int height, bool opaque)
        : handle_(std::move(handle)), width_(width), height_(height), opaque_(opaque) {}

    std::shared_ptr<SDL_Texture> handle_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
};

} // namespace engine
