// Where sounds actually play: the mixer on a real device, or a silent stand-in for headless runs.
// Both keep the same log of what was played, which playscripts check.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// v limited to 0 … 1, NaN counting as 0 (silence is the safe mistake).
inline float unitVolume(float v) {
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// One play of a clip on a backend; 0 is "nothing started". Ids are never reused.
using VoiceId = std::uint64_t;

// Clips, sources and clip caches must be gone before the backend they came from.
class AudioBackend {
public:
    // Seconds of real (unscaled) time. Stamps the log; the silent backend also times clips by it.
    using Clock = std::function<double()>;

    struct PlayRecord {
        std::string assetPath;
        float volume = 0.0f;
        bool loop = false;
        double time = 0.0;
    };
    // The log keeps this many of the newest plays, so a long session does not grow it without end.
    static constexpr std::size_t LOG_LIMIT = 4096;

    explicit AudioBackend(Clock now);
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    // Reads one file, decoded as asked; null when it cannot be read (the clip cache logs that).
    virtual std::shared_ptr<ClipData> loadClip(const std::filesystem::path& file, ClipDecoding decoding) = 0;

    // Starts clip at volume (0 … 1), once or until stopped, and logs it. An empty clip does nothing.
    // Returns 0 if nothing could start.
    VoiceId play(const AudioClip& clip, float volume, bool loop);
    // A paused voice still counts as playing; a finished, stopped or unknown one does not.
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;

    // While the app is in the background every voice holds where it is, and new plays wait too.
    // Calls do not nest: one resumeAll undoes any number of pauseAll.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    // Every play that started (oldest first), whichever backend is in use.
    const std::deque<PlayRecord>& playedLog() const { return playedLog_; }
    void clearPlayedLog() { playedLog_.clear(); }

protected:
    double now() const { return now_(); }
    // volume is already limited to 0 … 1.
    virtual VoiceId startVoice(const ClipData& clip, float volume, bool loop) = 0;

private:
    Clock now_;
    std::deque<PlayRecord> playedLog_;
};

// The mixer backend when a device opens; the silent one for headless runs, or when the machine has
// no sound (after one log line saying so), so the game runs either way.
std::unique_ptr<AudioBackend> openAudioBackend(AudioBackend::Clock now, bool headless);

} // namespace engine
