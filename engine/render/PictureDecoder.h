// A PNG decoded row by row straight into a picture of the size it is drawn at, so that a large
// picture never sits in memory at its full size, nor twice (decoded, then converted for scaling).
#pragma once

#include "engine/render/RenderTypes.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedPicture {
    // ARGB8888 when the file has any transparency (an alpha channel or a transparent colour),
    // otherwise 32-bit without alpha, so that it still hides what it covers. Empty on failure.
    SurfacePtr pixels;
    PixelSize ownSize; // the file's own size
    std::string error; // why there are no pixels
};

// The picture at `scale` (0 < scale <= 1) of its own size, each side rounded up; smoothed
// (bilinear, sampled at pixel centres) when smaller.
DecodedPicture decodePicture(const std::filesystem::path& file, float scale);

} // namespace engine
