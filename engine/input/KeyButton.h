// Lets keys work the button on its own object as a finger would: the dungeon's pad walks with the
// arrow keys and confirms with Enter. A Button beside it is tapped; a HoldButton is pressed and
// let go again at the end of the frame, so whatever reads the held state sees one frame of it,
// as if the finger had touched it that long (a key held down repeats, and walks on).
//
// Only when a finger could: not while the button is hidden, off screen, not interactable or
// covered by a tap blocker or a panel. Two pads at one place (one over the other) therefore
// share their keys: the one on top answers.
//
// In a scene file, beside the Button or HoldButton: {"type": "KeyButton", "keys": ["up"]}, with
// the key names of keyFromName (InputSystem.h).
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/input/Listeners.h"
#include "engine/scene/TypeRegistry.h"

#include <vector>

namespace engine {

// A key by its name; an unknown name is a load error.
void parseField(const Json& j, Key& out, FieldContext& ctx);

class KeyButton : public Component {
    ENGINE_COMPONENT(KeyButton)
public:
    std::vector<Key> keys;

    static void describe(TypeBuilder<KeyButton>& t) { t.field("keys", &KeyButton::keys); }

    void onEnable() override;
    void onDisable() override;

private:
    void onKey(Key key);

    Subscription listening_;
};

} // namespace engine
