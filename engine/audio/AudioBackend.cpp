#include "engine/audio/AudioBackend.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

const std::string& AudioClip::assetPath() const {
    static const std::string none;
    return data_ ? data_->assetPath : none;
}

AudioBackend::AudioBackend(Clock now) : now_(std::move(now)) {}

VoiceId AudioBackend::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    volume = unitVolume(volume);
    // Logged before starting, so that both backends log alike even when the mixer has no channel left.
    playedLog_.push_back({clip.assetPath(), volume, loop, now()});
    if (playedLog_.size() > LOG_LIMIT) playedLog_.pop_front();
    return startVoice(*clip.data(), volume, loop);
}

std::unique_ptr<AudioBackend> openAudioBackend(AudioBackend::Clock now, bool headless) {
    if (!headless) {
        if (auto mixer = MixerAudioBackend::open(now)) return mixer;
    }
    return std::make_unique<SilentAudioBackend>(std::move(now));
}

} // namespace engine
