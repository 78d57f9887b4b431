#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace engine {
namespace {

// An Ogg page starts "OggS", version 0, a flags byte, then the stream position (in samples, for
// Vorbis) reached by the last packet that ends on the page.
constexpr std::size_t PAGE_HEADER = 27;
// No page is longer than this, so the last page starts within this many bytes of the end.
constexpr std::size_t MAX_PAGE = 65307;

std::uint64_t littleEndian(const char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The clip's length from its first page (the sample rate) and its last page (the final position);
// reads two small pieces of the file, decodes nothing. 0 when the file is not Ogg Vorbis.
double oggVorbisSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, PAGE_HEADER + 255 + 16> head{};
    in.read(head.data(), head.size());
    if (in.gcount() < static_cast<std::streamsize>(head.size()) || std::memcmp(head.data(), "OggS", 4) != 0)
        return 0.0;
    const char* ident = head.data() + PAGE_HEADER + static_cast<unsigned char>(head[26]);
    if (std::memcmp(ident, "\x01vorbis", 7) != 0) return 0.0;
    const auto rate = littleEndian(ident + 12, 4);
    const auto serial = littleEndian(head.data() + 14, 4);

    in.clear();
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    const std::size_t tailSize = std::min(size, MAX_PAGE);
    std::string tail(tailSize, '\0');
    in.seekg(static_cast<std::streamoff>(size - tailSize));
    in.read(tail.data(), static_cast<std::streamsize>(tailSize));
    constexpr auto none = std::string::npos;
    for (auto at = tail.rfind("OggS"); at != none; at = at ? tail.rfind("OggS", at - 1) : none) {
        if (at + PAGE_HEADER > tail.size() || tail[at + 4] != 0) continue;
        if (littleEndian(tail.data() + at + 14, 4) != serial) continue;
        const auto position = littleEndian(tail.data() + at + 6, 8);
        if (position == std::numeric_limits<std::uint64_t>::max()) continue; // no packet ends here
        return rate ? static_cast<double>(position) / static_cast<double>(rate) : 0.0;
    }
    return 0.0;
}

} // namespace

SilentAudioBackend::SilentAudioBackend(Clock now) : AudioBackend(std::move(now)) {}

std::shared_ptr<ClipData> SilentAudioBackend::loadClip(const std::filesystem::path& file, ClipDecoding) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    auto clip = std::make_shared<ClipData>();
    clip->seconds = oggVorbisSeconds(file);
    return clip;
}

bool SilentAudioBackend::isLive(const Voice& voice) const {
    return voice.state.loop || voiceTime() < voice.endsAt;
}

VoiceId SilentAudioBackend::startVoice(const ClipData& clip, float volume, bool loop) {
    std::erase_if(voices_, [this](const auto& entry) { return !isLive(entry.second); });
    voices_[++lastVoice_] = {{clip.assetPath, volume, loop}, voiceTime() + clip.seconds};
    return lastVoice_;
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && isLive(it->second);
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.state.volume = unitVolume(volume);
}

void SilentAudioBackend::stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::pauseAll() {
    if (!pausedAt_) pausedAt_ = now();
}

void SilentAudioBackend::resumeAll() {
    if (!pausedAt_) return;
    const double pause = now() - *pausedAt_;
    pausedAt_.reset();
    for (auto& [id, voice] : voices_)
        voice.endsAt += pause;
}

std::vector<SilentAudioBackend::Playing> SilentAudioBackend::playing() const {
    std::vector<Playing> result;
    for (const auto& [id, voice] : voices_)
        if (isLive(voice)) result.push_back(voice.state);
    return result;
}

} // namespace engine
