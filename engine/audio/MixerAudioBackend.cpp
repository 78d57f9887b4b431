#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct MixerClip : ClipData {
    explicit MixerClip(Mix_Chunk* samples) : chunk(samples) {}
    ~MixerClip() override { Mix_FreeChunk(chunk); }
    MixerClip(const MixerClip&) = delete;
    MixerClip& operator=(const MixerClip&) = delete;
    Mix_Chunk* chunk;
};

constexpr int RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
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

MixerAudioBackend::MixerAudioBackend(Clock now) : AudioBackend(std::move(now)) {}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<ClipData> MixerAudioBackend::loadClip(const std::filesystem::path& file) {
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
    if (Mix_PlayChannel(channel, static_cast<const MixerClip&>(clip).chunk, loop ? -1 : 0) < 0) {
        log::warn("cannot play " + clip.assetPath + " (" + Mix_GetError() + ")");
        return 0;
    }
    if (paused_) Mix_Pause(channel);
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
