// The back key: Escape on the desktop, the phone's back button (Key::Escape, Key::Back). It closes
// the topmost open panel, or does what the screen's own way back does.
//
// Who answers: the topmost open back-key handler. A component takes part by deriving from
// BackKeyHandler; it is open while it is active and enabled, and the topmost one is the one whose
// object is drawn last (DrawOrder.h), so a panel opened over another answers before it. That one
// alone answers: the key never falls through to a handler beneath (a panel whose close button is
// switched off for now keeps the key from the screen under it), and with no handler open the key
// does nothing. A back key while a finger is down is ignored: it cannot open a panel under a drag.
//
// Joining takes one line:
//   - scene data: {"type": "BackKey"} beside the Button that closes a panel, or that goes back
//     from a screen (the stage's menu button, the select screen's home button). The back key taps
//     that button as a finger would, so it runs the same actions, sounds and latches, and only
//     when a finger could: not while the button is hidden, off screen, not interactable, or
//     covered by a tap blocker or a panel that has no back action of its own;
//   - code, for a panel without such a button: derive from BackKeyHandler, implement onBackKey.
// A screen that ignores the key (the title) carries none.
#pragma once

#include "engine/scene/TypeRegistry.h"

namespace engine {

class InputSystem;

class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    // The back key was pressed and this is the topmost open handler.
    virtual void onBackKey(InputSystem& input) = 0;
};

// Taps the Button on its own object when the back key reaches it.
class BackKey : public Component, public BackKeyHandler {
    ENGINE_COMPONENT(BackKey)
public:
    static void describe(TypeBuilder<BackKey>&) {}

    void onBackKey(InputSystem& input) override;
};

} // namespace engine
