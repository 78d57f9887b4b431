// The background music: two looping sources, cross-fades between tunes, one manager for the whole run.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#ifdef CC_DEBUG_BUILD
namespace engine {
class Text;
}
#endif

class BgmManager : public engine::Component {
    ENGINE_COMPONENT(BgmManager)
public:
    static void describe(engine::TypeBuilder<BgmManager>& t) {
        t.field("DebugMode", &BgmManager::DebugMode)
            .field("TargetVolume", &BgmManager::TargetVolume)
            .field("TimeToFade", &BgmManager::TimeToFade)
            .field("CrossFadeRatio", &BgmManager::CrossFadeRatio);
    }

    // One of the two sources with the tune set on it (the engine's sources hold no clip of their own).
    struct MusicSource {
        explicit MusicSource(engine::AudioBackend& backend) : source(backend) {}
        engine::AudioSource source;
        engine::AudioClip clip;
    };

    // The manager, or the first one in the loaded scenes; null (and "BgmManager is nothing"
    // logged) when there is none.
    static BgmManager* Instance();

    // These act on Instance(), and do nothing without one.
    // Cross-fades to the tune of that clip name; nothing when sound is off or it is already current.
    static void Play(const std::string& name);
    // Fades the current tune out and stops it; it stays the current source.
    static void Stop();
    // Cancels the fades, silences both sources at once and leaves no current source.
    static void StopImmediately();

    static bool isSoundEnabled();
    // The clip name of the tune heard now or fading in; "none" when there is none.
    static std::string currentTuneName();

    void stopFadeIn();
    void stopFadeOut();
    engine::Sequence fadeIn(MusicSource* source, float time, float fromVolume, float toVolume, float delay);
    engine::Sequence fadeOut(MusicSource* source, float time, float fromVolume, float toVolume);
    // The first source that is not the current one.
    MusicSource* SubAudioSource() const;

    // Start-up: a later manager than the instance removes its own object.
    void awake() override;
#ifdef CC_DEBUG_BUILD
    // Keeps the debug overlay's values and marks current.
    void update() override;
#endif

    bool DebugMode = true;
    float TargetVolume = 1.0f;
    float TimeToFade = 2.0f;
    // 1: the new tune fades in while the old one fades out; 0: only once the old one is gone.
    float CrossFadeRatio = 1.0f;

    MusicSource* CurrentAudioSource = nullptr;
    std::vector<std::unique_ptr<MusicSource>> AudioSources;
    // The tunes by name, as asset paths: each is decoded when it first plays, so the title holds
    // only its own tune.
    std::map<std::string, std::string, std::less<>> AudioClipDict;
    engine::SequenceHandle fadeOutSequence;
    engine::SequenceHandle fadeInSequence;

private:
    inline static engine::ComponentHandle<BgmManager> instance;

#ifdef CC_DEBUG_BUILD
    // The overlay listing the tunes with buttons to play and stop them; debug builds only.
    void buildDebugOverlay();
    void refreshDebugOverlay();
    engine::ObjectHandle debugOverlay;
    std::vector<engine::Text*> debugValueLabels;
    std::vector<engine::Text*> debugClipLabels;
#endif
};
