#include "engine/Engine.h"

#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CanvasSpace.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ScrollRect.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(EngineOptions options, Platform platform)
    : options_(std::move(options)), platform_(platform), loader_(options_.assetRoot) {
    assert(!currentEngine && "Only one Engine may run at a time: destroy the old one first.");
    currentEngine = this;
    // What a game closed earlier in this process freed (its window, renderer, pictures) goes back
    // before this one grows: playscripts and tests open many in turn.
    returnFreedMemory();
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    store_ = std::make_unique<KeyValueStore>(options_.dataDir / options_.storeFile);
    audio_ = openAudioBackend([this] { return clock_.unscaledTime(); }, options_.headless);
    clips_ = std::make_unique<AudioClipCache>(*audio_, options_.assetRoot);

    RendererOptions renderOptions;
    renderOptions.headless = options_.headless;
    renderOptions.assetRoot = options_.assetRoot;
    renderOptions.simulatedScreen = options_.screen;
    renderOptions.picturesAtDrawnSize = options_.picturesAtDrawnSize;
    renderer_ = std::make_unique<Renderer>(renderOptions);
    const auto applyCanvas = [this] {
        const CanvasSize size = renderer_->canvasSize();
        setCanvasSize({size.width, size.height});
        requestRedraw();
    };
    applyCanvas();
    CanvasScaler::applyMatch = [this, applyCanvas](float match) {
        renderer_->setMatchWidthOrHeight(match);
        applyCanvas();
    };
    Image::pictureSize = [this](const Sprite& sprite) {
        const Texture texture = renderer_->textures().load(sprite.path);
        return Vec2{static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    };

    scenes_ = std::make_unique<SceneManager>([this](const std::string& name) { return loader_.build(name); });
    scenes_->onSceneBuilt = [this](Scene& built) {
        // What the scene shows from its first frame is decoded on the worker while it waits for
        // activation and wakes; hidden objects' pictures wait until they are shown.
        prefetchPictures(built);
    };
    scenes_->onSceneChanged = [this](const std::string& oldScene, const std::string& newScene) {
        // Pictures are grouped by the scene that loaded them and the old scene's go with it, but
        // those of objects that survive the load stay (the splash, still on screen over the title,
        // is not decoded a second time).
        TextureCache& textures = renderer_->textures();
        textures.beginGroup(newScene);
        prefetchedForActivation_ = textures.prefetchMark();
        if (oldScene.empty() || oldScene == newScene) return;
        scenes_->persistentScene().visit([&](GameObject& object) {
            if (const Image* image = object.getComponent<Image>(); image && !image->getSprite().empty())
                textures.keep(image->getSprite().path);
            return true;
        });
        textures.releaseGroup(oldScene);
    };
    std::string error;
    Localization::instance().clear();
    if (!Localization::instance().loadFolder(options_.assetRoot / "text", error)) log::warn(error);
    input_ = std::make_unique<InputSystem>(*scenes_, clock_);
    ScrollRect::clock = &clock_;
    physics_ = std::make_unique<Physics2D>();
}

Engine::~Engine() {
    tweens_.cancelAll();
    scenes_.reset(); // components' onDestroy may still use the services below
    CanvasScaler::applyMatch = nullptr;
    ScrollRect::clock = nullptr;
    Image::pictureSize = nullptr;
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "No engine is running. Create an engine::Engine before using game services.");
    return *currentEngine;
}

Engine* Engine::find() {
    return currentEngine;
}

void Engine::frame(double realSeconds, double longestStep) {
    clock_.advance(realSeconds, longestStep);
    wakeAt_ = std::numeric_limits<double>::infinity();
    physics_->step(*scenes_);
    scenes_->update();
    if (platform_.ads) platform_.ads->update(clock_.unscaledDeltaTime());
    scheduler_.runFrame();
    tweens_.update();
    scenes_->flushDestroyed();
    scenes_->applyPendingLoads();
    if (options_.drawFrames && isAnimating()) draw();
    scheduler_.runEndOfFrame();
}

bool Engine::isAnimating() const {
    return redrawRequested() || renderer_->isDirty() || tweens_.activeCount() > 0 || ScrollRect::anyMoving();
}

double Engine::secondsToNextWork() const {
    if (scenes_->hasPendingLoads() || scenes_->isStartDue() ||
        (platform_.ads && platform_.ads->isCountingDown()))
        return 0.0;
    const double gameSeconds = std::max(0.0, std::min(scheduler_.nextDueTime(), wakeAt_) - clock_.time());
    if (gameSeconds == 0.0) return 0.0;
    // game time stands still at a zero scale: nothing falls due until input changes that
    return clock_.timeScale() > 0.0 ? gameSeconds / clock_.timeScale()
                                    : std::numeric_limits<double>::infinity();
}

void Engine::wakeWithin(double seconds) {
    wakeAt_ = std::min(wakeAt_, clock_.time() + std::max(0.0, seconds));
}

void Engine::draw(FrameTarget target) {
    clearRedrawRequest();
    renderer_->beginFrame(target);
    drawScenes(*renderer_, *scenes_);
    renderer_->endFrame();
    ++drawCount_;
    // What was decoded for the new scene and its first frame did not draw is not kept; what its
    // components asked for as they woke is for their first moments, and kept.
    if (prefetchedForActivation_) renderer_->textures().dropPrefetched(*prefetchedForActivation_);
    prefetchedForActivation_.reset();
}

void Engine::prefetchPictures(const GameObject& root) {
    if (!options_.drawFrames || root.isDestroyed()) return;
    if (const Image* image = root.getComponent<Image>(); image && !image->getSprite().empty())
        renderer_->textures().prefetch(image->getSprite().path);
    for (const auto& child : root.children())
        if (child->activeSelf()) prefetchPictures(*child);
}

void Engine::prefetchPictures(const Scene& scene) {
    for (const auto& root : scene.roots())
        if (root->activeSelf()) prefetchPictures(*root);
}

void Engine::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (paused)
        audio_->pauseAll();
    else
        audio_->resumeAll();
    const auto listeners = onPause;
    for (const auto& listener : listeners)
        listener(paused);
}

// ---- conveniences ----

SequenceHandle startSequence(Component& owner, Sequence sequence) {
    return Engine::current().scheduler().start(owner.gameObject().lifetime(), std::move(sequence));
}

SequenceHandle delayCall(Component& owner, double seconds, std::function<void()> call) {
    return Engine::current().scheduler().delayCall(owner.gameObject().lifetime(), seconds, std::move(call));
}

TweenHandle tweenValue(Component& owner, float from, float to, double duration,
                       std::function<void(float)> onStep, std::function<void()> onComplete, Ease ease) {
    return Engine::current().tweens().tweenValue(owner.gameObject().lifetime(), from, to, duration,
                                                 std::move(onStep), std::move(onComplete), ease);
}

namespace {
template <class Get, class Set>
TweenHandle tweenVec2Of(GameObject& object, Vec2 to, double duration, std::function<void()> onComplete,
                        Ease ease, Get get, Set set) {
    ObjectHandle handle(&object);
    return Engine::current().tweens().tweenVec2(
        object.lifetime(), get(object), to, duration,
        [handle, set](Vec2 v) {
            if (GameObject* o = handle.get()) set(*o, v);
        },
        std::move(onComplete), ease);
}
} // namespace

TweenHandle tweenPosition(GameObject& object, Vec2 to, double duration, std::function<void()> onComplete,
                          Ease ease) {
    return tweenVec2Of(
        object, to, duration, std::move(onComplete), ease,
        [](GameObject& o) { return o.transform().position(); },
        [](GameObject& o, Vec2 v) { o.transform().setPosition(v); });
}

TweenHandle tweenLocalPosition(GameObject& object, Vec2 to, double duration, std::function<void()> onComplete,
                               Ease ease) {
    return tweenVec2Of(
        object, to, duration, std::move(onComplete), ease,
        [](GameObject& o) { return o.transform().localPosition(); },
        [](GameObject& o, Vec2 v) { o.transform().setLocalPosition(v); });
}

TweenHandle tweenScale(GameObject& object, Vec2 to, double duration, std::function<void()> onComplete,
                       Ease ease) {
    return tweenVec2Of(
        object, to, duration, std::move(onComplete), ease,
        [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, Vec2 v) { o.transform().setLocalScale(v); });
}

TweenHandle tweenRotation(GameObject& object, float toDegrees, double duration,
                          std::function<void()> onComplete, Ease ease) {
    ObjectHandle handle(&object);
    return Engine::current().tweens().tweenValue(
        object.lifetime(), object.transform().localRotation(), toDegrees, duration,
        [handle](float degrees) {
            if (GameObject* o = handle.get()) o->transform().setLocalRotation(degrees);
        },
        std::move(onComplete), ease);
}

} // namespace engine
