#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(AudioBackend& backend) : backend_(backend) {}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::play(const AudioClip& clip, float volumeFactor) {
    if (clip.empty()) return;
    // The sound tables give factors of either sign; only the size counts, and never past full volume.
    const float factor = unitVolume(std::fabs(volumeFactor));
    std::erase_if(voices_, [this](const Voice& voice) {
        // A source loops one clip at a time: a new loop takes the old one's place.
        if (voice.loop && loop_) backend_.stop(voice.id);
        return !backend_.isPlaying(voice.id);
    });
    if (const VoiceId id = backend_.play(clip, factor * volume_, loop_))
        voices_.push_back({id, factor, loop_});
}

void AudioSource::stop() {
    for (const Voice& voice : voices_)
        backend_.stop(voice.id);
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [this](const Voice& voice) { return backend_.isPlaying(voice.id); });
}

void AudioSource::setVolume(float volume) {
    volume_ = unitVolume(volume);
    for (const Voice& voice : voices_)
        backend_.setVolume(voice.id, voice.factor * volume_);
}

} // namespace engine
