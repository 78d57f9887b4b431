// The sound-effect service: the fixed table of 68 effects played by name on one shared source, each
// damped through a pool of ten voices when repeated quickly, and the player's sound switch.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SoundControl : public engine::Component {
    ENGINE_COMPONENT(SoundControl)
public:
    // One voice of an effect's pool.
    struct SEInfo {
        int index = 0;        // its key in stockList
        float curTime = 0.0f; // seconds left until the voice is free again
        float volume = 0.0f;  // the factor its play is scaled by
    };

    // The general root finder behind the voices' volume factors.
    class NewtonMethod {
    public:
        using Function = std::function<float(float)>;
        // Steps from `start` until |f| < 0.00001 or maxLoop steps have been taken.
        static float run(const Function& f, const Function& df, float start, int maxLoop);
    };

    // One entry of the table: where its clip lives, the clip once loaded, and the voice pool.
    class AudioClipInfo {
    public:
        // Ten voices' worth of settings but no rate and no voices.
        AudioClipInfo(std::string resourceName, std::string name);
        // The factors of the n voices, initVolume · attenuateᵏ, add up to 1.
        AudioClipInfo(std::string resourceName, std::string name, int maxSENum, float initVolume);

        std::map<int, SEInfo> stockList; // free voices, lowest index first
        std::vector<SEInfo> playingList; // busy voices
        int maxSENum = 10;
        float initVolume = 1.0f;
        float attenuate = 0.0f;
        std::string resourceName;
        std::string name;
        engine::AudioClip clip; // empty until first played

    private:
        float calcAttenuateRate() const;
    };

    // Builds the table.
    SoundControl();

    // The instance of the current scene, made on first use; null only when no scene is active.
    static SoundControl* Instance();

    // Plays the effect of the table key `name`. True when the key exists and sound is on, even
    // when all its voices are busy and nothing is heard.
    bool playSE(std::string_view name, bool isLoop = false);
    // For the caller to run: after `delay` seconds, playSE(name, false) on the instance of that time.
    static engine::Sequence playDelayedSE(std::string name, float delay);
    // Stops everything on the shared source (the looping sounds).
    void StopSE();

    // The switch for effects and music alike, "SOUND_CONFIG" in the store: 0 or absent is on.
    static bool isSoundEnabled();
    static void disableSoundConfig();
    static void enableSoundConfig();
    static void enableSoundConfigSpDungeon();

    // The table key of a played asset ("Sound/SE/stage/s_SP_OK" → "s_SP_OK "); any other asset
    // by its file name.
    static std::string soundKeyOf(std::string_view assetPath);

    void awake() override;
    // Frees the voices whose time is up.
    void update() override;

    engine::ObjectHandle soundPlayerObj;
    std::unique_ptr<engine::AudioSource> audioSource;
    std::map<std::string, AudioClipInfo, std::less<>> audioClips;

private:
    inline static engine::ComponentHandle<SoundControl> mInstance;
};
