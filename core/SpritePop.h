// A quick squash and stretch each time the object's picture changes (a door flung open, a plant
// pushed apart, a cubicle's sign turning red), so that a swapped picture reads as a move. Scene
// data only: what swaps the picture, and when, stays the script's.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

class SpritePop : public engine::Component {
    ENGINE_COMPONENT(SpritePop)
public:
    ENGINE_OPTIONAL_FIELD(float, pop, 1.08f);     // the scale the new picture starts at
    ENGINE_OPTIONAL_FIELD(float, seconds, 0.18f); // back to its own size over this long

    void start() override;
    void update() override;

private:
    engine::Sprite shown_;       // the picture last seen
    engine::Vec2 restScale_;     // the size every pop settles back to, however quick the swaps
    engine::TweenHandle settle_; // the running pop, cut short by the next one
};
