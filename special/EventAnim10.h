// Placed on an animation: plays the animation's sound at the moment the animation calls it.
#pragma once

#include "engine/scene/TypeRegistry.h"

class EventAnim10 : public engine::Component {
    ENGINE_COMPONENT(EventAnim10)
public:
    ENGINE_HANDLER(playSE);
};
