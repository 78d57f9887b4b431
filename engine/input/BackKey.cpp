#include "engine/input/BackKey.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

namespace engine {

void BackKey::onBackKey(InputSystem& input) {
    Button* button = gameObject().getComponent<Button>();
    if (!button) {
        log::warn(gameObject().path() + ": its BackKey has no Button beside it to tap");
        return;
    }
    if (input.takesTapNow(gameObject())) button->tap();
}

ENGINE_REGISTER_COMPONENT(BackKey)

} // namespace engine
