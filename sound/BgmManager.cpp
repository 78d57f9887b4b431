#include "sound/BgmManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "sound/SoundControl.h"
#include "text/Const.h"

#ifdef CC_DEBUG_BUILD
#include "engine/scene/CanvasSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdio>
#endif

#include <algorithm>

namespace {

// The tune's name: its file name without the folder.
std::string clipName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

double now() {
    return engine::Engine::current().clock().time();
}

// Moves the volume evenly from one value to the other over `time` seconds of game time, a step a
// frame, and ends on the first frame past it with the final value.
engine::Sequence ramp(engine::AudioSource& source, float time, float fromVolume, float toVolume) {
    const double start = now();
    for (;;) {
        const double t = now() - start;
        if (t > time) {
            source.setVolume(toVolume);
            co_return;
        }
        // a fade of no time jumps to its end rather than dividing by zero
        const float share = time > 0.0f ? std::clamp(static_cast<float>(t) / time, 0.0f, 1.0f) : 1.0f;
        source.setVolume(fromVolume + share * (toVolume - fromVolume));
        co_await engine::nextFrame();
    }
}

} // namespace

BgmManager* BgmManager::Instance() {
    if (BgmManager* known = instance.get()) return known;
    engine::SceneManager* scenes = engine::SceneManager::current();
    instance = scenes ? scenes->findComponent<BgmManager>() : nullptr;
    if (!instance) engine::log::error(std::string(TYPE_NAME) + " is nothing");
    return instance.get();
}

void BgmManager::awake() {
    if (instance && instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().markSurviveSceneLoads();

    engine::Engine& engine = engine::Engine::current();
    for (int i = 0; i < 2; ++i) {
        auto source = std::make_unique<MusicSource>(engine.audio());
        source->source.setVolume(0.0f);
        source->source.setLoop(true);
        AudioSources.push_back(std::move(source));
    }
    // Every tune of the music folder. (The engine hears every source without a listener: none to add.)
    for (std::string& path : engine.clips().listFolder(Const::PATH_BGM))
        AudioClipDict.emplace(clipName(path), std::move(path));
#ifdef CC_DEBUG_BUILD
    buildDebugOverlay();
#endif
}

bool BgmManager::isSoundEnabled() {
    return SoundControl::isSoundEnabled();
}

BgmManager::MusicSource* BgmManager::SubAudioSource() const {
    for (const auto& source : AudioSources)
        if (source.get() != CurrentAudioSource) return source.get();
    return nullptr;
}

void BgmManager::Play(const std::string& name) {
    BgmManager* self = Instance();
    if (!self || !isSoundEnabled()) return;
    auto tune = self->AudioClipDict.find(name);
    if (tune == self->AudioClipDict.end()) {
        engine::log::error("BGM名[" + name + "]が見つかりません。");
        return;
    }
    // the tune keeps playing, also while it fades in
    if (self->CurrentAudioSource && self->CurrentAudioSource->clip.assetPath() == tune->second) return;

    self->stopFadeOut();
    self->stopFadeIn();
    Stop();

    MusicSource* next = self->SubAudioSource();
    if (!next) return;
    self->CurrentAudioSource = next;
    next->clip = engine::Engine::current().clips().load(tune->second, engine::ClipDecoding::Streamed);
    const float delay = self->TimeToFade * (1.0f - self->CrossFadeRatio);
    self->fadeInSequence = engine::startSequence(
        *self, self->fadeIn(next, self->TimeToFade, next->source.volume(), self->TargetVolume, delay));
}

void BgmManager::Stop() {
    BgmManager* self = Instance();
    if (!self || !self->CurrentAudioSource) return;
    MusicSource* current = self->CurrentAudioSource;
    self->fadeOutSequence = engine::startSequence(
        *self, self->fadeOut(current, self->TimeToFade, current->source.volume(), 0.0f));
}

void BgmManager::StopImmediately() {
    BgmManager* self = Instance();
    if (!self) return;
    self->stopFadeIn();
    self->stopFadeOut();
    for (const auto& source : self->AudioSources)
        source->source.stop();
    self->CurrentAudioSource = nullptr;
}

std::string BgmManager::currentTuneName() {
    const BgmManager* self = instance.get();
    const MusicSource* current = self ? self->CurrentAudioSource : nullptr;
    if (!current || !(current->source.isPlaying() || self->fadeInSequence.isRunning())) return "none";
    return clipName(current->clip.assetPath());
}

void BgmManager::stopFadeIn() {
    fadeInSequence.stop();
    fadeInSequence = {};
}

void BgmManager::stopFadeOut() {
    fadeOutSequence.stop();
    fadeOutSequence = {};
}

engine::Sequence BgmManager::fadeIn(MusicSource* source, float time, float fromVolume, float toVolume,
                                    float delay) {
    if (delay > 0.0f) co_await engine::wait(delay);
    source->source.play(source->clip);
    co_await ramp(source->source, time, fromVolume, toVolume);
    fadeInSequence = {};
}

engine::Sequence BgmManager::fadeOut(MusicSource* source, float time, float fromVolume, float toVolume) {
    co_await ramp(source->source, time, fromVolume, toVolume);
    source->source.stop();
    fadeOutSequence = {};
}

// ---- the debug overlay ----

#ifdef CC_DEBUG_BUILD
namespace {

constexpr int DEBUG_FONT_SIZE = 14;
constexpr engine::Color DEBUG_BOX_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color DEBUG_BUTTON_COLOR{0.35f, 0.35f, 0.35f, 0.9f};

// A child laid out like the screen: x, y from the top-left corner, y downwards, in points.
engine::GameObject& placed(engine::GameObject& parent, std::string name, float x, float y, float width,
                           float height) {
    engine::GameObject& child = parent.createChild(std::move(name));
    engine::RectTransform& t = child.transform();
    t.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    t.setPivot({0.0f, 1.0f});
    t.setAnchoredPosition({x, -y});
    t.setSizeDelta({width, height});
    return child;
}

engine::Text& label(engine::GameObject& parent, std::string text, float x, float y, float width, float height,
                    engine::TextAlign align = engine::TextAlign::Left) {
    engine::Text& label = placed(parent, "Label", x, y, width, height).addComponent<engine::Text>();
    label.raycastTarget = false;
    label.setFontSize(DEBUG_FONT_SIZE);
    label.setAlign(align);
    label.setWrap(false);
    label.setText(std::move(text));
    return label;
}

void box(engine::GameObject& parent, float height) {
    engine::GameObject& object = placed(parent, "Box", 10.0f, 10.0f, 200.0f, height);
    auto& image = object.addComponent<engine::Image>();
    image.raycastTarget = false;
    image.setColor(DEBUG_BOX_COLOR);
    engine::Text& title =
        label(object, "BGM Manager(Debug Mode)", 0.0f, 0.0f, 200.0f, 20.0f, engine::TextAlign::Center);
    title.setValign(engine::TextVerticalAlign::Top);
}

void button(engine::GameObject& parent, std::string text, float x, float y, float width, std::string handler,
            std::function<void()> call, std::string argument = {}) {
    engine::GameObject& object = placed(parent, "Button " + text, x, y, width, 20.0f);
    object.addComponent<engine::Image>().setColor(DEBUG_BUTTON_COLOR);
    object.addComponent<engine::Button>().addTapAction(std::move(handler), std::move(call),
                                                       std::move(argument));
    label(object, std::move(text), 0.0f, 0.0f, width, 20.0f, engine::TextAlign::Center);
}

std::string twoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

void BgmManager::buildDebugOverlay() {
    // placed by refreshDebugOverlay, whatever the manager's own rectangle
    engine::GameObject& overlay = gameObject().createChild("BgmManager(Debug Mode)");
    overlay.transform().setPivot({0.0f, 1.0f});
    debugOverlay = &overlay;

    const float count = static_cast<float>(AudioClipDict.size());
    if (AudioClipDict.empty()) {
        box(overlay, 50.0f);
        label(overlay, "Audio clips not found.", 10.0f, 35.0f, 80.0f, 20.0f);
        return;
    }
    box(overlay, 150.0f + 25.0f * count);
    for (float y : {30.0f, 50.0f, 70.0f})
        debugValueLabels.push_back(&label(overlay, "", 20.0f, y, 180.0f, 20.0f));
    float y = 100.0f;
    for (const auto& [name, path] : AudioClipDict) {
        button(
            overlay, "Play", 20.0f, y, 40.0f, "BgmManager.Play", [tune = name] { Play(tune); }, name);
        debugClipLabels.push_back(&label(overlay, "", 70.0f, y, 1000.0f, 20.0f));
        y += 25.0f;
    }
    button(overlay, "Stop", 20.0f, 100.0f + 25.0f * count, 180.0f, "BgmManager.Stop", [] { Stop(); });
    button(overlay, "Stop Immediately", 20.0f, 125.0f + 25.0f * count, 180.0f, "BgmManager.StopImmediately",
           [] { StopImmediately(); });
}

void BgmManager::update() {
    refreshDebugOverlay();
}

void BgmManager::refreshDebugOverlay() {
    engine::GameObject* overlay = debugOverlay.get();
    if (!overlay) return;
    overlay->setActive(DebugMode);
    if (!DebugMode) return;
    // pinned to the canvas's top-left corner; touched only when off it, so an idle screen stays idle
    engine::RectTransform& t = overlay->transform();
    const engine::Vec2 canvas = engine::canvasSize();
    if (t.sizeDelta() != canvas) t.setSizeDelta(canvas);
    const engine::Vec2 corner{0.0f, canvas.y};
    if ((t.position() - corner).lengthSquared() > 0.0001f) t.setPosition(corner);

    if (debugValueLabels.size() == 3) {
        debugValueLabels[0]->setText("Target Volume : " + twoDecimals(TargetVolume));
        debugValueLabels[1]->setText("Time to Fade : " + twoDecimals(TimeToFade));
        debugValueLabels[2]->setText("Crossfade Ratio : " + twoDecimals(CrossFadeRatio));
    }
    size_t i = 0;
    for (const auto& [name, path] : AudioClipDict) {
        const bool current = CurrentAudioSource && CurrentAudioSource->clip.assetPath() == path;
        debugClipLabels[i++]->setText(std::string("[") + (current ? "X" : "_") + "] " + name);
    }
}
#endif

ENGINE_REGISTER_COMPONENT(BgmManager)
