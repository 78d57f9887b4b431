// A headless engine over a throw-away asset folder holding a few short clips (made with sox) laid out
// like the game's effects and tunes, for the sound tests.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FakePlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace sound_test {

// Every clip lasts a second: an effect's voice is busy for 0.1 s of it.
constexpr double CLIP_SECONDS = 1.0;
constexpr const char* CLIPS[] = {"Sound/SE/stage/s_OK",        "Sound/SE/stage/s_SP_OK",
                                 "Sound/SE/stage/s_door_open", "Audio/BGM/BGM192_take2",
                                 "Audio/BGM/s_SP_dungeon",     "Audio/BGM/s_END"};

class SoundTestGame {
public:
    SoundTestGame() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("cc-sound-" + std::to_string(::getpid()) + "-" +
                                                          test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "scenes");
        made_ = Clips::made();
        if (made_)
            std::filesystem::copy(Clips::root(), root_ / "assets", std::filesystem::copy_options::recursive);
        engine::EngineOptions options;
        options.assetRoot = root_ / "assets";
        options.dataDir = root_ / "data";
        options.headless = true;
        engine_ = std::make_unique<engine::Engine>(options, platform.services());
    }
    ~SoundTestGame() {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    SoundTestGame(const SoundTestGame&) = delete;
    SoundTestGame& operator=(const SoundTestGame&) = delete;

    // False when sox is missing; the test should skip.
    bool hasClips() const { return made_; }

    engine::Engine& engine() { return *engine_; }
    engine::KeyValueStore& store() { return engine_->store(); }
    const std::deque<engine::AudioBackend::PlayRecord>& played() { return engine_->audio().playedLog(); }
    // What would be heard now.
    std::vector<engine::SilentAudioBackend::Playing> heard() {
        return static_cast<engine::SilentAudioBackend&>(engine_->audio()).playing();
    }

    void load(const std::string& name, const std::string& json) {
        std::ofstream(root_ / "assets" / "scenes" / (name + ".json")) << json;
        ASSERT_TRUE(engine_->scenes().loadSceneNow(name)) << engine_->scenes().lastError();
    }
    void frame() { engine_->frame(engine::GameClock::FIXED_STEP); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::GameClock::FIXED_STEP + 0.5); ++i)
            frame();
    }

    engine::FakePlatform platform;

private:
    // The clips, made once a run and copied into each test's folder.
    class Clips {
    public:
        static std::filesystem::path root() {
            return std::filesystem::temp_directory_path() / ("cc-sound-clips-" + std::to_string(::getpid()));
        }
        static bool made() {
            static const Clips clips;
            return clips.made_;
        }

    private:
        Clips() {
            if (std::system("command -v sox >/dev/null 2>&1") != 0) return;
            made_ = true;
            for (const char* clip : CLIPS) {
                const auto file = root() / (std::string(clip) + ".ogg");
                std::filesystem::create_directories(file.parent_path());
                const std::string command = "sox -n -r 8000 -c 1 '" + file.string() + "' synth " +
                                            std::to_string(CLIP_SECONDS) + " sine 440 2>/dev/null";
                made_ = made_ && std::system(command.c_str()) == 0;
            }
        }
        ~Clips() { std::filesystem::remove_all(root()); }
        bool made_ = false;
    };

    std::filesystem::path root_;
    bool made_ = false;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace sound_test
