// Moves an object by a fixed distance each time it is shown, over a given time: someone hurrying
// off in the moment a stage shows him leaving. Scene data only; the script still decides when the
// object shows and goes.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/TypeRegistry.h"

class DriftWhileShown : public engine::Component {
    ENGINE_COMPONENT(DriftWhileShown)
public:
    ENGINE_FIELD(engine::Vec2, delta);           // canvas units, y up
    ENGINE_OPTIONAL_FIELD(float, seconds, 0.5f); // the time the move takes

    void onEnable() override;
};
