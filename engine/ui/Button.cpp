#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Button::addTapAction(std::string handler, std::function<void()> call, std::string argument) {
    onClick.push_back({std::move(handler), std::move(argument), std::move(call)});
}

void Button::tap() {
    if (interactable && isActiveAndEnabled()) runTapActions(onClick);
}

void Button::onPointerClick(const PointerEvent&) {
    tap();
}

void HoldButton::press() {
    held_ = true;
    runTapActions(onPress);
}

void HoldButton::release() {
    if (!held_) return;
    held_ = false;
    runTapActions(onRelease);
}

void HoldButton::onPointerDown(const PointerEvent&) {
    press();
}

void HoldButton::onPointerUp(const PointerEvent&) {
    release();
}

void HoldButton::onDisable() {
    // hidden while held: nothing would ever release it
    release();
}

} // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Button)
ENGINE_REGISTER_COMPONENT(engine::HoldButton)
