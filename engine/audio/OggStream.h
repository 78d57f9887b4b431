// One play of an Ogg Vorbis file decoded a little at a time, as the device asks for it: a tune
// costs its compressed bytes in memory instead of its whole length in samples, and starts at once.
#pragma once

#include <SDL.h>
// the file is read from memory through our own callbacks, so vorbisfile's stdio ones stay out
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using OggBytes = std::vector<std::uint8_t>;

// What the samples are converted to: the device's format.
struct PcmFormat {
    int rate = 0;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 0;
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
};

class OggStream {
public:
    // Null when the bytes are not Ogg Vorbis or cannot be converted to format.
    static std::unique_ptr<OggStream> open(std::shared_ptr<const OggBytes> bytes, PcmFormat format,
                                           bool loop);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Fills out with the next len bytes of samples. A looping stream starts over after its last
    // sample; any other (or a damaged file) gives silence from there on.
    void fill(std::uint8_t* out, int len);
    // The length of the audio; 0 when unknown.
    double seconds();

    // The compressed file and how far the decoder has read it.
    struct MemoryFile {
        std::shared_ptr<const OggBytes> bytes;
        std::size_t at = 0;
    };

private:
    OggStream(std::shared_ptr<const OggBytes> bytes, PcmFormat format, bool loop);
    // Decodes one piece into the converter; false once nothing more will come.
    bool decodeMore();

    MemoryFile memory_;
    OggVorbis_File file_{};
    bool fileOpen_ = false;
    SDL_AudioStream* converter_ = nullptr;
    PcmFormat format_;
    bool loop_ = false;
    bool ended_ = false;
    bool decodedSinceStart_ = false; // so that looping a file without samples cannot spin
};

} // namespace engine
