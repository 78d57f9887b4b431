// Pictures decoded ahead on workers: the same pixels as decoded on the spot, handed over once, and
// let go of when asked.
#include "engine/render/PicturePrefetcher.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

namespace fs = std::filesystem;

struct PicturePrefetcherTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("cc_picture_prefetcher_test-" + std::to_string(::getpid()));

    // A 64 × 32 picture whose every pixel differs, so a shrink shows in the pixels.
    fs::path writePicture(const std::string& name) {
        fs::create_directories(dir);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 8), 90,
                                static_cast<Uint8>(255 - x));
        const fs::path file = dir / (name + ".png");
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        return file;
    }
    void TearDown() override { fs::remove_all(dir); }
};

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format || a.pitch != b.pitch) return false;
    return std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * static_cast<size_t>(a.h)) == 0;
}

} // namespace

TEST_F(PicturePrefetcherTest, AheadGivesThePixelsOfADecodeOnTheSpotOnce) {
    const fs::path file = writePicture("gradient");
    PicturePrefetcher decoder;
    for (const float scale : {1.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE(scale);
        decoder.request("gradient", file, scale);
        decoder.request("gradient", file, scale); // asked twice, decoded once
        EXPECT_EQ(decoder.pendingCount(), 1u);
        std::optional<DecodedPicture> ahead = decoder.take("gradient", scale);
        const DecodedPicture here = decodePicture(file, scale);
        ASSERT_TRUE(ahead && ahead->pixels && here.pixels);
        EXPECT_TRUE(samePixels(*ahead->pixels, *here.pixels));
        EXPECT_EQ(ahead->pixels->w, static_cast<int>(64 * scale));
        EXPECT_EQ(ahead->ownSize, (PixelSize{64, 32})) << "layouts still see the picture's own size";
        EXPECT_FALSE(decoder.take("gradient", scale)) << "handed over once";
    }
}

TEST_F(PicturePrefetcherTest, WhatWasNotAskedForOrAtAnotherScaleOrLetGoIsNotThere) {
    const fs::path file = writePicture("gradient");
    PicturePrefetcher decoder;
    EXPECT_FALSE(decoder.take("gradient", 1));
    decoder.request("gradient", file, 0.5f);
    EXPECT_FALSE(decoder.take("gradient", 1)) << "decoded for another window size";
    EXPECT_EQ(decoder.pendingCount(), 0u);

    decoder.request("early", file, 1);
    const std::uint64_t mark = decoder.mark();
    decoder.request("late", file, 1);
    decoder.clear(mark);
    EXPECT_FALSE(decoder.take("early", 1));
    EXPECT_TRUE(decoder.take("late", 1)) << "asked for after the mark";
    decoder.request("again", file, 1);
    decoder.clear();
    EXPECT_EQ(decoder.pendingCount(), 0u);
}

TEST_F(PicturePrefetcherTest, AMissingOrBrokenPictureComesWithItsReason) {
    fs::create_directories(dir);
    std::ofstream(dir / "broken.png") << "not a picture";
    PicturePrefetcher decoder;
    for (const char* name : {"missing", "broken"}) {
        SCOPED_TRACE(name);
        decoder.request(name, dir / (std::string(name) + ".png"), 0.5f);
        std::optional<DecodedPicture> picture = decoder.take(name, 0.5f);
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->pixels);
        EXPECT_FALSE(picture->error.empty());
    }
}
