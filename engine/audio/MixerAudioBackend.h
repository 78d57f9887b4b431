// The backend that plays through SDL_mixer, every clip on a mixer channel, music too: the mixer's
// single music stream could not cross-fade two tunes. Effects are decoded whole; a streamed clip
// plays a silent looping carrier on its channel, overwritten by its decoder as the device asks
// (so the channel's volume, pause and halt work on it as on any other).
#pragma once

#include "engine/audio/AudioBackend.h"

#include <SDL_mixer.h>

#include <array>
#include <vector>

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Looped plays (the tunes and a looping effect) get channels of their own, so that a burst of
    // effects can never cut the music off; effects share the rest, the oldest giving way when full.
    static constexpr int LOOP_CHANNELS = 8;
    static constexpr int CHANNELS = 32;

    // Starts SDL's audio and opens the device at 44.1 kHz stereo; null (with one log line) if it cannot.
    static std::unique_ptr<MixerAudioBackend> open(Clock now);
    ~MixerAudioBackend() override;

    std::shared_ptr<ClipData> loadClip(const std::filesystem::path& file, ClipDecoding decoding) override;

    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    void pauseAll() override;
    void resumeAll() override;

protected:
    VoiceId startVoice(const ClipData& clip, float volume, bool loop) override;

private:
    explicit MixerAudioBackend(Clock now);

    // The channel still given to voice, or -1 once another play has taken it.
    int channelOf(VoiceId voice) const;
    int freeChannel(bool loop) const;
    void applyVolume(int channel) const;

    VoiceId startStream(int channel, const ClipData& clip, bool loop);

    std::array<VoiceId, CHANNELS> voiceOn_{};
    std::array<float, CHANNELS> volumeOn_{};
    VoiceId lastVoice_ = 0;
    bool paused_ = false;
    std::vector<Uint8> carrierSamples_; // silence, as long as one device buffer
    Mix_Chunk* carrier_ = nullptr;
};

} // namespace engine
