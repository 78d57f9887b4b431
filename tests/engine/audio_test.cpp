#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/SilentAudioBackend.h"

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioClipCache;
using engine::AudioSource;
using engine::SilentAudioBackend;

const std::string DOOR = "Sound/SE/stage/s_door_open";
const std::string BELL = "Sound/SE/stage/s_bell";

// Small Ogg files laid out like the game's assets, made on first use (so that other suites' runs
// do not pay for them) and removed when the run ends.
class AudioAssets {
public:
    static fs::path root() { return fs::temp_directory_path() / ("cc-audio-" + std::to_string(getpid())); }
    static bool made() {
        static const AudioAssets assets;
        return assets.made_;
    }

private:
    AudioAssets() {
        if (std::system("command -v sox >/dev/null 2>&1") != 0) return;
        // the long one is noise, which takes many Ogg pages, so that a cut through it keeps some
        // (the same noise each run: -R)
        struct Clip {
            std::string path;
            double seconds;
            const char* sound;
        };
        const std::vector<Clip> clips = {{DOOR, 0.2, "sine 440"},
                                         {BELL, 0.2, "sine 440"},
                                         {"Sound/SE/long", 2.0, "pinknoise"},
                                         {"Audio/BGM/a_title", 0.3, "sine 440"},
                                         {"Audio/BGM/deep/b_stage", 0.3, "sine 440"}};
        made_ = true;
        for (const auto& [path, seconds, sound] : clips) {
            const fs::path file = root() / (path + ".ogg");
            fs::create_directories(file.parent_path());
            const std::string command = "sox -R -n -r 44100 -c 1 '" + file.string() + "' synth " +
                                        std::to_string(seconds) + " " + sound + " 2>/dev/null";
            made_ = made_ && std::system(command.c_str()) == 0;
        }
        std::ofstream(root() / "Audio/BGM/readme.txt") << "not a clip";
    }
    ~AudioAssets() { fs::remove_all(root()); }

    bool made_ = false;
};

class AudioSilent : public testing::Test {
protected:
    void SetUp() override {
        if (!AudioAssets::made()) GTEST_SKIP() << "sox is needed to make the test clips";
    }

    double now = 0.0;
    SilentAudioBackend backend{[this] { return now; }};
    AudioClipCache clips{backend, AudioAssets::root()};
    AudioSource effects{backend};
};

TEST_F(AudioSilent, PlaysAtTheFactorsSizeCappedAtFullVolume) {
    struct Case {
        float factor;
        float sourceVolume;
        float heard;
    };
    const Case cases[] = {{2.0f, 1.0f, 1.0f},       {-1.592f, 1.0f, 1.0f},      {1.267f, 1.0f, 1.0f},
                          {-0.639f, 1.0f, 0.639f},  {0.256f, 1.0f, 0.256f},     {2.0f, 0.5f, 0.5f},
                          {-0.639f, 0.5f, 0.3195f}, {std::nanf(""), 1.0f, 0.0f}};
    const AudioClip door = clips.load(DOOR);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " at source volume " << c.sourceVolume);
        backend.clearPlayedLog();
        effects.setVolume(c.sourceVolume);
        effects.play(door, c.factor);
        ASSERT_EQ(backend.playedLog().size(), 1u);
        EXPECT_FLOAT_EQ(backend.playedLog()[0].volume, c.heard);
    }
}

TEST_F(AudioSilent, MissingClipIsEmptyLoggedOnceAndPlaysNothing) {
    testing::internal::CaptureStderr();
    const AudioClip first = clips.load("Sound/SE/none");
    const AudioClip again = clips.load("Sound/SE/none");
    const std::string logged = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(again.empty());
    const auto line = logged.find("Sound/SE/none.ogg");
    EXPECT_NE(line, std::string::npos) << logged;
    EXPECT_EQ(logged.find("Sound/SE/none.ogg", line + 1), std::string::npos) << logged;

    effects.play(first, 1.0f);
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(backend.playedLog().empty());
    EXPECT_TRUE(backend.playing().empty());
}

TEST_F(AudioSilent, ClipsAreSharedByAssetPath) {
    const AudioClip door = clips.load(DOOR);
    ASSERT_FALSE(door.empty());
    EXPECT_EQ(door.assetPath(), DOOR);
    EXPECT_EQ(clips.load(DOOR), door);
    EXPECT_EQ(clips.load("/" + DOOR + ".ogg"), door);
    EXPECT_FALSE(clips.load(BELL) == door);
    // Read from the file's own headers: this is how long a headless one-shot counts as playing.
    EXPECT_NEAR(door.seconds(), 0.2, 0.001);
}

TEST_F(AudioSilent, FolderGivesEveryClipUnderItInPathOrder) {
    const auto tunes = clips.loadFolder("Audio/BGM");
    ASSERT_EQ(tunes.size(), 2u);
    EXPECT_EQ(tunes[0].assetPath(), "Audio/BGM/a_title");
    EXPECT_EQ(tunes[1].assetPath(), "Audio/BGM/deep/b_stage");
    EXPECT_EQ(tunes[1], clips.load("Audio/BGM/deep/b_stage"));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(clips.loadFolder("Audio/None").empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Audio/None"), std::string::npos);
}

TEST_F(AudioSilent, OneShotLastsAsLongAsItsClipNotCountingPauses) {
    effects.play(clips.load(DOOR));
    now = 0.1;
    EXPECT_TRUE(effects.isPlaying());
    backend.pauseAll();
    now = 60.0;
    EXPECT_TRUE(effects.isPlaying());
    backend.resumeAll();
    now = 60.05;
    EXPECT_TRUE(effects.isPlaying());
    now = 60.15;
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(backend.playing().empty());
}

TEST_F(AudioSilent, OneShotsOverlapOnOneSourceAndStopTogether) {
    effects.play(clips.load(DOOR));
    effects.play(clips.load(BELL), -0.5f);
    const auto heard = backend.playing();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].assetPath, DOOR);
    EXPECT_EQ(heard[1].assetPath, BELL);
    effects.stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(backend.playing().empty());
}

TEST_F(AudioSilent, LoopPlaysUntilStopped) {
    effects.setLoop(true);
    effects.play(clips.load(DOOR));
    now = 3600.0;
    EXPECT_TRUE(effects.isPlaying());
    effects.stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(backend.playing().empty());
}

TEST_F(AudioSilent, CrossFadeChangesEachLoopAsItPlays) {
    AudioSource musicA(backend);
    AudioSource musicB(backend);
    musicA.setLoop(true);
    musicB.setLoop(true);
    const auto tunes = clips.loadFolder("Audio/BGM");
    musicA.play(tunes[0]);
    musicB.setVolume(0.0f);
    musicB.play(tunes[1], 0.5f);

    musicA.setVolume(0.25f);
    musicB.setVolume(0.75f);
    auto heard = backend.playing();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(heard[1].volume, 0.375f);
    EXPECT_FLOAT_EQ(musicB.volume(), 0.75f);

    // A source loops one tune at a time: a new loop takes the old one's place.
    musicA.play(tunes[1]);
    heard = backend.playing();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].assetPath, tunes[1].assetPath());
    EXPECT_EQ(heard[1].assetPath, tunes[1].assetPath());
    EXPECT_FLOAT_EQ(heard[1].volume, 0.25f);
}

TEST_F(AudioSilent, LogRecordsEveryPlayWithItsVolumeLoopAndTime) {
    now = 1.5;
    effects.play(clips.load(DOOR), -0.639f);
    now = 2.0;
    effects.setLoop(true);
    effects.play(clips.load(BELL));
    { AudioSource dropped(backend); } // a source that never played logs nothing

    const auto& log = backend.playedLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].assetPath, DOOR);
    EXPECT_FLOAT_EQ(log[0].volume, 0.639f);
    EXPECT_FALSE(log[0].loop);
    EXPECT_DOUBLE_EQ(log[0].time, 1.5);
    EXPECT_EQ(log[1].assetPath, BELL);
    EXPECT_TRUE(log[1].loop);
    EXPECT_DOUBLE_EQ(log[1].time, 2.0);
    backend.clearPlayedLog();
    EXPECT_TRUE(backend.playedLog().empty());
}

TEST_F(AudioSilent, DestroyedSourceStopsWhatItPlayed) {
    {
        AudioSource music(backend);
        music.setLoop(true);
        music.play(clips.load(DOOR));
        EXPECT_EQ(backend.playing().size(), 1u);
    }
    EXPECT_TRUE(backend.playing().empty());
}

// SDL's dummy driver stands in for a sound card, so the real mixer path runs on any machine.
class AudioMixer : public testing::Test {
protected:
    void SetUp() override {
        if (!AudioAssets::made()) GTEST_SKIP() << "sox is needed to make the test clips";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    static double clock() { return 0.0; }
};

TEST_F(AudioMixer, LoadsAndPlaysOggThroughTheDevice) {
    auto mixer = engine::MixerAudioBackend::open(clock);
    ASSERT_NE(mixer, nullptr);
    {
        AudioClipCache clips(*mixer, AudioAssets::root());
        const AudioClip door = clips.load(DOOR);
        ASSERT_FALSE(door.empty());
        EXPECT_NEAR(door.seconds(), 0.2, 0.001);
        EXPECT_TRUE(clips.load("Sound/SE/none").empty());

        AudioSource music(*mixer);
        music.setLoop(true);
        music.play(door, -0.639f);
        EXPECT_TRUE(music.isPlaying());
        music.setVolume(0.5f);
        mixer->pauseAll();
        EXPECT_TRUE(music.isPlaying());
        mixer->resumeAll();
        music.stop();
        EXPECT_FALSE(music.isPlaying());

        ASSERT_EQ(mixer->playedLog().size(), 1u);
        EXPECT_EQ(mixer->playedLog()[0].assetPath, DOOR);
        EXPECT_FLOAT_EQ(mixer->playedLog()[0].volume, 0.639f);
        EXPECT_TRUE(mixer->playedLog()[0].loop);
    }
}

TEST_F(AudioMixer, EffectsNeverTakeTheMusicsChannels) {
    auto mixer = engine::MixerAudioBackend::open(clock);
    ASSERT_NE(mixer, nullptr);
    {
        AudioClipCache clips(*mixer, AudioAssets::root());
        AudioSource musicA(*mixer);
        AudioSource musicB(*mixer);
        AudioSource effects(*mixer);
        musicA.setLoop(true);
        musicB.setLoop(true);
        musicA.play(clips.load("Audio/BGM/a_title"));
        musicB.play(clips.load("Audio/BGM/deep/b_stage"));
        const AudioClip longEffect = clips.load("Sound/SE/long");
        for (int i = 0; i < 2 * engine::MixerAudioBackend::CHANNELS; ++i)
            effects.play(longEffect);
        EXPECT_TRUE(musicA.isPlaying());
        EXPECT_TRUE(musicB.isPlaying());
        EXPECT_TRUE(effects.isPlaying());
    }
}

// A streamed play gives the samples a whole decode gives, in the device's format, looped without a
// seam or ended in silence; broken files give no stream or silence, never a hang.
class AudioStream : public AudioMixer {
protected:
    static std::shared_ptr<const engine::OggBytes> bytesOf(const std::string& path) {
        std::ifstream in(AudioAssets::root() / (path + ".ogg"), std::ios::binary);
        return std::make_shared<const engine::OggBytes>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
    }
    static std::vector<std::uint8_t> streamed(std::shared_ptr<const engine::OggBytes> bytes, bool loop,
                                              std::size_t length) {
        auto stream = engine::OggStream::open(std::move(bytes), DEVICE, loop);
        if (!stream) return {};
        std::vector<std::uint8_t> out(length, 0xAA);
        // in device-sized pieces, as the mixer asks
        for (std::size_t at = 0; at < length; at += PIECE)
            stream->fill(out.data() + at, static_cast<int>(std::min(PIECE, length - at)));
        return out;
    }
    static constexpr engine::PcmFormat DEVICE{44100, AUDIO_S16SYS, 2};
    static constexpr std::size_t PIECE = 4096;
};

TEST_F(AudioStream, GivesTheWholeDecodesSamplesLoopedOrEndedInSilence) {
    auto mixer = engine::MixerAudioBackend::open(clock);
    ASSERT_NE(mixer, nullptr);
    Mix_Chunk* whole = Mix_LoadWAV((AudioAssets::root() / "Audio/BGM/a_title.ogg").c_str());
    ASSERT_NE(whole, nullptr);
    const std::vector<std::uint8_t> decoded(whole->abuf, whole->abuf + whole->alen);
    Mix_FreeChunk(whole);

    const auto looped = streamed(bytesOf("Audio/BGM/a_title"), true, 2 * decoded.size() + 1000);
    const auto once = streamed(bytesOf("Audio/BGM/a_title"), false, decoded.size() + 1000);
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), once.begin()));
    EXPECT_TRUE(std::all_of(once.begin() + static_cast<long>(decoded.size()), once.end(),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), looped.begin()));
    EXPECT_TRUE(
        std::equal(decoded.begin(), decoded.end(), looped.begin() + static_cast<long>(decoded.size())));
}

TEST_F(AudioStream, BrokenFilesGiveNoStreamOrSilence) {
    const auto good = bytesOf("Sound/SE/long");
    EXPECT_EQ(engine::OggStream::open(nullptr, DEVICE, true), nullptr);
    EXPECT_EQ(engine::OggStream::open(std::make_shared<const engine::OggBytes>(), DEVICE, true), nullptr);
    EXPECT_EQ(engine::OggStream::open(std::make_shared<const engine::OggBytes>(100, 7), DEVICE, true),
              nullptr);
    EXPECT_EQ(engine::OggStream::open(good, {44100, AUDIO_S16SYS, 0}, true), nullptr);
    // cut after the headers and some audio, between pages or through one: what decodes plays, then
    // it loops or falls silent
    for (const int sixteenths : {8, 9, 10, 11, 12, 13, 14, 15})
        for (const bool loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << sixteenths << "/16 " << (loop ? "looped" : "once"));
            const auto cut = std::make_shared<const engine::OggBytes>(
                good->begin(), good->begin() + static_cast<long>(good->size() * sixteenths / 16));
            // longer than the whole clip, so that the end of what decodes is always passed
            const auto out = streamed(cut, loop, 4 * PIECE * 32);
            ASSERT_FALSE(out.empty());
            const auto silent = [](auto from, auto to) {
                return std::all_of(from, to, [](std::uint8_t b) { return b == 0; });
            };
            EXPECT_FALSE(silent(out.begin(), out.end()));
            EXPECT_EQ(silent(out.end() - PIECE, out.end()), !loop);
        }
}

TEST_F(AudioStream, StreamedClipPlaysOnTheMixerAsADecodedOne) {
    auto mixer = engine::MixerAudioBackend::open(clock);
    ASSERT_NE(mixer, nullptr);
    {
        AudioClipCache clips(*mixer, AudioAssets::root());
        const AudioClip tune = clips.load("Audio/BGM/a_title", engine::ClipDecoding::Streamed);
        const AudioClip effect = clips.load(DOOR, engine::ClipDecoding::Streamed);
        ASSERT_FALSE(tune.empty());
        EXPECT_NEAR(tune.seconds(), 0.3, 0.001);
        mixer->pauseAll();
        AudioSource music(*mixer);
        music.setLoop(true);
        music.play(tune);
        music.play(tune); // a new loop of the source takes the old one's place
        AudioSource once(*mixer);
        once.play(effect);
        mixer->resumeAll();
        // the one-shot ends soon after its 0.2 s; the loop plays on
        for (int i = 0; i < 300 && once.isPlaying(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(once.isPlaying());
        EXPECT_TRUE(music.isPlaying());
        music.stop();
        EXPECT_FALSE(music.isPlaying());
    }
}

TEST_F(AudioMixer, MachineWithoutSoundFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    const auto backend = engine::openAudioBackend(clock, false);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
}

} // namespace
