// The test game for the sound tests: a throw-away asset folder holding a few short clips (made with sox)
// laid out like the game's effects and tunes.
#pragma once

#include "../support/TestGame.h"
#include "engine/audio/SilentAudioBackend.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace sound_test {

// Every clip lasts a second: an effect's voice is busy for 0.1 s of it.
constexpr double CLIP_SECONDS = 1.0;
constexpr const char* CLIPS[] = {"Sound/SE/stage/s_OK",        "Sound/SE/stage/s_SP_OK",
                                 "Sound/SE/stage/s_door_open", "Audio/BGM/BGM192_take2",
                                 "Audio/BGM/s_SP_dungeon",     "Audio/BGM/s_END"};

class SoundTestGame : public test_support::TestGame {
public:
    SoundTestGame() {
        made_ = Clips::made();
        if (made_) std::filesystem::copy(Clips::root(), assets(), std::filesystem::copy_options::recursive);
        start();
    }

    // False when sox is missing; the test should skip.
    bool hasClips() const { return made_; }

    const std::deque<engine::AudioBackend::PlayRecord>& played() { return engine().audio().playedLog(); }
    // What would be heard now.
    std::vector<engine::SilentAudioBackend::Playing> heard() {
        return static_cast<engine::SilentAudioBackend&>(engine().audio()).playing();
    }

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

    bool made_ = false;
};

} // namespace sound_test
