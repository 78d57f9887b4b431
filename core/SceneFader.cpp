#include "core/SceneFader.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace {

constexpr double FADE_SECONDS = 1.0;

} // namespace

void SceneFader::awake() {
    if (!isInstance()) setEnabled(false);
}

void SceneFader::setFadeTarget(engine::GameObject* target) {
    fadetarget = target;
}

void SceneFader::FadeOutToScene(const std::string& scene) {
    if (fadetarget) fadetarget->show();
    engine::tweenValue(
        *this, 0.0f, 1.0f, FADE_SECONDS,
        [this](float alpha) {
            if (!fadetarget) return;
            if (auto* veil = fadetarget->getComponent<engine::Image>())
                veil->setColor(engine::BLACK.withAlpha(alpha));
        },
        [scene] { engine::Engine::current().scenes().loadScene(scene); });
}

ENGINE_REGISTER_COMPONENT(SceneFader)
