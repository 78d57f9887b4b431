// A quick squash and stretch each time the object's picture changes (a door flung open, a plant
// pushed apart, a cubicle's sign turning red), so that a swapped picture reads as a move; with
// onShow, also each time the object is shown (a cupboard drawn as two objects, shut and open; the
// showing that comes with the scene's start happens under the stage's title fade).
// It always settles at the scale the object started at, however fast the changes come. Scene data
// only: what swaps the picture, and when, stays the script's.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

class SpritePop : public engine::Component {
    ENGINE_COMPONENT(SpritePop)
public:
    ENGINE_OPTIONAL_FIELD(float, pop, 1.08f);     // the scale the new picture starts at
    ENGINE_OPTIONAL_FIELD(float, seconds, 0.18f); // back to its own size over this long
    ENGINE_OPTIONAL_FIELD(bool, onShow, false);   // pop too whenever the object is shown

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void popNow();

    engine::Sprite shown_;          // the picture last seen
    engine::Vec2 rest_{1.0f, 1.0f}; // the scale it settles at, as the scene built it
    engine::TweenHandle settle_;    // the running pop, cut short by the next one
};
