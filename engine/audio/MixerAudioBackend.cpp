#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/OggStream.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

struct MixerClip : ClipData {
    explicit MixerClip(Mix_Chunk* samples) : chunk(samples) {}
    ~MixerClip() override { Mix_FreeChunk(chunk); }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;
    Mix_Chunk* chunk;
};

// A clip decoded as it plays: only the file's bytes, shared by every play of it.
struct StreamedClip : ClipData {
    std::shared_ptr<const OggBytes> bytes;
};

constexpr int RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

PcmFormat deviceFormat() {
    PcmFormat device;
    Uint16 format = 0;
    Mix_QuerySpec(&device.rate, &format, &device.channels);
    device.format = format;
    return device;
}

// The channel's effect: the carrier's silence replaced by the stream's next samples. It runs on
// the audio thread; the mixer ends it (and deletes the stream) when the channel stops.
void streamInto(int, void* samples, int len, void* stream) {
    static_cast<OggStream*>(stream)->fill(static_cast<Uint8*>(samples), len);
}

void streamDone(int, void* stream) {
    delete static_cast<OggStream*>(stream);
}

std::shared_ptr<const OggBytes> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    return std::make_shared<const OggBytes>(std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>());
}

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(Clock now) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(std::string("no audio (") + SDL_GetError() + "); the game plays silently");
        return nullptr;
    }
    if (Mix_OpenAudio(RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) != 0) {
        log::warn(std::string("no audio device (") + Mix_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::warn(std::string("no Ogg decoder (") + Mix_GetError() + "); sounds will not load");
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(now)));
}

MixerAudioBackend::MixerAudioBackend(Clock now)
    : AudioBackend(std::move(now)),
      carrierSamples_(static_cast<std::size_t>(BUFFER_FRAMES * std::max(1, deviceFormat().frameBytes())),
                      deviceFormat().format == AUDIO_U8 ? 0x80 : 0),
      carrier_(Mix_QuickLoad_RAW(carrierSamples_.data(), static_cast<Uint32>(carrierSamples_.size()))) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1); // ends the streams too
    if (carrier_) Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<ClipData> MixerAudioBackend::loadClip(const std::filesystem::path& file,
                                                      ClipDecoding decoding) {
    if (decoding == ClipDecoding::Streamed) {
        auto clip = std::make_shared<StreamedClip>();
        clip->bytes = readFile(file);
        // opened once here to check the file and read its length; each play opens its own
        const auto probe = OggStream::open(clip->bytes, deviceFormat(), false);
        if (!probe) return nullptr;
        clip->seconds = probe->seconds();
        return clip;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    auto clip = std::make_shared<MixerClip>(chunk);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (rate > 0 && frameBytes > 0) clip->seconds = static_cast<double>(chunk->alen) / frameBytes / rate;
    return clip;
}

int MixerAudioBackend::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const auto it = std::find(voiceOn_.begin(), voiceOn_.end(), voice);
    return it == voiceOn_.end() ? -1 : static_cast<int>(it - voiceOn_.begin());
}

int MixerAudioBackend::freeChannel(bool loop) const {
    const int first = loop ? 0 : LOOP_CHANNELS;
    const int last = loop ? LOOP_CHANNELS : CHANNELS;
    for (int channel = first; channel < last; ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (loop) return -1;
    // Every effect channel is busy: the effect that started longest ago gives way.
    const auto oldest = std::min_element(voiceOn_.begin() + first, voiceOn_.begin() + last);
    return static_cast<int>(oldest - voiceOn_.begin());
}

void MixerAudioBackend::applyVolume(int channel) const {
    Mix_Volume(channel, mixerVolume(volumeOn_[channel]));
}

VoiceId MixerAudioBackend::startVoice(const ClipData& clip, float volume, bool loop) {
    const int channel = freeChannel(loop);
    if (channel < 0) {
        log::warn("no free channel to loop " + clip.assetPath);
        return 0;
    }
    // The channel's volume is set before it starts, so it never plays a moment at the last play's
    // volume; a play that starts while paused stays silent until the pause is over.
    volumeOn_[channel] = volume;
    Mix_Volume(channel, paused_ ? 0 : mixerVolume(volume));
    if (dynamic_cast<const StreamedClip*>(&clip)) return startStream(channel, clip, loop);
    if (Mix_PlayChannel(channel, static_cast<const MixerClip&>(clip).chunk, loop ? -1 : 0) < 0) {
        log::warn("cannot play " + clip.assetPath + " (" + Mix_GetError() + ")");
        return 0;
    }
    if (paused_) Mix_Pause(channel);
    voiceOn_[channel] = ++lastVoice_;
    return lastVoice_;
}

VoiceId MixerAudioBackend::startStream(int channel, const ClipData& clip, bool loop) {
    const PcmFormat device = deviceFormat();
    auto stream = OggStream::open(static_cast<const StreamedClip&>(clip).bytes, device, loop);
    // A play of the clip's own length: the carrier repeats until then, or for ever when looped.
    const double carrierSeconds = static_cast<double>(BUFFER_FRAMES) / device.rate;
    const int repeats =
        loop ? -1 : std::max(0, static_cast<int>(std::ceil(clip.seconds / carrierSeconds)) - 1);
    if (!stream || !carrier_ || Mix_PlayChannel(channel, carrier_, repeats) < 0) {
        log::warn("cannot play " + clip.assetPath + " (" + Mix_GetError() + ")");
        return 0;
    }
    if (paused_) Mix_Pause(channel);
    if (!Mix_RegisterEffect(channel, streamInto, streamDone, stream.get())) {
        log::warn("cannot stream " + clip.assetPath + " (" + Mix_GetError() + ")");
        Mix_HaltChannel(channel);
        return 0;
    }
    stream.release(); // the mixer's now: streamDone deletes it when the channel stops
    voiceOn_[channel] = ++lastVoice_;
    return lastVoice_;
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
    const int channel = channelOf(voice);
    if (channel < 0) return;
    volumeOn_[channel] = unitVolume(volume);
    applyVolume(channel);
}

void MixerAudioBackend::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::pauseAll() {
    paused_ = true;
    Mix_Pause(-1);
}

void MixerAudioBackend::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    for (int channel = 0; channel < CHANNELS; ++channel)
        applyVolume(channel);
    Mix_Resume(-1);
}

} // namespace engine
