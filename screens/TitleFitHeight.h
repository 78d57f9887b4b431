// The title's full-screen picture kept in shape on any screen: as tall as its parent and centred
// across it, so taller screens crop its sides and wider ones show bars beside it.
#pragma once

#include "engine/scene/TypeRegistry.h"

class TitleFitHeight : public engine::Component {
    ENGINE_COMPONENT(TitleFitHeight)
public:
    engine::Vec2 designSize{1080.0f, 1920.0f}; // the picture's own size

    static void describe(engine::TypeBuilder<TitleFitHeight>& t) {
        t.field("designSize", &TitleFitHeight::designSize);
    }

    void awake() override { fit(); }
    // The screen's shape may change (a window resized).
    void update() override { fit(); }

private:
    void fit();
    engine::Vec2 fittedTo_;
};
