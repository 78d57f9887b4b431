// A tap target that runs its tap actions when tapped. The actions come from the scene
// ("onClick": ["Stage1Action.onTapPot"]) and code may replace or extend them.
#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Button : public Component, public PointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    TapActionList onClick;
    bool interactable = true;

    static void describe(TypeBuilder<Button>& t) {
        t.field("onClick", &Button::onClick).field("interactable", &Button::interactable);
    }

    const TapActionList& tapActions() const { return onClick; }
    // Adds an action after the others; `handler` names it for selectors ("SocialManager.share").
    void addTapAction(std::string handler, std::function<void()> call, std::string argument = {});
    void removeAllTapActions() { onClick.clear(); }
    void setInteractable(bool on) { interactable = on; }

    // Runs the actions, as a tap does.
    void tap();
    void onPointerClick(const PointerEvent& event) override;
};

// A button that reports being held: its press actions run when the finger goes down on it,
// its release actions when the finger comes up (anywhere). The dungeon's pad uses it.
class HoldButton : public Component, public PointerDownHandler, public PointerUpHandler {
    ENGINE_COMPONENT(HoldButton)
public:
    TapActionList onPress;
    TapActionList onRelease;

    static void describe(TypeBuilder<HoldButton>& t) {
        t.field("onPress", &HoldButton::onPress).field("onRelease", &HoldButton::onRelease);
    }

    bool isHeld() const { return held_; }
    // Held and let go as a finger does it (the keys that work the pad call these).
    void press();
    void release();
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;

private:
    bool held_ = false;
};

} // namespace engine
