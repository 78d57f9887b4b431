// The engine of one run: the services the game uses (clock, sequences, tweens, scenes, store,
// audio, drawing, input, overlaps, device services) and the frame that drives them.
//
// The frame, top to bottom (frame()):
//   the clock advances; input already fed since the last frame has been dispatched
//   → trigger overlaps → components' start/update → ad service step → sequences and delayed
//   calls → tweens → deferred destruction (last, so handlers earlier in the frame could still
//   look at what they destroyed) → pending scene loads → draw, only if something changed →
//   sequences waiting for the end of the frame.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/core/AssetFolder.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/GameClock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace engine {

class Renderer;
class InputSystem;
class Physics2D;

struct EngineOptions {
    std::filesystem::path assetRoot; // holds scenes/, pictures, sounds, fonts
    std::filesystem::path dataDir;   // the store, the log, analytics and shared pictures
    bool headless = true;            // no window, no audio device, fixed 1/60 s steps
    std::optional<PixelSize> screen; // a phone screen to simulate (pixels)
    std::string storeFile = "progress.db";
    bool drawFrames = true;           // false: frames skip drawing (logic benchmarks)
    bool picturesAtDrawnSize = false; // in a window, pictures decoded at the size it shows them
};

class Engine {
public:
    Engine(EngineOptions options, Platform platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running game. Asserts when there is none.
    static Engine& current();
    static Engine* find();

    // services
    const EngineOptions& options() const { return options_; }
    // The game's own files by asset path (settings, maps): the one way game code reads assets.
    const AssetFolder& assets() const { return loader_.assets(); }
    GameClock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    SceneManager& scenes() { return *scenes_; }
    const SceneLoader& loader() const { return loader_; }
    KeyValueStore& store() { return *store_; }
    AudioBackend& audio() { return *audio_; }
    AudioClipCache& clips() { return *clips_; }
    Renderer& renderer() { return *renderer_; }
    InputSystem& input() { return *input_; }
    Physics2D& physics() { return *physics_; }
    Platform& platform() { return platform_; }

    // One frame of realSeconds, at most longestStep (headless runs pass GameClock::FIXED_STEP).
    void frame(double realSeconds, double longestStep = GameClock::MAX_STEP);
    // Whether something on screen moves or changed, so the next frame draws.
    bool isAnimating() const;
    // Real seconds until a frame has something to do by the clock: 0 while every frame has (a
    // sequence waiting for a frame or a condition, a scene load under way, a component waiting for
    // its start(), the ad service counting down), infinity while nothing is timed. A frame that changes
    // nothing on screen draws nothing; the app sleeps till then.
    double secondsToNextWork() const;
    // For a component that counts game time in its update (rather than waiting on the scheduler):
    // the next frame comes within that many seconds. Asked again each frame while it counts.
    void wakeWithin(double seconds);
    // Draws now, whether or not anything changed; screenshots draw to the canvas.
    void draw(FrameTarget target = FrameTarget::Screen);
    // Starts decoding, on a worker, the pictures that showing `root` (hidden or not) would draw: its
    // own and its shown descendants'. Their first draw then only uploads them.
    void prefetchPictures(const GameObject& root);
    // The same for what a scene shows: its shown roots.
    void prefetchPictures(const Scene& scene);
    // Frames drawn since the engine started.
    std::uint64_t drawCount() const { return drawCount_; }

    // The app went to the background or came back: sound holds, listeners hear of it.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    std::vector<std::function<void(bool paused)>> onPause;

private:
    EngineOptions options_;
    Platform platform_;
    GameClock clock_;
    double wakeAt_ = std::numeric_limits<double>::infinity(); // asked for by wakeWithin this frame
    Scheduler scheduler_{clock_};
    TweenManager tweens_{clock_};
    SceneLoader loader_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<AudioClipCache> clips_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<Physics2D> physics_;
    bool paused_ = false;
    std::optional<std::uint64_t> prefetchedForActivation_; // dropped after the first draw
    std::uint64_t drawCount_ = 0;
};

// ---- conveniences for components: their sequences, delayed calls and tweens end with them ----
// (keep the handle one returns to stop or cancel it sooner)

SequenceHandle startSequence(Component& owner, Sequence sequence);
SequenceHandle delayCall(Component& owner, double seconds, std::function<void()> call);
TweenHandle tweenValue(Component& owner, float from, float to, double duration,
                       std::function<void(float)> onStep, std::function<void()> onComplete = {},
                       Ease ease = Ease::Linear);
// Moves an object's world position (its pivot) to `to`.
TweenHandle tweenPosition(GameObject& object, Vec2 to, double duration, std::function<void()> onComplete = {},
                          Ease ease = Ease::InOutSine);
TweenHandle tweenLocalPosition(GameObject& object, Vec2 to, double duration,
                               std::function<void()> onComplete = {}, Ease ease = Ease::InOutSine);
TweenHandle tweenRotation(GameObject& object, float toDegrees, double duration,
                          std::function<void()> onComplete = {}, Ease ease = Ease::InOutSine);
TweenHandle tweenScale(GameObject& object, Vec2 to, double duration, std::function<void()> onComplete = {},
                       Ease ease = Ease::InOutSine);

} // namespace engine
