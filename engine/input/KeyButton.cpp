#include "engine/input/KeyButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {

void parseField(const Json& j, Key& out, FieldContext& ctx) {
    const std::optional<Key> key = j.is_string() ? keyFromName(j.get<std::string>()) : std::nullopt;
    if (!key) return ctx.fail("expected a key name (\"up\", \"a\", \"enter\", ...), not " + j.dump());
    out = *key;
}

void KeyButton::onEnable() {
    listening_ = Engine::current().input().onKey([this](Key key) { onKey(key); });
}

void KeyButton::onDisable() {
    listening_.reset();
}

void KeyButton::onKey(Key key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return;
    InputSystem& input = Engine::current().input();
    HoldButton* hold = gameObject().getComponent<HoldButton>();
    if (hold && !hold->isHeld() && input.takesPressNow(gameObject())) {
        hold->press();
        ComponentHandle<HoldButton> held(hold);
        startSequence(*this, [](ComponentHandle<HoldButton> button) -> Sequence {
            co_await endOfFrame();
            if (button) button->release();
        }(held));
    }
    if (auto* button = gameObject().getComponent<Button>(); button && input.takesTapNow(gameObject()))
        button->tap();
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::KeyButton)
