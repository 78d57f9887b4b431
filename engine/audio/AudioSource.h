// Something that plays clips: the shared effect source, or one of the two music sources.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <vector>

namespace engine {

class AudioSource {
public:
    explicit AudioSource(AudioBackend& backend);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    // Whatever it still plays stops with it.
    ~AudioSource();

    // Plays clip at min(|volumeFactor|, 1) × volume(). One-shots overlap, each heard to its end;
    // a looped play (see setLoop) takes the place of this source's earlier loop.
    void play(const AudioClip& clip, float volumeFactor = 1.0f);
    // For the plays that follow; a play already going keeps what it started with.
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Stops every play of this source.
    void stop();
    bool isPlaying() const;

    // 0 … 1; changes what is playing at once (fades call it every frame).
    void setVolume(float volume);
    float volume() const { return volume_; }

private:
    struct Voice {
        VoiceId id = 0;
        float factor = 1.0f; // the play's own share of the source volume
        bool loop = false;
    };

    AudioBackend& backend_;
    std::vector<Voice> voices_;
    float volume_ = 1.0f;
    bool loop_ = false;
};

} // namespace engine
