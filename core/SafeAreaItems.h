// Moves the item slot down on screens at least three times as long as they are wide.
#pragma once

#include "engine/ui/CanvasGroup.h"

class SafeAreaItems : public engine::Component {
    ENGINE_COMPONENT(SafeAreaItems)
public:
    engine::CanvasScaler* parentCanvas = nullptr; // the enclosing canvas's scaler
    float offset = 0.0f;                          // extra screen pixels for this object

    static void describe(engine::TypeBuilder<SafeAreaItems>& t) {
        t.field("parentCanvas", &SafeAreaItems::parentCanvas).field("offset", &SafeAreaItems::offset);
    }

    void awake() override;
};
