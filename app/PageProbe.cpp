// What the browser test asks the running page: the scene on screen, a stored value, and where an
// object is, so that it can touch it as a finger would. Objects are picked as playscripts pick them.
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/playscript/Selector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

const char* answer(const nlohmann::json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* probeScene() {
    engine::Engine* engine = engine::Engine::find();
    return answer(engine ? engine->scenes().activeSceneName() : "");
}

EMSCRIPTEN_KEEPALIVE int probeStore(const char* key, int fallback) {
    engine::Engine* engine = engine::Engine::find();
    return engine ? engine->store().getInt(key, fallback) : fallback;
}

// {"x", "y", "shown", "reached"}: the centre of the object in the page's CSS pixels from the canvas's
// top left, whether it is active, and whether a tap there reaches it (nothing covers it); or
// {"error"} saying why there is none.
EMSCRIPTEN_KEEPALIVE const char* probeLocate(const char* selectorText) {
    engine::Engine* engine = engine::Engine::find();
    if (!engine) return answer({{"error", "the game is not running"}});
    std::string error;
    const auto selector = engine::parseSelector(selectorText, error);
    if (!selector) return answer({{"error", error}});
    const engine::Resolution found = engine::resolveSelector(*selector, engine->scenes());
    if (!found.object)
        return answer({{"error", "expected " + found.failure.expected + ", found " + found.failure.found}});
    const engine::Vec2 centre = found.object->transform().worldBounds().center();
    const engine::CanvasPoint at = engine->renderer().canvasToWindow({centre.x, centre.y});
    bool reached = false;
    for (const engine::GameObject* hit = engine->input().hitTest(centre); hit && !reached;
         hit = hit->parent())
        reached = hit == found.object;
    return answer(
        {{"x", at.x}, {"y", at.y}, {"shown", found.object->activeInHierarchy()}, {"reached", reached}});
}

} // extern "C"
