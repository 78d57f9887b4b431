#include "engine/audio/OggStream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<OggStream::MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t left = file.bytes->size() - std::min(file.at, file.bytes->size());
    const std::size_t items = std::min(count, left / size);
    if (items == 0) return 0; // an empty file has no data pointer to copy from
    std::memcpy(into, file.bytes->data() + file.at, items * size);
    file.at += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<OggStream::MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes->size());
    const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(file.at)
                             : whence == SEEK_END ? size
                                                  : 0;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    file.at = static_cast<std::size_t>(to);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<OggStream::MemoryFile*>(source)->at);
}

constexpr ov_callbacks MEMORY_CALLBACKS{readMemory, seekMemory, nullptr, tellMemory};

// The samples vorbisfile hands over: signed 16-bit in the machine's byte order.
constexpr int WORD_BYTES = 2;
constexpr int BIG_ENDIAN_SAMPLES = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

constexpr double DECODE_AHEAD_SECONDS = 0.25;

} // namespace

OggStream::OggStream(std::shared_ptr<const OggBytes> bytes, PcmFormat format, bool loop)
    : memory_{std::move(bytes), 0}, format_(format), loop_(loop) {}

OggStream::~OggStream() {
    if (fileOpen_) ov_clear(&file_);
    if (converter_) SDL_FreeAudioStream(converter_);
}

std::unique_ptr<OggStream> OggStream::open(std::shared_ptr<const OggBytes> bytes, PcmFormat format,
                                           bool loop) {
    if (!bytes || format.frameBytes() <= 0 || format.rate <= 0) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream(std::move(bytes), format, loop));
    if (ov_open_callbacks(&stream->memory_, &stream->file_, nullptr, 0, MEMORY_CALLBACKS) != 0)
        return nullptr;
    stream->fileOpen_ = true;
    const vorbis_info* info = ov_info(&stream->file_, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) return nullptr;
    stream->converter_ =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                           format.format, static_cast<Uint8>(format.channels), format.rate);
    if (!stream->converter_) return nullptr;
    return stream;
}

double OggStream::seconds() {
    const double total = ov_time_total(&file_, -1);
    return total > 0.0 ? total : 0.0;
}

bool OggStream::decodeMore() {
    std::array<char, 4096> pcm;
    int section = 0;
    const long got = ov_read(&file_, pcm.data(), static_cast<int>(pcm.size()), BIG_ENDIAN_SAMPLES, WORD_BYTES,
                             1, &section);
    if (got > 0) {
        decodedSinceStart_ = true;
        return SDL_AudioStreamPut(converter_, pcm.data(), static_cast<int>(got)) == 0;
    }
    if (got == OV_HOLE) return true; // a gap in the data: decoding goes on after it
    // at the end, or at damage past which nothing decodes: a loop starts over from the top
    if (got <= 0 && loop_ && decodedSinceStart_ && ov_pcm_seek(&file_, 0) == 0) {
        decodedSinceStart_ = false;
        return true;
    }
    SDL_AudioStreamFlush(converter_); // the converter's last samples
    return false;
}

void OggStream::fill(std::uint8_t* out, int len) {
    // Decoding runs ahead in longer stretches, fewer times: a decoder woken for every device
    // buffer spends as long again bringing its tables back into the cache.
    if (SDL_AudioStreamAvailable(converter_) < len) {
        const int ahead =
            std::max(len, static_cast<int>(format_.rate * DECODE_AHEAD_SECONDS) * format_.frameBytes());
        while (!ended_ && SDL_AudioStreamAvailable(converter_) < ahead)
            ended_ = !decodeMore();
    }
    const int got = std::max(0, SDL_AudioStreamGet(converter_, out, len));
    std::memset(out + got, format_.format == AUDIO_U8 ? 0x80 : 0, static_cast<std::size_t>(len - got));
}

} // namespace engine
