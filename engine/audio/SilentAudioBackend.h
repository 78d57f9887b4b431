// The backend for runs without an audio device: nothing is heard, but clips load from their files,
// plays are logged, and each voice plays for as long as its clip lasts (or until stopped, if looped).
#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(Clock now);

    // Any existing file loads; its length comes from the Ogg headers (0, finishing at once, if unreadable).
    std::shared_ptr<ClipData> loadClip(const std::filesystem::path& file, ClipDecoding decoding) override;

    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    void pauseAll() override;
    void resumeAll() override;

    struct Playing {
        std::string assetPath;
        float volume = 0.0f;
        bool loop = false;
    };
    // What would be heard now, in the order the plays started.
    std::vector<Playing> playing() const;

protected:
    VoiceId startVoice(const ClipData& clip, float volume, bool loop) override;

private:
    struct Voice {
        Playing state;
        double endsAt = 0.0; // on the clock, shifted on resume by however long the pause lasted
    };

    bool isLive(const Voice& voice) const;
    double voiceTime() const { return pausedAt_ ? *pausedAt_ : now(); }

    std::map<VoiceId, Voice> voices_; // in order of starting
    VoiceId lastVoice_ = 0;
    std::optional<double> pausedAt_;
};

} // namespace engine
