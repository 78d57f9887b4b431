// Fits a canvas to the screen: screens narrower than 9 : 16 keep the full width, others the full height.
#pragma once

#include "engine/scene/TypeRegistry.h"

class CanvasScreenAutoFix : public engine::Component {
    ENGINE_COMPONENT(CanvasScreenAutoFix)
public:
    void awake() override;
};
