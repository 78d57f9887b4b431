#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

namespace fs = std::filesystem;

struct Rgba8 {
    png_byte r, g, b, a;
    bool operator==(const Rgba8&) const = default;
};

struct PngKind {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    bool keyedColour = false; // RGB with a transparent colour (tRNS): the first pixel's
};

// Writes `pixels` (rows from the top) in the given encoding; grey encodings take the red channel.
void writePng(const fs::path& file, int width, int height, const std::vector<Rgba8>& pixels,
              const PngKind& kind) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kind.bitDepth,
                 kind.colorType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<Rgba8> palette;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (const Rgba8& p : pixels)
            if (std::find(palette.begin(), palette.end(), p) == palette.end()) palette.push_back(p);
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const Rgba8& p : palette) {
            colours.push_back({p.r, p.g, p.b});
            alphas.push_back(p.a);
        }
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        if (std::any_of(alphas.begin(), alphas.end(), [](png_byte a) { return a < 255; }))
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    if (kind.keyedColour) {
        png_color_16 key{};
        key.red = pixels[0].r;
        key.green = pixels[0].g;
        key.blue = pixels[0].b;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const bool wide = kind.bitDepth == 16;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        row.assign(png_get_rowbytes(png, info), 0);
        int bit = 0;
        for (int x = 0; x < width; ++x) {
            const Rgba8& p = pixels[static_cast<std::size_t>(y * width + x)];
            const auto put = [&](png_byte v) {
                row[static_cast<std::size_t>(bit / 8)] = v;
                bit += 8;
                if (wide) {
                    row[static_cast<std::size_t>(bit / 8)] = v; // v * 257, high byte first
                    bit += 8;
                }
            };
            switch (kind.colorType) {
            case PNG_COLOR_TYPE_PALETTE: {
                const auto index =
                    static_cast<unsigned>(std::find(palette.begin(), palette.end(), p) - palette.begin());
                row[static_cast<std::size_t>(bit / 8)] |=
                    static_cast<png_byte>(index << (8 - kind.bitDepth - bit % 8));
                bit += kind.bitDepth;
                break;
            }
            case PNG_COLOR_TYPE_GRAY:
                put(p.r);
                break;
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                put(p.r);
                put(p.a);
                break;
            default:
                put(p.r);
                put(p.g);
                put(p.b);
                if (kind.colorType == PNG_COLOR_TYPE_RGBA) put(p.a);
            }
        }
    }
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

Rgba8 pixelAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    Uint32 value = 0;
    std::copy_n(row + x * 4, 4, reinterpret_cast<Uint8*>(&value));
    Rgba8 p{};
    SDL_GetRGBA(value, s.format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

// The checksum a PNG chunk ends with (CRC-32 of its type and data).
png_uint_32 chunkCrc(const std::string& bytes) {
    png_uint_32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<png_byte>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

class PictureDecoding : public testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("cc_picture_test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PictureDecoding, EveryEncodingGivesTheSameColours) {
    // 3 x 2: colours in a known order, so swapped channels or rows show
    const Rgba8 red{255, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 150, 255}, white{255, 255, 255, 255};
    const Rgba8 clear{10, 20, 30, 0};
    const Rgba8 dark{40, 40, 40, 255}, light{220, 220, 220, 255}, mid{128, 128, 128, 255};
    const Rgba8 faint{128, 128, 128, 64};
    const std::vector<Rgba8> colour{red, green, blue, white, red, blue};
    const std::vector<Rgba8> seeThrough{clear, green, blue, white, red, blue};
    const std::vector<Rgba8> grey{dark, light, mid, dark, mid, light};
    const std::vector<Rgba8> greyAlpha{faint, light, mid, dark, mid, light};
    struct Case {
        PngKind kind;
        const std::vector<Rgba8>& pixels;
        bool transparent;
    };
    const std::vector<Case> cases{
        {{"rgba", PNG_COLOR_TYPE_RGBA, 8}, seeThrough, true},
        {{"rgb", PNG_COLOR_TYPE_RGB, 8}, colour, false},
        {{"rgb 16-bit", PNG_COLOR_TYPE_RGB, 16}, colour, false},
        {{"rgba 16-bit", PNG_COLOR_TYPE_RGBA, 16}, seeThrough, true},
        {{"rgb interlaced", PNG_COLOR_TYPE_RGB, 8, true}, colour, false},
        {{"rgb keyed colour", PNG_COLOR_TYPE_RGB, 8, false, true}, colour, true},
        {{"palette", PNG_COLOR_TYPE_PALETTE, 8}, colour, false},
        {{"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2}, colour, false},
        {{"palette with alpha", PNG_COLOR_TYPE_PALETTE, 4}, seeThrough, true},
        {{"grey", PNG_COLOR_TYPE_GRAY, 8}, grey, false},
        {{"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8}, greyAlpha, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        const fs::path file = dir / "picture.png";
        writePng(file, 3, 2, c.pixels, c.kind);
        const DecodedPicture decoded = decodePicture(file, 1);
        ASSERT_TRUE(decoded.pixels) << decoded.error;
        EXPECT_EQ(decoded.ownSize, (PixelSize{3, 2}));
        ASSERT_EQ(decoded.pixels->w, 3);
        ASSERT_EQ(decoded.pixels->h, 2);
        EXPECT_EQ(decoded.pixels->format->Amask != 0, c.transparent) << "see-through only with transparency";
        for (int i = 0; i < 6; ++i) {
            Rgba8 want = c.pixels[static_cast<std::size_t>(i)];
            if (c.kind.keyedColour && want == c.pixels[0]) want.a = 0;
            const Rgba8 got = pixelAt(*decoded.pixels, i % 3, i / 3);
            EXPECT_EQ(got, want) << "pixel " << i << ": " << int(got.r) << "," << int(got.g) << ","
                                 << int(got.b) << "," << int(got.a);
        }
    }
}

TEST_F(PictureDecoding, SmallerDecodesBlendNeighboursWhetherStreamedOrInterlaced) {
    // a fine checkerboard: at half size every pixel is the mean of a black and white 2 x 2 block
    constexpr int W = 10;
    constexpr int H = 6;
    std::vector<Rgba8> board;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            board.push_back((x + y) % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 0, 255});
    std::vector<std::vector<Rgba8>> results;
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "streamed");
        const fs::path file = dir / "board.png";
        writePng(file, W, H, board, {"board", PNG_COLOR_TYPE_RGB, 8, interlaced});
        const DecodedPicture half = decodePicture(file, 0.5f);
        ASSERT_TRUE(half.pixels) << half.error;
        EXPECT_EQ(half.ownSize, (PixelSize{W, H})) << "layouts keep the file's size";
        ASSERT_EQ(half.pixels->w, 5);
        ASSERT_EQ(half.pixels->h, 3);
        std::vector<Rgba8> got;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                got.push_back(pixelAt(*half.pixels, x, y));
        for (const Rgba8& p : got)
            EXPECT_EQ(p, (Rgba8{128, 128, 128, 255}));
        results.push_back(got);
        const DecodedPicture quarter = decodePicture(file, 0.25f);
        ASSERT_TRUE(quarter.pixels) << quarter.error;
        EXPECT_EQ(quarter.pixels->w, 3) << "sides round up";
        EXPECT_EQ(quarter.pixels->h, 2);
    }
    EXPECT_EQ(results[0], results[1]) << "an interlaced file scales as a streamed one";
}

TEST_F(PictureDecoding, BrokenFilesGiveAReasonNotACrash) {
    const fs::path good = dir / "good.png";
    writePng(good, 3, 2, std::vector<Rgba8>(6, Rgba8{1, 2, 3, 255}), {"rgb", PNG_COLOR_TYPE_RGB, 8});
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // the same header with a size no screen draws (its checksum put right, so only the size is wrong)
    std::string huge = bytes;
    huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
    const png_uint_32 crc = chunkCrc(huge.substr(12, 17)); // the header chunk's type and fields
    for (int i = 0; i < 4; ++i)
        huge[static_cast<std::size_t>(29 + i)] = static_cast<char>(crc >> (24 - 8 * i));
    struct Case {
        const char* name;
        std::string contents;
    };
    for (const Case& c :
         {Case{"not a picture", "hello"}, Case{"cut short", bytes.substr(0, bytes.size() / 2)},
          Case{"empty", ""}, Case{"too big", huge}}) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "broken.png";
        std::ofstream(file, std::ios::binary) << c.contents;
        const DecodedPicture decoded = decodePicture(file, 0.5f);
        EXPECT_FALSE(decoded.pixels);
        EXPECT_FALSE(decoded.error.empty());
    }
    const DecodedPicture missing = decodePicture(dir / "nowhere.png", 1);
    EXPECT_FALSE(missing.pixels);
    EXPECT_FALSE(missing.error.empty());
}

} // namespace
