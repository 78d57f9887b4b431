#include "screens/SplashManager.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr double FADE_IN_SECONDS = 1.5;
constexpr double DIM_SECONDS = 1.2;
constexpr float DIMMED_ALPHA = 0.3f;
constexpr double HIDE_DELAY = 0.2;

engine::GameObject* findNamed(const char* name) {
    return engine::Engine::current().scenes().find(name);
}

} // namespace

void SplashManager::awake() {
    if (!panelSplash) panelSplash = findNamed(PANEL_NAME);
    if (!canvasSplash) canvasSplash = findNamed(CANVAS_NAME);
    if (isShowedSplash && canvasSplash) canvasSplash->hide();
    // The canvas this object carries stays over the title until the splash ends.
    if (isInstance()) gameObject().markSurviveSceneLoads();
}

void SplashManager::setPanelAlpha(float alpha) {
    if (!panelSplash) return;
    if (auto* group = panelSplash->getComponent<engine::CanvasGroup>()) group->setAlpha(alpha);
}

void SplashManager::FadeIn() {
    engine::tweenValue(
        *this, 0.0f, 1.0f, FADE_IN_SECONDS, [this](float alpha) { setPanelAlpha(alpha); },
        [this] {
            engine::tweenValue(
                *this, 1.0f, DIMMED_ALPHA, DIM_SECONDS, [this](float alpha) { setPanelAlpha(alpha); },
                [this] { engine::startSequence(*this, endFade()); });
        });
}

void SplashManager::hide() {
    if (!canvasSplash) canvasSplash = findNamed(CANVAS_NAME);
    if (canvasSplash) canvasSplash->hide();
}

engine::Sequence SplashManager::endFade() {
    isShowedSplash = true;
    // What the splash hides has not been drawn yet: its pictures are decoded during the delay,
    // so the frame that uncovers it only uploads them.
    engine::Engine& engine = engine::Engine::current();
    if (const engine::Scene* under = engine.scenes().activeScene()) engine.prefetchPictures(*under);
    co_await engine::wait(HIDE_DELAY);
    hide();
}

ENGINE_REGISTER_COMPONENT(SplashManager)
