#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

namespace {

// Bigger than any screen draws: a corrupt size is refused before anything is allocated for it.
constexpr png_uint_32 MAX_SIDE = 16384;
constexpr int BYTES_PER_PIXEL = 4;

// Where one output column (or row) samples the source: its two neighbours and the far one's weight
// in 256ths.
struct Tap {
    int near = 0;
    int far = 0;
    int weight = 0;
};

std::vector<Tap> tapsFor(int source, int target) {
    std::vector<Tap> taps(static_cast<std::size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        const double at = std::max(0.0, (i + 0.5) * step - 0.5);
        const int near = std::min(static_cast<int>(at), source - 1);
        taps[static_cast<std::size_t>(i)] = {near, std::min(near + 1, source - 1),
                                             static_cast<int>(std::lround((at - near) * 256))};
    }
    return taps;
}

// Everything the decode needs, made before libpng may jump out of it: the frames an error jumps
// over hold nothing with a destructor.
struct Decode {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = "not a PNG picture";
    int width = 0; // the file's
    int height = 0;
    bool transparent = false; // an alpha channel or a transparent colour
    bool interlaced = false;
    SDL_Surface* out = nullptr;
    std::vector<Tap> columns;
    std::vector<Tap> rows;
    // Scaled: the last two source rows when streaming, the whole picture when interlaced.
    std::vector<png_byte> source;
    std::vector<png_bytep> sourceRows;

    ~Decode() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }
    png_bytep outRow(int y) const { return static_cast<png_bytep>(out->pixels) + y * out->pitch; }
};

void onError(png_structp png, png_const_charp message) {
    auto* decode = static_cast<Decode*>(png_get_error_ptr(png));
    std::snprintf(decode->message, sizeof decode->message, "%s", message);
    png_longjmp(png, 1);
}

// A harmless oddity (an unusual colour profile, say) still gives the picture.
void onWarning(png_structp, png_const_charp) {}

// One output row from two source rows.
void blendRow(const Decode& d, const png_byte* upper, const png_byte* lower, int weight, png_bytep to) {
    for (const Tap& c : d.columns) {
        const png_byte* a = upper + c.near * BYTES_PER_PIXEL;
        const png_byte* b = upper + c.far * BYTES_PER_PIXEL;
        const png_byte* e = lower + c.near * BYTES_PER_PIXEL;
        const png_byte* f = lower + c.far * BYTES_PER_PIXEL;
        for (int k = 0; k < BYTES_PER_PIXEL; ++k) {
            const int top = a[k] * (256 - c.weight) + b[k] * c.weight;
            const int bottom = e[k] * (256 - c.weight) + f[k] * c.weight;
            *to++ = static_cast<png_byte>((top * (256 - weight) + bottom * weight + 32768) >> 16);
        }
    }
}

// The rows libpng hands out, scaled into `out` as they come. May jump back into readPicture.
void readRows(Decode& d) {
    if (d.out->w == d.width && d.out->h == d.height) {
        for (int y = 0; y < d.height; ++y)
            d.sourceRows[static_cast<std::size_t>(y)] = d.outRow(y);
        png_read_image(d.png, d.sourceRows.data());
        return;
    }
    if (d.interlaced) png_read_image(d.png, d.sourceRows.data());
    // Streaming keeps two rows, row r at r % 2; an interlaced picture is all there.
    const auto at = [&d](int row) {
        return d.sourceRows[static_cast<std::size_t>(row) % d.sourceRows.size()];
    };
    int next = 0; // the next source row to read when streaming
    for (int y = 0; y < d.out->h; ++y) {
        const Tap& r = d.rows[static_cast<std::size_t>(y)];
        for (; !d.interlaced && next <= r.far; ++next)
            png_read_row(d.png, at(next), nullptr);
        blendRow(d, at(r.near), at(r.far), r.weight, d.outRow(y));
    }
}

bool readPicture(Decode& d) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    readRows(d); // the chunks after the pixels are not needed
    return true;
}

// The conversions to 8-bit BGRA rows (the byte order of ARGB8888 here). May jump back into readHeader.
bool prepareRows(Decode& d) {
    png_init_io(d.png, d.file);
    png_set_user_limits(d.png, MAX_SIDE, MAX_SIDE);
    png_read_info(d.png, d.info);
    const png_byte type = png_get_color_type(d.png, d.info);
    const bool hasTrns = png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
    d.transparent = (type & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
    png_set_strip_16(d.png);
    png_set_packing(d.png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
    if ((type & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_expand_gray_1_2_4_to_8(d.png);
        png_set_gray_to_rgb(d.png);
    }
    if (hasTrns) png_set_tRNS_to_alpha(d.png);
    if (!d.transparent) png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(d.png);
    d.interlaced = png_set_interlace_handling(d.png) > 1;
    png_read_update_info(d.png, d.info);
    d.width = static_cast<int>(png_get_image_width(d.png, d.info));
    d.height = static_cast<int>(png_get_image_height(d.png, d.info));
    return png_get_rowbytes(d.png, d.info) == static_cast<std::size_t>(d.width) * BYTES_PER_PIXEL;
}

// False when the header cannot be read or libpng jumps out with an error.
bool readHeader(Decode& d) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    return prepareRows(d);
}

} // namespace

DecodedPicture decodePicture(const std::filesystem::path& file, float scale) {
    DecodedPicture result;
    Decode d;
    d.file = std::fopen(file.c_str(), "rb");
    if (!d.file) {
        result.error = "cannot open the file";
        return result;
    }
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, onError, onWarning);
    d.info = d.png ? png_create_info_struct(d.png) : nullptr;
    if (!d.info || !readHeader(d)) {
        result.error = d.message;
        return result;
    }
    result.ownSize = {d.width, d.height};
    const auto side = [scale](int own) {
        return std::clamp(static_cast<int>(std::ceil(static_cast<float>(own) * scale)), 1, own);
    };
    const Uint32 format = d.transparent                     ? SDL_PIXELFORMAT_BGRA32
                          : SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_RGB888
                                                            : SDL_PIXELFORMAT_BGRX8888;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, side(d.width), side(d.height), 32, format));
    if (!out) {
        result.error = std::string("no memory for the picture: ") + SDL_GetError();
        return result;
    }
    d.out = out.get();
    const auto rowBytes = static_cast<std::size_t>(d.width) * BYTES_PER_PIXEL;
    const bool scaled = out->w != d.width || out->h != d.height;
    if (scaled) {
        d.columns = tapsFor(d.width, out->w);
        d.rows = tapsFor(d.height, out->h);
        const std::size_t kept = d.interlaced ? static_cast<std::size_t>(d.height) : 2;
        d.source.resize(kept * rowBytes);
        for (std::size_t i = 0; i < kept; ++i)
            d.sourceRows.push_back(d.source.data() + i * rowBytes);
    } else {
        d.sourceRows.resize(static_cast<std::size_t>(d.height));
    }
    if (!readPicture(d)) {
        result.error = d.message;
        return result;
    }
    result.pixels = std::move(out);
    return result;
}

} // namespace engine
