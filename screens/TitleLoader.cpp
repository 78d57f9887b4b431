#include "screens/TitleLoader.h"

#include "engine/Engine.h"
#include "text/Const.h"

namespace {

constexpr double BLINK_SECONDS = 0.5;

} // namespace

void TitleLoader::start() {
    engine::startSequence(*this, textBlink());
    engine::startSequence(*this, LoadScene());
}

engine::Sequence TitleLoader::textBlink() {
    engine::Engine::current().tweens().tweenValue(
        gameObject().lifetime(), 1.0f, 0.0f, BLINK_SECONDS,
        [this](float alpha) {
            if (auto* group = textLoadingCG.get()) group->setAlpha(alpha);
        },
        {}, engine::Ease::Linear, engine::Loop::pingPong());
    co_return;
}

engine::Sequence TitleLoader::LoadScene() {
    async = engine::Engine::current().scenes().loadSceneAsync(std::string(Const::SCENE_TITLE));
    co_await engine::waitUntil([this] { return async->isDone(); });
    // Only this loader's tweens: the splash's fade runs on over the title.
    engine::Engine::current().tweens().cancelAll(gameObject().lifetime());
}

ENGINE_REGISTER_COMPONENT(TitleLoader)
